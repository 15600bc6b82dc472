#pragma once

#include <functional>

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include "link/comm_log.h"
#include "link/link_context.h"
#include "link/link_settings.h"
#include "link/reply_readers.h"
#include "link/sio_link.h"
#include "link/telephone_link_upload.h"
#include "link/wait_life.h"
#include "platform/comm/serial_transport.h"
#include "platform/comm/tcp_transport.h"
#include "platform/result.h"
#include "shell/user_messages.h"

struct AppState;
class RegistryStore;
class ShellUi;

/// The link to the telephone system: opening it over a serial line, a
/// dialled modem or TCP, the login and logoff, the request and reply
/// exchange, the keep-alive and inactivity lock-out, and the communication
/// log. Its operations carry the names the rest of the program calls them
/// by; the outcome of every exchange is left in context().gLinkState.
class TelephoneLink : public QObject
{
    Q_OBJECT

public:
    /// Stores the data of a reply in the working database: the record
    /// codec's DecodeMsgToTable, given the message id and gRxData. None is
    /// set at first (the codec sits above the link and installs itself);
    /// until then a reply's data is not stored. A failure ends the exchange
    /// with NotStored: the rows the working copy holds are not what the
    /// system sent.
    using TableDecoder = std::function<Result<void>(quint8 msgId, const QByteArray& data)>;
    /// The progress bar of a whole transfer's window (0 to 100).
    using ProgressBar = std::function<void(double value)>;
    /// Where a whole transfer's window shows what the waits say of
    /// themselves (see WaitIndicator::setLife).
    using LifeShown = std::function<void(const QString& life)>;

    static constexpr double kProgressMax = 100.0;

    TelephoneLink(AppState& state, ShellUi& ui, const RegistryStore& store,
                  LinkTimings timings = {}, QObject* parent = nullptr);
    ~TelephoneLink() override;

    void setTableDecoder(TableDecoder decoder) { m_decode = std::move(decoder); }
    const TableDecoder& tableDecoder() const { return m_decode; }
    /// The whole transfer's window, which shows the bar and the waits in
    /// place of the wait window while gTransferMode is set; {} for none.
    void setTransferWindow(ProgressBar bar, LifeShown life)
    {
        m_transferBar = std::move(bar);
        m_transferLife = std::move(life);
    }

    LinkContext& context() { return m_ctx; }
    const LinkContext& context() const { return m_ctx; }
    const LinkTimings& timings() const { return m_timings; }

    // Going on-line and off-line.
    void OpenCommLog();
    void CloseCommLog();
    /// Dials the modem site in the settings, or `testNumber` when `test`.
    bool DialModem(bool test, const QString& testNumber = {});
    bool LoginToSystem();
    /// Sends the logoff over whichever line is open, awaiting no answer.
    void sendLogoff();
    void GoOffLine();
    void CloseLink();
    void EnableLinkTimers(bool enabled);

    // The exchange.
    void ResetLinkState();
    /// Sends one request and waits for the whole reply; `text` is the six
    /// characters of a keyed request, else empty.
    void RequestMsgAndWait(quint8 msgId, quint8 subcode = kSubcodeRequest,
                           const QString& text = {});
    /// Tells the user, after closing the wait window, that the reply of the
    /// last exchange could not be stored (gLinkState NotStored), and why.
    /// The link leaves that to its callers, as whole transfers tell it with
    /// the file they keep.
    void reportNotStored();

    // The block upload (telephone_link_upload.h).
    /// Sends one table: `records` packed back to back, `recordSize` bytes
    /// each, cut into numbered blocks that each await the system's answer,
    /// moving the progress bar. Stops at the first block given up, after
    /// telling the user unless `report` leaves that to the caller (who then
    /// also closes the wait window); gLinkState is then Failed, else Ok, and
    /// context().uploadWritten says whether any of it went on the line.
    [[nodiscard]] Result<void> TxUploadBlocks(quint8 msgId, LinkPhase phase, int recordSize,
                                              QByteArrayView records,
                                              UploadReport report = UploadReport::ByLink);
    /// Delivers one block, with up to ten attempts.
    [[nodiscard]] Result<void> TxUploadBlock(const LinkMsg& block);

    /// The serial side and the TCP connection, for the uploads that speak
    /// their own blocks over them.
    SioLink& sio() { return m_sio; }
    /// The line of the link's kind went away under it (the system closed
    /// the connection, the serial device went).
    bool lineLost() const { return activeLine().isLineLost(); }
    comm::TcpTransport& tcp() { return m_tcp; }
    comm::SerialTransport& serial() { return m_serial; }

private:
    bool OpenLink();
    void requestOverSerial(const LinkMsg& request);
    void RxSioReply(quint8 msgId);
    void requestOverLan(const LinkMsg& request);
    /// The pause after a busy answer; false when the line went or the
    /// user stopped meanwhile.
    bool waitBeforeAskingAgain();
    void waitLanReply();
    void cltSocket_DataArrival();
    void finishLanReply();
    void applyLoginReply(const LinkMsg& reply);
    /// Hands a reply's data to the decoder; false when it could not store
    /// it (the reason kept in the context).
    bool storeReplyData(quint8 msgId, const QByteArray& data);
    void tmrAlive_Timer();
    void tmrLockOut_Timer();
    /// A TCP connection the system closed, or a serial device that went
    /// away, takes the PC off-line, as the lock-out does on a silent line,
    /// once no exchange or transfer is under way (they find the line gone
    /// and stop first).
    void superviseLine();
    /// superviseLine when the event loop next runs.
    void superviseLineLater();
    /// The transport of the link's kind: the TCP connection or the serial port.
    const comm::Transport& activeLine() const;

    ProtocolVariant variant() const;
    VariantChoice variantChoice() const;
    void keepVariant(const VariantChoice& choice);

    void setProgress(double value);
    /// Puts what the waits say of themselves into the wait window.
    void showLife();
    void advanceProgress(double step) { setProgress(m_progress + step); }
    /// Shows a failure after closing the wait window, and notes that the
    /// user has been told.
    void reportFailure(const QString& text, const QString& title, UserMessages::Icon icon);
    /// The failure message of an exchange (text 2309, title 2308).
    void reportExchangeFailure();
    /// The same for a serial line where nothing answered: it names the
    /// device, where a wrong port shows.
    void reportNoSerialAnswer();
    /// The message of a TCP connection that is not there (2227, 9191; 2228),
    /// or of one the system closed (2279; 2280).
    void reportNoConnection(const QString& cause = {});
    /// The words for a line that closed: a serial device that went away
    /// is named.
    QString lineClosedText() const;
    void reportLineClosed();
    QString text(int number) const;

    // Dialling.
    bool dialFailed(const QString& text, const QString& title);
    bool writeModemCommand(const QString& command);

    AppState& m_state;
    ShellUi& m_ui;
    const RegistryStore& m_store;
    LinkTimings m_timings;
    LinkContext m_ctx;
    TableDecoder m_decode;
    ProgressBar m_transferBar;
    LifeShown m_transferLife;

    comm::SerialTransport m_serial;
    comm::TcpTransport m_tcp;
    CommLog m_log;
    SioLink m_sio;
    WaitLife m_life;

    LanReplyAssembler m_lanReply;
    QDeadlineTimer m_lanDeadline;
    bool m_replyDone = false;
    /// A request waits for its TCP reply; other replies are not taken in.
    bool m_lanWaiting = false;
    /// The wait is for the answer to an upload block, not for a request's reply.
    bool m_lanUploadWaiting = false;

    QTimer m_tmrAlive;
    QTimer m_tmrLockOut;
    bool m_timersEnabled = false;
    int m_exchangeDepth = 0;

    double m_progress = 0;
    /// Whether the user has seen a message about the current failure.
    bool m_failureReported = false;
    /// Whether the user has been told that the system closed the connection.
    bool m_lineClosedTold = false;
    /// Who tells the user why the upload under way failed.
    UploadReport m_uploadReport = UploadReport::ByLink;
};
