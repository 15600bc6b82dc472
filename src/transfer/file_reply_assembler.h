#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// Gathers the program store's replies from a TCP stream. A reply is
/// complete by its message id; bytes past a complete reply (an answer and a
/// progress record sent together) stay for the next wait.
class FileReplyAssembler
{
public:
    enum class Outcome
    {
        /// Nothing gathered yet, or a reply still missing bytes.
        Incomplete,
        Complete,
        /// Data of an unknown message id, thrown away.
        Dropped
    };
    struct Step
    {
        Outcome outcome = Outcome::Incomplete;
        /// The complete reply.
        QByteArray reply;
        /// Write progress arrived from a system without a program store.
        bool progressSeen = false;
    };

    void clear() { m_buffer.clear(); }
    void append(QByteArrayView bytes) { m_buffer.append(bytes); }
    bool isEmpty() const { return m_buffer.isEmpty(); }

    /// Takes the next reply off the front. Without a program store, message
    /// id 0 stands for an upload answer.
    Step next(bool storeAvailable);

private:
    Step takeList();
    Step takeProgress(bool storeAvailable);
    Step take(qsizetype size);

    QByteArray m_buffer;
};
