#pragma once

#include <memory>

#include <QString>

#include "platform/result.h"
#include "platform/workbook/workbook_error.h"

struct lxw_workbook;
struct lxw_worksheet;
class QTemporaryFile;

namespace workbook {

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
    /// after another: a row above the last one set is refused.
    [[nodiscard]] Result<void> setCell(int row, int column, const QString& text);
    /// Writes the workbook and puts it in the target's place. A second save
    /// fails: the workbook is gone after the first.
    [[nodiscard]] Result<void> save();

private:
    WorkbookWriter(QString path, std::unique_ptr<QTemporaryFile> temporary);
    Error saveError(const QString& reason) const;

    QString m_path;
    std::unique_ptr<QTemporaryFile> m_temporary;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_worksheet = nullptr;
};

} // namespace workbook
