// 840: a row per IP station port of the tenant with its phone's address,
// hardware address, two texts and three choices; from 2.06 on two more
// choices, eight flags, two 16-bit numbers and the phone's version. The
// save writes the cells changed since the display and leaves the fields of
// 2.06 as they are in a file of 2.05 or older; the print lists the records
// and the ports shown without one that have a tenant-1 number, fields 1 to
// 15 only.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_fields.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc840/mmc840_cases.h"
#include "sheets/mmc840/registration_rows.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc840 {

namespace {

// Columns and the first field each shows.
constexpr int kPhonePortsAddressCol = 2;   // fields 1 to 4
constexpr int kPhonePortsHardwareCol = 3;  // fields 5 to 10
constexpr int kPhonePortsFirstTextCol = 4; // fields 11 and 12
constexpr int kLastOldCol = 8;      // the last column of a file of 2.05 or older
constexpr int kFlagsCol = 11;       // field 18
constexpr int kFirstNumberCol = 12; // fields 19 and 20, 21 and 22
constexpr int kVersionCol = 14;     // fields 23 and 24

constexpr int kPhonePortsAddressField = 1;
constexpr int kPhonePortsHardwareField = 5;
constexpr int kPhonePortsFirstTextField = 11;
constexpr int kFlagsField = 18;
constexpr int kFirstNumberField = 19;
constexpr int kVersionField = 23;
// The fields of 2.06 and later.
constexpr int kNewFieldsFrom = 206;
constexpr int kPhonePortsTextBytes[] = {16, 8};

constexpr int kByte = 256;
constexpr int kHighestNumber = 65535;

// The choices: column, field, list offset, the code a blank cell stores and
// the word an empty field shows.
struct Choice
{
    int col;
    int field;
    int offset;
    int blankCode;
    int emptyWord;
};
constexpr Choice kChoices[] = {{6, 13, 0, 0, 0},
                               {7, 14, 10, 0, 10},
                               {8, 15, 20, 1, 21},
                               // Both share the words of 30 up; a blank column 10 stores 1 although
                               // an empty field shows word 32.
                               {9, 16, 30, 1, 31},
                               {10, 17, 30, 1, 32}};
constexpr int kPhonePortsListSize = 10;

constexpr AddressCells kPhonePortsAddresses{kPhonePortsAddressCol, kPhonePortsAddressField,
                                            kPhonePortsHardwareCol, kPhonePortsHardwareField};

const QString kDisconnect = QStringLiteral("Disconnect");
const QString kFirstNumberDefault = QStringLiteral("6000");
const QString kSecondNumberDefault = QStringLiteral("9000");

bool hasNewFields(const AppState& state)
{
    return state.gDbVersion >= kNewFieldsFrom;
}

// A number of a high and a low byte; a Null byte counts 0.
int wordOf(const QVariantList* record, int high)
{
    return recordField(record, high).toInt() * kByte + recordField(record, high + 1).toInt();
}

QString versionText(const QVariantList* record)
{
    const QVariant high = recordField(record, kVersionField);
    const QVariant low = recordField(record, kVersionField + 1);
    if (storedvalue::isEmptyByte(high) || storedvalue::isEmptyByte(low))
        return kDisconnect;
    return addresstexts::version(wordOf(record, kVersionField));
}

QString choiceWord(storedvalue::ItemWords& words, const QVariantList* record, const Choice& choice)
{
    const QVariant stored = recordField(record, choice.field);
    return words.text(storedvalue::isEmptyByte(stored) ? choice.emptyWord
                                                       : stored.toInt() + choice.offset);
}

void fillRow(const AppState& state, storedvalue::ItemWords& words, Grid& grid, int row,
             const QVariantList* record)
{
    // Each cell keeps the fields it was shown from, so that a save writes
    // only what was changed.
    auto show = [&](int col, const QString& text, int field, int count) {
        shownfields::show(grid, row, col, text, record, field, count);
    };
    const bool newFields = hasNewFields(state) && grid.Cols() > kVersionCol;
    show(kPhonePortsAddressCol, addressOf(record, kPhonePortsAddressField), kPhonePortsAddressField,
         addresstexts::kOctets);
    show(kPhonePortsHardwareCol, hardwareOf(record, kPhonePortsHardwareField),
         kPhonePortsHardwareField, addresstexts::kHardwareBytes);
    for (int i = 0; i < 2; ++i)
        show(kPhonePortsFirstTextCol + i,
             storedvalue::trimmedText(recordField(record, kPhonePortsFirstTextField + i)),
             kPhonePortsFirstTextField + i, 1);
    for (const Choice& choice : kChoices)
        if (choice.col <= kLastOldCol || newFields)
            show(choice.col, choiceWord(words, record, choice), choice.field, 1);
    if (!newFields)
        return;
    show(kFlagsCol, addresstexts::bits(recordField(record, kFlagsField)), kFlagsField, 1);
    if (!record) {
        show(kFirstNumberCol, kFirstNumberDefault, kFirstNumberField, 2);
        show(kFirstNumberCol + 1, kSecondNumberDefault, kFirstNumberField + 2, 2);
        show(kVersionCol, QString(), kVersionField, 2);
        return;
    }
    for (int i = 0; i < 2; ++i)
        show(kFirstNumberCol + i, QString::number(wordOf(record, kFirstNumberField + 2 * i)),
             kFirstNumberField + 2 * i, 2);
    show(kVersionCol, versionText(record), kVersionField, 2);
}

// The code of a choice cell among its own list's words; a refusal for a
// word of no list of its column.
Result<int> choiceCode(SheetContext& context, int mmc, int row, const Choice& choice)
{
    const QString cell = context.form.grdForm.TextMatrix(row, choice.col);
    if (storedvalue::isBlank(cell))
        return choice.blankCode;
    const auto id = storedvalue::itemIdIn(context.state, storedvalue::itemsOf(context), cell,
                                          choice.offset, choice.offset + kPhonePortsListSize - 1);
    if (!id)
        return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, choice.col),
                                    saverefusal::Reason::NotAWord);
    return *id - choice.offset;
}

// A 16-bit number cell as its high and low byte; blank stores 0 and 0.
Result<int> numberOf(SheetContext& context, int mmc, int row, int col)
{
    const QString cell = context.form.grdForm.TextMatrix(row, col);
    if (storedvalue::isBlank(cell))
        return 0;
    if (const auto number = storedvalue::startingNumberIn(cell, 0, kHighestNumber))
        return *number;
    return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, col),
                                saverefusal::Reason::OutOfRange, 0, kHighestNumber);
}

// The version cell: blank or "Disconnect" store 255 and 255.
Result<int> versionOf(SheetContext& context, int mmc, int row)
{
    const QString cell = context.form.grdForm.TextMatrix(row, kVersionCol).trimmed();
    if (cell.isEmpty() || QString::compare(cell, kDisconnect, Qt::CaseInsensitive) == 0)
        return EmptyByte * kByte + EmptyByte;
    return addresstexts::storedVersion(context.state,
                                       portsheet::siteOf(context, mmc, row, kVersionCol));
}

void putWord(const portsheet::TableFields& fields, dao::FieldValues& values, int high, int word)
{
    fields.put(values, high, word / kByte);
    fields.put(values, high + 1, word % kByte);
}

} // namespace

Result<void> displayPhonePorts(SheetContext& context, int mmc, int tenant, int)
{
    return displayRegistration(context, mmc, tenant, fillRow);
}

Result<void> savePhonePorts(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    const bool newFields = hasNewFields(state) && grid.Cols() > kVersionCol;
    return portsheet::savePortRows(
        context, mmc,
        [&](const portsheet::TableFields& fields, int row, const QVariantList* record,
            dao::FieldValues& values) -> Result<void> {
            const RowWrites writes(grid, row, record);
            if (auto put = putAddresses(context, mmc, row, kPhonePortsAddresses, record, writes,
                                        fields, values);
                !put)
                return put;
            for (int i = 0; i < 2; ++i)
                if (writes.wanted(kPhonePortsFirstTextCol + i))
                    fields.put(values, kPhonePortsFirstTextField + i,
                               storedvalue::textOrNull(
                                   state, grid.TextMatrix(row, kPhonePortsFirstTextCol + i),
                                   kPhonePortsTextBytes[i]));
            for (const Choice& choice : kChoices) {
                if ((choice.col > kLastOldCol && !newFields) || !writes.wanted(choice.col))
                    continue;
                auto code = choiceCode(context, mmc, row, choice);
                if (!code)
                    return code.error();
                fields.put(values, choice.field, *code);
            }
            if (!newFields)
                return {};
            if (writes.wanted(kFlagsCol)) {
                auto flags = addresstexts::storedBits(
                    state, portsheet::siteOf(context, mmc, row, kFlagsCol));
                if (!flags)
                    return flags.error();
                fields.put(values, kFlagsField, *flags);
            }
            for (int i = 0; i < 2; ++i) {
                if (!writes.wanted(kFirstNumberCol + i))
                    continue;
                auto number = numberOf(context, mmc, row, kFirstNumberCol + i);
                if (!number)
                    return number.error();
                putWord(fields, values, kFirstNumberField + 2 * i, *number);
            }
            if (writes.wanted(kVersionCol)) {
                auto version = versionOf(context, mmc, row);
                if (!version)
                    return version.error();
                putWord(fields, values, kVersionField, *version);
            }
            return {};
        });
}

Result<void> printPhonePorts(PrintFileContext& context, int mmc)
{
    // Labels are padded to 12 here (11 in 846's print).
    constexpr int kLabelWidth = 12;
    storedvalue::ItemWords words(context.state, context.items);
    return printPortEntries(
        context, mmc, kLabelWidth, [&](const QVariantList* record, const auto& add) {
            add(kPhonePortsAddressCol, addressOf(record, kPhonePortsAddressField));
            add(kPhonePortsHardwareCol, hardwareOf(record, kPhonePortsHardwareField));
            for (int i = 0; i < 2; ++i)
                add(kPhonePortsFirstTextCol + i,
                    storedvalue::trimmedText(recordField(record, kPhonePortsFirstTextField + i)));
            for (const Choice& choice : kChoices)
                if (choice.col <= kLastOldCol)
                    add(choice.col, choiceWord(words, record, choice));
        });
}

} // namespace mmc840
