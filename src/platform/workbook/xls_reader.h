#pragma once

#include "platform/workbook/workbook_reader.h"

namespace workbook {

/// A BIFF5 or BIFF8 workbook (.xls), read through freexl in a process of
/// its own (varnik_xls_reader) under ReadLimits' time and memory, so that a
/// fault of the library on a hostile file ends that process only and is
/// reported as a workbook that could not be read. Freexl reads no formula
/// cell: a formula reads as an empty cell, whatever value it last gave. A
/// boolean comes as the number 1 or 0 (freexl does not tell it from a
/// number) and an error cell as an empty one. Dates come as freexl decodes
/// them from the cell's format, in the workbook's own date system.
class XlsReader final : public WorkbookReader
{
public:
    /// Reads the sheet names.
    [[nodiscard]] static Result<std::unique_ptr<WorkbookReader>> open(const QString& path,
                                                                      ReadLimits limits);
    /// Reads nothing yet: the names come with the first range.
    [[nodiscard]] static Result<std::unique_ptr<WorkbookReader>> openUnlisted(const QString& path,
                                                                              ReadLimits limits);

    QStringList sheetNames() const override { return m_names; }

protected:
    int lastRow() const override { return 65536; }
    int lastColumn() const override { return 256; }
    Result<void> fill(int sheet, int top, int left, CellRows& rows,
                      RangeCells& unreadable) override;

private:
    XlsReader(const QString& path, ReadLimits limits) : m_path(path), m_limits(limits) {}
    /// Runs the reader for `sheet` (-1: the names only) and takes what it
    /// writes: the names, and the range into `rows`.
    Result<void> run(int sheet, int top, int left, CellRows& rows);

    QString m_path;
    ReadLimits m_limits;
    QStringList m_names;
};

} // namespace workbook
