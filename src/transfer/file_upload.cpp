/*
 * Fetches the program store's file list and shows it in the grid, along with the totals, size code
 * and flag read from it. RequestFileUploadConnect keeps the raw list in m_listShown, and the first
 * activate decodes it, so connecting has to come first. When the system gives no list,
 * gFileStoreAvailable turns false and activate hides the list frame instead. A later refresh
 * replaces m_listShown only when a new list has come.
 */
#include "transfer/file_upload.h"

#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

// A twip is a twentieth of a point, so 300 makes a row 15 points high.
constexpr int kEntryRowTwips = 300;
// "Tried IP address %1, TCP port %2."
constexpr int kFileUploadTriedAddressText = 9540;

// `header` is the number of a language text, not the text itself.
struct Column
{
    int header;
    int width;
};
// In grid order: the fifth entry, index 4, is the check box column kDeleteCol.
constexpr std::array<Column, 5> kColumns{
    {{8344, 600}, {2162, 2200}, {9173, 1500}, {273, 2300}, {270, 1000}}};

// Program-file names by kind (rows) and size code (columns).
const char* const kNameTable[4][4] = {
    {"Kelt xxx-KVD", "Kelt 500-KVD", "Kelt 100-KVD", "Kelt 500-QJT"},
    {"Kelt xxx-LAN", "Kelt 500-LAN", "Kelt 100-LAN", "Kelt 500-LAN"},
    {"Kelt xxx-GXR", "Kelt 500-GXR", "Kelt 100-GXR", "Kelt 500-FUW"},
    {"Kelt xxx-PRI", "Kelt 500-PRI", "Kelt 100-PRI", "Kelt 500-PRI"}};

} // namespace

FileUpload::FileUpload(AppState& state, ShellUi& ui, TelephoneLink* link, quint16 filePort,
                       ProgramFileTimings timings)
    : m_state(state), m_ui(ui), m_link(link), m_filePort(filePort), m_files(state, link, timings)
{
    // Codes 0 to 8 take texts 9174 to 9182. They are fetched once here, in the language set when
    // the window's model is built.
    for (int code = 0; code <= 8; ++code)
        m_writeErrorText << text(9174 + code);
    grdList.setRows(1);
    grdList.setCols(int(kColumns.size()));
    grdList.setFixedRows(1);
    grdList.setFixedCols(0);
}

QString FileUpload::text(int number) const
{
    return GetLangText(m_state, number);
}

QString FileUpload::programName(ProgramFileKind kind) const
{
    // Both enum values serve directly as indexes, so their numbering has to match the rows and
    // columns of kNameTable.
    return QString::fromLatin1(kNameTable[int(kind)][int(mSizeCode)]);
}

QString FileUpload::writeErrorText(int code) const
{
    // A code outside the list gives an empty text.
    return code >= 0 && code < m_writeErrorText.size() ? m_writeErrorText[code] : QString();
}

void FileUpload::reportNoStore()
{
    m_ui.waitIndicator().HideWaitMessage();
    QString message = text(2157);
    // Where it was looked for, so that a wrong address or port shows.
    if (m_state.gLinkKind == LinkKind::Lan)
        message += QStringLiteral("\r\n") +
                   text(kFileUploadTriedAddressText).arg(m_state.gIpAddr.trimmed()).arg(m_filePort);
    m_ui.messages().inform(message, text(2158), UserMessages::Icon::Critical);
}

bool FileUpload::RequestFileUploadConnect()
{
    if (m_state.gLinkKind == LinkKind::Lan) {
        // A connection left from an earlier try is closed before a new one is made. Other link
        // kinds go straight to the list request.
        m_files.closeLan();
        if (m_state.gIpAddr.trimmed().isEmpty()) {
            m_ui.waitIndicator().HideWaitMessage();
            m_ui.messages().inform(text(2150), text(2024), UserMessages::Icon::Critical);
            return false;
        }
        if (!m_files.connectLan(m_state.gIpAddr.trimmed(), m_filePort)) {
            reportNoStore();
            return false;
        }
    }
    switch (m_files.requestList()) {
    case ProgramFileLink::Outcome::Ok:
        m_listShown = m_files.listData();
        return true;
    case ProgramFileLink::Outcome::NotSent:
        reportNoStore();
        return false;
    default:
        // A system without a program store still takes an upload.
        m_state.gFileStoreAvailable = false;
        // No new list is stored on this path; the cleared flag is what keeps activate from showing
        // one.
        return true;
    }
}

bool FileUpload::RequestFileUploadRefresh()
{
    // Stricter than the connect: here every outcome but Ok is a failure, and m_listShown stays as
    // it was.
    if (m_files.requestList() == ProgramFileLink::Outcome::Ok) {
        m_listShown = m_files.listData();
        return true;
    }
    reportNoStore();
    return false;
}

void FileUpload::refresh()
{
    if (RequestFileUploadRefresh() && m_state.gFileStoreAvailable)
        DispFileListIntoGrid();
}

void FileUpload::layOutList()
{
    for (int col = 0; col < int(kColumns.size()); ++col) {
        grdList.setColWidth(col, kColumns[col].width);
        grdList.setTextMatrix(0, col, text(kColumns[col].header));
        grdList.setColAlignment(col, GridAlign::CenterCenter);
    }
}

void FileUpload::activate(QObject* window)
{
    // Done once only, because filling the grid clears the ticks and would lose them whenever the
    // window comes back to the front.
    if (mFirstActivate) {
        if (m_state.gFileStoreAvailable) {
            layOutList();
            DispFileListIntoGrid();
        } else {
            listFrameVisible = false;
        }
        mFirstActivate = false;
    }
    m_ui.dialogs().markOpen(kDialogIndex, window);
    m_files.clearProgressSeen();
}

void FileUpload::DispFileListIntoGrid()
{
    const FileList list = FileListBlock(m_listShown, CodePage::forLanguage(m_state.gUseLang));
    lblTotal = QString::number(list.totalSize);
    lblUsed = QString::number(list.usedSize);
    mSizeCode = systemSizeCodeOf(list.systemName, mSizeCode);
    // Only labels 0 and 2 depend on the system. For another size code they keep the names they
    // have.
    if (mSizeCode == SystemSizeCode::Kelt500 || mSizeCode == SystemSizeCode::Kelt100) {
        lblFile[0] = QStringLiteral("KVD");
        lblFile[2] = QStringLiteral("GXR");
    } else if (mSizeCode == SystemSizeCode::Kelt500P) {
        lblFile[0] = QStringLiteral("QJT");
        lblFile[2] = QStringLiteral("FUW");
    }
    mStoreFlag = list.storeFlag;

    const int n = int(list.entries.size());
    // The extra row is the header: three files make four rows, with the files in rows 1 to 3 and
    // numbered likewise.
    grdList.setRows(1 + n);
    for (int j = 0; j < n; ++j) {
        const int row = 1 + j;
        const FileListEntry& entry = list.entries[j];
        grdList.setTextMatrix(row, 0, QString::number(row));
        grdList.setTextMatrix(row, 1, entry.name);
        grdList.setTextMatrix(row, 2, QString::number(entry.size));
        grdList.setTextMatrix(row, 3, entry.date);
        // Set for every row anew, since a deletion hides its row by giving it height 0.
        grdList.setRowHeight(row, kEntryRowTwips);
        grdList.setCellCheck(row, kDeleteCol, GridCheck::Unchecked);
    }
    if (n > 0) {
        grdList.setRow(0);
        grdList.setCol(0);
    }
    const bool kelt100 = mSizeCode == SystemSizeCode::Kelt100;
    // A Kelt100 offers no deletion: the button is disabled and the check box column shrinks to
    // width 0.
    deleteEnabled = n > 0 && !kelt100;
    if (kelt100)
        grdList.setColWidth(kDeleteCol, 0);
}

// Editing is switched for the grid as a whole, so each click sets it anew from the column it
// landed in.
void FileUpload::click()
{
    // A name typed over would be the name a deletion sends.
    grdList.setEditable(grdList.Col() == kDeleteCol ? GridEditable::KbdMouse : GridEditable::None);
}

void FileUpload::close()
{
    m_files.closeLan();
}
