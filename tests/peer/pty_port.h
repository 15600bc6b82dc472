#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace peer {

/// A pseudo-terminal whose far end (the slave device) stands in for a
/// serial port: the program under test opens slavePath(), the simulated
/// system reads and writes the master side.
class PtyPort : public QObject
{
    Q_OBJECT

public:
    explicit PtyPort(QObject* parent = nullptr);
    ~PtyPort() override;

    bool open();
    QString slavePath() const { return m_slavePath; }
    void write(const QByteArray& bytes);
    /// Closes the system's side for good: the device is gone for the
    /// program, as an unplugged adapter is.
    void hangUp();
    /// Paces the line at `baud`, 10 bits a byte (start, 8 data, stop), both
    /// ways, as a serial port would; 0 lets bytes through at once.
    void setBaud(int baud);

signals:
    void received(const QByteArray& bytes);

private:
    void onReadable();
    void flush();
    void emitReceived(const QByteArray& bytes);

    /// Bytes of one direction waiting for the line.
    struct Paced
    {
        QByteArray bytes;
        /// When the first of them is through.
        qint64 headDueNs = 0;
    };
    void enqueue(Paced& paced, const QByteArray& bytes);
    QByteArray due(Paced& paced);
    void pace();
    void schedule();
    /// Wakes pace() in `ns` nanoseconds; 0 disarms.
    void armPaceTimer(qint64 ns);

    int m_master = -1;
    // Held open so the master keeps working while the program has the
    // slave closed between two links.
    int m_slave = -1;
    QString m_slavePath;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QByteArray m_pending;
    qint64 m_byteNs = 0;
    Paced m_toPc;
    Paced m_fromPc;
    QElapsedTimer m_clock;
    int m_paceFd = -1;
    QSocketNotifier* m_paceNotifier = nullptr;
    bool m_paceArmed = false;
    /// While the system takes paced bytes: when the last of them was in.
    qint64 m_answerFromNs = -1;
};

} // namespace peer
