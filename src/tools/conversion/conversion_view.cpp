/*
 * Puts the conversion dialog on screen and passes what the user does there to a ConversionDialog
 * model. After each step refresh() writes the model's state back into the controls, so the
 * controls hold no state of their own except the typed texts and the progress bar. The constructor
 * builds the frames, has their captions translated and prepares the card grid before the first
 * refresh. A conversion runs inside start(), which returns when it is over; progress() keeps the
 * window painting meanwhile, and done() refuses to close it. The window comes up through
 * showModal(), which installConversionDialog() ties to the shell's services.
 */
#include "tools/conversion/conversion_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "platform/grid/grid_view.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/result_window.h"

namespace {

// The window as designed, in twips.
constexpr int kWidth = 7740;
constexpr int kFrameWidth = 7725;
constexpr int kSelectHeight = 2445;
constexpr int kPasswordHeight = 975;
// The card-move frame starts 45 twips below the end of the select frame (2445) and ends at 2490 +
// 2475 = 4965.
constexpr int kMoveTop = 2490;
constexpr int kMoveHeight = 2475;
constexpr double kFontPoints = 9.75;
// The heights the dialog takes count its caption and borders, as a designed
// window's height does: what is left shows the frames.
constexpr int kCaptionAndBorders = 405;

// Text numbers, given to the controls as caption tags for TranslateForm. The English captions in
// the build methods are what the controls carry until then.
constexpr int kSelectText = 9326;
constexpr int kSourceText = 222;
constexpr int kTargetText = 223;
constexpr int kStartText = 224;
constexpr int kCancelText = 225;
constexpr int kCloseText = 102;
constexpr int kOkText = 205;
constexpr int kSubKindText = 2137;

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the text boxes: it is OK in the passcode box and
    // Start in the name box, never the dialog's default button.
    made->setAutoDefault(false);
    return made;
}

// The caption is drawn in a box whose background can be coloured later with paintBackground().
QLabel* boxedLabel(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    // Without this the label would not paint the Window colour that refresh() gives it.
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Changes the Window colour alone, in a copy of the widget's own palette, so the text and the
// other roles keep their colours.
void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

ConversionWindow::ConversionWindow(AppState& state, ShellUi& ui, FileDialogs& files,
                                   const ShellServices& services, ConversionDialog::Convert convert,
                                   QWidget* parent)
    : QDialog(parent), m_state(state), m_ui(ui), m_services(services)
{
    setObjectName(QStringLiteral("frmConvDb"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Set before any control is made: the children take their font from the window.
    QFont designed = font();
    designed.setPointSizeF(kFontPoints);
    setFont(designed);

    // The version-up shows its own wait window, which stands aside for a
    // modal window: this one goes out of the way while it runs.
    if (const auto toV201 = services.VersionUpToV201)
        m_services.VersionUpToV201 = [this, toV201](int& version) {
            // toV201 is the service as passed in, captured by value; calling the member of
            // m_services here would run this wrapper again. The window is still hidden on return:
            // of the two wrappers, the one for VersionUpToFinal shows it again.
            hide();
            toV201(version);
        };
    if (const auto toFinal = services.VersionUpToFinal)
        m_services.VersionUpToFinal = [this, toFinal](int& version) {
            hide();
            toFinal(version);
            show();
        };
    // A caller's own function replaces the driver completely; the progress bar and the result
    // preview are connected only in this default.
    if (!convert)
        convert = [this](const ConversionRequest& request) {
            ConversionHooks hooks;
            hooks.progress = [this](int value, int maximum) {
                progress(value, maximum);
            };
            hooks.showResult = resultPreview(m_state, m_ui, this);
            return ConvertDatabase(request, m_state, hooks);
        };
    // Built after the wrappers are in m_services, so that the model is given the services that
    // hide the window.
    m_model = std::make_unique<ConversionDialog>(state, ui.messages(), files, m_services,
                                                 std::move(convert));
    // The order matters: TranslateForm needs the controls and their tags, refresh() writes into a
    // grid that must have its rows and columns, and centring needs the size that refresh() sets.
    build();
    TranslateForm(state, this);
    layOutCardGrid();
    bindCardGrid();
    refresh();
    centreOnScreen(*this);
}

ConversionWindow::~ConversionWindow() = default;

// Converts a vertical measure. A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel.
int ConversionWindow::pixels(int twips) const
{
    return TextConv::twipsToPixels(twips, logicalDpiY());
}

// Takes twips relative to the control's parent. Left and width go by the horizontal resolution,
// top and height by the vertical one.
void ConversionWindow::place(QWidget* control, int left, int top, int width, int height) const
{
    control->setGeometry(TextConv::twipsToPixels(left, logicalDpiX()), pixels(top),
                         TextConv::twipsToPixels(width, logicalDpiX()), pixels(height));
}

// For example, a height of 2850 leaves 2850 - 405 = 2445 twips, exactly the select frame; 5370
// leaves 4965, which takes in the card-move frame as well.
int ConversionWindow::shownHeight(int heightTwips) const
{
    return pixels(heightTwips - kCaptionAndBorders);
}

void ConversionWindow::build()
{
    buildSelectFrame();
    buildPasswordFrame();
    buildMoveFrame();
}

void ConversionWindow::buildSelectFrame()
{
    m_fraSelect = new QGroupBox(QStringLiteral("Select  database  file"), this);
    m_fraSelect->setObjectName(QStringLiteral("fraSelect"));
    setCaptionTag(m_fraSelect, kSelectText);
    place(m_fraSelect, 0, 0, kFrameWidth, kSelectHeight);

    auto* source = new QLabel(QStringLiteral("Source"), m_fraSelect);
    setCaptionTag(source, kSourceText);
    place(source, 120, 300, 700, 285);
    m_lblSource = new QLabel(m_fraSelect);
    m_lblSource->setObjectName(QStringLiteral("lblSource"));
    m_lblSource->setFrameShape(QFrame::Box);
    m_lblSource->setBackgroundRole(QPalette::Window);
    place(m_lblSource, 840, 270, 6000, 315);
    m_cmdSource = button(QStringLiteral("..."), "cmdSource", m_fraSelect);
    place(m_cmdSource, 6900, 255, 615, 345);

    // Each label is 1440 wide in steps of 1500, which leaves a gap of 60; the fifth starts at 120
    // + 4 * 1500 = 6120.
    for (int i = 0; i < int(m_lblSystem.size()); ++i) {
        m_lblSystem[i] =
            boxedLabel(targetFamilyName(i), QStringLiteral("lblSystem%1").arg(i), m_fraSelect);
        place(m_lblSystem[i], 120 + i * 1500, 690, 1440, 285);
    }

    m_fraSystem = new QGroupBox(m_fraSelect);
    m_fraSystem->setObjectName(QStringLiteral("fraSystem"));
    place(m_fraSystem, 120, 1020, 7485, 735);
    m_options = new QButtonGroup(this);
    for (int i = 0; i < int(m_optSystem.size()); ++i) {
        m_optSystem[i] = new QRadioButton(targetFamilyName(i), m_fraSystem);
        m_optSystem[i]->setObjectName(QStringLiteral("optSystem%1").arg(i));
        // Three options to a row: option 4 stands in column 1 of the second row, at left 90 + 1860
        // = 1950 and top 60 + 330 = 390.
        place(m_optSystem[i], 90 + (i % 3) * 1860, 60 + (i / 3) * 330, 1840, 300);
        // The index is the button's id: idClicked hands it to chooseOption(), and refresh()
        // compares it with the model's option().
        m_options->addButton(m_optSystem[i], i);
    }
    auto* subKind = new QLabel(QStringLiteral("System Kind"), m_fraSystem);
    setCaptionTag(subKind, kSubKindText);
    place(subKind, 5700, 60, 1700, 285);
    m_cboSystem = new QComboBox(m_fraSystem);
    m_cboSystem->setObjectName(QStringLiteral("cboSystem"));
    // The order of these names counts, since the model is told and tells the sub-kind by its index
    // in the box.
    m_cboSystem->addItems(subKindNames());
    place(m_cboSystem, 5700, 360, 1700, 330);

    auto* target = new QLabel(QStringLiteral("Target"), m_fraSelect);
    setCaptionTag(target, kTargetText);
    place(target, 120, 1860, 700, 285);
    m_txtName = new QLineEdit(m_fraSelect);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    place(m_txtName, 840, 1830, 3600, 330);
    m_cmdStart = button(QStringLiteral("Start"), "cmdStart", m_fraSelect);
    setCaptionTag(m_cmdStart, kStartText);
    place(m_cmdStart, 4620, 1815, 1400, 360);
    m_cmdClose = button(QStringLiteral("Close"), "cmdClose", m_fraSelect);
    setCaptionTag(m_cmdClose, kCloseText);
    place(m_cmdClose, 6120, 1815, 1400, 360);

    m_prgConv = new QProgressBar(m_fraSelect);
    m_prgConv->setObjectName(QStringLiteral("prgConv"));
    m_prgConv->setTextVisible(false);
    m_prgConv->setValue(0);
    place(m_prgConv, 120, 2235, 7485, 150);

    connect(m_cmdSource, &QPushButton::clicked, this, &ConversionWindow::chooseSource);
    connect(m_options, &QButtonGroup::idClicked, this, [this](int id) {
        // What the controls signal while refresh() fills them is not a choice of the user and must
        // not go back to the model.
        if (m_refreshing)
            return;
        m_model->chooseOption(id);
        refresh();
    });
    connect(m_cboSystem, &QComboBox::activated, this, [this](int index) {
        if (m_refreshing)
            return;
        m_model->chooseSubKind(index);
        refresh();
    });
    connect(m_txtName, &QLineEdit::returnPressed, this, &ConversionWindow::start);
    connect(m_cmdStart, &QPushButton::clicked, this, &ConversionWindow::start);
    // reject() ends in done(), so this button follows the same rules as the window's own close
    // button.
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void ConversionWindow::buildPasswordFrame()
{
    m_fraPassword = new QGroupBox(QStringLiteral("Input  the  database  file  password"), this);
    m_fraPassword->setObjectName(QStringLiteral("fraPassword"));
    // Takes the same top left corner as the select frame; the model says which of the two is
    // visible.
    place(m_fraPassword, 0, 0, kFrameWidth, kPasswordHeight);
    auto* label = new QLabel(QStringLiteral("Password"), m_fraPassword);
    label->setObjectName(QStringLiteral("Label6"));
    place(label, 240, 435, 1000, 285);
    m_txtPassword = new QLineEdit(m_fraPassword);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setMaxLength(4);
    place(m_txtPassword, 1320, 405, 1800, 330);
    m_cmdOk = button(QStringLiteral("OK"), "cmdButtons0", m_fraPassword);
    setCaptionTag(m_cmdOk, kOkText);
    place(m_cmdOk, 4620, 390, 1400, 360);
    m_cmdCancel = button(QStringLiteral("Cancel"), "cmdButtons1", m_fraPassword);
    setCaptionTag(m_cmdCancel, kCancelText);
    place(m_cmdCancel, 6120, 390, 1400, 360);

    connect(m_txtPassword, &QLineEdit::returnPressed, this, &ConversionWindow::ok);
    connect(m_cmdOk, &QPushButton::clicked, this, &ConversionWindow::ok);
    connect(m_cmdCancel, &QPushButton::clicked, this, &ConversionWindow::cancel);
}

void ConversionWindow::buildMoveFrame()
{
    m_fraMove = new QGroupBox(
        QStringLiteral("Move the card from Kelt500M System to Kelt500L System"), this);
    m_fraMove->setObjectName(QStringLiteral("fraMove"));
    place(m_fraMove, 0, kMoveTop, kFrameWidth, kMoveHeight);
    // The view shows m_grdCard, so the rest of the class works on that grid and not on the widget.
    m_cardView = new GridView(m_grdCard, m_fraMove);
    m_cardView->setObjectName(QStringLiteral("grdCard"));
    place(m_cardView, 120, 255, 7485, 2175);
}

void ConversionWindow::layOutCardGrid()
{
    Grid& grid = m_grdCard;
    grid.setRows(CardMoveGrid::kRows);
    grid.setCols(CardMoveGrid::kColumns);
    grid.setFixedRows(CardMoveGrid::kFirstCardRow);
    // Columns 0 to 2 are fixed; column 3 is the first that is not.
    grid.setFixedCols(3);
    for (int col = 0; col < CardMoveGrid::kColumns; ++col) {
        grid.setColWidth(col, CardMoveGrid::kColumnWidths.at(col));
        grid.setColAlignment(col, GridAlign::CenterCenter);
    }
    grid.setRowHeightMin(CardMoveGrid::kMinRowHeight);
    // Only the headings merge: across row 0, down column 0.
    grid.setMergeCells(int(GridMerge::FixedOnly));
    grid.setMergeRow(0, true);
    grid.setMergeCol(0, true);
    // With fill style 1 the cell settings below apply to the whole selected block: left alignment
    // to columns 1 to 3 of the card rows, the card name colour to column 2. Style 0 afterwards
    // limits such settings to one cell again.
    grid.setFillStyle(1);
    grid.Select(CardMoveGrid::kFirstCardRow, 1, CardMoveGrid::kRows - 1, 3);
    grid.setCellAlignment(GridAlign::LeftCenter);
    grid.Select(CardMoveGrid::kFirstCardRow, 2, CardMoveGrid::kRows - 1, 2);
    grid.setCellForeColor(CardMoveGrid::cardNameColour());
    grid.setFillStyle(0);
    grid.Select(CardMoveGrid::kFirstCardRow, 3);
}

// Connects the grid's events to the model's card-move grid, which decides whether a cell may be
// edited and what its list offers.
void ConversionWindow::bindCardGrid()
{
    GridEvents& events = m_grdCard.events();
    const auto click = [this] {
        CardMoveGrid& model = m_model->grid();
        model.click(m_grdCard.Row(), m_grdCard.Col());
        // Set again at each click or key, because the model's answer can differ from cell to cell.
        m_grdCard.setEditable(model.editable() ? GridEditable::KbdMouse : GridEditable::None);
    };
    events.click = click;
    events.keyDown = [click](int&, int) {
        click();
    };
    events.dblClick = [this] {
        if (m_model->grid().opensEditor())
            m_grdCard.EditCell();
    };
    events.beforeEdit = [this](int row, int col, bool& cancel) {
        // The list is kept until the edit ends, when cardEditEnded() looks up the chosen text in
        // it. An empty list cancels the edit.
        m_editList = m_model->grid().pickList(row, col);
        cancel = m_editList.isEmpty();
        m_grdCard.setComboList(m_editList.join(u'|'));
    };
    events.afterEdit = [this](int row, int col) {
        cardEditEnded(row, col);
    };
}

void ConversionWindow::cardEditEnded(int row, int col)
{
    // The model takes the position in the list, not the text: the third entry gives 2, and a text
    // that is not in the list gives -1.
    const int entry = int(m_editList.indexOf(m_grdCard.TextMatrix(row, col)));
    m_model->grid().afterEdit(row, col, entry, m_ui.messages());
    // A refused or empty choice shows the text the row had.
    m_grdCard.setTextMatrix(row, col, m_model->grid().text(row, col));
}

// Writes every cell, headings included, from the model.
void ConversionWindow::refreshCardGrid()
{
    const CardMoveGrid& model = m_model->grid();
    for (int row = 0; row < CardMoveGrid::kRows; ++row)
        for (int col = 0; col < CardMoveGrid::kColumns; ++col)
            m_grdCard.setTextMatrix(row, col, model.text(row, col));
}

// Brings the whole window in line with the model. It can be called at any time, as it changes
// nothing the model holds.
void ConversionWindow::refresh()
{
    const QScopedValueRollback guard(m_refreshing, true);
    const ConversionDialog& model = *m_model;
    setWindowTitle(model.windowTitle());
    m_fraSelect->setVisible(model.selectShown());
    m_fraPassword->setVisible(model.passwordShown());
    m_fraSystem->setEnabled(model.systemEnabled());
    m_cboSystem->setEnabled(model.subKindEnabled());
    m_cboSystem->setCurrentIndex(model.subKind());
    // No option is chosen until a source is accepted.
    m_options->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked. With that off, an option()
    // that matches no index leaves all six clear.
    for (int i = 0; i < int(m_optSystem.size()); ++i) {
        m_optSystem[i]->setEnabled(model.optionEnabled(i));
        m_optSystem[i]->setChecked(model.option() == i);
    }
    m_options->setExclusive(true);
    // With a label lit, say 2, that one gets the colour for true and the other four the colour for
    // false; with none, all five take the window's own background.
    const std::optional<int> lit = model.sourceLabel();
    for (int i = 0; i < int(m_lblSystem.size()); ++i)
        paintBackground(m_lblSystem[i],
                        lit ? familyLabelColour(lit == i) : palette().color(QPalette::Window));
    m_lblSource->setText(model.lblSource());
    m_fraMove->setEnabled(model.movesEnabled());
    // An empty caption leaves the title the frame already has.
    if (!model.movesCaption().isEmpty())
        m_fraMove->setTitle(model.movesCaption());
    refreshCardGrid();
    if (model.passwordCleared())
        m_txtPassword->clear();
    setFixedSize(TextConv::twipsToPixels(kWidth, logicalDpiX()), shownHeight(model.height()));
    // Comes last, when the frame around the box has been shown. None leaves the focus where it is.
    switch (model.focus()) {
    case ConversionDialog::Focus::Password:
        m_txtPassword->setFocus();
        break;
    case ConversionDialog::Focus::Name:
        m_txtName->setFocus();
        break;
    case ConversionDialog::Focus::None:
        break;
    }
}

void ConversionWindow::chooseSource()
{
    // Disabled until the model returns, so that no second action can begin from this window
    // meanwhile.
    setEnabled(false);
    m_model->chooseSource();
    setEnabled(true);
    refresh();
}

void ConversionWindow::ok()
{
    const QString typed = m_txtPassword->text();
    m_model->ok(typed);
    refresh();
}

void ConversionWindow::cancel()
{
    m_model->cancel();
    refresh();
}

// Runs the conversion to its end before returning. The window closes only if the model then stands
// at Closed; otherwise it stays open with the typed name, showing the model's new state.
void ConversionWindow::start()
{
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_prgConv->setValue(0);
    m_prgConv->show();
    m_model->start(m_txtName->text());
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (m_model->step() == ConversionDialog::Step::Closed) {
        m_txtName->clear();
        m_prgConv->hide();
        // The model is already at Closed here, so done() does not call its close() again.
        accept();
        return;
    }
    refresh();
}

void ConversionWindow::progress(int value, int maximum)
{
    // A maximum of 0 would turn the bar into a busy indicator, hence at least 1. It is set before
    // the value because QProgressBar ignores a value outside its range; 12 of 10 is therefore
    // shown as 10.
    m_prgConv->setMaximum(std::max(maximum, 1));
    m_prgConv->setValue(std::clamp(value, 0, m_prgConv->maximum()));
    // The bar repaints; clicks and keys wait until the run is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// accept(), reject() and the title bar's close button all arrive here. Returning without calling
// QDialog::done() keeps the window open.
void ConversionWindow::done(int result)
{
    // The run finishes first: the window closes by itself after it.
    if (m_model->step() == ConversionDialog::Step::Converting)
        return;
    if (m_model->step() != ConversionDialog::Step::Closed)
        m_model->close();
    QDialog::done(result);
}

void ConversionWindow::showModal()
{
    QEventLoop loop;
    // finished comes from QDialog::done() and not from a mere hide(), so the loop goes on while
    // the version-up has the window hidden.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // Must precede show(): a change of modality has no effect on a window that is already visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec(QEventLoop::DialogExec);
}

void installConversionDialog(ShellServices& services, AppState& state, ShellUi& ui,
                             FileDialogs& files, QWidget* parent)
{
    // The services, state, ui and files are captured by reference and must outlive the installed
    // function. Each call makes a new window and model, so nothing remains from the last opening;
    // the empty convert selects the program's own driver.
    services.showConversion = [&services, &state, &ui, &files, parent] {
        ConversionWindow window(state, ui, files, services, {}, parent);
        window.showModal();
    };
}
