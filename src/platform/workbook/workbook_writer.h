#pragma once

#include <memory>

#include <QString>

#include "platform/result.h"
#include "platform/workbook/workbook_error.h"

class QTemporaryFile;

namespace workbook {

class SheetXml;

/// A new spreadsheet workbook (.xlsx) of one worksheet, filled cell by cell
/// and saved once. The file is written under a temporary name beside the
/// target and takes the target's place only when it is whole, so a failure
/// leaves an existing target as it was and no temporary file behind.
class WorkbookWriter
{
public:
    /// Starts the workbook that save() writes to `path`.
    [[nodiscard]] static Result<std::unique_ptr<WorkbookWriter>> create(const QString& path);
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    /// Sets the cell of 1-based `row` and `column` to `text`, stored as a
    /// text; an empty text leaves the cell empty. Rows go to the file one
    /// after another: a row above the last one set is refused, and so is a
    /// text longer than a cell holds (32767 characters).
    [[nodiscard]] Result<void> setCell(int row, int column, const QString& text);
    /// Writes the workbook and puts it in the target's place. A second save
    /// fails: the workbook is gone after the first.
    [[nodiscard]] Result<void> save();

private:
    WorkbookWriter(QString path, std::unique_ptr<QTemporaryFile> temporary);
    Error saveError(const QString& reason) const;
    [[nodiscard]] Result<void> writeTemporary(const QByteArray& bytes);

    QString m_path;
    std::unique_ptr<QTemporaryFile> m_temporary;
    // Gone once saved.
    std::unique_ptr<SheetXml> m_sheet;
};

} // namespace workbook
