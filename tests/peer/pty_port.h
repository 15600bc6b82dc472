#pragma once

#include <QByteArray>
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

signals:
    void received(const QByteArray& bytes);

private:
    void onReadable();
    void flush();

    int m_master = -1;
    // Held open so the master keeps working while the program has the
    // slave closed between two links.
    int m_slave = -1;
    QString m_slavePath;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QByteArray m_pending;
};

} // namespace peer
