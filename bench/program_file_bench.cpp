// Times the upload of a program file of 64 KB into the simulated system's
// program store over the pseudo-terminal paced at 115200 baud, from the
// upload's start to the system's final answer. The baseline is what the
// bytes that crossed the line both ways in that time take as one raw stream
// over the same line, measured in the same run, plus the pause the upload
// makes after every block but the last (the system may need it while it
// writes). What the upload takes above that is our side.

#include <functional>

#include <QElapsedTimer>
#include <QFile>

#include "link/link_settings.h"
#include "link/telephone_link.h"
#include "platform/settings/registry_store.h"
#include "rig.h"
#include "serial_stream.h"
#include "shell/app_state.h"
#include "shell/settings.h"
#include "simulated_system.h"
#include "support/shell_fakes.h"
#include "transfer/program_file_link.h"
#include "transfer/program_upload.h"

namespace {

constexpr int kBaud = 115200;
constexpr int kFullFileBytes = 64 * 1024 + 100;
// A small run's file: a few blocks, the last one short.
constexpr int kSmallFileBytes = 4 * 1024 + 100;

using namespace bench;

// The wait window, marking the upload's start and the end of its final
// answer (the writing's first line) with the time and the bytes so far.
class MarkingWait : public RecordingWait
{
public:
    std::function<qint64()> bytes;
    QElapsedTimer clock;
    qint64 startNs = -1;
    qint64 answeredNs = -1;
    qint64 startBytes = 0;
    qint64 answeredBytes = 0;

    void ShowWaitMessage(const QString& line1, const QString& line2) override
    {
        RecordingWait::ShowWaitMessage(line1, line2);
        if (line1 == u"341" && startNs < 0) {
            startBytes = bytes();
            startNs = clock.nsecsElapsed();
        } else if (line1.startsWith(u"9172") && answeredNs < 0) {
            answeredNs = clock.nsecsElapsed();
            answeredBytes = bytes();
        }
    }
};

class BenchUi : public FakeShellUi
{
public:
    MarkingWait marking;
    WaitIndicator& waitIndicator() override { return marking; }
};

void programUpload(Bench& bench)
{
    AppState state;
    for (const int number : {341, 343, 2155, 2156, 2159, 2160, 2261, 9172, 9184})
        state.gLangTexts.insert(number, 0, QString::number(number));
    state.gLinkKind = LinkKind::DirectSerial;
    state.gComPort = 1;
    RegistryStore store(bench.folder());
    peer::SimulatedSystem system;
    system.config().family = 2;
    if (!system.openSerial())
        fail(QStringLiteral("no pseudo-terminal for the simulated system"));
    system.setBaud(kBaud);
    Settings::write(store, Settings::kCommSetup, LinkSettings::kComDevice + u'1',
                    system.serialPath());

    const int fileBytes = sized(kFullFileBytes, kSmallFileBytes);
    QByteArray bytes(fileBytes, '\0');
    for (int i = 0; i < fileBytes; ++i)
        bytes[i] = char(i * 7 + i / 251);
    bytes.replace(0, 14, QByteArray("Kelt 500-KVD\0\0", 14));
    const QString path = bench.path(QStringLiteral("KVD.pgm"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write the program file"));
    file.close();
    system.programStore().config().progress = {{0xEF, quint32(fileBytes)}};

    BenchUi ui;
    ui.marking.bytes = [&system] {
        return system.serialFromPc().size() + system.serialToPcCount();
    };
    TelephoneLink link(state, ui, store);
    if (!link.LoginToSystem())
        fail(QStringLiteral("no login to the simulated system"));
    state.gOnLine = true;
    state.gFileStoreAvailable = true;

    ProgramFileLink files(state, &link);
    ProgramUpload upload(state, ui, &link, files, 0);
    const ProgramFileHeader header = checked(readProgramFileHeader(path), "read the program file");
    ui.marking.clock.start();
    if (upload.run(path, QStringLiteral("KVD.pgm"), header, ProgramFileKind::Kvd,
                   UploadMode::UploadOnly) != ProgramUpload::End::Ended ||
        system.programStore().uploaded != bytes || ui.marking.answeredNs < 0)
        fail(QStringLiteral("the upload did not arrive whole"));

    const double seconds = double(ui.marking.answeredNs - ui.marking.startNs) / 1e9;
    const qint64 crossed = ui.marking.answeredBytes - ui.marking.startBytes;
    const int blocks = (fileBytes + kSerialDataBytes - 1) / kSerialDataBytes;
    const double pauses = (blocks - 1) * double(files.timings().pace.count()) / 1e3;
    const double raw = rawSerialSeconds(crossed, kBaud);

    bench.line(
        QStringLiteral("Program file upload of %1 bytes (%2 blocks) over the pseudo-terminal "
                       "paced at %3 baud, start to final answer: %4 bytes both ways; the "
                       "baseline is their raw stream (%5 ms) and %6 pauses (%7 ms)")
            .arg(fileBytes)
            .arg(blocks)
            .arg(kBaud)
            .arg(crossed)
            .arg(raw * 1e3, 0, 'f', 2)
            .arg(blocks - 1)
            .arg(pauses * 1e3, 0, 'f', 2));
    bench.figure(QStringLiteral("program file upload pty"), seconds * 1e3, (raw + pauses) * 1e3);
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv, programUpload);
}
