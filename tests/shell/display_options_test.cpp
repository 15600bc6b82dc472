// The display options: the colours of one opening, what OK and Close store,
// and the window around them.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QQueue>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid_view.h"
#include "platform/settings/registry_store.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/display_options.h"
#include "shell/display_options_dialog.h"
#include "shell/lookups.h"
#include "shell/settings.h"
#include "support/shell_fakes.h"

namespace display_options_test {

using Colors = QList<qint32>;

namespace {

// Numbers as the settings store them, standing for a system colour. OK has to write back these
// numbers themselves, not the colours they are displayed as at the moment.
constexpr qint32 kButtonFace = TextConv::systemColor(15);
constexpr qint32 kButtonText = TextConv::systemColor(18);
constexpr qint32 kWindow = TextConv::systemColor(5);
constexpr qint32 kWindowText = TextConv::systemColor(8);
// Every Colors list here has this order: fixed back, fixed font, cell back, cell font, alternate
// back. The index is also the number of the dialog's colour button and swatch. By default the
// alternate colour equals the cell colour.
const Colors kDefaults = {kButtonFace, kButtonText, kWindow, kWindowText, kWindow};
// Colours a user chose at an earlier opening: all different.
const Colors kCustom = {0x101010, 0x202020, 0x303030, 0x404040, 0x505050};

// The five colours in the order of Colors, then the flag of the check box. stored() and asStored()
// are compared entry by entry, so both depend on this order.
const char* const kOptionNames[] = {"FIXEDBACK", "FIXEDFONT",  "FIELDBACK",
                                    "FIELDFONT", "ALTERCOLOR", "ALTERNATE"};

// The colour dialog, answered from a queue (Cancel when it runs dry).
class ScriptedPicker : public ColorPicker
{
public:
    // Each pick() takes one answer. An empty optional in the queue is a Cancel too, which lets a
    // test put one between two colours.
    QQueue<std::optional<qint32>> answers;
    QStringList titles;
    QList<qint32> starts;

    std::optional<qint32> pick(const QString& title, qint32 start) override
    {
        // Recorded before the answer is looked up, so a cancelled colour dialog counts as opened.
        titles << title;
        starts << start;
        return answers.isEmpty() ? std::nullopt : answers.dequeue();
    }
};

// Everything one opening of the dialog works with.
struct Fixture
{
    // Declared before the store, which is built from its path; it is also removed only after the
    // store is gone.
    QTemporaryDir dir;
    RegistryStore store{dir.path()};
    AppState state;
    FakeShellUi ui;
    ScriptedPicker picker;
    Grid sheetGrid;
    // Looked up at each call of the callback below, so a test can switch the sheet on after the
    // fixture is built.
    bool sheetActive = false;
    int closed = 0;
    // Captures `this`, so a Fixture must not be copied or moved. A test sets it to nullptr for a
    // program without sheet windows.
    std::function<Grid*()> activeSheetGrid = [this]() -> Grid* {
        return sheetActive ? &sheetGrid : nullptr;
    };

    // Each text is its own number, so a test sees which text a button, title or message took
    // without depending on the wording.
    Fixture()
    {
        for (int number : {240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 2010, 2011})
            state.gLangTexts.insert(number, 0, QStringLiteral("text %1").arg(number));
    }

    // Call it before open(), which loads the model from the shared state. `colors` needs all five
    // entries.
    void setShared(const Colors& colors, bool useAlter)
    {
        state.gFixedBackColor = colors[0];
        state.gFixedFontColor = colors[1];
        state.gFieldBackColor = colors[2];
        state.gFieldFontColor = colors[3];
        state.gAlterBackColor = colors[4];
        state.gUseAlterColor = useAlter;
    }
    Colors shared() const
    {
        return {state.gFixedBackColor, state.gFixedFontColor, state.gFieldBackColor,
                state.gFieldFontColor, state.gAlterBackColor};
    }

    // A model as a fresh opening of the dialog has it, already loaded. It works on the fixture's
    // state, store and picker, so it must not outlive the fixture.
    std::unique_ptr<DisplayOptions> open()
    {
        auto model =
            std::make_unique<DisplayOptions>(state, store, ui.messages(), picker, activeSheetGrid);
        // There is no window here: the callback only counts, which lets a test check that the
        // model asks to be closed exactly once.
        model->closeDialog = [this] {
            ++closed;
        };
        model->load();
        return model;
    }

    // The six OPTION values, "<none>" where nothing is stored.
    QStringList stored() const
    {
        // Read from the store and not from AppState, so that a test can tell a saved value from
        // one that is merely shared.
        QStringList values;
        for (const char* name : kOptionNames)
            values << store
                          .GetRegistryValue(Settings::sectionKey(Settings::kOption),
                                            QString::fromLatin1(name))
                          .value_or(QStringLiteral("<none>"));
        return values;
    }
};

// What stored() returns after a save: colours as decimal text, so 0x101010 is "1052688", and the
// flag as True or False.
QStringList asStored(const Colors& colors, bool alternate)
{
    QStringList values;
    for (qint32 color : colors)
        values << QString::number(color);
    values << (alternate ? QStringLiteral("True") : QStringLiteral("False"));
    return values;
}

QStringList nothingStored()
{
    // One entry for each name in kOptionNames.
    return QStringList(6, QStringLiteral("<none>"));
}

// What a grid is really painted with, in the order of Colors. The grid holds plain colours, so the
// number of a system colour does not come back from here.
Colors gridColors(const Grid& grid)
{
    return {TextConv::storedFromColor(grid.BackColorFixed()),
            TextConv::storedFromColor(grid.ForeColorFixed()),
            TextConv::storedFromColor(grid.BackColor()),
            TextConv::storedFromColor(grid.ForeColor()),
            TextConv::storedFromColor(grid.BackColorAlternate())};
}

// Takes stored numbers the way a grid does, through a QColor and back. Plain colours come out
// unchanged; system colours become the colour they stand for now. Needed wherever kDefaults may be
// compared with gridColors().
Colors shownColors(const Colors& stored)
{
    Colors shown;
    for (qint32 color : stored)
        shown << TextConv::storedFromColor(TextConv::colorFromStored(color));
    return shown;
}

// Runs user actions: "tick", "untick", "default", "pick k colour" (the colour
// dialog answers the colour) and "cancel k" (it is cancelled).
void run(DisplayOptions& model, ScriptedPicker& picker, const QStringList& actions)
{
    // The actions call the model directly, in the order given, with no window involved.
    for (const QString& action : actions) {
        const QStringList words = action.split(u' ');
        if (words[0] == u"tick" || words[0] == u"untick") {
            model.alternateClicked(words[0] == u"tick");
        } else if (words[0] == u"default") {
            model.defaultClicked();
        } else if (words[0] == u"pick") {
            // The answer is queued first because the click asks the picker before it returns. Base
            // 0 lets toInt() read the 0x prefix. Picking colour 4 with the box unticked opens no
            // colour dialog, so its answer would stay queued for the next pick.
            picker.answers.enqueue(words[2].toInt(nullptr, 0));
            model.colorButtonClicked(words[1].toInt());
        } else if (words[0] == u"cancel") {
            picker.answers.enqueue(std::nullopt);
            model.colorButtonClicked(words[1].toInt());
        } else {
            // A misspelt action ends the run instead of passing as one that does nothing.
            qFatal("unknown action %s", qPrintable(action));
        }
    }
}

} // namespace

// The first tests drive the DisplayOptions model through a Fixture and never create a window. From
// windowButtonsDriveTheModel() on, a real DisplayOptionsDialog is shown and clicked, to check that
// its controls reach the model and that the dialog table knows when it is open.
class DisplayOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsTheSharedColours_data();
    void loadShowsTheSharedColours();
    void okStoresWhatThePreviewShows_data();
    void okStoresWhatThePreviewShows();
    void closeAsksOnlyAfterAChange_data();
    void closeAsksOnlyAfterAChange();
    void okColoursOnlyTheActiveSheet_data();
    void okColoursOnlyTheActiveSheet();
    void colourDialogStartsFromTheSwatch_data();
    void colourDialogStartsFromTheSwatch();

    void windowButtonsDriveTheModel();
    void closingTheWindow_data();
    void closingTheWindow();
    void installedEntryShowsItModal();
};

void DisplayOptionsTest::loadShowsTheSharedColours_data()
{
    QTest::addColumn<bool>("useAlter");
    QTest::addColumn<Colors>("shared");

    // All five colours differ, so two swapped entries would be noticed.
    QTest::newRow("box ticked") << true << kCustom;
    // Unticked, the stored alternate colour stays in the preview until the
    // box is clicked: loading does not make it follow the cell colour.
    QTest::newRow("box unticked") << false << kCustom;
    // The one row where the stored numbers and the displayed colours are not the same thing.
    QTest::newRow("system colours") << false << kDefaults;
}

void DisplayOptionsTest::loadShowsTheSharedColours()
{
    QFETCH(bool, useAlter);
    QFETCH(Colors, shared);
    Fixture f;
    f.setShared(shared, useAlter);
    auto model = f.open();

    // The model keeps the stored numbers, while the preview below it holds the colours they are
    // displayed as.
    QCOMPARE(Colors(model->colors().begin(), model->colors().end()), shared);
    QCOMPARE(gridColors(model->preview()), shownColors(shared));
    for (int k = 0; k < DisplayOptions::kColorCount; ++k)
        QCOMPARE(model->swatch(k), TextConv::colorFromStored(shared[k]));
    QCOMPARE(model->alternateTicked(), useAlter);
    // The alternate colour can be chosen only while the box is ticked.
    QCOMPARE(model->alternateEnabled(), useAlter);
    // Kept apart from the colour in use, and set even when the box is unticked: ticking the box
    // later takes the colour from here.
    QCOMPARE(model->rememberedAlternate(), shared[4]);
    QVERIFY(!model->isChanged());

    // Fixed cells, ordinary cells and an alternate data row are all there.
    const Grid& preview = model->preview();
    // The preview has to show all five colours: fixed cells for the first two, ordinary cells for
    // the next two, and a second data row for the alternate one.
    QVERIFY(preview.FixedRows() >= 1 && preview.FixedCols() >= 1);
    QVERIFY(preview.Rows() - preview.FixedRows() >= 2);
    QCOMPARE(preview.TextMatrix(0, 0), QStringLiteral("ABC"));
    QCOMPARE(preview.TextMatrix(1, 1), QStringLiteral("123"));
    QCOMPARE(preview.TextMatrix(1, 2), QStringLiteral("456"));
}

// Each row starts from shared colours, performs the actions and gives what OK must leave in the
// preview, the shared state and the store.
void DisplayOptionsTest::okStoresWhatThePreviewShows_data()
{
    QTest::addColumn<Colors>("shared");
    QTest::addColumn<bool>("useAlter");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<Colors>("expected");
    QTest::addColumn<bool>("expectedAlter");

    QTest::newRow("untouched system colours stay system colours")
        << kDefaults << false << QStringList{} << kDefaults << false;
    // Entry 4 takes the value of entry 2, 0x303030.
    QTest::newRow("unticking makes the alternate colour the cell colour")
        << kCustom << true << QStringList{"untick"}
        << Colors{0x101010, 0x202020, 0x303030, 0x404040, 0x303030} << false;
    // While the box is unticked, the alternate colour follows each new cell colour.
    QTest::newRow("unticked: the cell colour drags the alternate colour")
        << kCustom << false << QStringList{"pick 2 0x123456"}
        << Colors{0x101010, 0x202020, 0x123456, 0x404040, 0x123456} << false;
    QTest::newRow("ticked: the alternate colour stays")
        << kCustom << true << QStringList{"pick 2 0x123456"}
        << Colors{0x101010, 0x202020, 0x123456, 0x404040, 0x505050} << true;
    // The box starts ticked, as button 4 would otherwise not open the colour dialog. Button 2 is
    // left out, so the cell colour has to keep its system number.
    QTest::newRow("each button sets its own colour")
        << kDefaults << true
        << QStringList{"pick 0 0x000001", "pick 1 0x000002", "pick 3 0x000004", "pick 4 0x000005"}
        << Colors{0x000001, 0x000002, kWindow, 0x000004, 0x000005} << true;
    // Choosing an alternate colour also replaces the remembered one, so the tick brings back
    // 0x0a0b0c and not the loaded 0x505050.
    QTest::newRow("a chosen alternate colour survives untick and tick")
        << kCustom << true << QStringList{"pick 4 0x0a0b0c", "untick", "tick"}
        << Colors{0x101010, 0x202020, 0x303030, 0x404040, 0x0a0b0c} << true;
    // In between, the alternate colour follows the cell colour to 0x777777; the tick restores the
    // remembered 0x505050.
    QTest::newRow("the loaded alternate colour survives untick, cell change, tick")
        << kCustom << true << QStringList{"untick", "pick 2 0x777777", "tick"}
        << Colors{0x101010, 0x202020, 0x777777, 0x404040, 0x505050} << true;
    // This is the state an earlier untick and OK leave behind: the alternate colour was saved as
    // the cell colour. Ticking the box therefore brings back 0x303030 and no older choice.
    QTest::newRow("ticking the box uses the stored alternate colour")
        << Colors{0x101010, 0x202020, 0x303030, 0x404040, 0x303030} << false << QStringList{"tick"}
        << Colors{0x101010, 0x202020, 0x303030, 0x404040, 0x303030} << true;
    QTest::newRow("a cancelled colour dialog changes nothing")
        << kDefaults << false << QStringList{"cancel 0", "cancel 2"} << kDefaults << false;
    QTest::newRow("Default unticks and restores the defaults")
        << kCustom << true << QStringList{"default"} << kDefaults << false;
    // Default has unticked the box, so the new cell colour becomes the alternate colour as well.
    QTest::newRow("a colour after Default")
        << kCustom << true << QStringList{"default", "pick 2 0x00ff00"}
        << Colors{kButtonFace, kButtonText, 0x00ff00, kWindowText, 0x00ff00} << false;
}

void DisplayOptionsTest::okStoresWhatThePreviewShows()
{
    QFETCH(Colors, shared);
    QFETCH(bool, useAlter);
    QFETCH(QStringList, actions);
    QFETCH(Colors, expected);
    QFETCH(bool, expectedAlter);
    Fixture f;
    f.setShared(shared, useAlter);
    auto model = f.open();
    run(*model, f.picker, actions);
    // The preview must be right before OK; the shared colours are checked only after it.
    QCOMPARE(gridColors(model->preview()), shownColors(expected));
    model->okClicked();

    QCOMPARE(f.shared(), expected);
    QCOMPARE(f.state.gUseAlterColor, expectedAlter);
    QCOMPARE(f.stored(), asStored(expected, expectedAlter));
    QVERIFY(f.ui.scripted.shown.isEmpty());
    QCOMPARE(f.closed, 1);
    // Saving clears the change mark, so nothing is left to ask about.
    QVERIFY(!model->isChanged());

    // The next start reads back what OK stored.
    AppState next;
    // An empty AppState filled from the store alone, so the shared state of this run can't hide a
    // value that was not saved.
    Settings::ReadDisplaySettings(f.store, next);
    QCOMPARE((Colors{next.gFixedBackColor, next.gFixedFontColor, next.gFieldBackColor,
                     next.gFieldFontColor, next.gAlterBackColor}),
             expected);
    QCOMPARE(next.gUseAlterColor, expectedAlter);

    // And the next opening shows it again.
    auto again = f.open();
    // This opening reads the shared state, which OK has updated along with the store.
    QCOMPARE(Colors(again->colors().begin(), again->colors().end()), expected);
    QCOMPARE(again->alternateTicked(), expectedAlter);
}

// `stored` tells what the store holds after Close. Where `asks` is false, the queued answer goes
// unused.
void DisplayOptionsTest::closeAsksOnlyAfterAChange_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("nothing done") << QStringList{} << true << false << nothingStored();
    // The box by itself does not mark the options as changed, so Close drops the untick without a
    // question.
    QTest::newRow("only the box toggled")
        << QStringList{"untick"} << true << false << nothingStored();
    QTest::newRow("box toggled twice")
        << QStringList{"untick", "tick"} << true << false << nothingStored();
    // Opening the colour dialog marks a change even if it is cancelled, so Close asks although no
    // colour differs.
    QTest::newRow("cancelled colour dialog, No")
        << QStringList{"cancel 1"} << false << true << nothingStored();
    // Yes saves all six values, even though they equal the shared ones.
    QTest::newRow("cancelled colour dialog, Yes")
        << QStringList{"cancel 1"} << true << true << asStored(kCustom, true);
    QTest::newRow("Default, No") << QStringList{"default"} << false << true << nothingStored();
    QTest::newRow("Default, Yes") << QStringList{"default"} << true << true
                                  << asStored(kDefaults, false);
    // The box is ticked and only the cell font was picked, so the other four colours keep their
    // values.
    QTest::newRow("colour, Yes") << QStringList{"pick 3 0x654321"} << true << true
                                 << asStored({0x101010, 0x202020, 0x303030, 0x654321, 0x505050},
                                             true);
}

void DisplayOptionsTest::closeAsksOnlyAfterAChange()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, answerYes);
    QFETCH(bool, asks);
    QFETCH(QStringList, stored);
    Fixture f;
    f.setShared(kCustom, true);
    f.sheetActive = true;
    // A copy from before the dialog opens, to show later that discarding did not repaint the
    // sheet.
    const Grid untouched = f.sheetGrid;
    auto model = f.open();
    run(*model, f.picker, actions);
    // Queued before closeClicked(), which asks and acts on the answer before it returns.
    f.ui.scripted.answers.enqueue(answerYes ? UserMessages::Answer::Yes : UserMessages::Answer::No);
    model->closeClicked();

    if (asks) {
        // Text 2010 is the question and 2011 its title. Comparing whole lists also proves that it
        // was asked only once.
        QCOMPARE(f.ui.scripted.shown, QStringList{QStringLiteral("text 2010")});
        QCOMPARE(f.ui.scripted.titles, QStringList{QStringLiteral("text 2011")});
    } else {
        QVERIFY(f.ui.scripted.shown.isEmpty());
    }
    QCOMPARE(f.stored(), stored);
    const bool stores = stored != nothingStored();
    // Discarding leaves the shared state and the sheet as they were.
    QCOMPARE(f.state.gUseAlterColor, stores ? stored[5] == u"True" : true);
    if (!stores) {
        QCOMPARE(f.shared(), kCustom);
        QCOMPARE(gridColors(f.sheetGrid), gridColors(untouched));
    } else {
        // After Default the shared colours are system colours, so they are converted before the
        // comparison with the sheet.
        QCOMPARE(gridColors(f.sheetGrid), shownColors(f.shared()));
    }
    // Yes stores and closes once, as OK does.
    QCOMPARE(f.closed, 1);
    QVERIFY(model->isClosed());
    QVERIFY(!model->isChanged());
}

// Three situations for OK: a sheet to paint, a callback that returns null, and no callback at all.
// All three must save.
void DisplayOptionsTest::okColoursOnlyTheActiveSheet_data()
{
    QTest::addColumn<bool>("sheetActive");
    QTest::addColumn<bool>("withCallback");

    QTest::newRow("active sheet") << true << true;
    QTest::newRow("no active sheet") << false << true;
    QTest::newRow("no sheet windows at all") << false << false;
}

void DisplayOptionsTest::okColoursOnlyTheActiveSheet()
{
    QFETCH(bool, sheetActive);
    QFETCH(bool, withCallback);
    Fixture f;
    f.setShared(kCustom, true);
    f.sheetActive = sheetActive;
    // An empty std::function, which the model must not call. It is cleared before open() hands it
    // over.
    if (!withCallback)
        f.activeSheetGrid = nullptr;
    const Colors before = gridColors(f.sheetGrid);
    auto model = f.open();
    run(*model, f.picker, {"pick 0 0x0000ff", "pick 4 0x00ffff"});
    model->okClicked();

    const Colors expected = {0x0000ff, 0x202020, 0x303030, 0x404040, 0x00ffff};
    // The colours are plain numbers, so they can be compared without shownColors().
    QCOMPARE(gridColors(f.sheetGrid), sheetActive ? expected : before);
    // The shared colours and the settings are stored either way.
    QCOMPARE(f.shared(), expected);
    QCOMPARE(f.stored(), asStored(expected, true));
    QCOMPARE(f.closed, 1);
}

void DisplayOptionsTest::colourDialogStartsFromTheSwatch_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("useAlter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("opens");

    // The three background buttons share title 245 and the two font buttons title 246.
    QTest::newRow("fixed back") << 0 << false << "text 245" << true;
    QTest::newRow("fixed font") << 1 << false << "text 246" << true;
    QTest::newRow("cell back") << 2 << false << "text 245" << true;
    QTest::newRow("cell font") << 3 << false << "text 246" << true;
    QTest::newRow("alternate, box ticked") << 4 << true << "text 245" << true;
    // With the box unticked the button does nothing, so the title is not looked at.
    QTest::newRow("alternate, box unticked") << 4 << false << "" << false;
}

void DisplayOptionsTest::colourDialogStartsFromTheSwatch()
{
    QFETCH(int, button);
    QFETCH(bool, useAlter);
    QFETCH(QString, title);
    QFETCH(bool, opens);
    Fixture f;
    f.setShared(kCustom, useAlter);
    auto model = f.open();
    // No answer is queued, so the colour dialog is cancelled. What counts is how it was opened.
    model->colorButtonClicked(button);

    if (opens) {
        QCOMPARE(f.picker.titles, QStringList{title});
        // The entries of kCustom all differ, so the start colour shows that the button used its
        // own swatch.
        QCOMPARE(f.picker.starts, QList<qint32>{kCustom[button]});
    } else {
        QVERIFY(f.picker.titles.isEmpty());
    }
    // Opening the colour dialog is enough to count as a change; a click that opens none is not.
    QCOMPARE(model->isChanged(), opens);
}

// --- the window ------------------------------------------------------------

void DisplayOptionsTest::windowButtonsDriveTheModel()
{
    Fixture f;
    // The box starts unticked, so the alternate button and swatch have to start disabled.
    f.setShared(kCustom, false);
    DisplayOptionsDialog dialog(f.state, f.store, f.ui, f.activeSheetGrid, &f.picker);
    dialog.show();
    // The simulated mouse clicks below need the window to be on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("text 240"));
    QCOMPARE(dialog.colorButton(0)->text(), QStringLiteral("text 245"));
    QCOMPARE(dialog.colorButton(3)->text(), QStringLiteral("text 246"));
    QCOMPARE(dialog.alternateCheck()->text(), QStringLiteral("text 247"));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("text 248"));
    QCOMPARE(dialog.closeButton()->text(), QStringLiteral("text 250"));
    QVERIFY(!dialog.alternateCheck()->isChecked());
    QVERIFY(!dialog.colorButton(4)->isEnabled());
    QVERIFY(!dialog.swatch(4)->isEnabled());
    // The dialog is entered in the table while it is open, and hiding it must take it out again,
    // as checked at the end.
    QVERIFY(f.ui.table.isOpen(DisplayOptions::kDialogIndex));

    // A swatch shows its colour as its window background, so the palette tells what the user sees.
    auto swatchColor = [&dialog](int k) {
        return dialog.swatch(k)->palette().color(QPalette::Window);
    };
    // Only green is set, so the number means the same colour whichever of red and blue comes
    // first.
    f.picker.answers.enqueue(0x00aa00);
    QTest::mouseClick(dialog.colorButton(2), Qt::LeftButton);
    QCOMPARE(swatchColor(2), QColor(0x00, 0xaa, 0x00));
    // The box is unticked: the alternate swatch changes along with the cell swatch.
    QCOMPARE(swatchColor(4), QColor(0x00, 0xaa, 0x00));

    QTest::mouseClick(dialog.alternateCheck(), Qt::LeftButton);
    QVERIFY(dialog.model().alternateTicked());
    QVERIFY(dialog.colorButton(4)->isEnabled());
    // Ticking brings back the loaded alternate colour, not the green it was following.
    QCOMPARE(swatchColor(4), TextConv::colorFromStored(kCustom[4]));

    QTest::mouseClick(dialog.defaultButton(), Qt::LeftButton);
    QVERIFY(!dialog.alternateCheck()->isChecked());
    QVERIFY(!dialog.colorButton(4)->isEnabled());
    QCOMPARE(swatchColor(0), TextConv::colorFromStored(kButtonFace));
    // Default changes only the preview: the window stays open and nothing is saved until OK.
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.stored(), nothingStored());

    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(f.ui.scripted.shown.isEmpty());
    QCOMPARE(f.stored(), asStored(kDefaults, false));
    QVERIFY(!f.ui.table.isOpen(DisplayOptions::kDialogIndex));
}

// The test clicks Default before each way of closing, so there is always a change to ask about.
void DisplayOptionsTest::closingTheWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("Close button, No") << "button" << false << true << nothingStored();
    QTest::newRow("Escape, No") << "escape" << false << true << nothingStored();
    QTest::newRow("title bar, No") << "title bar" << false << true << nothingStored();
    QTest::newRow("title bar, Yes") << "title bar" << true << true << asStored(kDefaults, false);
    // Here the dialog table closes the dialog, and that must neither ask nor save: the change is
    // lost and the queued Yes stays unused.
    QTest::newRow("going off-line") << "off-line" << true << false << nothingStored();
}

void DisplayOptionsTest::closingTheWindow()
{
    QFETCH(QString, how);
    QFETCH(bool, answerYes);
    QFETCH(bool, asks);
    QFETCH(QStringList, stored);
    Fixture f;
    f.setShared(kCustom, true);
    DisplayOptionsDialog dialog(f.state, f.store, f.ui, f.activeSheetGrid, &f.picker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(f.ui.table.isOpen(DisplayOptions::kDialogIndex));
    dialog.defaultButton()->click();
    // Queued before closing, as the question is answered while the close is still being handled.
    f.ui.scripted.answers.enqueue(answerYes ? UserMessages::Answer::Yes : UserMessages::Answer::No);

    if (how == u"button") {
        dialog.closeButton()->click();
    } else if (how == u"escape") {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else if (how == u"title bar") {
        QCloseEvent event;
        // Marks the event as coming from the window system. It has to go through notify(), because
        // sendEvent() would clear the mark again.
        QSpontaneKeyEvent::setSpontaneous(&event);
        // As the window system sends it.
        qApp->notify(&dialog, &event);
    } else {
        f.ui.table.closeOpenDialogs();
    }

    QVERIFY(!dialog.isVisible());
    QVERIFY(!f.ui.table.isOpen(DisplayOptions::kDialogIndex));
    // Exactly one question: the hiding that follows the answer must not ask a second time.
    QCOMPARE(f.ui.scripted.shown.size(), asks ? 1 : 0);
    QCOMPARE(f.stored(), stored);
    if (stored == nothingStored())
        QCOMPARE(f.shared(), kCustom);
}

// Starts where the program does: installDisplayOptions() fills the service entry, and calling that
// entry must show the dialog modal, save on OK and return.
void DisplayOptionsTest::installedEntryShowsItModal()
{
    Fixture f;
    f.setShared(kCustom, true);
    f.sheetActive = true;
    ShellServices services;
    installDisplayOptions(services, f.state, f.store, f.ui, nullptr, f.activeSheetGrid);
    QVERIFY(services.showDisplayOptions);

    bool wasModal = false;
    bool wasRegistered = false;
    // showDisplayOptions() does not return while the modal dialog is open, so the checks are
    // queued beforehand and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<DisplayOptionsDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Not shown modal: end it anyway, so that the test fails, not hangs.
            f.ui.table.closeOpenDialogs();
            return;
        }
        // Noted here and checked after the call: a failing QVERIFY in the lambda would return
        // before the OK click and leave the dialog open.
        wasModal = dialog->isModal();
        wasRegistered = f.ui.table.isOpen(DisplayOptions::kDialogIndex);
        // Ends the modal loop, which lets the call below return.
        dialog->okButton()->click();
    });
    services.showDisplayOptions();

    QVERIFY(wasModal);
    QVERIFY(wasRegistered);
    QVERIFY(!f.ui.table.isOpen(DisplayOptions::kDialogIndex));
    // Nothing was changed, yet OK saves all six values and paints the active sheet.
    QCOMPARE(f.stored(), asStored(kCustom, true));
    QCOMPARE(gridColors(f.sheetGrid), kCustom);
}

// These tests create widgets, so they use the main with a GUI, unlike the guiless one of the tests
// that only convert data.
VARNIK_TEST_MAIN(DisplayOptionsTest)
} // namespace display_options_test
#include "display_options_test.moc"
