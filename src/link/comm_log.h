#pragma once

#include <functional>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>

#include "platform/result.h"

/// The communication log: a hex dump of the serial and modem traffic of one
/// on-line period, for reading in a text editor when a link fails. Bytes
/// that carry a passcode are written as "**".
class CommLog
{
public:
    enum class Direction
    {
        Sent,
        Received
    };
    using Clock = std::function<QDateTime()>;

    static constexpr int kBytesPerLine = 32;

    /// `clock` gives the time of each record and the header's date.
    explicit CommLog(Clock clock = {});
    ~CommLog();

    /// Replaces the file at `path` with a new one, readable by the user
    /// only, and writes the header around `linkLine`.
    [[nodiscard]] Result<void> open(const QString& path, const QByteArray& linkLine);
    void close();
    bool isOpen() const { return m_file.isOpen(); }

    /// Appends one record; `masked` are positions in `bytes` not to show.
    void write(Direction direction, QByteArrayView bytes, const QList<qsizetype>& masked = {});

    static QByteArray header(const QByteArray& linkLine, QDate date);
    static QByteArray record(QTime time, Direction direction, QByteArrayView bytes,
                             const QList<qsizetype>& masked = {});

private:
    QDateTime now() const;

    Clock m_clock;
    QFile m_file;
};

/// The positions of a serial frame that hold a passcode: those of the
/// passcode field of an E-code login reply (the identity record), the data
/// of the system, tenant and station passcode tables in either direction,
/// and the check byte, which would give the passcode's bytes away by their
/// XOR.
QList<qsizetype> passcodePositions(QByteArrayView frame);
