/*
 * Writes the text of a print to file: OpenPrintFile puts out the header, PrintFileForEachMMC adds
 * one section per call and ClosePrintFile commits. The text goes through write into the one
 * QSaveFile held in m_file; a null m_file means that no run is going on. QSaveFile collects its
 * output apart from the target and replaces the target only on commit, so abandon, which the
 * destructor calls too, leaves the target alone. A failed step returns its error, and stopping the
 * run is left to the caller.
 */
#include "print/print_file.h"

#include "files/conversion_log.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheet/print_context.h"
#include "sheet/sheet_info_cache.h"
#include "sheet/sheet_registry.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The header: labels padded to 15, rules of 77.
constexpr int kLabelWidth = 15;
constexpr int kRuleWidth = 77;
constexpr int kPrintDateText = 9205;
constexpr int kEmptyTableText = 2247;
constexpr int kNoTableText = 9421;

// The values start at 1 because a std::error_code with the value 0 counts as no error.
enum class PrintErrc
{
    NotWritable = 1,
    Failed
};

class PrintCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "print"; }
    std::string message(int value) const override
    {
        return static_cast<PrintErrc>(value) == PrintErrc::NotWritable
                   ? "the print file cannot be written"
                   : "an MMC could not be printed";
    }
};

std::error_code printError(PrintErrc code)
{
    // An error_code keeps a pointer to its category, and categories compare by address, so there
    // has to be one instance that outlives the codes made from it.
    static const PrintCategory category;
    return {static_cast<int>(code), category};
}

// Reads the error text out of the file object, so it must be called before m_file is reset.
Error fileError(const QSaveFile& file)
{
    return Error{printError(PrintErrc::NotWritable),
                 file.fileName() + QStringLiteral(": ") + file.errorString()};
}

// A failure while MMC `mmc` was printed, said with its number.
Error mmcError(int mmc, const Error& why)
{
    return Error{why.code, QStringLiteral("MMC %1: %2").arg(mmc).arg(why.message)};
}

} // namespace

PrintFile::PrintFile(AppState& state, SheetInfoCache& info, const SheetFamilyRegistry& registry)
    : m_state(state), m_info(info), m_registry(registry)
{}

PrintFile::~PrintFile()
{
    abandon();
}

Result<void> PrintFile::OpenPrintFile(const QString& path)
{
    abandon();
    // Read before the file is opened, so that a database error ends the call with no file started.
    auto row = readLogHeaderRow(m_state.gWorkDb);
    if (!row)
        return row.error();
    if (auto opened = openSections(path); !opened)
        return opened;
    return write(fileInfoHeader(m_state, row.value(), GetLangText(m_state, kPrintDateText), now(),
                                kLabelWidth, kRuleWidth));
}

Result<void> PrintFile::openSections(const QString& path)
{
    abandon();
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        // Copied first, because abandon destroys the object that holds the error text.
        const Error failed = fileError(*m_file);
        abandon();
        return failed;
    }
    return {};
}

Result<void> PrintFile::PrintFileForEachMMC(int mmc, const QString& title)
{
    if (!m_file)
        return makeError(std::errc::bad_file_descriptor, QStringLiteral("no print file is open"));
    if (auto written = write(QStringLiteral("[ ") + title + QStringLiteral(" ]") + kCrLf); !written)
        return written;
    // The table is named by the number itself: MMC 807 is read from the table "807".
    auto table = m_state.gWorkDb.openTable(QString::number(mmc));
    if (!table) {
        if (table.error().code == dao::DaoErrc::TableNotFound)
            return Error{
                table.error().code,
                QStringLiteral("MMC %1: %2").arg(mmc).arg(GetLangText(m_state, kNoTableText))};
        return mmcError(mmc, table.error());
    }
    const PrintFileProc* print = m_registry.printFileCase(mmc);
    // An empty table still goes to the procedure unless emptyTablePrint says NoDataText. A table
    // with rows but no procedure takes neither branch and leaves a section of title and line ends.
    if (table->isEOF() &&
        (!print || m_registry.emptyTablePrint(mmc) == EmptyTablePrint::NoDataText)) {
        if (auto written = write(GetLangText(m_state, kEmptyTableText)); !written)
            return written;
    } else if (print) {
        // Each MMC counts its entries from 1: a count left by the MMC
        // printed before would shift its lines.
        int printItemCount = 1;
        dao::Recordset items = m_info.itemRows(m_state, mmc);
        dao::Recordset captions = m_info.rows(QStringLiteral("mmc_text"),
                                              dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
        // The callbacks return nothing to the procedure, so a failed write is kept here. Once it
        // is set they skip further output, which preserves the first error.
        Result<void> lines;
        PrintFileContext context{m_state,
                                 m_info,
                                 table.value(),
                                 items,
                                 captions,
                                 [this, &lines](const QString& line) {
                                     if (lines)
                                         lines = write(line + kCrLf);
                                 },
                                 printItemCount,
                                 [this, &lines](const QString& text) {
                                     if (lines)
                                         lines = write(text);
                                 },
                                 now};
        // The procedure's own error comes first and gains the MMC number; a write error is
        // returned unchanged, as it already names the file.
        if (auto printed = (*print)(context, mmc); !printed)
            return mmcError(mmc, printed.error());
        if (!lines)
            return lines;
    }
    return write(kCrLf + kCrLf);
}

Result<void> PrintFile::ClosePrintFile()
{
    if (!m_file)
        return makeError(std::errc::bad_file_descriptor, QStringLiteral("no print file is open"));
    const bool committed = m_file->commit();
    // The error text is taken before the reset. Either way no file is open afterwards, so a second
    // call reports that.
    const Error failed = committed ? Error() : fileError(*m_file);
    m_file.reset();
    if (!committed)
        return failed;
    return {};
}

void PrintFile::abandon()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

Result<void> PrintFile::write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Compared with the encoded size, not the character count: "é" is one character but two bytes
    // in UTF-8.
    if (m_file->write(bytes) != bytes.size())
        return fileError(*m_file);
    return {};
}
