// 846: a row per IP station port of the tenant with three choices, three
// small numbers (two of them shown counting from 1), the address, the
// hardware address, three texts, a 32-bit number and the state. The save
// writes the cells changed since the display; the print lists the records
// and the ports shown without one that have a tenant-1 number, and shows
// the numbers as stored.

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

// The two-word choices: column, field and the list's first id.
struct AddressChoice
{
    int col;
    int field;
    int offset;
};
constexpr AddressChoice kChoiceA{2, 1, 0};
constexpr AddressChoice kChoiceB{3, 2, 10};
constexpr AddressChoice kChoiceC{6, 5, 0};
constexpr AddressChoice kState{14, 24, 20};
constexpr int kIpMacPortsListSize = 10;

// The small numbers: column, field, and whether the sheet counts from 1.
struct Number
{
    int col;
    int field;
    bool fromOne;
};
constexpr Number kNumbers[] = {{4, 3, true}, {5, 4, true}, {7, 6, false}};
constexpr int kIpMacPortsHighestByte = 254;

constexpr int kIpMacPortsAddressCol = 8;
constexpr int kIpMacPortsAddressField = 7;
constexpr int kIpMacPortsHardwareCol = 9;
constexpr int kIpMacPortsHardwareField = 11;
constexpr int kIpMacPortsFirstTextCol = 10;
constexpr int kIpMacPortsFirstTextField = 17;
constexpr int kTextCount = 3;
constexpr int kIpMacPortsTextBytes = 16;
constexpr int kIpMacPortsValueCol = 13;
constexpr int kValueField = 20;
constexpr int kValueBytes = 4;
constexpr AddressCells kIpMacPortsAddresses{kIpMacPortsAddressCol, kIpMacPortsAddressField,
                                            kIpMacPortsHardwareCol, kIpMacPortsHardwareField};
constexpr quint64 kHighestValue = 4294967295ULL;
constexpr int kOutOfRangeText = 9424;

// What the print leaves out: choice C and the third text.
constexpr int kPrinted[] = {2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14};

// The 32-bit number, most significant byte first; a Null byte adds nothing.
quint64 valueOf(const QVariantList* record)
{
    quint64 value = 0;
    for (int i = 0; i < kValueBytes; ++i)
        value = value * 256 + quint64(recordField(record, kValueField + i).toUInt());
    return value;
}

// A choice on the sheet: the list's first word for Null, 0 or 255, its
// second for any other value.
QString shownChoice(storedvalue::ItemWords& words, const QVariantList* record,
                    const AddressChoice& choice)
{
    const QVariant stored = recordField(record, choice.field);
    const bool first = storedvalue::isEmptyByte(stored) || stored.toInt() == 0;
    return words.text(choice.offset + (first ? 0 : 1));
}

QString stateWord(const AppState& state, storedvalue::ItemWords& words, const QVariant& stored)
{
    if (!stored.isNull() && (stored.toInt() == 0 || stored.toInt() == 1))
        return words.text(kState.offset + stored.toInt());
    return GetLangText(state, portsheet::kNoValueText);
}

QString numberText(const QVariantList* record, const Number& number, bool asShown)
{
    const QVariant stored = recordField(record, number.field);
    if (storedvalue::isEmptyByte(stored))
        return QString();
    return QString::number(stored.toInt() + (asShown && number.fromOne ? 1 : 0));
}

void fillAddressRow(const AppState& state, storedvalue::ItemWords& words, Grid& grid, int row,
                    const QVariantList* record)
{
    // Each cell keeps the fields it was shown from, so that a save writes
    // only what was changed.
    auto show = [&](int col, const QString& text, int field, int count) {
        shownfields::show(grid, row, col, text, record, field, count);
    };
    for (const AddressChoice& choice : {kChoiceA, kChoiceB, kChoiceC})
        show(choice.col, shownChoice(words, record, choice), choice.field, 1);
    for (const Number& number : kNumbers)
        show(number.col, numberText(record, number, true), number.field, 1);
    show(kIpMacPortsAddressCol, addressOf(record, kIpMacPortsAddressField), kIpMacPortsAddressField,
         addresstexts::kOctets);
    show(kIpMacPortsHardwareCol, hardwareOf(record, kIpMacPortsHardwareField),
         kIpMacPortsHardwareField, addresstexts::kHardwareBytes);
    for (int i = 0; i < kTextCount; ++i)
        show(kIpMacPortsFirstTextCol + i,
             storedvalue::trimmedText(recordField(record, kIpMacPortsFirstTextField + i)),
             kIpMacPortsFirstTextField + i, 1);
    show(kIpMacPortsValueCol, record ? QString::number(valueOf(record)) : QString(), kValueField,
         kValueBytes);
    show(kState.col, stateWord(state, words, recordField(record, kState.field)), kState.field, 1);
}

// The code of a choice cell among its own list's words: blank stores 0,
// the state's blank or no-value word 255; a word of no list is refused.
Result<int> addressChoiceCode(SheetContext& context, int mmc, int row, const AddressChoice& choice)
{
    const QString cell = context.form.grdForm.TextMatrix(row, choice.col).trimmed();
    if (choice.field == kState.field &&
        (cell.isEmpty() || cell == GetLangText(context.state, portsheet::kNoValueText)))
        return EmptyByte;
    if (cell.isEmpty())
        return 0;
    const auto id = storedvalue::itemIdIn(context.state, storedvalue::itemsOf(context), cell,
                                          choice.offset, choice.offset + kIpMacPortsListSize - 1);
    if (!id)
        return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, choice.col),
                                    saverefusal::Reason::NotAWord);
    return *id - choice.offset;
}

// A small number: blank stores 255; a number of the sheet counting from 1
// stores one less.
Result<int> numberCode(SheetContext& context, int mmc, int row, const Number& number)
{
    const QString cell = context.form.grdForm.TextMatrix(row, number.col);
    if (storedvalue::isBlank(cell))
        return EmptyByte;
    if (number.fromOne)
        return portsheet::numberFromOne(context, mmc, row, number.col, kIpMacPortsHighestByte + 1);
    if (const auto typed = storedvalue::startingNumberIn(cell, 0, kIpMacPortsHighestByte))
        return *typed;
    return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, number.col),
                                saverefusal::Reason::OutOfRange, 0, kIpMacPortsHighestByte);
}

// The 32-bit number as four bytes, most significant first; blank stores 0.
// A byte the number leaves as the record showed it keeps what it holds, so
// a Null byte (which adds nothing) stays Null.
Result<QVariantList> valueBytes(SheetContext& context, int mmc, int row, const QVariantList* record)
{
    const QString cell = context.form.grdForm.TextMatrix(row, kIpMacPortsValueCol).trimmed();
    bool whole = cell.isEmpty();
    const quint64 value = whole ? 0 : cell.toULongLong(&whole);
    if (!whole || value > kHighestValue) {
        // The range is wider than the refusal's own numbers take.
        const QString why =
            GetLangText(context.state, kOutOfRangeText).arg(0).arg(QString::number(kHighestValue));
        return saverefusal::refused(context.state,
                                    portsheet::siteOf(context, mmc, row, kIpMacPortsValueCol), why);
    }
    QVariantList bytes;
    for (int i = 0; i < kValueBytes; ++i) {
        const int byte = int((value >> (8 * (kValueBytes - 1 - i))) & 0xFF);
        const QVariant stored = recordField(record, kValueField + i);
        bytes << (record && stored.toInt() == byte ? stored : QVariant(byte));
    }
    return bytes;
}

} // namespace

Result<void> displayIpMacPorts(SheetContext& context, int mmc, int tenant, int)
{
    return displayRegistration(context, mmc, tenant, fillAddressRow);
}

Result<void> saveIpMacPorts(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    return portsheet::savePortRows(
        context, mmc,
        [&](const portsheet::TableFields& fields, int row, const QVariantList* record,
            dao::FieldValues& values) -> Result<void> {
            const RowWrites writes(grid, row, record);
            for (const AddressChoice& choice : {kChoiceA, kChoiceB, kChoiceC, kState}) {
                if (!writes.wanted(choice.col))
                    continue;
                auto code = addressChoiceCode(context, mmc, row, choice);
                if (!code)
                    return code.error();
                fields.put(values, choice.field, *code);
            }
            for (const Number& number : kNumbers) {
                if (!writes.wanted(number.col))
                    continue;
                auto code = numberCode(context, mmc, row, number);
                if (!code)
                    return code.error();
                fields.put(values, number.field, *code);
            }
            if (auto put = putAddresses(context, mmc, row, kIpMacPortsAddresses, record, writes,
                                        fields, values);
                !put)
                return put;
            if (writes.wanted(kIpMacPortsValueCol)) {
                auto value = valueBytes(context, mmc, row, record);
                if (!value)
                    return value.error();
                for (int i = 0; i < value->size(); ++i)
                    fields.put(values, kValueField + i, value->at(i));
            }
            for (int i = 0; i < kTextCount; ++i)
                if (writes.wanted(kIpMacPortsFirstTextCol + i))
                    fields.put(values, kIpMacPortsFirstTextField + i,
                               storedvalue::textOrNull(
                                   state, grid.TextMatrix(row, kIpMacPortsFirstTextCol + i),
                                   kIpMacPortsTextBytes));
            return {};
        });
}

Result<void> printIpMacPorts(PrintFileContext& context, int mmc)
{
    constexpr int kLabelWidth = 11;
    const AppState& state = context.state;
    storedvalue::ItemWords words(state, context.items);
    return printPortEntries(
        context, mmc, kLabelWidth, [&](const QVariantList* record, const auto& add) {
            for (const int item : kPrinted) {
                QString value;
                // A choice prints the word its sheet shows: a stored value
                // past the list's two words would name another list's word.
                if (item == kChoiceA.col || item == kChoiceB.col)
                    value = shownChoice(words, record, item == kChoiceA.col ? kChoiceA : kChoiceB);
                else if (item == kState.col) {
                    const QVariant stored = recordField(record, kState.field);
                    value = storedvalue::isEmptyByte(stored)
                                ? GetLangText(state, portsheet::kNoValueText)
                                : words.text(kState.offset + stored.toInt());
                } else if (item == kIpMacPortsAddressCol)
                    value = addressOf(record, kIpMacPortsAddressField);
                else if (item == kIpMacPortsHardwareCol)
                    value = hardwareOf(record, kIpMacPortsHardwareField);
                else if (item == kIpMacPortsValueCol)
                    // A port without a record shows no number.
                    value = record ? QString::number(valueOf(record)) : QString();
                else if (item >= kIpMacPortsFirstTextCol)
                    value = storedvalue::trimmedText(recordField(
                        record, kIpMacPortsFirstTextField + item - kIpMacPortsFirstTextCol));
                else
                    for (const Number& number : kNumbers)
                        if (number.col == item)
                            value = numberText(record, number, false);
                add(item, value);
            }
        });
}

} // namespace mmc840
