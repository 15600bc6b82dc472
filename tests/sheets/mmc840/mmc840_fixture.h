#pragma once

#include <QMap>
#include <QStringList>

#include "case_lines.h"
#include "family_sheet.h"
#include "kept_sheet.h"
#include "print/print_preview.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheet_sources.h"
#include "sheets/mmc840/mmc840_family.h"
#include "support/shell_fixture.h"
#include "window_harness.h"

namespace mmc840test {

constexpr int kIpStation = 65;

// Every text reads as its number ("#2342"), but those the sheets show and
// the refusals of a save, which name the cell. Made once a run.
inline const LangTable& familyTexts()
{
    static const LangTable texts = [] {
        LangTable made = numberedTexts();
        const LangTable port = portTexts();
        for (const int number : {10000, 9422, 9423, 9424, 9426})
            made.insert(number, 0, port.text(number, 0));
        made.insert(9425, 0, QStringLiteral("is longer than this field can hold."));
        made.insert(9560, 0, QStringLiteral("is not an IP address."));
        made.insert(9561, 0, QStringLiteral("is not a hardware address."));
        made.insert(9562, 0, QStringLiteral("is not a flag text."));
        made.insert(9563, 0, QStringLiteral("is not a version."));
        made.insert(9569, 0,
                    QStringLiteral("holds a character the telephone system cannot store."));
        return made;
    }();
    return texts;
}

// The family's sheet information as the data build writes it, read once a run.
inline const QString& familySheetInfo()
{
    static const QString rows = sheetInfoSource(QStringLiteral("mmc840.sql"));
    return rows;
}

// IP station ports 10 to 12 as 201 to 203 of tenant 1 (port 10 also 301 of
// tenant 2); port 13 is 309 of tenant 2 only; port 20 is a telephone.
inline QString ipStations()
{
    return planRow(10, kIpStation, "201", "301") + planRow(11, kIpStation, "202") +
           planRow(12, kIpStation, "203") + planRow(13, kIpStation, QString(), "309") +
           planRow(20, 0, "220");
}

// Fields of a record by position, as SQL values.
using Fields = QMap<int, QString>;

// A record of `count` fields: the port in field 0, the given fields, Null
// in the others.
inline QString recordOf(int mmc, int count, int port, const QMap<int, QString>& fields)
{
    QStringList values{QString::number(port)};
    for (int field = 1; field < count; ++field)
        values << fields.value(field, QStringLiteral("NULL"));
    return recordRows(mmc, {values.join(QStringLiteral(", "))});
}

// A record as the tests read it back, "port|f1|...": the given fields
// unquoted, "<null>" in the others.
inline QString storedRecord(int count, int port, const Fields& fields)
{
    QStringList values{QString::number(port)};
    for (int field = 1; field < count; ++field) {
        QString value = fields.value(field, QStringLiteral("<null>"));
        value.remove(u'\'');
        values << value;
    }
    return values.join(u'|');
}

// A sheet of the family with the program's own layouts and words, shown as
// its window shows it and saved as Save does, at database version `version`.
struct Mmc840Sheet : FamilySheet
{
    explicit Mmc840Sheet(const QString& workRows = QString(), int version = 206)
        : FamilySheet(familySheetInfo(), workRows)
    {
        startState(version);
        registerMmc840Family(registry);
    }
    // The same over the files already made (see KeptSheet).
    void startOver(const QString& workRows, int version = 206)
    {
        ::startOver(*this, workRows);
        startState(version);
    }

    QStringList previewed(int mmc, const Grid* copy = nullptr)
    {
        return previewedLines(*this, mmc, {}, copy);
    }

private:
    void startState(int version)
    {
        state.gLangTexts = familyTexts();
        state.gDbVersion = version;
    }
};

} // namespace mmc840test
