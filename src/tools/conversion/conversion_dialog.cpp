/*
 * Takes the user from picking a source file through its passcode and the target choice to the run
 * itself. chooseSource() opens the passcode step, ok() lets accept() check the file and fill
 * m_request, the choose methods alter the target kind, and start() hands a copy of the request to
 * m_convert. Meanwhile the globals in AppState describe the chosen source; they are saved at
 * construction and put back by close() and the destructor. A refusal is told in a message and
 * leaves the dialog usable for another try.
 */
#include "tools/conversion/conversion_dialog.h"

#include <QDir>
#include <QFileInfo>

#include "files/config_file_checks.h"
#include "files/config_files.h"
#include "files/file_info.h"
#include "files/select_user_file.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/user_messages.h"
#include "tools/conversion/conversion_driver.h"

namespace {

constexpr int kTitleText = 220;
constexpr int kWrongPasscodeText = 2226;
constexpr int kNoIdentityText = 9148;
constexpr int kNotConvertibleText = 9149;
constexpr int kNoPasscodeText = 9150;
constexpr int kMissingFileText = 9151;
constexpr int kNoSourceText = 9152;
constexpr int kSourceGoneText = 9153;
constexpr int kNoNameText = 9154;
// This text needs a %1, which start() fills with the source's folder.
constexpr int kNameWithFolderText = 9131;
constexpr int kTargetExistsText = 9155;
constexpr int kReplaceText = 9156;
constexpr int kFinishedText = 9157;
constexpr int kCardsLeftBehindText = 9942;
constexpr int kConvertWithoutText = 9943;
constexpr int kChooseSourceTitle = 9163;
constexpr int kMoves500MPText = 9327;
constexpr int kMoves500MText = 9328;
// The file version the conversion starts from.
constexpr int kConvertibleVersion = 303;
// Files older than this go through VersionUpToV201 before VersionUpToFinal.
constexpr int kFirstFinalVersion = 200;

// Picks out the two failures after which accept() still tries to read the file.
bool isReadOnlyProblem(const Error& error)
{
    return error.code == make_error_code(FilesErrc::ReadOnlyFile) ||
           error.code == make_error_code(FilesErrc::ReadOnlyFolder);
}

// Why a run failed: the conversion's own refusals as a sentence with their
// detail, a file's as Open tells it.
QString runProblemText(const AppState& state, const Error& error)
{
    // Only the conversion's own category has bare phrases that must be built into a sentence.
    // TargetIsSource, for example, becomes "The new file would replace the file it is made from."
    // with the error's detail below it.
    if (error.code.category() != conversionCategory())
        return fileProblemText(state, error);
    QString words = QString::fromStdString(error.code.message());
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words + QStringLiteral(".\n\n") + error.message;
}

} // namespace

// The globals are copied in the initialiser list, before any method can change them, so there is
// something to restore even when no source is ever chosen.
ConversionDialog::ConversionDialog(AppState& state, UserMessages& messages, FileDialogs& files,
                                   ShellServices& services, Convert convert)
    : m_state(state), m_messages(messages), m_files(files), m_services(services),
      m_convert(std::move(convert)), m_saved{state.gUserFilePath, state.gSystemKind,
                                             state.gSoftwareVersion, state.gDbVersion,
                                             state.gCountryCode},
      m_grid(state)
{
    m_grid.load();
    // The default runner captures this, which stays valid because the dialog can be neither copied
    // nor moved.
    if (!m_convert)
        m_convert = [this](const ConversionRequest& request) {
            return ConvertDatabase(request, m_state);
        };
    // No source is known yet, so the free function is asked with kind 0 and no option, for its
    // caption alone.
    m_caption = ::chooseSubKind(0, std::nullopt, 0).caption;
}

// Covers a dialog destroyed without close(); after close() it writes the same saved values once
// more.
ConversionDialog::~ConversionDialog()
{
    restoreGlobals();
}

QString ConversionDialog::text(int number) const
{
    return GetLangText(m_state, number);
}

QString ConversionDialog::windowTitle() const
{
    return text(kTitleText) + m_caption;
}

void ConversionDialog::chooseSource()
{
    const QString filter =
        text(2143) + QStringLiteral(" (*.wtq *.WTQ);;") + text(2141) + QStringLiteral(" (*)");
    const QString chosen =
        m_files.chooseFile(false, text(kChooseSourceTitle), filter, ProgramPaths::userFilesDir());
    // A cancelled file choice ends here, before anything of the earlier source is dropped.
    if (chosen.isEmpty())
        return;
    // A new file is not converted with the identity of the one accepted before.
    m_sourceDb.close();
    m_request = ConversionRequest{};
    m_request.SourcePath = userFilePathFor(chosen);
    // start() takes an empty m_lblSource to mean that there is no source, so Start stays refused
    // until applySetup() fills it again.
    m_lblSource.clear();
    m_systemEnabled = false;
    // Set before the file is checked; bringUpToDate() later hands the version-up services a
    // version but no path.
    m_state.gUserFilePath = m_request.SourcePath;
    m_passwordCleared = false;
    if (!QFileInfo(m_request.SourcePath).isFile()) {
        m_messages.inform(text(kMissingFileText));
        return;
    }
    m_height = kConversionHeightWithoutMoves;
    m_step = Step::Passcode;
    m_focus = Focus::Password;
}

void ConversionDialog::ok(const QString& typed)
{
    if (m_step != Step::Passcode)
        return;
    m_passwordCleared = false;
    // A blank entry acts like cancel(), as accept() is then not called. A true result from
    // accept() means only that the passcode frame closes: a wrong passcode gives false and keeps
    // it, while an unreadable file gives true once the user has been told.
    if (typed.trimmed().isEmpty() || accept(typed))
        backToSelection();
}

void ConversionDialog::cancel()
{
    if (m_step == Step::Passcode)
        backToSelection();
}

// Step::Accepted is reached after a cancel or a refused file too. Whether a source is really ready
// is told by m_lblSource, not by the step.
void ConversionDialog::backToSelection()
{
    m_passwordCleared = true;
    m_step = Step::Accepted;
    m_systemEnabled = true;
    m_focus = Focus::Name;
}

// The passcode steps; false while the passcode frame stays.
bool ConversionDialog::accept(const QString& typed)
{
    const QString path = m_request.SourcePath;
    // Judged as Open judges a file; a read-only one is only read here, so it
    // serves when it needs no version-up.
    Result<FileInfo> checked = checkConfigFile(path);
    if (!checked && isReadOnlyProblem(checked.error())) {
        // Copied because checked is overwritten next. A version-up has to write to the file, so a
        // read-only file of version 303 passes, while one of version 302 gets its read-only error
        // back.
        const Error cause = checked.error();
        auto db = dao::Database::open(path, dao::OpenMode::ReadOnly);
        checked = db ? readFileInfo(db.value()) : Result<FileInfo>(db.error());
        if (checked && checked.value().version() < kConvertibleVersion)
            checked = cause;
    }
    if (!checked) {
        m_messages.inform(fileProblemText(m_state, checked.error()), {},
                          UserMessages::Icon::Critical);
        return true;
    }
    const FileInfo& info = checked.value();
    // Tested apart from the comparison below, which would call it a wrong passcode: a null string
    // trims to an empty one, and ok() lets no blank entry through.
    if (info.passcode.isNull()) {
        m_messages.inform(text(kNoPasscodeText), {}, UserMessages::Icon::Critical);
        return false;
    }
    // Blanks around either side do not count, but case does.
    if (info.passcode.trimmed() != typed.trimmed()) {
        m_messages.inform(text(kWrongPasscodeText), {}, UserMessages::Icon::Critical);
        m_passwordCleared = true;
        m_focus = Focus::Password;
        return false;
    }
    // Both values are dereferenced from here on, so a file lacking either must stop here.
    if (!info.systemId || !info.countryId) {
        m_messages.inform(text(kNoIdentityText), {}, UserMessages::Icon::Critical);
        return false;
    }
    QString countryName;
    // The name may be missing: if the file does not open or has no row in force, it stays empty
    // and the check goes on. The handle goes out of scope with this if, before the version-up
    // starts.
    if (auto db = dao::Database::open(path, dao::OpenMode::ReadOnly); db)
        if (auto row = fileInfoRowInForce(db.value()); row)
            countryName = row.value().value(QStringLiteral("country_name")).toString().trimmed();

    m_state.gSystemKind = quint8(*info.systemId);
    m_state.gSoftwareVersion = info.version();
    m_state.gDbVersion = info.version();
    // The refresh after a version-up takes the template row of the source's country.
    m_state.gCountryCode = quint8(*info.countryId);
    if (!bringUpToDate(info.version()))
        return true;

    // Opened after the version-up, so that the handle kept in m_sourceDb belongs to the file as it
    // is now. The identity in info is still the one read before.
    auto opened = dao::Database::open(path, dao::OpenMode::ReadOnly);
    if (!opened) {
        m_messages.inform(fileProblemText(m_state, opened.error()), {},
                          UserMessages::Icon::Critical);
        return true;
    }
    const std::optional<TargetSetup> setup = targetSetupFor(*info.systemId);
    if (!setup) {
        m_messages.inform(text(kNotConvertibleText), {}, UserMessages::Icon::Critical);
        m_subKindEnabled = false;
        return true;
    }
    // Only a source whose kind has a setup is kept open; close() or the next chooseSource() closes
    // it.
    m_sourceDb = std::move(opened.value());
    // A grid that cannot be filled is reported, but the source is accepted all the same.
    if (setup->fillsMoves)
        if (auto filled = m_grid.fill(m_sourceDb, m_state.gSheetInfoDb, *info.systemId); !filled)
            m_messages.inform(fileProblemText(m_state, filled.error()), {},
                              UserMessages::Icon::Critical);
    // SourceKind must be set before applySetup(), whose choose calls look up the target by it.
    m_request.SourceKind = *info.systemId;
    m_request.SourceCountry = *info.countryId;
    m_request.SourceCountryName = countryName;
    m_request.SourcePasscode = info.passcode.trimmed();
    applySetup(*setup);
    const std::optional<int> family = familyOfKind(m_request.SourceKind);
    if (family == Option500M || family == Option500MP) {
        m_movesCaption = text(family == Option500M ? kMoves500MText : kMoves500MPText);
        m_grid.writeHeadings(m_request.SourceKind);
    }
    // Set after applySetup(), because chooseOption() sets a height of its own. start() reads this
    // height again to decide whether the card moves need a question.
    m_height = family == Option500MP ? kConversionHeightWithMoves : kConversionHeightWithoutMoves;
    return true;
}

// Brings the source to the version the conversion reads; false (the user
// told) when it is still older afterwards.
bool ConversionDialog::bringUpToDate(int version)
{
    if (version >= kConvertibleVersion)
        return true;
    int dbVersion = version;
    // A file of version 150 goes through both services, one of version 250 only through the
    // second. Either is skipped when it is not set.
    if (dbVersion < kFirstFinalVersion && m_services.VersionUpToV201)
        m_services.VersionUpToV201(dbVersion);
    if (m_services.VersionUpToFinal)
        m_services.VersionUpToFinal(dbVersion);
    m_state.gDbVersion = dbVersion;
    // The result is judged by reading the file again, not by dbVersion, so a service that is not
    // set or changed nothing leads to false.
    auto db = dao::Database::open(m_request.SourcePath, dao::OpenMode::ReadOnly);
    if (!db)
        return false;
    auto info = readFileInfo(db.value());
    return info && info.value().version() >= kConvertibleVersion;
}

// The target choice an accepted source starts with: the handlers of the
// sub-kind and the option run first, then the setup's own values.
void ConversionDialog::applySetup(const TargetSetup& setup)
{
    chooseSubKind(setup.subKind);
    // The source's own option is chosen afresh, even when it was the last one's.
    m_option.reset();
    chooseOption(setup.option);
    m_options = setup.options;
    m_request.TargetKind = setup.TargetKind;
    m_caption = setup.caption;
    m_subKindEnabled = setup.subKindEnabled;
    // Without a value here the flag stays as it was.
    if (setup.movesEnabled)
        m_movesEnabled = *setup.movesEnabled;
    m_label = setup.label;
    // The source counts as chosen from here on, since start() goes by this text.
    m_lblSource = m_request.SourcePath;
}

void ConversionDialog::chooseOption(int option)
{
    const std::optional<TargetChoice> choice =
        ::chooseTargetOption(m_request.SourceKind, option, m_subKind);
    // Choosing the current option again changes nothing, so a target kind picked since through the
    // sub-kind survives. An option without a choice for this source is ignored too.
    if (!choice || option == m_option)
        return;
    m_option = option;
    m_request.TargetKind = choice->TargetKind;
    m_caption = choice->caption;
    m_subKindEnabled = choice->subKindEnabled;
    m_height = choice->height;
}

void ConversionDialog::chooseSubKind(int index)
{
    // An index outside the names, such as -1 for no selection, falls back to 0.
    m_subKind = index >= 0 && index < subKindNames().size() ? index : 0;
    const SubKindChoice choice = ::chooseSubKind(m_request.SourceKind, m_option, m_subKind);
    // A sub-kind need not decide the target kind; without one the kind set earlier stays, while
    // the caption is replaced either way.
    if (choice.TargetKind)
        m_request.TargetKind = *choice.TargetKind;
    m_caption = choice.caption;
}

void ConversionDialog::start(const QString& name)
{
    // The Converting test keeps a second Start, arriving while m_convert runs, from beginning
    // another run.
    if (m_step == Step::Closed || m_step == Step::Converting)
        return;
    const auto refuse = [this](int number) {
        m_messages.inform(text(number));
        m_subKindEnabled = false;
    };
    if (m_lblSource.isEmpty())
        return refuse(kNoSourceText);
    const QString source = m_lblSource.trimmed();
    // The file was there when it was chosen but may have been moved or deleted since.
    if (!QFileInfo(source).isFile())
        return refuse(kSourceGoneText);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return refuse(kNoNameText);
    // The target goes in the source's folder: a name with a folder is
    // refused, saying where the file goes.
    const QDir folder = QFileInfo(source).dir();
    if (trimmed.contains(u'/') || trimmed.contains(u'\\')) {
        m_messages.inform(
            text(kNameWithFolderText).arg(QDir::toNativeSeparators(folder.absolutePath())));
        m_subKindEnabled = false;
        return;
    }
    // Any dot counts as an extension: "site" becomes "site.wtq", while "site.old" stays as typed.
    const QString target =
        folder.filePath(trimmed.contains(u'.') ? trimmed : trimmed + QStringLiteral(".wtq"));
    if (QFileInfo::exists(target) &&
        !m_messages.askYesNo(text(kTargetExistsText) + QStringLiteral("\r\n") + text(kReplaceText)))
        return;

    // A card the moves leave without a place is lost: the user says so first.
    if (m_movesEnabled && m_height == kConversionHeightWithMoves) {
        const QStringList leftBehind = m_grid.cardsLeftBehind();
        if (!leftBehind.isEmpty() &&
            !m_messages.askYesNo(text(kCardsLeftBehindText) + QStringLiteral("\r\n") +
                                 leftBehind.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") +
                                 text(kConvertWithoutText)))
            return;
    }

    // The target path and moves go into a copy, so after a failure m_request is unchanged and
    // Start can be used again with another name.
    ConversionRequest request = m_request;
    request.SourcePath = source;
    request.TargetPath = target;
    request.CardMoves = m_grid.moves();
    m_step = Step::Converting;
    const Result<ConversionOutcome> outcome = m_convert(request);
    m_step = Step::Accepted;
    if (!outcome) {
        m_messages.inform(runProblemText(m_state, outcome.error()), {},
                          UserMessages::Icon::Critical);
        return;
    }
    // Values left out do not make the run a failure: they are listed first, then the finished
    // message follows.
    if (!outcome.value().notCarried.isEmpty()) {
        QStringList lines;
        // Field and value go in through one arg() call, so a "%4" inside a field name is not taken
        // for a place to fill.
        for (const NotCarried& value : outcome.value().notCarried)
            lines << QStringLiteral("%1  %2  %3  %4")
                         .arg(value.mmc)
                         .arg(value.row)
                         .arg(value.field, value.value.toString());
        m_messages.inform(lines.join(u'\n'));
    }
    m_messages.inform(text(kFinishedText));
    close();
}

// Leaves m_step at Closed, in which ok(), cancel() and start() do nothing.
void ConversionDialog::close()
{
    m_sourceDb.close();
    m_lblSource.clear();
    m_height = kConversionHeightWithoutMoves;
    m_systemEnabled = false;
    m_step = Step::Closed;
    restoreGlobals();
}

// Covers the five globals that chooseSource(), accept() and bringUpToDate() change; another one
// changed there needs a member in Globals and a line here.
void ConversionDialog::restoreGlobals()
{
    m_state.gUserFilePath = m_saved.userFilePath;
    m_state.gSystemKind = quint8(m_saved.systemKind);
    m_state.gSoftwareVersion = m_saved.softwareVersion;
    m_state.gDbVersion = m_saved.dbVersion;
    m_state.gCountryCode = quint8(m_saved.countryCode);
}
