#pragma once

#include <functional>

#include <QSet>
#include <QVariant>

#include "platform/dao/database.h"
#include "platform/result.h"

struct ConversionContext;
struct ConvMmcEntry;

/// Adds `value` for the new file's field `k` to `values`. A value the field
/// refuses (too long, out of range, of another type), or a value other than
/// Null for a field the table lacks, is left out, so the field keeps its
/// default, and goes into the outcome under `mmc`, the source row's position
/// `row` and the field's name (the source's `sourceField` when the target
/// lacks it); any other failure is returned.
Result<void> carryValue(ConversionContext& context, int mmc, int row,
                        const QList<dao::FieldDef>& targetFields, int k, const QString& sourceField,
                        const QVariant& value, dao::FieldValues& values);

/// Carries the source's rows of table `mmc` into the new file, field k to
/// field k, in the source's order. When the source has rows they take the
/// place of the template's, so a table the template fills (802, 860) holds
/// the source's rows alone. A value the target refuses (too long, out of
/// range, of another type, no field at its position) leaves the field at
/// its default and goes into the outcome; the row is stored. A source table
/// with rows that the target lacks goes into the outcome; a table the source
/// lacks adds nothing. Any other failure of the database ends the copy.
Result<void> copyTableRows(ConversionContext& context, int mmc);

/// Decides on a row of copyRows as it goes into the new file, given its
/// position in the source from 1 and its values: it may change them, and
/// false leaves the row out.
using RowAdjust = std::function<bool(int row, dao::FieldValues& values)>;

/// copyTableRows for any table of the file, `mmc` naming it in the outcome;
/// each row first passes `adjust` where one is given.
Result<void> copyRows(ConversionContext& context, const QString& table, int mmc,
                      const RowAdjust& adjust);

/// The ports a card of a file of `kind` gives: those whose first record in
/// the card port list (9991) has a device, and where the list lacks a
/// port, those the kind's card layout gives a device.
Result<QSet<int>> portsCardsGive(dao::Database& db, int kind);

/// Settles the new file's numbering plan once its card tables are
/// converted, which tell the ports a card gives (portsCardsGive):
/// - takes the rows from `fromPort` on whose two station numbers are both
///   the empty text and whose port no card gives (rows whose numbers are
///   both Null stay);
/// - gives each port a card gives that has no row the row a new file of the
///   target kind and the source's country has for it (none where that plan
///   lacks the port); where that row's number is already another port's (in
///   the first tenant), the row gets the empty text, so that no station
///   number belongs to two ports.
/// The check list names the ports removed, added and left without their
/// number under the title of `plan`, the numbering plan's entry.
Result<void> settlePlanPorts(ConversionContext& context, const ConvMmcEntry& plan, int fromPort);

/// The conversion within one family: every listed table copied, each in a
/// transaction of its own, then the numbering plan rid of the ports from 120
/// on without station numbers that no card gives, and given a row for each
/// port a card gives that has none (settlePlanPorts). Progress after each
/// MMC.
Result<void> CopyEveryTable(ConversionContext& context);
