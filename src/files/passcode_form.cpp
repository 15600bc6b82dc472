#include "files/passcode_form.h"

#include <optional>

#include "files/config_file_checks.h"
#include "files/file_info.h"
#include "files/passcode_services.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/error_words.h"
#include "shell/lookups.h"
#include "shell/mmc_list.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/wait_indicator.h"

namespace {

using Icon = UserMessages::Icon;

const QString kPasscodeFormCrLf = QStringLiteral("\r\n");

// Captions, message texts and titles.
constexpr int kCaptionOnLine = 380;
constexpr int kCaptionOffLine = 381;
constexpr int kErrorTitle = 2024;
constexpr int kCancelQuestion = 2200;
constexpr int kPasscodeTitle = 2201;
constexpr int kThirdWrongEntry = 2203;
constexpr int kEmptyEntry = 2220;
constexpr int kOtherCountry = 2221;
constexpr int kOtherCountryTitle = 2222;
constexpr int kOtherFamily = 2223;
constexpr int kOtherFamilyHint = 2224;
constexpr int kOtherFamilyTitle = 2225;
constexpr int kWrongEntry = 2226;
constexpr int kDownloadsFailed = 2227;
constexpr int kLinkErrorTitle = 2228;
constexpr int kNewerSystem = 2229; // 2229 to 2231, one line each
constexpr int kPleaseWait = 6020;
constexpr int kReadingSystem = 6029;
constexpr int kNoAdminMmc = 9331;
constexpr int kNoAdminMmcHint = 9332;

// What a system reports when it names no version or lock-out limit.
constexpr int kNoVersion = 100;
constexpr int kDefaultLockOutLimit = 5;
// The timers of the lock-out limit: kinds 17 and 18 keep it in another one.
constexpr int kLockOutTimer = 51;
constexpr int kLockOutTimerSmallKinds = 48;

// The first database version whose files know column 25 of table 860.
constexpr int kField25Version = 206;
constexpr int kField25Kind = 30;

// Column `column` of the first record meeting `where`; none when there is no
// such record (or no such table or column).
std::optional<QVariant> firstValue(dao::Database& db, const QString& table, int column,
                                   const dao::Criteria& where = {})
{
    auto rows = db.openTable(table, where);
    if (!rows || rows->isEOF() || column >= rows->fieldCount())
        return std::nullopt;
    return rows->value(column);
}

// A byte that holds no value: Null or 255, or nothing read at all.
bool holdsNothing(const std::optional<QVariant>& value)
{
    return !value || value->isNull() || dao::numberFrom(*value) == EmptyByte;
}

// A flag of table 860: set unless it holds nothing or 0.
bool flagSet(const std::optional<QVariant>& value)
{
    return !holdsNothing(value) && dao::numberFrom(*value).value_or(0) != 0;
}

QString passcodeOf(const std::optional<QVariant>& value)
{
    return value ? value->toString().trimmed() : QString();
}

// A version x 100 from its major and minor parts; a part that holds nothing
// makes it a system that reports no version.
int versionOf(const std::optional<QVariant>& major, const std::optional<QVariant>& minor)
{
    if (holdsNothing(major) || holdsNothing(minor))
        return kNoVersion;
    return versionFromParts(major->toString(), minor->toString());
}

} // namespace

int transferFamily(int systemKind)
{
    struct Band
    {
        int low;
        int high;
    };
    static constexpr Band kFamilies[] = {{1, 4},   {5, 8},   {9, 12},  {13, 16}, {17, 18},
                                         {19, 20}, {21, 21}, {30, 33}, {34, 37}};
    for (int family = 0; family < int(std::size(kFamilies)); ++family)
        if (systemKind >= kFamilies[family].low && systemKind <= kFamilies[family].high)
            return family + 1;
    return 0;
}

PasscodeForm::PasscodeForm(AppState& state, ShellUi& ui, ShellServices& services,
                           PasscodeServices& passcode)
    : m_state(state), m_ui(ui), m_services(services), m_passcode(passcode)
{}

QString PasscodeForm::text(int number) const
{
    return GetLangText(m_state, number);
}

void PasscodeForm::inform(const QString& message, int title, Icon icon)
{
    m_ui.messages().inform(message, title ? text(title) : QString(), icon);
}

int PasscodeForm::captionText() const
{
    // Before a whole transfer it is the file's passcode that is asked for.
    return m_state.gOnLine && m_state.gTransferMode == 0 ? kCaptionOnLine : kCaptionOffLine;
}

// --- loading ----------------------------------------------------------------------

void PasscodeForm::load()
{
    m_tries = 0;
    m_stored.clear();
    m_finished = false;
    m_savedHotelMode = m_state.gHotelMode;
    if (m_state.gOnLine && m_state.gTransferMode == 0) {
        m_use = Use::SystemLogIn;
        if (m_state.gNibbleVariant) {
            // This variant names no identity record: the tables tell, and
            // the hotel flags stay as they are.
            readSystemNibble();
            return;
        }
        readSystemECode();
    } else {
        m_use = m_state.gOnLine ? Use::TransferCheck : Use::FileOpen;
        if (!readFile())
            return; // what was not read leaves no passcode that an entry can match
    }
    readHotelFlags();
}

QString PasscodeForm::readTenantPasscode()
{
    return passcodeOf(firstValue(m_state.gWorkDb, QStringLiteral("201"), 1,
                                 dao::Criteria().eq(QStringLiteral("tenant_no"), 0)));
}

void PasscodeForm::readSystemNibble()
{
    dao::Database& db = m_state.gWorkDb;
    const auto country = firstValue(db, QStringLiteral("812"), 0);
    m_state.gCountryCode = quint8(country && !country->isNull() ? country->toInt() : EmptyByte);

    const bool smallKind = m_state.gSystemKind == 17 || m_state.gSystemKind == 18;
    const auto limit =
        firstValue(db, QStringLiteral("501"), 2,
                   dao::Criteria().eq(QStringLiteral("timer_no"),
                                      smallKind ? kLockOutTimerSmallKinds : kLockOutTimer));
    m_passcode.setLockOutLimit(limit && !limit->isNull() ? limit->toInt() : kDefaultLockOutLimit);

    const dao::Criteria ownSlot = dao::Criteria().eq(QStringLiteral("index"), 0);
    const int version = versionOf(firstValue(db, QStringLiteral("727"), 5, ownSlot),
                                  firstValue(db, QStringLiteral("727"), 6, ownSlot));
    m_state.gSystemVersion = version;
    m_state.gSoftwareVersion = version;

    m_stored = m_state.gUserMode == UserMode::Super
                   ? passcodeOf(firstValue(db, QStringLiteral("801"), 0))
                   : readTenantPasscode();
}

void PasscodeForm::readSystemECode()
{
    auto identity = m_state.gWorkDb.openTable(QStringLiteral("20000"));
    if (!identity || identity->isEOF())
        return;
    auto field = [&identity](int column) -> std::optional<QVariant> {
        if (column >= identity->fieldCount())
            return std::nullopt;
        return identity->value(column);
    };
    m_state.gCountryCode = quint8(holdsNothing(field(3)) ? EmptyByte : field(3)->toInt());
    m_state.gSystemKind = quint8(holdsNothing(field(0)) ? 1 : field(0)->toInt());
    m_passcode.setLockOutLimit(holdsNothing(field(5)) ? kDefaultLockOutLimit : field(5)->toInt());
    m_state.gSystemVersion = versionOf(field(1), field(2));
    m_state.gSoftwareVersion = holdsNothing(field(6)) || holdsNothing(field(7))
                                   ? m_state.gSystemVersion
                                   : versionOf(field(6), field(7));
    m_stored = m_state.gUserMode == UserMode::Super ? passcodeOf(field(4)) : readTenantPasscode();
}

bool PasscodeForm::readFile()
{
    // Beside the working database: the file takes its place only once its
    // passcode is accepted. Nothing is written before.
    m_file.close();
    auto file = dao::Database::open(m_state.gUserFilePath);
    if (!file)
        return false;
    m_file = std::move(file.value());
    auto info = readFileInfo(m_file);
    if (!info)
        return false;
    m_fileKind = info->systemId.value_or(1);
    m_fileCountry = info->countryId.value_or(1);
    m_fileVersion = info->version();
    m_stored = info->passcode.trimmed();
    return true;
}

void PasscodeForm::readHotelFlags()
{
    dao::Database& db = m_use == Use::SystemLogIn ? m_state.gWorkDb : m_file;
    auto options = db.openTable(QStringLiteral("860"));
    if (!options || options->isEOF()) {
        m_state.gHotelMode = false;
        m_state.gMmc860Field25 = false;
        return;
    }
    auto field = [&options](int column) -> std::optional<QVariant> {
        if (column >= options->fieldCount())
            return std::nullopt;
        return options->value(column);
    };
    m_state.gHotelMode = flagSet(field(5));
    // The kind and version in force decide, as the sheets of 850-899 do; a
    // file that does not qualify leaves the flag as it was.
    if (m_state.gSystemKind >= kField25Kind && m_state.gDbVersion >= kField25Version)
        m_state.gMmc860Field25 = flagSet(field(25));
}

// --- OK -----------------------------------------------------------------------------

PasscodeForm::OkResult PasscodeForm::ok(const QString& entry)
{
    if (entry.isEmpty()) {
        inform(text(kEmptyEntry), kErrorTitle, Icon::Information);
        return OkResult::EmptyEntry;
    }
    // Exact: case, blanks and length count; a passcode that was not read
    // matches nothing.
    if (m_stored.isEmpty() || entry != m_stored) {
        if (m_tries >= 2) {
            thirdWrongEntry();
            return OkResult::Finished;
        }
        inform(text(kWrongEntry), kErrorTitle, Icon::Critical);
        ++m_tries;
        return OkResult::WrongEntry;
    }
    if (hideDialog)
        hideDialog();
    switch (m_use) {
    case Use::FileOpen:
        acceptFile();
        break;
    case Use::TransferCheck:
        acceptTransfer();
        break;
    case Use::SystemLogIn:
        acceptLogIn();
        break;
    }
    return OkResult::Finished;
}

void PasscodeForm::thirdWrongEntry()
{
    close();
    inform(text(kThirdWrongEntry), kPasscodeTitle, Icon::Critical);
    if (m_state.gOnLine)
        m_services.GoOffLine();
    else
        m_state.gWorkDb.close();
    m_state.gSheetInfoDb.close();
    m_passcode.endProgram();
}

bool PasscodeForm::takeFile()
{
    // The file was judged before the dialog; another program may have taken
    // it, or its mode changed, since.
    m_file.close();
    auto file = openForWriting(m_state.gUserFilePath);
    Result<void> free = file ? checkNotHeldElsewhere(m_state.gUserFilePath) : Result<void>();
    if (!file || !free) {
        close();
        inform(fileProblemText(m_state, file ? free.error() : file.error()), 0, Icon::Critical);
        return false;
    }
    m_state.gWorkDb = std::move(file.value());
    return true;
}

void PasscodeForm::acceptFile()
{
    if (!takeFile())
        return;
    m_state.gCountryCode = quint8(m_fileCountry);
    m_state.gSystemKind = quint8(m_fileKind);
    m_state.gSoftwareVersion = m_fileVersion;
    m_state.gSystemVersion = m_fileVersion;
    // The open state upgrades an older file; a file it could not open again
    // has been closed and said so.
    m_ui.SetUiState(UiState::FileOpen);
    if (!m_state.gWorkDb.isOpen()) {
        close();
        return;
    }
    commonEnd();
}

void PasscodeForm::acceptTransfer()
{
    close();
    if (m_fileCountry != m_state.gCountryCode) {
        inform(text(kOtherCountry), kOtherCountryTitle, Icon::Critical);
        backToWorkingCopy();
        return;
    }
    const int family = transferFamily(m_fileKind);
    if (family == 0 || family != transferFamily(m_state.gSystemKind)) {
        inform(text(kOtherFamily) + kPasscodeFormCrLf + text(kOtherFamilyHint), kOtherFamilyTitle,
               Icon::Critical);
        backToWorkingCopy();
        return;
    }
    if (!takeFile()) {
        backToWorkingCopy();
        return;
    }
    // A file not at the current version would be sent, or filled, in
    // layouts the system does not use.
    if (m_fileVersion < kCurrentDbVersion && !upgradeForTransfer()) {
        backToWorkingCopy();
        return;
    }
    if (m_state.gTransferMode == 1)
        m_passcode.showCardCompare();
    else
        m_services.showDownloadItems();
}

bool PasscodeForm::upgradeForTransfer()
{
    m_state.gVersionUpRunning = true;
    m_state.gWorkDb.close();
    int version = m_fileVersion;
    if (version < 200)
        m_services.VersionUpToV201(version);
    m_services.VersionUpToFinal(version);
    auto file = openForWriting(m_state.gUserFilePath);
    m_state.gVersionUpRunning = false;
    if (!file) {
        inform(fileProblemText(m_state, file.error()), 0, Icon::Critical);
        return false;
    }
    m_state.gWorkDb = std::move(file.value());
    // The version-up has told the user when it could not finish.
    auto info = readFileInfo(m_state.gWorkDb);
    return info && info->version() >= kCurrentDbVersion;
}

void backToWorkingCopy(AppState& state, ShellUi& ui, ShellServices& services)
{
    state.gTransferMode = 0;
    auto copy = dao::Database::open(ProgramPaths::workDbPath());
    if (!copy) {
        // On-line without the working copy nothing can go on.
        ui.messages().inform(errorInWords(copy.error()), QString(), Icon::Critical);
        state.gWorkDb.close();
        services.GoOffLine();
        return;
    }
    state.gWorkDb = std::move(copy.value());
}

void PasscodeForm::backToWorkingCopy()
{
    ::backToWorkingCopy(m_state, m_ui, m_services);
}

void PasscodeForm::acceptLogIn()
{
    m_services.MapSystemVersion();
    if (m_state.gDbVersion > kCurrentDbVersion) {
        const QString question = text(kNewerSystem) + kPasscodeFormCrLf + text(kNewerSystem + 1) +
                                 kPasscodeFormCrLf + text(kNewerSystem + 2);
        if (m_ui.messages().show(question, QString(), Icon::Question,
                                 UserMessages::Buttons::YesNo) != UserMessages::Answer::Yes) {
            close();
            m_services.GoOffLine();
            return;
        }
    }
    WaitIndicator& wait = m_ui.waitIndicator();
    m_services.EnableLinkTimers(false);
    wait.ShowWaitMessage(text(kReadingSystem), text(kPleaseWait));
    wait.setCancelVisible(true);
    const LogInDownloadOutcome outcome = m_passcode.downloadLogInTables();
    wait.setCancelVisible(false);
    wait.HideWaitMessage();
    if (outcome != LogInDownloadOutcome::Done) {
        // After a failed exchange the link is gone: no log-off is sent.
        if (outcome == LogInDownloadOutcome::Failed)
            m_state.gOnLine = false;
        close();
        // A table the working copy did not take is no fault of the
        // connection, and has been told: the link stands and logs off.
        if (outcome != LogInDownloadOutcome::NotStored)
            inform(text(kDownloadsFailed), kLinkErrorTitle, Icon::Critical);
        m_services.GoOffLine();
        return;
    }
    m_ui.SetUiState(UiState::OnLine);
    m_services.EnableLinkTimers(true);
    commonEnd();
}

void PasscodeForm::commonEnd()
{
    if (m_state.gUserMode == UserMode::Admin) {
        auto access = m_state.gWorkDb.openTable(QStringLiteral("802"),
                                                dao::Criteria().eq(QStringLiteral("tenant1"), 1));
        if (!access || access->isEOF()) {
            inform(text(kNoAdminMmc) + kPasscodeFormCrLf + text(kNoAdminMmcHint), 0,
                   Icon::Information);
            close();
            if (m_use == Use::SystemLogIn)
                m_services.GoOffLine();
            else
                m_ui.SetUiState(UiState::Closed);
            return;
        }
    }
    if (auto list = MakeMmcList(m_state, MmcListFlag::Tree, m_state.gMmcList); !list)
        inform(errorInWords(list.error()), 0, Icon::Critical); // the tree shows what was listed
    m_ui.ShowMmcTree();
    close();
}

// --- Cancel ---------------------------------------------------------------------------

bool PasscodeForm::cancel()
{
    if (m_ui.messages().show(text(kCancelQuestion), text(kPasscodeTitle), Icon::Question,
                             UserMessages::Buttons::YesNo) != UserMessages::Answer::Yes)
        return false;
    close();
    m_state.gHotelMode = m_savedHotelMode;
    switch (m_use) {
    case Use::SystemLogIn:
        m_services.GoOffLine();
        break;
    case Use::TransferCheck:
        backToWorkingCopy();
        break;
    case Use::FileOpen:
        // The file was never accepted: the working database stays as it was.
        m_file.close();
        break;
    }
    return true;
}

void PasscodeForm::close()
{
    if (m_finished)
        return;
    m_finished = true;
    // Out of the table first, so going off-line does not close it again.
    m_ui.dialogs().markClosed(kDialogIndex);
    if (closeDialog)
        closeDialog();
}
