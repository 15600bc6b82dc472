// A simulated telephone system for trying the program without one: it
// listens on a loopback TCP port and on a pseudo-terminal.

#include <limits>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "simulated_system.h"

// Sets everything up from the options, then hands over to the event loop. The tables are complete
// before the system is built on them, and faults and store contents are filled in before the event
// loop runs. It returns 2 for a table, file or value it cannot read and 1 for a port or
// pseudo-terminal it cannot open; a message on standard output names the cause.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnik-peer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated telephone system"));
    parser.addHelpOption();
    const QCommandLineOption tcpPort(QStringLiteral("tcp-port"),
                                     QStringLiteral("TCP port (default 5000)."),
                                     QStringLiteral("port"), QStringLiteral("5000"));
    const QCommandLineOption serial(QStringLiteral("serial"),
                                    QStringLiteral("Also answer on a pseudo-terminal."));
    const QCommandLineOption modem(QStringLiteral("modem"),
                                   QStringLiteral("Put a modem in front of the serial line."));
    const QCommandLineOption nibble(QStringLiteral("nibble"),
                                    QStringLiteral("Speak the nibble variant."));
    const QCommandLineOption code(QStringLiteral("system-code"),
                                  QStringLiteral("E-code system type code (default 0x11)."),
                                  QStringLiteral("code"), QStringLiteral("0x11"));
    const QCommandLineOption passcode(QStringLiteral("passcode"),
                                      QStringLiteral("System passcode (default 1234)."),
                                      QStringLiteral("text"), QStringLiteral("1234"));
    const QCommandLineOption table(QStringLiteral("table"),
                                   QStringLiteral("A table: message id, colon, hex bytes."),
                                   QStringLiteral("id:hex"));
    const QCommandLineOption configFile(
        QStringLiteral("config"),
        QStringLiteral("The system's tables, one id:hex line each; --table adds to them."),
        QStringLiteral("file"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  QStringLiteral("Pace the serial line at this speed."),
                                  QStringLiteral("rate"), QStringLiteral("0"));
    const QCommandLineOption alter(
        QStringLiteral("alter"),
        QStringLiteral("Serve a table with one byte changed: message id, colon, byte offset."),
        QStringLiteral("id:offset"));
    const QCommandLineOption storePort(QStringLiteral("store-port"),
                                       QStringLiteral("Program store's TCP port (default 5003)."),
                                       QStringLiteral("port"), QStringLiteral("5003"));
    const QCommandLineOption storedFile(
        QStringLiteral("stored-file"),
        QStringLiteral("A file of the program store: name, colon, size, colon, date."),
        QStringLiteral("name:size:date"));
    const QCommandLineOption storeName(QStringLiteral("store-system"),
                                       QStringLiteral("The system's name in the program store's "
                                                      "list (default KELT500)."),
                                       QStringLiteral("name"), QStringLiteral("KELT500"));
    const QCommandLineOption storeProgress(
        QStringLiteral("store-progress"),
        QStringLiteral("A write-progress record after an upload: status (hex), colon, bytes "
                       "written; EF ends the writing."),
        QStringLiteral("status:written"));
    const QCommandLineOption refuseUploads(
        QStringLiteral("refuse-uploads"),
        QStringLiteral("Refuse every upload block: none is taken in."));
    parser.addOptions({tcpPort, serial, modem, nibble, code, passcode, configFile, table, baud,
                       alter, storePort, storedFile, storeName, storeProgress, refuseUploads});
    // process() ends the program itself on --help or an unknown option, so the code below sees
    // only options that were declared.
    parser.process(app);

    peer::PeerConfig config;
    config.nibble = parser.isSet(nibble);
    // Base 0 goes by the prefix: "0x11" and "17" both give 17, while a leading 0 means octal. Text
    // that is no number gives 0, and only the low byte is kept.
    config.systemCode = quint8(parser.value(code).toUInt(nullptr, 0));
    config.passcode = parser.value(passcode).toLatin1();
    QTextStream out(stdout);
    // The file is loaded before the --table entries, so that an entry given on the command line
    // replaces the file's table with the same id.
    if (parser.isSet(configFile))
        if (const QString error = peer::loadTables(parser.value(configFile), config);
            !error.isEmpty()) {
            out << error << Qt::endl;
            return 2;
        }
    // "--table 135:0102ff" puts the bytes 01 02 FF under message id 135.
    for (const QString& entry : parser.values(table)) {
        quint8 id = 0;
        QByteArray bytes;
        if (!peer::parseTable(entry, id, bytes)) {
            out << "bad table: " << entry << Qt::endl;
            return 2;
        }
        // Assigning by id means that the last of several --table entries for one id wins.
        config.tables[id] = bytes;
    }

    peer::SimulatedSystem system(config);
    system.setBaud(parser.value(baud).toInt());
    if (parser.isSet(alter)) {
        // "135:7" alters the byte at offset 7 of table 135. value() gives an empty string for a
        // part that is not there, so "135" alone fails the number check instead of reading past
        // the list.
        const QStringList parts = parser.value(alter).split(u':');
        bool idOk = false;
        bool offsetOk = false;
        const int id = parts.value(0).toInt(&idOk);
        const int offset = parts.value(1).toInt(&offsetOk);
        // A message id is one byte, hence 0 to 255. The offset is not compared with the table's
        // length here.
        if (parts.size() != 2 || !idOk || !offsetOk || id < 0 || id > 255 || offset < 0) {
            out << "bad alter: " << parser.value(alter) << Qt::endl;
            return 2;
        }
        system.faults().alteredMsgId = id;
        system.faults().alteredByte = offset;
    }
    if (parser.isSet(refuseUploads)) {
        // The nibble code of a refusal, on every block.
        system.faults().statusUploads = std::numeric_limits<int>::max();
        system.faults().uploadStatusCode = 2;
    }
    if (!system.listenTcp(quint16(parser.value(tcpPort).toUInt()))) {
        out << "cannot listen on port " << parser.value(tcpPort) << Qt::endl;
        return 1;
    }
    // The port is asked of the system instead of repeated from the option. Qt::endl flushes, so a
    // program waiting for this output can read it at once.
    out << "tcp port " << system.tcpPort() << Qt::endl;
    // A reference to the store's own settings: what is filled in below goes straight into them,
    // before the store starts to listen.
    peer::ProgramStoreConfig& store = system.programStore().config();
    store.systemName = parser.value(storeName).toLatin1();
    for (const QString& entry : parser.values(storedFile)) {
        const QStringList parts = entry.split(u':');
        bool sizeOk = false;
        const uint size = parts.value(1).toUInt(&sizeOk);
        // Exactly three parts are needed, so a name or date that contains a colon is refused. The
        // size is decimal and cannot be negative.
        if (parts.size() != 3 || !sizeOk) {
            out << "bad stored file: " << entry << Qt::endl;
            return 2;
        }
        store.files.append({parts[0].toLatin1(), size, parts[2].toLatin1()});
    }
    for (const QString& entry : parser.values(storeProgress)) {
        bool statusOk = false;
        bool writtenOk = false;
        // The status is read as hex and the count as decimal: "EF:2048" becomes status 0xEF with
        // 2048 bytes written. The second section takes everything after the first colon, so a
        // missing count or another colon fails the conversion.
        const uint status = entry.section(u':', 0, 0).toUInt(&statusOk, 16);
        const uint written = entry.section(u':', 1).toUInt(&writtenOk);
        // The status has to fit the one byte it is stored in; the cast below would otherwise cut
        // it silently.
        if (!statusOk || !writtenOk || status > 0xFF) {
            out << "bad progress record: " << entry << Qt::endl;
            return 2;
        }
        store.progress.append({quint8(status), quint32(written)});
    }
    if (!system.listenProgramStore(quint16(parser.value(storePort).toUInt()))) {
        out << "cannot listen on port " << parser.value(storePort) << Qt::endl;
        return 1;
    }
    // With --store-port 0 the operating system picks a free port, and this output is the way to
    // learn which.
    out << "program store port " << system.programStore().port() << Qt::endl;
    // --modem implies the serial line, so it works without --serial. The path can be printed only
    // after opening, since the pseudo-terminal gets its name then.
    if (parser.isSet(serial) || parser.isSet(modem)) {
        if (!system.openSerial(parser.isSet(modem))) {
            out << "cannot open a pseudo-terminal" << Qt::endl;
            return 1;
        }
        out << "serial line " << system.serialPath() << Qt::endl;
    }
    // The store's sockets are served by signals, so no message to it is handled before this point,
    // when all settings are in place.
    return QCoreApplication::exec();
}
