/*
 * Collects the remarks of one MMC as text in a CheckListEntry and writes finished entries through
 * CheckList to a log file. begin() has to come first, then the header if there is one, then the
 * entries.
 */
#include "tools/conversion/check_list.h"

#include "platform/settings/program_paths.h"
#include "shell/lookups.h"
#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/conversion_request.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString checkListPath()
{
    return ProgramPaths::dataDir() + QStringLiteral("/ResultConv.log");
}

CheckListEntry::CheckListEntry(const QString& title) : m_text(title + kCrLf) {}

CheckListEntry CheckListEntry::of(const AppState& state, const ConvMmcEntry& mmc)
{
    return CheckListEntry(GetLangText(state, mmc.string_id));
}

void CheckListEntry::addRemark(const QString& remark)
{
    // Sets the flag that append() tests; a continuation line does not, so an entry with
    // continuations alone is never written.
    m_text += QString(6, u' ') + remark + kCrLf;
    m_remarks = true;
}

void CheckListEntry::addContinuation(const QString& text)
{
    m_text += QString(8, u' ') + text + kCrLf;
}

Result<void> CheckList::begin(const QString& path)
{
    // The log's own message is kept, under the error code of the check list.
    if (auto begun = m_file.begin(path, QString()); !begun)
        return makeError(ConversionErrc::CheckListFailed, begun.error().message);
    return {};
}

Result<void> CheckList::writeHeader(const QString& header)
{
    // Set before the write, so hasHeader() is true even if writing fails.
    m_hasHeader = true;
    return write(header + kCrLf + kCrLf);
}

Result<void> CheckList::append(const CheckListEntry& entry)
{
    if (!entry.hasRemarks())
        return {};
    return write(entry.text());
}

Result<void> CheckList::write(const QString& text)
{
    if (auto written = m_file.write(text); !written)
        return makeError(ConversionErrc::CheckListFailed, written.error().message);
    return {};
}
