// The conversion dialog without its window: the source and its passcode,
// the version-up of an old source, the target choice it starts, and Start.

#include <QtTest>

#include "support/test_main.h"

#include "files/file_info.h"
#include "files/version_up.h"
#include "files/version_up_fixture.h"
#include "shell/lookups.h"
#include "tools/conversion/dialog_fixture.h"

namespace dialog_test {

using Step = ConversionDialog::Step;

// Drives ConversionDialog by its methods alone: chooseSource() leads to the passcode step, ok() to
// an accepted source, and start() hands a request to the converter and closes the dialog. Each
// test builds its own DialogRig, whose converter only records requests and whose version-ups are
// scripted, so the tests see what the dialog asks for without a conversion being run. Messages are
// compared as the full list shown, which also catches one too many. One test puts the program's
// own VersionUp in place of the scripted one.
class DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void passcode_data();
    void passcode();
    void wrongPasscodeAgainAndAgain();
    void versionUp_data();
    void versionUp();
    void versionUpOfOldFiles_data();
    void versionUpOfOldFiles();
    void anotherFileClearsTheAccepted();
    void missingFile();
    void targetChoiceFromTheSource();
    void start_data();
    void start();
    void cardsWithoutAPlaceAreNamedBeforeStart_data();
    void cardsWithoutAPlaceAreNamedBeforeStart();
    void failedRunKeepsTheDialog();
    void closingPutsTheGlobalsBack();
};

void DialogTest::passcode_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("typed");
    // The step does not tell whether the source was taken: Cancel and an unconverted kind also end
    // at Accepted, but with an empty source label. The accepted column keeps the two apart.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("message"); // 0: none
    QTest::addColumn<bool>("accepted");

    const QVariant abcd = QStringLiteral("AbCd");
    QTest::newRow("right, blanks around the typed one")
        << QVariant(QStringLiteral("AbCd")) << 3 << 1 << " AbCd  " << int(Step::Accepted) << 0
        << true;
    QTest::newRow("blank is Cancel")
        << abcd << 3 << 1 << "   " << int(Step::Accepted) << 0 << false;
    QTest::newRow("case counts") << abcd << 3 << 1 << "abcd" << int(Step::Passcode) << 2226
                                 << false;
    // Blank input counts as Cancel, so nothing the user types can match an empty stored passcode.
    QTest::newRow("an empty stored passcode never matches")
        << QVariant(QString("")) << 3 << 1 << "1234" << int(Step::Passcode) << 2226 << false;
    // Null is not the same as empty: it gets a message of its own, even though a passcode was
    // typed.
    QTest::newRow("no stored passcode")
        << QVariant() << 3 << 1 << "AbCd" << int(Step::Passcode) << 9150 << false;
    // 255 as kind or as country gives the same message and leaves the dialog at the passcode.
    QTest::newRow("kind 255") << abcd << 255 << 1 << "AbCd" << int(Step::Passcode) << 9148 << false;
    QTest::newRow("country 255") << abcd << 3 << 255 << "AbCd" << int(Step::Passcode) << 9148
                                 << false;
    // The passcode is right here, so the dialog leaves the passcode step, but it takes no source.
    QTest::newRow("a kind that is not converted")
        << abcd << 17 << 1 << "AbCd" << int(Step::Accepted) << 9149 << false;
}

void DialogTest::passcode()
{
    QFETCH(QVariant, stored);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(int, message);
    QFETCH(bool, accepted);
    DialogRig rig;
    makeSourceFile(rig.world.path(QStringLiteral("site.wtq")), stored, country, kind);
    // The name is given without its extension; the request must still hold the path ending in
    // .wtq.
    rig.open(QStringLiteral("site"), typed);

    QCOMPARE(int(rig.dialog->step()), step);
    QCOMPARE(rig.messages(), message ? QStringList{rig.text(message)} : QStringList());
    QCOMPARE(rig.dialog->lblSource().isEmpty(), !accepted);
    // Holds after Cancel too: the system choice is open and the name has the focus, with or
    // without a source.
    if (step == int(Step::Accepted)) {
        QVERIFY(rig.dialog->systemEnabled());
        QCOMPARE(rig.dialog->focus(), ConversionDialog::Focus::Name);
    }
    if (message == 2226) {
        QVERIFY(rig.dialog->passwordCleared());
        QCOMPARE(rig.dialog->focus(), ConversionDialog::Focus::Password);
    }
    if (!accepted)
        return;
    // The one accepted row has kind 3 and country 1, so the values below can be fixed ones.
    const ConversionRequest& request = rig.dialog->request();
    QCOMPARE(request.SourcePath, rig.world.path(QStringLiteral("site.wtq")));
    QCOMPARE(request.SourceKind, 3);
    QCOMPARE(request.SourceCountry, 1);
    QCOMPARE(request.SourcePasscode, QStringLiteral("AbCd"));
    // The target starts as the source's own kind, so 3 gives 3 and the title names the same system
    // twice.
    QCOMPARE(request.TargetKind, 3);
    QCOMPARE(rig.world.state.gSystemKind, quint8(3));
    QCOMPARE(rig.dialog->windowTitle(),
             rig.text(220) + QStringLiteral(" From [Kelt500M_Hotel] To [Kelt500M_Hotel]"));
    // makeSourceFile writes version 3.03 unless told otherwise, which needs no version-up.
    QCOMPARE(rig.versionUps, QStringList());
}

void DialogTest::wrongPasscodeAgainAndAgain()
{
    DialogRig rig;
    makeSourceFile(rig.world.path(QStringLiteral("site.wtq")), QStringLiteral("1234"));
    rig.open(QStringLiteral("site.wtq"), QStringLiteral("1111"));
    for (int i = 0; i < 4; ++i)
        rig.dialog->ok(QStringLiteral("4321"));
    // One wrong try from open() and four from the loop make five messages. The right passcode is
    // still taken after them.
    QCOMPARE(rig.messages(), QStringList(5, rig.text(2226)));
    rig.dialog->ok(QStringLiteral("1234"));
    QCOMPARE(rig.dialog->step(), Step::Accepted);
    QCOMPARE(rig.dialog->lblSource(), rig.world.path(QStringLiteral("site.wtq")));
}

void DialogTest::versionUp_data()
{
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");
    QTest::addColumn<QString>("upgradedMinor"); // empty: the version-up is refused
    QTest::addColumn<QStringList>("stages");
    QTest::addColumn<bool>("accepted");

    // The scripted first stage already leaves the file at 3.03, yet the final stage is expected as
    // well: it follows the first without a new look at the version.
    QTest::newRow("1.32: both stages") << "1"
                                       << "32"
                                       << "03" << QStringList{"V201", "Final"} << true;
    QTest::newRow("2.01: the final stage") << "2"
                                           << "01"
                                           << "03" << QStringList{"Final"} << true;
    QTest::newRow("3.02: the final stage") << "3"
                                           << "02"
                                           << "03" << QStringList{"Final"} << true;
    QTest::newRow("3.03: none") << "3"
                                << "03"
                                << "03" << QStringList() << true;
    // With an empty upgradedMinor the scripted version-up returns without touching the file or the
    // version, which is how the dialog learns of the refusal.
    QTest::newRow("refused: back at the selection") << "2"
                                                    << "01"
                                                    << "" << QStringList{"Final"} << false;
}

void DialogTest::versionUp()
{
    QFETCH(QString, major);
    QFETCH(QString, minor);
    QFETCH(QString, upgradedMinor);
    QFETCH(QStringList, stages);
    QFETCH(bool, accepted);
    DialogRig rig;
    // Set before open(), because the scripted version-up reads it when the dialog calls it.
    rig.upgradedMinor = upgradedMinor;
    makeSourceFile(rig.world.path(QStringLiteral("old.wtq")), QStringLiteral("1234"), 1, 1, major,
                   minor);
    rig.open(QStringLiteral("old.wtq"));

    QCOMPARE(rig.versionUps, stages);
    QCOMPARE(rig.dialog->step(), Step::Accepted);
    QCOMPARE(rig.dialog->lblSource().isEmpty(), !accepted);
    // After a refusal the request is empty again, so its kind is 0.
    QCOMPARE(rig.dialog->request().SourceKind, accepted ? 1 : 0);
    // The version-up ran on the source with its identity.
    QCOMPARE(rig.world.state.gUserFilePath, rig.world.path(QStringLiteral("old.wtq")));
    QCOMPARE(rig.world.state.gCountryCode, quint8(1));
}

void DialogTest::versionUpOfOldFiles_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("fails");

    QTest::newRow("1.32") << 132 << false;
    QTest::newRow("2.01") << 201 << false;
    QTest::newRow("3.03") << 303 << false;
    QTest::newRow("2.01, a step fails") << 201 << true;
}

// Files of older versions through the program's own version-up.
void DialogTest::versionUpOfOldFiles()
{
    QFETCH(int, version);
    QFETCH(bool, fails);
    DialogRig rig;
    AppState& state = rig.world.state;
    // Shared by both callbacks, which keep it alive as long as the rig's services hold them.
    auto versionUp = std::make_shared<VersionUp>(state, rig.world.ui.wait, rig.world.ui.scripted);
    // The rig built its dialog before this point, so the test relies on the dialog finding the
    // replaced callbacks in the rig's services when it calls them.
    rig.services.VersionUpToV201 = [versionUp](int& v) {
        versionUp->VersionUpToV201(v);
    };
    rig.services.VersionUpToFinal = [versionUp](int& v) {
        versionUp->VersionUpToFinal(v);
    };
    const QString path = rig.world.path(QStringLiteral("old.wtq"));
    {
        auto templateDb =
            dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
        QVERIFY_RESULT(templateDb);
        vup::makeOldFile(path, {version, 1, 2}, templateDb.value());
    }
    if (fails)
        vup::giveTable860AValueThatDoesNotFit(path);
    // Taken after the unfitting value went in, so the failing row compares against the file
    // exactly as the dialog met it.
    const QStringList before = vup::dump(path);
    rig.open(QStringLiteral("old.wtq"));

    auto file = dao::Database::open(path, dao::OpenMode::ReadOnly);
    QVERIFY_RESULT(file);
    auto info = readFileInfo(file.value());
    QVERIFY_RESULT(info);
    QCOMPARE(rig.dialog->step(), Step::Accepted);
    if (fails) {
        // Said why, and back at the selection with the file as it was.
        QVERIFY(!rig.messages().isEmpty());
        QCOMPARE(rig.dialog->lblSource(), QString());
        QCOMPARE(info->version(), version);
        // Lets go of this handle before dump() reads the same file by its path.
        file->close();
        QCOMPARE(vup::dump(path), before);
        return;
    }
    QCOMPARE(rig.messages(), QStringList());
    QCOMPARE(rig.dialog->lblSource(), path);
    QCOMPARE(rig.dialog->request().SourceKind, 2);
    QCOMPARE(info->version(), 303);
    // Versions 1.32 and 2.01 leave a backup equal to the file before the version-up. At 3.03 no
    // version-up runs, so there must be no backup.
    if (version < 303)
        QCOMPARE(vup::dump(VersionUp::backupPath(path, version)), before);
    else
        QVERIFY(!QFile::exists(VersionUp::backupPath(path, version)));
}

void DialogTest::anotherFileClearsTheAccepted()
{
    DialogRig rig;
    makeSourceFile(rig.world.path(QStringLiteral("a.wtq")), QStringLiteral("1234"), 1, 2);
    makeSourceFile(rig.world.path(QStringLiteral("b.wtq")), QStringLiteral("9999"), 1, 6);
    rig.open(QStringLiteral("a.wtq"));
    QCOMPARE(rig.dialog->request().SourceKind, 2);

    rig.files.name = rig.world.path(QStringLiteral("b.wtq"));
    // Choosing the second file already drops the first one's path, kind and passcode, before any
    // passcode for the second is typed. Otherwise a Cancel here would leave the first source ready
    // to convert.
    rig.dialog->chooseSource();
    QCOMPARE(rig.dialog->lblSource(), QString());
    QCOMPARE(rig.dialog->request().SourceKind, 0);
    QCOMPARE(rig.dialog->request().SourcePasscode, QString());
    QVERIFY(!rig.dialog->systemEnabled());
    // Cancel leaves nothing to convert: Start has no source.
    rig.dialog->cancel();
    rig.dialog->start(QStringLiteral("new"));
    QCOMPARE(rig.messages(), QStringList{rig.text(9152)});
    QVERIFY(rig.converted.isEmpty());
}

void DialogTest::missingFile()
{
    DialogRig rig;
    rig.files.name = rig.world.path(QStringLiteral("nowhere"));
    // rig.open() cannot be used here, since it expects the passcode step, which a missing file
    // never reaches.
    rig.dialog->chooseSource();
    QCOMPARE(rig.messages(), QStringList{rig.text(9151)});
    QCOMPARE(rig.dialog->step(), Step::Choosing);
    // The global path is set, extension included, even though the file was not found.
    QCOMPARE(rig.world.state.gUserFilePath, rig.world.path(QStringLiteral("nowhere.wtq")));
}

void DialogTest::targetChoiceFromTheSource()
{
    DialogRig rig;
    makeSourceFile(rig.world.path(QStringLiteral("m.wtq")), QStringLiteral("1234"), 1, 3);
    rig.open(QStringLiteral("m.wtq"));
    ConversionDialog& dialog = *rig.dialog;
    // With the target on the source's own system the dialog has its low height; it grows to 5400
    // once another system is chosen.
    QCOMPARE(dialog.height(), 2870);
    QCOMPARE(dialog.option(), std::optional<int>(2));
    QCOMPARE(dialog.subKind(), 2);
    QVERIFY(!dialog.optionEnabled(0) && !dialog.optionEnabled(1) && dialog.optionEnabled(5));
    QCOMPARE(dialog.movesCaption(), rig.text(9328));
    // The sub-kind stays at 2 when the system changes, so kind 3 becomes 7. Sub-kind 3 then makes
    // it 8.
    dialog.chooseOption(3);
    QCOMPARE(dialog.request().TargetKind, 7);
    QCOMPARE(dialog.height(), 5400);
    dialog.chooseSubKind(3);
    QCOMPARE(dialog.request().TargetKind, 8);
    QCOMPARE(dialog.caption(), QStringLiteral(" From [Kelt500M_Hotel] To [Kelt500L_All]"));
    dialog.chooseOption(0); // not offered
    QCOMPARE(dialog.request().TargetKind, 8);

    // A 500MP source starts with the card moves shown and its own sub-kind.
    makeSourceFile(rig.world.path(QStringLiteral("mp.wtq")), QStringLiteral("1234"), 1, 31);
    // The same dialog takes a second source, which replaces the target chosen above: kind 31
    // proposes 35, not itself.
    rig.open(QStringLiteral("mp.wtq"));
    QCOMPARE(dialog.height(), 5400);
    QCOMPARE(dialog.request().TargetKind, 35);
    QCOMPARE(dialog.option(), std::optional<int>(5));
    QVERIFY(!dialog.subKindEnabled());
    QCOMPARE(dialog.sourceLabel(), std::optional<int>(4));
    QCOMPARE(dialog.movesCaption(), rig.text(9327));
    QCOMPARE(dialog.caption(), QStringLiteral(" From [Kelt500MP] To [Kelt500LP]"));
}

void DialogTest::start_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("removeSource");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<int>("message"); // 0: converted
    QTest::addColumn<QString>("target");

    QTest::newRow("no source") << false << false << "new" << false << 9152 << "";
    QTest::newRow("source gone") << true << true << "new" << false << 9153 << "";
    QTest::newRow("empty name") << true << false << "  " << false << 9154 << "";
    // The message names the source's folder, where the new file would go.
    QTest::newRow("a folder in the name: where the file goes")
        << true << false << "../new" << false << 9131 << "";
    // Blanks around the name are dropped before the extension is added.
    QTest::newRow("no dot: .wtq added") << true << false << " new " << false << 0 << "new.wtq";
    QTest::newRow("a dot: as typed") << true << false << "new.db" << false << 0 << "new.db";
    QTest::newRow("No to the overwrite") << true << false << "new" << true << 9155 << "";
}

void DialogTest::start()
{
    QFETCH(bool, accept);
    QFETCH(bool, removeSource);
    QFETCH(QString, name);
    QFETCH(bool, targetExists);
    QFETCH(int, message);
    QFETCH(QString, target);
    DialogRig rig;
    const QString source = rig.world.path(QStringLiteral("m.wtq"));
    makeSourceFile(source, QStringLiteral("1234"), 1, 2);
    if (accept)
        rig.open(QStringLiteral("m.wtq"));
    // The source goes after it was accepted, so Start itself has to look for the file again.
    if (removeSource)
        QVERIFY(QFile::remove(source));
    if (targetExists) {
        writeBytes(rig.world.path(QStringLiteral("new.wtq")), "kept");
        // Queued before start(), which asks about the overwrite while it runs.
        rig.world.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    }
    rig.dialog->start(name);

    if (message == 0) {
        QCOMPARE(rig.messages(), QStringList{rig.text(9157)});
        QCOMPARE(rig.converted.size(), 1);
        QCOMPARE(rig.converted.first().TargetPath, rig.world.path(target));
        QCOMPARE(rig.converted.first().SourcePath, source);
        // No target was chosen, so the request keeps the source's kind 2.
        QCOMPARE(rig.converted.first().TargetKind, 2);
        QCOMPARE(rig.dialog->step(), Step::Closed);
        return;
    }
    QVERIFY(rig.converted.isEmpty());
    QCOMPARE(rig.dialog->step(), accept ? Step::Accepted : Step::Choosing);
    if (message == 9155) {
        QCOMPARE(rig.messages(), QStringList{rig.text(9155) + "\r\n" + rig.text(9156)});
        // The sub-kind shows how far Start got: it is enabled after a refused overwrite, but not
        // when Start stopped at the source or the name.
        QVERIFY(rig.dialog->subKindEnabled());
        // A No must leave the existing file byte for byte as it was.
        QCOMPARE(bytesOf(rig.world.path(QStringLiteral("new.wtq"))), QByteArray("kept"));
    } else if (message == 9131) {
        QCOMPARE(rig.messages(), QStringList{rig.text(message).arg(
                                     QDir::toNativeSeparators(QFileInfo(source).absolutePath()))});
        QVERIFY(!rig.dialog->subKindEnabled());
    } else {
        QCOMPARE(rig.messages(), QStringList{rig.text(message)});
        QVERIFY(!rig.dialog->subKindEnabled());
    }
}

// A 500M source whose slot 9 holds a card the grid has no list for and
// slot 11 an unknown card: both stay at "None" unless placed.
void DialogTest::cardsWithoutAPlaceAreNamedBeforeStart_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("placeSlot9");
    // 1 answers Yes and 0 answers No. With -1 no answer is queued and no question may appear among
    // the messages.
    QTest::addColumn<int>("answer"); // -1: nothing asked
    QTest::addColumn<bool>("converted");

    QTest::newRow("to 500L, No keeps the dialog") << 3 << false << 0 << false;
    QTest::newRow("to 500L, Yes converts") << 3 << false << 1 << true;
    QTest::newRow("to 500L, slot 9 placed: slot 11 alone") << 3 << true << 1 << true;
    // Option 2 is the source's own system, so no card needs a place even though slots 9 and 11
    // hold the same cards as in the other rows.
    QTest::newRow("to 500M: the cards stay where they are") << 2 << false << -1 << true;
}

void DialogTest::cardsWithoutAPlaceAreNamedBeforeStart()
{
    QFETCH(int, option);
    QFETCH(bool, placeSlot9);
    QFETCH(int, answer);
    QFETCH(bool, converted);
    DialogRig rig;
    const QString source = rig.world.path(QStringLiteral("m.wtq"));
    makeSourceFile(source, QStringLiteral("1234"), 1, 1);
    {
        auto file = openFile(source);
        // Slot 8 holds a card that gets a place by itself, so the question must not name it.
        QVERIFY_RESULT(file.executeScript(cardRows(Cards{{8, 27}, {9, 39}, {11, 200}}),
                                          QStringLiteral("cards")));
    }
    rig.open(QStringLiteral("m.wtq"));
    rig.dialog->chooseOption(option);
    CardMoveGrid& grid = rig.dialog->grid();
    if (placeSlot9) {
        // Slot 9 is row 3 of the grid and slot 11 is row 5. Picking choice 1 in row 3 gives the
        // card a place and takes it out of the question.
        grid.click(3, 3);
        QVERIFY(grid.afterEdit(3, 3, 1, rig.world.ui.scripted));
    }
    if (answer >= 0)
        rig.world.ui.scripted.answers.enqueue(answer == 1 ? UserMessages::Answer::Yes
                                                          : UserMessages::Answer::No);
    rig.dialog->start(QStringLiteral("new"));

    QCOMPARE(rig.converted.size(), converted ? 1 : 0);
    // The question is rebuilt line by line: the opening text, one line for each card without a
    // place, and the closing text. Card 39 appears by its name, while the unknown card 200 appears
    // as a general word and its number.
    QStringList question{rig.text(9942)};
    if (!placeSlot9)
        question << grid.text(3, 1) + ": LAN";
    question << grid.text(5, 1) + ": " + rig.text(108) + " 200" << rig.text(9943);
    QStringList shown;
    if (answer >= 0)
        shown << question.join(QStringLiteral("\r\n"));
    // The success message follows the question, because the rig's converter reports success unless
    // told otherwise.
    if (converted)
        shown << rig.text(9157);
    QCOMPARE(rig.messages(), shown);
}

void DialogTest::failedRunKeepsTheDialog()
{
    DialogRig rig;
    makeSourceFile(rig.world.path(QStringLiteral("m.wtq")), QStringLiteral("1234"), 1, 2);
    rig.open(QStringLiteral("m.wtq"));
    // The rig records the request before it returns this error, so the run counts as started
    // although it failed.
    rig.convertResult = makeError(ConversionErrc::NoConversion, QStringLiteral("no route"));
    rig.dialog->start(QStringLiteral("new"));
    QCOMPARE(rig.converted.size(), 1);
    QCOMPARE(rig.dialog->step(), Step::Accepted);
    // The message is the general sentence for the error code, an empty line, and then the detail
    // from the error itself.
    QCOMPARE(rig.messages(),
             QStringList{"No conversion exists between these system kinds.\n\nno route"});
    // The source stays accepted, so Start can be tried again without choosing the file and typing
    // the passcode anew.
    QVERIFY(!rig.dialog->lblSource().isEmpty());
}

void DialogTest::closingPutsTheGlobalsBack()
{
    DialogRig rig;
    AppState& state = rig.world.state;
    // A dialog keeps the globals as they are when it is made. The rig's first one has to go before
    // they are set here, and the new one must be made after.
    rig.dialog.reset();
    state.gUserFilePath = QStringLiteral("open.wtq");
    state.gSystemKind = 5;
    state.gCountryCode = 7;
    rig.makeDialog();
    makeSourceFile(rig.world.path(QStringLiteral("m.wtq")), QStringLiteral("1234"), 1, 2);
    rig.open(QStringLiteral("m.wtq"));
    // Shows that opening the source did change the globals; without it, the checks after close()
    // could pass with nothing put back.
    QCOMPARE(state.gSystemKind, quint8(2));
    rig.dialog->close();
    QCOMPARE(state.gUserFilePath, QStringLiteral("open.wtq"));
    QCOMPARE(state.gSystemKind, quint8(5));
    QCOMPARE(state.gCountryCode, quint8(7));
}

VARNIK_TEST_MAIN(DialogTest)
} // namespace dialog_test
#include "dialog_test.moc"
