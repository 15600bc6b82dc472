#pragma once

#include <functional>

#include <QEventLoop>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include "shell/shell_services.h"
#include "shell/user_messages.h"

// Message boxes answered from a queue (Yes when it runs dry), each recorded
// as its text. Modal, a box runs the event loop while it is up, as a real
// one does: until `upUntil` holds (for at most five seconds), or for some
// turns of the loop, enough to deliver what was posted before it.
class ScriptedMessages : public UserMessages
{
public:
    QStringList shown;
    QStringList titles;
    QQueue<Answer> answers;
    bool modal = false;
    std::function<bool()> upUntil;

    Answer show(const QString& text, const QString& title, Icon, Buttons buttons) override
    {
        shown << text;
        titles << title;
        const Answer answer = !answers.isEmpty()       ? answers.dequeue()
                              : buttons == Buttons::Ok ? Answer::Ok
                                                       : Answer::Yes;
        if (modal)
            runLoopAsTheBoxIsUp();
        return answer;
    }

private:
    void runLoopAsTheBoxIsUp()
    {
        QEventLoop box;
        int turns = 0;
        // What one turn delivers may post more.
        QTimer turn;
        QObject::connect(&turn, &QTimer::timeout, &box, [&] {
            ++turns;
            if (upUntil ? upUntil() || turns * 5 >= 5000 : turns == 5)
                box.quit();
        });
        turn.start(upUntil ? 5 : 0);
        box.exec();
    }
};

// Entry points that record their calls and answer as told.
struct RecordingServices
{
    ShellServices services;
    QStringList calls;
    bool copyResult = true;
    /// What the sheets answer when a command offers their edits for saving.
    bool sheetsSaved = true;
    bool loginResult = true;
    bool systemIdResult = true;
    bool fileUploadConnects = true;
    int versionAfterUpgrade = 303;

    RecordingServices()
    {
        auto record = [this](const QString& call) {
            calls << call;
        };
        services.offerToSaveSheets = [this] {
            return sheetsSaved;
        };
        services.SelectUserFile = [record](int index) {
            record(QStringLiteral("SelectUserFile %1").arg(index));
        };
        services.CopyTemplateDatabase = [this, record](const QString& path) {
            record(QStringLiteral("CopyTemplateDatabase ") + path.section(u'/', -1));
            return copyResult;
        };
        services.CheckSystemId = [this, record] {
            record(QStringLiteral("CheckSystemId"));
            return systemIdResult;
        };
        services.showPasscodeDialog = [record] {
            record(QStringLiteral("frmPW"));
        };
        services.VersionUpToV201 = [record](int& version) {
            record(QStringLiteral("VersionUpToV201 %1").arg(version));
            version = 201;
        };
        services.VersionUpToFinal = [this, record](int& version) {
            record(QStringLiteral("VersionUpToFinal %1").arg(version));
            version = versionAfterUpgrade;
        };
        services.MapSystemVersion = [record] {
            record(QStringLiteral("MapSystemVersion"));
        };
        services.showConversionLog = [record] {
            record(QStringLiteral("frmLogPrint"));
        };
        services.OpenCommLog = [record] {
            record(QStringLiteral("OpenCommLog"));
        };
        services.DialModem = [record](bool test) {
            record(QStringLiteral("DialModem %1").arg(test));
            return true;
        };
        services.LoginToSystem = [this, record] {
            record(QStringLiteral("LoginToSystem"));
            return loginResult;
        };
        services.GoOffLine = [record] {
            record(QStringLiteral("GoOffLine"));
        };
        services.CloseLink = [record] {
            record(QStringLiteral("CloseLink"));
        };
        services.EnableLinkTimers = [record](bool on) {
            record(QStringLiteral("EnableLinkTimers %1").arg(on));
        };
        services.showLinkSetup = [record] {
            record(QStringLiteral("frmLink"));
        };
        services.showModemTest = [record] {
            record(QStringLiteral("frmModem"));
        };
        services.OpenMmcSheet = [record] {
            record(QStringLiteral("OpenMmcSheet"));
        };
        services.RequestFileUploadConnect = [this, record] {
            record(QStringLiteral("RequestFileUploadConnect"));
            return fileUploadConnects;
        };
        services.showFileUpload = [record] {
            record(QStringLiteral("frmFileUpload"));
        };
        services.closeFileUpload = [record] {
            record(QStringLiteral("closeFileUpload"));
        };
        services.showCardViewer = [record] {
            record(QStringLiteral("frmCard"));
        };
        services.showPrintFile = [record] {
            record(QStringLiteral("frmPrintFile"));
        };
        services.ReportForEachMMC = [record](int mmc, int group, int item) {
            record(QStringLiteral("ReportForEachMMC %1 %2 %3").arg(mmc).arg(group).arg(item));
        };
        services.showImport = [record] {
            record(QStringLiteral("frmImport"));
        };
        services.showConversion = [record] {
            record(QStringLiteral("frmConvDb"));
        };
        services.showDisplayOptions = [record] {
            record(QStringLiteral("frmDisplay"));
        };
        services.showAbout = [record] {
            record(QStringLiteral("frmAbout"));
        };
        services.showHistory = [record] {
            record(QStringLiteral("frmDetails"));
        };
    }

    // The calls made since the last take, leaving the record empty.
    QStringList take()
    {
        QStringList made = calls;
        calls.clear();
        return made;
    }
};

#include "shell/dialog_table.h"
#include "shell/shell_ui.h"
#include "shell/wait_indicator.h"

// A wait window that only remembers what it was told.
class RecordingWait : public WaitIndicator
{
public:
    QStringList shown;
    /// The first line each time it changed while the window was up, as the
    /// window shows it (with the life of the wait after it).
    QStringList firstLines;
    bool up = false;
    double progress = 0;
    /// Whether the window offered Cancel while it was up, and what the
    /// user does then.
    bool cancelOffered = false;
    std::function<void()> onCancelOffered;

    void ShowWaitMessage(const QString& line1, const QString& line2) override
    {
        shown << line1 + u'|' + line2;
        up = true;
        m_line = line1;
        m_life.clear();
        showFirstLine();
    }
    void HideWaitMessage() override { up = false; }
    bool isShown() const override { return up; }
    void setProgressMax(double) override {}
    void setProgress(double value) override { progress = value; }
    void setFirstLine(const QString& line) override
    {
        if (!up)
            return;
        m_line = line;
        showFirstLine();
    }
    void setCancelVisible(bool visible) override
    {
        if (!visible || !up)
            return;
        cancelOffered = true;
        if (onCancelOffered)
            onCancelOffered();
    }
    void setLife(const QString& life) override
    {
        if (!up)
            return;
        m_life = life;
        showFirstLine();
    }

private:
    void showFirstLine()
    {
        const QString line = lineWithLife(m_line, m_life);
        if (firstLines.isEmpty() || firstLines.constLast() != line)
            firstLines << line;
    }

    QString m_line;
    QString m_life;
};

// The main window as the rest of the program sees it, recording the states
// it is put into.
class FakeShellUi : public ShellUi
{
public:
    QList<UiState> states;
    int treeShown = 0;
    int sheetsClosed = 0;
    ScriptedMessages scripted;
    RecordingWait wait;
    DialogTable table;

    void SetUiState(UiState state) override { states << state; }
    void CloseAllSheets() override { ++sheetsClosed; }
    void ShowMmcTree() override { ++treeShown; }
    WaitIndicator& waitIndicator() override { return wait; }
    UserMessages& messages() override { return scripted; }
    DialogTable& dialogs() override { return table; }
    void showStatus(const QString& text) override { statuses << text; }
    QStringList statuses;
};
