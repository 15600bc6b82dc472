#pragma once

#include <memory>

#include <QHash>
#include <QList>

#include "platform/workbook/workbook_reader.h"

struct zip;

namespace workbook {

class ZipPartDevice;

/// An Office Open XML workbook (.xlsx, .xlsm): a zip of XML parts, each read
/// as a stream under the caps of ReadLimits. Opening reads the workbook part
/// only; a range reads the styles, then its sheet, then of the shared texts
/// those its cells point at, so what is kept follows the range, not the
/// file. A formula cell without a stored value reads as empty.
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
    Result<void> fill(int sheet, int top, int left, CellRows& rows,
                      RangeCells& unreadable) override;

private:
    /// A cell of the range that holds a shared text, by its index.
    struct SharedCell
    {
        int row;
        int column;
        int index;
    };

    XlsxReader(zip* archive, ReadLimits limits);
    Result<void> load();
    /// The part as a stream, or an error when it is missing; a missing
    /// `optional` part gives no stream.
    Result<std::unique_ptr<ZipPartDevice>> openPart(const QString& name, bool optional = false);
    Result<QHash<QString, QPair<QString, QString>>> relationships(const QString& partName);
    Result<void> readStyles();
    Result<void> readSharedStrings(const QList<SharedCell>& cells, CellRows& rows);
    /// Counts `text` against the kept-bytes cap.
    [[nodiscard]] bool keep(const QString& text);

    zip* m_archive = nullptr;
    ReadLimits m_limits;
    qint64 m_inflated = 0;
    qint64 m_kept = 0;
    bool m_from1904 = false;
    QStringList m_names;
    QStringList m_sheetParts;
    QString m_sharedStringsPart;
    QString m_stylesPart;
    bool m_stylesRead = false;
    /// By cell style index: whether its number format shows a date.
    QList<bool> m_dateStyles;
};

} // namespace workbook
