/*
 * Supplies the choices of the new-file dialog and turns them into a configuration file. The file
 * is made in a fixed order: country and kind go into the state, the template is copied, the
 * numbering plan is filled for the template's version, and one file_info row is marked in force. A
 * failure while filling closes the database and deletes the file. Off-line the MMC list and the
 * tree follow; on-line the work ends with the filled file.
 */
#include "files/new_file.h"

#include <algorithm>

#include <QFile>

#include "files/config_files.h"
#include "files/file_info.h"
#include "files/initial_numbering_plan.h"
#include "platform/dao/recordset.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/mmc_list.h"
#include "shell/shell_ui.h"

namespace NewFile {
namespace {

// Compares two names without regard to case, runs of digits by their value.
int compareWithNumbers(const QString& a, const QString& b)
{
    // Walks both names in step. "Country 2" and "Country 19" agree up to the digits, then 2 < 19
    // gives -1, where a plain text comparison would put "19" first.
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int endA = i;
            int endB = j;
            while (endA < a.size() && a.at(endA).isDigit())
                ++endA;
            while (endB < b.size() && b.at(endB).isDigit())
                ++endB;
            const qlonglong numberA = a.mid(i, endA - i).toLongLong();
            const qlonglong numberB = b.mid(j, endB - j).toLongLong();
            if (numberA != numberB)
                return numberA < numberB ? -1 : 1;
            // Equal numbers may differ in length, as "07" and "7" do, so the two positions move on
            // separately.
            i = endA;
            j = endB;
            continue;
        }
        const int order = QString::compare(a.mid(i, 1), b.mid(j, 1), Qt::CaseInsensitive);
        if (order != 0)
            return order;
        ++i;
        ++j;
    }
    // One name is used up: the one with text left sorts later, and 0 means that both ended
    // together.
    return int(a.size() - i) - int(b.size() - j);
}

constexpr int kCountryItems = 812;
constexpr int kSystemItems = 1000;
constexpr int kCountries = 47;

QString itemWord(AppState& state, int mmc, int id)
{
    auto items = openItemRows(state, mmc);
    // A list that can't be opened gives an empty word, so the kind is still offered, without a
    // name.
    return items ? GetItemTextById(state, *items, id) : QString();
}

// Marks the first template row of the kind that admits the country as the
// file's row in force; gives the row's version.
Result<int> markRowInForce(AppState& state, int countryCode, const QString& countryName,
                           const QString& passcode)
{
    auto rows =
        state.gWorkDb.openTable(QStringLiteral("file_info"),
                                dao::Criteria().eq(QStringLiteral("System_id"), state.gSystemKind));
    if (!rows)
        return rows.error();
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QString mask = rows->value(QStringLiteral("country_mask")).toString();
        // The mask is indexed by the country code from 0; a code past its end counts as not
        // admitted.
        if (countryCode >= mask.size() || mask.at(countryCode) != u'1')
            continue;
        if (auto editing = rows->edit(); !editing)
            return editing.error();
        const dao::FieldValues values{{QStringLiteral("country_id"), countryCode},
                                      {QStringLiteral("country_name"), countryName.trimmed()},
                                      {QStringLiteral("passcode"), passcode.trimmed()},
                                      {QStringLiteral("use"), true}};
        // The values are set between edit() and update(); a failure at any of them returns before
        // the row is saved.
        for (const auto& [field, value] : values)
            if (auto set = rows->setValue(field, value); !set)
                return set.error();
        if (auto saved = rows->update(); !saved)
            return saved.error();
        FileInfo info;
        info.verMajor = rows->value(QStringLiteral("ver_major")).toString();
        info.verMinor = rows->value(QStringLiteral("ver_minor")).toString();
        return info.version();
    }
    // Reached when the kind has no row or none of its rows admits the country; create then removes
    // the file.
    return makeError(
        FilesErrc::NoRowForKindAndCountry,
        QStringLiteral("system kind %1, country %2").arg(state.gSystemKind).arg(countryCode));
}

// The version of the template's rows of the kind, which the new file takes.
int templateVersion(AppState& state)
{
    // Unlike markRowInForce this doesn't look at the country mask, so it takes the version of the
    // first row of the kind. When there is none, the version already in the state stays.
    auto rows =
        state.gWorkDb.openTable(QStringLiteral("file_info"),
                                dao::Criteria().eq(QStringLiteral("System_id"), state.gSystemKind));
    if (!rows || rows->isEOF())
        return state.gDbVersion;
    FileInfo info;
    info.verMajor = rows->value(QStringLiteral("ver_major")).toString();
    info.verMinor = rows->value(QStringLiteral("ver_minor")).toString();
    return info.version();
}

// Fills the fresh template copy; gives the version of its row in force.
Result<int> fill(AppState& state, const QString& countryName, const QString& passcode)
{
    // The special ports and the MMC list are chosen for the new file's version.
    state.gDbVersion = templateVersion(state);
    // The plan has its own transaction, which doesn't cover the row marked afterwards. If that
    // second step fails, create deletes the whole file, so the plan needs no undoing.
    if (auto plan = InitialDialNumberPlan(state); !plan)
        return plan.error();
    return markRowInForce(state, state.gCountryCode, countryName, passcode);
}

} // namespace

QList<int> systemsForCountry(int countryCode)
{
    return countryCode == 0 || countryCode == 1 ? QList<int>{1, 5, 6, 7} : QList<int>{4, 8};
}

QList<Entry> countries(AppState& state)
{
    auto items = openItemRows(state, kCountryItems);
    QList<Entry> list;
    // A failure to open the items shows as an empty list, not as an error.
    if (!items)
        return list;
    for (int code = 0; code < kCountries; ++code) {
        const QString name = GetItemTextById(state, *items, code);
        if (!name.isEmpty())
            list.append({code, name});
    }
    // Numbers in names in their order: "Country 2" before "Country 19", so
    // countries without a name of their own line up by their code.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return compareWithNumbers(a.name, b.name) < 0;
    });
    return list;
}

QList<Entry> systems(AppState& state, int countryCode)
{
    QList<Entry> list;
    for (int kind : systemsForCountry(countryCode))
        list.append({kind, itemWord(state, kSystemItems, kind)});
    return list;
}

int passcodeProblem(const QString& passcode, const QString& confirmation)
{
    // Checked before the confirmation, so a wrong length is reported even when the two also
    // differ. Spaces count towards the four characters, as nothing is trimmed yet.
    if (passcode.size() != 4)
        return 2202;
    if (confirmation.trimmed() != passcode.trimmed())
        return 2204;
    return 0;
}

Result<void> create(AppState& state, ShellUi& ui, int countryCode, const QString& countryName,
                    int systemKind, const QString& passcode)
{
    // Must come before fill, which reads country and kind from the state. On-line both already
    // belong to the connected system, and the arguments are not used for them.
    if (!state.gOnLine) {
        state.gCountryCode = quint8(countryCode);
        state.gSystemKind = quint8(systemKind);
        state.gHotelMode = false;
    }
    if (auto copied = CopyTemplateDatabase(state, state.gUserFilePath); !copied)
        return copied;
    auto version = fill(state, countryName, passcode);
    if (!version) {
        // A file that could not be made whole is not left behind half made.
        state.gWorkDb.close();
        // Removed only after the database is closed, because Windows refuses to delete a file that
        // is still open.
        QFile::remove(state.gUserFilePath);
        return version.error();
    }
    if (state.gOnLine)
        return {};
    state.gSoftwareVersion = version.value();
    // The file is complete by now, so an error from here on is returned without deleting it.
    if (auto list = MakeMmcList(state, 1, state.gMmcList); !list)
        return list;
    ui.ShowMmcTree();
    ui.SetUiState(UiState::FileOpen);
    return {};
}

} // namespace NewFile
