/*
 * Deletes the ticked files one after another, each after its own question. The names are gathered
 * before the first request, because a deletion changes the grid. A deleted file's row is not
 * removed but blanked and given height 0, and renumberList takes that height as the sign to pass
 * over it.
 */
#include "transfer/file_upload.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

using Icon = UserMessages::Icon;

constexpr int kNameCol = 1;
constexpr int kSizeCol = 2;

// The main board's program: the system cannot start without one.
bool isMainBoardFile(const QString& name)
{
    const QString upper = name.trimmed().toUpper();
    return upper.startsWith(u"KVD") || upper.startsWith(u"QJT");
}

// The hourglass while the system is asked.
class BusyCursor
{
public:
    BusyCursor()
    {
        // There is no cursor to set without a GUI application, so the pointer is tested first.
        if (qGuiApp)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (qGuiApp)
            QGuiApplication::restoreOverrideCursor();
    }
    // Qt stacks override cursors, and a copy would restore one more than was set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

void FileUpload::deleteTicked()
{
    // Counts every main-board file in the list, ticked or not, since an unticked one also lets
    // another go.
    int mainBoardFiles = 0;
    QStringList ticked;
    for (int row = 1; row < grdList.Rows(); ++row) {
        const QString name = grdList.TextMatrix(row, kNameCol).trimmed();
        if (isMainBoardFile(name))
            ++mainBoardFiles;
        // Rows blanked by an earlier deletion have no name and drop out here.
        if (!name.isEmpty() && grdList.cellCheck(row, kDeleteCol) == GridCheck::Checked)
            ticked << name;
    }
    for (const QString& name : ticked) {
        // With two KVD files ticked, deleting the first lowers the count to 1, and the second is
        // then refused without a question.
        if (isMainBoardFile(name) && mainBoardFiles <= 1) {
            m_ui.messages().inform(u'[' + name + QStringLiteral("] ") + text(2161), QString(),
                                   Icon::Information);
        } else if (DeleteFileInSystem(name) && isMainBoardFile(name)) {
            // Only a file really gone lowers the count: a No keeps it.
            --mainBoardFiles;
        }
        // The tick goes whatever the outcome. After a deletion the name is already blank, and
        // DeleteFileInSystem has cleared the tick itself.
        for (int row = 1; row < grdList.Rows(); ++row)
            if (grdList.TextMatrix(row, kNameCol).trimmed() == name) {
                grdList.setCellCheck(row, kDeleteCol, GridCheck::Unchecked);
                break;
            }
    }
}

bool FileUpload::DeleteFileInSystem(const QString& name)
{
    const QString shown = name.trimmed();
    if (m_ui.messages().show(text(2162) + u' ' + name + QStringLiteral("\r\n\r\n") + text(2163),
                             text(2246), Icon::Question,
                             UserMessages::Buttons::YesNo) != UserMessages::Answer::Yes)
        return false;
    ProgramFileLink::Outcome outcome;
    {
        // The inner scope ends the hourglass before either result message opens.
        const BusyCursor busy;
        outcome = m_files.exchange(
            FileDeleteRequest(mFileKind, name, CodePage::forLanguage(m_state.gUseLang)),
            m_files.timings().deleteWait);
    }
    // Every outcome but Ok leaves the row in place and returns false, so the caller's count stays
    // too.
    if (outcome != ProgramFileLink::Outcome::Ok) {
        m_ui.messages().inform(text(2166) + QStringLiteral(" [") + shown + QStringLiteral("] ") +
                                   text(2167),
                               QString(), Icon::Information);
        return false;
    }
    m_ui.messages().inform(text(2164) + QStringLiteral(" [") + shown + QStringLiteral("] ") +
                               text(2165),
                           QString(), Icon::Information);
    for (int row = 1; row < grdList.Rows(); ++row) {
        if (grdList.TextMatrix(row, kNameCol).trimmed() != shown)
            continue;
        // Clears columns 0 to 3, the name among them, so that later searches by name miss this
        // row.
        for (int col = 0; col < kDeleteCol; ++col)
            grdList.setTextMatrix(row, col, QString());
        grdList.setCellCheck(row, kDeleteCol, GridCheck::Unchecked);
        grdList.setRowHeight(row, 0);
        break;
    }
    renumberList();
    return true;
}

void FileUpload::renumberList()
{
    qint64 used = 0;
    int number = 0;
    for (int row = 1; row < grdList.Rows(); ++row) {
        // If row 2 of three is deleted, rows 1 and 3 are numbered 1 and 2, and only their sizes
        // are added up.
        if (grdList.RowHeight(row) == 0)
            continue;
        grdList.setTextMatrix(row, 0, QString::number(++number));
        used += grdList.TextMatrix(row, kSizeCol).toLongLong();
    }
    lblUsed = QString::number(used);
}
