#include "platform/workbook/xls_reader.h"

#include <QFile>

#include <freexl.h>

#include "platform/workbook/cell_text.h"

namespace workbook {
namespace {

Error freexlError(int code)
{
    return makeError(WorkbookErrc::Malformed,
                     QStringLiteral("the workbook is damaged (freexl %1)").arg(code));
}

} // namespace

XlsReader::~XlsReader()
{
    freexl_close(m_handle);
}

Result<std::unique_ptr<WorkbookReader>> XlsReader::open(const QString& path)
{
    const void* handle = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &handle);
    // The handle is closed even when the open failed.
    std::unique_ptr<XlsReader> reader(new XlsReader(handle));
    if (opened != FREEXL_OK)
        return freexlError(opened);
    unsigned int count = 0;
    if (const int got = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count); got != FREEXL_OK)
        return freexlError(got);
    for (unsigned int index = 0; index < count; ++index) {
        const char* name = nullptr;
        if (const int got = freexl_get_worksheet_name(handle, index, &name); got != FREEXL_OK)
            return freexlError(got);
        reader->m_names << QString::fromUtf8(name);
    }
    return std::unique_ptr<WorkbookReader>(std::move(reader));
}

Result<void> XlsReader::fill(int sheet, int top, int left, CellRows& rows)
{
    if (const int got = freexl_select_active_worksheet(m_handle, sheet); got != FREEXL_OK)
        return freexlError(got);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            FreeXL_CellValue cell;
            // A cell past the sheet's last row or column is empty.
            if (freexl_get_cell_value(m_handle, top - 1 + r, left - 1 + c, &cell) != FREEXL_OK)
                continue;
            QString& text = rows[r][c];
            switch (cell.type) {
            case FREEXL_CELL_INT:
                text = QString::number(cell.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = numberText(cell.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_TIME:
                text = QString::fromUtf8(cell.value.text_value);
                break;
            case FREEXL_CELL_DATETIME: {
                // Midnight drops its time, as in a workbook of the other kind.
                text = QString::fromUtf8(cell.value.text_value);
                if (text.endsWith(u" 00:00:00"))
                    text.chop(9);
                break;
            }
            default:
                break;
            }
        }
    }
    return {};
}

} // namespace workbook
