/*
 * Rewrites the port bit masks of a few tables from the source kind's byte layout to the target
 * kind's. For each row it reads the masks in the source layout, sends the port of each set bit
 * through renumberedPort and collects the results in a fresh list, which then replaces the old
 * fields. The work sits in one transaction, committed after the last row. It must run once per
 * table: a second pass would read the moved bits as source ports.
 */
#include "tools/conversion/port_mask_tables.h"

#include <algorithm>

#include <QVariant>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "shell/bitmap_rows.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/port_renumbering.h"

namespace {

constexpr int kPortMaskBitsPerByte = 8;
// The masks start behind the row's port.
constexpr int kPortMaskFirstField = 1;

int portMaskCountOf(int mmc)
{
    return mmc == 304 ? 2 : 1;
}

} // namespace

bool isPortMaskTable(int mmc)
{
    // A table added here is read as having one mask unless portMaskCountOf names it too.
    return mmc == 304 || mmc == 314 || mmc == 433;
}

Result<void> RemapPortMasks(ConversionContext& context, int mmc, int newFirstPort, bool movedCard)
{
    const QString table = QString::number(mmc);
    if (!isPortMaskTable(mmc) || !context.ConvTargetDb.hasTable(table))
        return {};
    const int sourceBytes = bitmapByteCount(mmc, context.request.SourceKind);
    const int targetBytes = bitmapByteCount(mmc, context.request.TargetKind);
    const int masks = portMaskCountOf(mmc);
    auto rows = context.ConvTargetDb.openTable(table);
    if (!rows)
        return rows.error();
    const int fieldCount = rows->fieldCount();
    // The fields the masks of either layout take, as far as the table has them.
    const int lastField = std::min(
        fieldCount - 1, kPortMaskFirstField + masks * std::max(sourceBytes, targetBytes) - 1);

    auto transaction = context.ConvTargetDb.transaction();
    if (!transaction)
        return transaction.error();
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        // Collected apart from the row, because writing in place could overwrite source bytes not
        // read yet.
        QList<int> moved(masks * targetBytes, 0);
        bool anyStored = false;
        for (int mask = 0; mask < masks; ++mask)
            for (int byte = 0; byte < sourceBytes; ++byte) {
                const int field = kPortMaskFirstField + mask * sourceBytes + byte;
                if (field >= fieldCount)
                    break;
                const QVariant stored = rows->value(field);
                anyStored = anyStored || !stored.isNull();
                // A Null byte reads as 0 and so sets no bits.
                const int bits = stored.toInt();
                for (int bit = 0; bit < kPortMaskBitsPerByte; ++bit) {
                    if (!(bits & (1 << bit)))
                        continue;
                    const auto port =
                        renumberedPort(context.portRanges, byte * kPortMaskBitsPerByte + bit,
                                       newFirstPort, movedCard);
                    if (!port || *port >= targetBytes * kPortMaskBitsPerByte)
                        continue;
                    // Port 203 is byte 25, bit 3; moved to 603 it becomes byte 75, bit 3. In the
                    // second mask of 304 that byte is counted from targetBytes on.
                    moved[mask * targetBytes + *port / kPortMaskBitsPerByte] |=
                        1 << (*port % kPortMaskBitsPerByte);
                }
            }
        // A row whose mask fields are all Null keeps them instead of getting zeros.
        if (!anyStored)
            continue;
        if (auto edited = rows->edit(); !edited)
            return edited;
        // When the source layout is the longer one, the fields behind the target's masks still
        // hold old bytes; they are cleared to Null.
        for (int field = kPortMaskFirstField; field <= lastField; ++field) {
            const int index = field - kPortMaskFirstField;
            const QVariant value = index < moved.size() ? QVariant(moved.at(index)) : QVariant();
            if (auto set = rows->setValue(field, value); !set) {
                rows->cancelUpdate();
                return set;
            }
        }
        if (auto updated = rows->update(); !updated)
            return updated;
    }
    return transaction->commit();
}
