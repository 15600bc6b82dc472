/*
 * Stamps a configuration file with the template's version for its system kind and country.
 * RefreshFileInfo finds the file's row and the template's row before it starts editing, stores the
 * row with one update, and changes AppState only after that succeeded. markFileVersion is the
 * smaller write on the same row.
 */
#include "files/file_info_refresh.h"

#include "files/config_files.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"

namespace {

constexpr int kSystemNameWidth = 16;

struct TemplateVersion
{
    QString prefix;
    QString major;
    QString minor;
    QString date;
    QString systemName;
};

Result<TemplateVersion> templateVersion(dao::Database& templateDb, int systemKind, int countryCode)
{
    auto rows = templateDb.openTable(QStringLiteral("file_info"),
                                     dao::Criteria().eq(QStringLiteral("system_id"), systemKind));
    if (!rows)
        return rows.error();
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QString countries = rows->value(6).toString();
        // The mask has one character per country, counted from 0. With "0110", code 2 is admitted
        // and code 3 is not; code 4 lies past the end, gives an empty text and is refused too.
        if (countries.mid(countryCode, 1) != u"1")
            continue;
        auto text = [&](int position) {
            return rows->value(position).toString().trimmed();
        };
        return TemplateVersion{text(0), text(1), text(2), text(3), text(7)};
    }
    return makeError(FilesErrc::NoRowForKindAndCountry,
                     QStringLiteral("the template has no file information for system kind %1 "
                                    "and country %2")
                         .arg(systemKind)
                         .arg(countryCode));
}

} // namespace

Result<void> RefreshFileInfo(AppState& state, dao::Database& file, dao::Database& templateDb)
{
    auto row = fileInfoRowInForce(file);
    if (!row)
        return row.error();
    // False for the older layout and also for any unknown column count, so such tables are written
    // as the older layout is.
    const bool current = row->fieldCount() == kCurrentFileInfoColumns;
    int systemKind = state.gSystemKind;
    const int systemIdColumn = row->fieldIndex(QStringLiteral("System_id"));
    // Only the lookup and, later, gSystemKind use 5; the id stored in the file stays 2.
    if (!current && systemIdColumn >= 0 && row->value(systemIdColumn).toInt() == 2)
        systemKind = 5;
    // Looked up before the edit begins, so a kind or country without a template row leaves the
    // file untouched.
    auto version = templateVersion(templateDb, systemKind, state.gCountryCode);
    if (!version)
        return version.error();

    // From here on a failing setValue returns before update(), the call that stores the row.
    if (auto editing = row->edit(); !editing)
        return editing;
    QList<std::pair<int, QString>> columns;
    // Position 0 is the prefix only in the current layout; writing it in the older one would
    // overwrite the system id.
    if (current)
        columns = {
            {0, version->prefix}, {1, version->major}, {2, version->minor}, {3, version->date}};
    else
        columns = {{1, version->major}, {2, version->minor}, {3, version->date}};
    for (const auto& [position, text] : columns)
        if (auto set = row->setValue(position, text); !set)
            return set;
    if (!current && row->fieldIndex(QStringLiteral("System")) >= 0)
        if (auto set =
                row->setValue(QStringLiteral("System"), version->systemName.left(kSystemNameWidth));
            !set)
            return set;
    if (auto updated = row->update(); !updated)
        return updated;

    // Set on-line as well, unlike the two versions below.
    state.gSystemKind = quint8(systemKind);
    if (!state.gOnLine) {
        state.gDbVersion = kCurrentDbVersion;
        // The same sum as versionFromParts, taken from the texts just stored in the file: "4" and
        // "12" give 412.
        state.gSoftwareVersion =
            int(TextConv::roundHalfEven(TextConv::leadingNumber(version->major) * 100 +
                                        TextConv::leadingNumber(version->minor)));
    }
    return {};
}

Result<void> markFileVersion(dao::Database& file, const QString& major, const QString& minor)
{
    auto row = fileInfoRowInForce(file);
    if (!row)
        return row.error();
    if (auto editing = row->edit(); !editing)
        return editing;
    // Positions 1 and 2 are major and minor in both layouts, so no layout test is needed; prefix
    // and date keep their old values.
    if (auto set = row->setValue(1, major); !set)
        return set;
    if (auto set = row->setValue(2, minor); !set)
        return set;
    return row->update();
}
