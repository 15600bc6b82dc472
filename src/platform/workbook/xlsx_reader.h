#pragma once

#include <QHash>
#include <QList>

#include "platform/workbook/workbook_reader.h"

struct zip;

namespace workbook {

/// An Office Open XML workbook (.xlsx, .xlsm): a zip of XML parts, inflated
/// in memory only and under the cap of ReadLimits.
class XlsxReader final : public WorkbookReader
{
public:
    [[nodiscard]] static Result<std::unique_ptr<WorkbookReader>> open(const QString& path,
                                                                      ReadLimits limits);
    ~XlsxReader() override;

    QStringList sheetNames() const override { return m_names; }

protected:
    int lastRow() const override { return 1048576; }
    int lastColumn() const override { return 16384; }
    Result<void> fill(int sheet, int top, int left, CellRows& rows) override;

private:
    XlsxReader(zip* archive, ReadLimits limits);
    Result<void> load();
    /// The inflated part, or an error when it is missing, too large or
    /// damaged. `optional` parts that are missing give an empty array.
    Result<QByteArray> part(const QString& name, bool optional = false);
    Result<QHash<QString, QPair<QString, QString>>> relationships(const QString& partName);
    Result<void> readSharedStrings(const QString& name);
    Result<void> readStyles(const QString& name);

    zip* m_archive = nullptr;
    ReadLimits m_limits;
    qint64 m_inflated = 0;
    bool m_from1904 = false;
    QStringList m_names;
    QStringList m_sheetParts;
    QStringList m_sharedStrings;
    /// By cell style index: whether its number format shows a date.
    QList<bool> m_dateStyles;
};

} // namespace workbook
