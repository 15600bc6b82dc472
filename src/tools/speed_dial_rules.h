#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/dao/recordset.h"
#include "platform/result.h"

class ImportRun;
struct AppState;

/// A text cut to a column of `length` characters; Null when empty.
QVariant fitText(const QString& text, int length);

/// Turns a typed station number into a speed-dial destination: a port of
/// a device that may be dialled, or the kind's extra destination port.
class SpeedDialDestinations
{
public:
    explicit SpeedDialDestinations(ImportRun& run);

    /// The port to store; EmptyWord for none; nothing when the field is
    /// to keep its value (a kind without an extra destination port).
    [[nodiscard]] Result<std::optional<int>> lookup(const QString& typed);

private:
    ImportRun& m_run;
    std::optional<QList<int>> m_devices;
};

/// Opens the existing entry current in `table` for editing when it is to
/// be overwritten; false when it is kept. An answer for all decides alone,
/// a blank stored text is overwritten, a differing one asks; the texts of
/// the first column are compared first, the second's only when they agree.
[[nodiscard]] Result<bool> editExistingEntry(ImportRun& run, dao::Recordset& table, int firstColumn,
                                             const QString& typedFirst, int secondColumn,
                                             const QString& typedSecond, const QString& question);

/// The speed-dial block of `port` as 606 stores it, in tens; Null when
/// the port has no record.
[[nodiscard]] Result<QVariant> blockTens(ImportRun& run, int port);

/// What a speed-dial block holds, said beside an entry number outside it:
/// entries `first` to `first + count - 1` (none when `count` is 0), and
/// that 606 sets the block.
QString blockHolds(const AppState& state, int first, int count);

/// Where an entry keeps what a row writes.
struct SpeedDialColumns
{
    int shortText;
    int destination;
    int longText;
};

/// What data row `row` writes into the entry open in `table`, then saved
/// and counted: the two texts fitted to their columns, the destination
/// typed in field row `destinationField` looked up (EmptyWord when none is
/// typed, and the row noted as stored in part when no port that may be
/// dialled has the typed number).
[[nodiscard]] Result<void> writeSpeedDialEntry(ImportRun& run, int row, dao::Recordset& table,
                                               SpeedDialColumns columns,
                                               SpeedDialDestinations& destinations,
                                               const QString& shortText, int destinationField,
                                               const QString& longText);

inline constexpr int kNoDestination = 32767;
