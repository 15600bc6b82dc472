// varnik_xls_reader: reads an .xls workbook through freexl for the program
// (xls_reader_protocol.h), in a process of its own so that a fault of the
// library on a hostile file never reaches the program's open work.

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <unistd.h>

#include <QDataStream>
#include <QFile>
#include <QStringList>

#include <freexl.h>

#include "platform/workbook/cell_text.h"
#include "platform/workbook/xls_reader_protocol.h"

namespace {

using namespace workbook::xls_reader;

// The address space already mapped (in a sanitized build, the sanitizer's
// reservations, terabytes of it) plus what the reading may take.
void limitMemory(qint64 allowance)
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return;
    const qint64 mapped = statm.readLine().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
    const rlimit limit{rlim_t(mapped + allowance), rlim_t(mapped + allowance)};
    setrlimit(RLIMIT_AS, &limit);
}

[[noreturn]] void failWith(int exitCode, int freexlCode)
{
    if (freexlCode == FREEXL_INSUFFICIENT_MEMORY)
        std::exit(kOutOfMemory);
    std::printf("%d\n", freexlCode);
    std::exit(exitCode);
}

QString cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return workbook::numberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(cell.value.text_value);
    case FREEXL_CELL_DATETIME: {
        // Midnight drops its time, as in a workbook of the other kind.
        QString text = QString::fromUtf8(cell.value.text_value);
        if (text.endsWith(u" 00:00:00"))
            text.chop(9);
        return text;
    }
    default:
        return QString();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 9)
        return EXIT_FAILURE;
    const int sheet = std::atoi(argv[2]);
    const int top = std::atoi(argv[3]);
    const int left = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    const int width = std::atoi(argv[6]);
    limitMemory(std::atoll(argv[7]));
    const qint64 keptBytes = std::atoll(argv[8]);

    const QByteArray fault = qgetenv(kFaultVariable);
    if (fault == "abort")
        std::abort();
    // A reader that never ends, as a library caught in a loop would.
    if (fault == "hang")
        for (;;)
            pause();

    const void* handle = nullptr;
    if (const int opened = freexl_open(argv[1], &handle); opened != FREEXL_OK)
        failWith(kDamaged, opened);
    unsigned int count = 0;
    if (const int got = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count); got != FREEXL_OK)
        failWith(kDamaged, got);
    // Freexl opens some damaged files as workbooks without a sheet.
    if (count == 0)
        failWith(kDamaged, FREEXL_BIFF_WORKBOOK_NOT_FOUND);
    QStringList names;
    for (unsigned int index = 0; index < count; ++index) {
        const char* name = nullptr;
        if (const int got = freexl_get_worksheet_name(handle, index, &name); got != FREEXL_OK)
            failWith(kDamaged, got);
        names << QString::fromUtf8(name);
    }
    QList<QStringList> rows;
    if (sheet >= 0) {
        if (unsigned(sheet) >= count)
            std::exit(kNoSuchSheet);
        if (const int got = freexl_select_active_worksheet(handle, unsigned(sheet));
            got != FREEXL_OK)
            failWith(kDamaged, got);
        rows.fill(QStringList(width), height);
        // What a held text costs: its characters and its header.
        constexpr qint64 kTextHeader = 32;
        qint64 kept = 0;
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c) {
                FreeXL_CellValue cell;
                // A cell past the sheet's last row or column is empty.
                if (freexl_get_cell_value(handle, unsigned(top - 1 + r),
                                          (unsigned short)(left - 1 + c), &cell) == FREEXL_OK)
                    rows[r][c] = cellText(cell);
                if (!rows[r][c].isEmpty())
                    kept += kTextHeader + 2 * rows[r][c].size();
                if (kept > keptBytes)
                    std::exit(kTooLarge);
            }
        }
    }
    freexl_close(handle);

    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return EXIT_FAILURE;
    QDataStream stream(&out);
    stream << names;
    if (sheet >= 0)
        stream << rows;
    return stream.status() == QDataStream::Ok && out.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
