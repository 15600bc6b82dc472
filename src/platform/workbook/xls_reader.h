#pragma once

#include "platform/workbook/workbook_reader.h"

namespace workbook {

/// A BIFF5 or BIFF8 workbook (.xls), read through freexl. Freexl reads no
/// formula cell: a formula reads as an empty cell, whatever value it last
/// gave. A boolean comes as the number 1 or 0 (freexl does not tell it from
/// a number) and an error cell as an empty one. Dates come as freexl decodes
/// them from the cell's format, in the workbook's own date system.
class XlsReader final : public WorkbookReader
{
public:
    [[nodiscard]] static Result<std::unique_ptr<WorkbookReader>> open(const QString& path);
    ~XlsReader() override;

    QStringList sheetNames() const override { return m_names; }

protected:
    int lastRow() const override { return 65536; }
    int lastColumn() const override { return 256; }
    Result<void> fill(int sheet, int top, int left, CellRows& rows) override;

private:
    explicit XlsReader(const void* handle) : m_handle(handle) {}

    const void* m_handle = nullptr;
    QStringList m_names;
};

} // namespace workbook
