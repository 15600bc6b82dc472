/*
 * Cuts whole replies off the front of the gathered bytes, going by the message id in the second
 * byte. Each kind has its own rule for where it ends, and take() then removes just that many
 * bytes.
 */
#include "transfer/file_reply_assembler.h"

#include "transfer/program_file_msg.h"

namespace {

quint8 idAt(const QByteArray& bytes, qsizetype at)
{
    return quint8(bytes[at + 1]);
}

} // namespace

FileReplyAssembler::Step FileReplyAssembler::next(bool storeAvailable)
{
    if (m_buffer.size() < 2)
        return {};
    // The id is rewritten in the buffer itself, so the reply handed out carries the upload id too.
    if (m_buffer[1] == 0 && !storeAvailable)
        m_buffer[1] = char(kFileMsgUpload);
    switch (idAt(m_buffer, 0)) {
    case kFileMsgList:
        return takeList();
    case kFileMsgUpload:
    case kFileMsgDelete:
        return m_buffer.size() >= kFileAnswerSize ? take(kFileAnswerSize) : Step{};
    case kFileMsgProgress:
        return takeProgress(storeAvailable);
    default:
        // No length is known for it, so nothing behind it can be found.
        m_buffer.clear();
        return {Outcome::Dropped, {}, false};
    }
}

FileReplyAssembler::Step FileReplyAssembler::takeList()
{
    // Byte 7 of each block tells whether it is the last. The search starts from the front at every
    // call, so no position is kept between waits.
    for (qsizetype end = kFileListBlockSize; end <= m_buffer.size(); end += kFileListBlockSize)
        if (quint8(m_buffer[end - kFileListBlockSize + 7]) == kFileStatusLast)
            return take(end);
    return {};
}

FileReplyAssembler::Step FileReplyAssembler::takeProgress(bool storeAvailable)
{
    // Records that arrived together end one wait; a record still coming
    // keeps it open.
    qsizetype end = 0;
    while (end + kFileProgressSize <= m_buffer.size() && idAt(m_buffer, end) == kFileMsgProgress)
        end += kFileProgressSize;
    const qsizetype rest = m_buffer.size() - end;
    // A single byte left over has no id yet, so it counts as a record still coming and nothing is
    // taken.
    const bool recordComing = rest > 0 && (rest < 2 || idAt(m_buffer, end) == kFileMsgProgress);
    Step step = end == 0 || recordComing ? Step{} : take(end);
    // Set even when the step is incomplete, since the id alone shows progress.
    step.progressSeen = !storeAvailable;
    return step;
}

FileReplyAssembler::Step FileReplyAssembler::take(qsizetype size)
{
    Step step{Outcome::Complete, m_buffer.left(size), false};
    m_buffer.remove(0, size);
    return step;
}
