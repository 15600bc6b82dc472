/*
 * Takes a chosen program file from its path to the start of the upload. openFile reads the header
 * through FetchUploadFile, settles which kind of file it is and enables the upload. upload then
 * relies on the name, header and kind stored there, checks them and hands them to ProgramUpload.
 */
#include "transfer/file_upload.h"

#include <optional>

#include <QFileInfo>

#include "link/telephone_link.h"
#include "shell/app_state.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

using Icon = UserMessages::Icon;

constexpr qsizetype kFileUploadChooseStartNameSize = 14;
const QString kOlderFamilyName = QStringLiteral("Orbel PLUS");

// An older family's files say only their family; the file name's first
// letters tell the board.
std::optional<ProgramFileKind> olderFamilyKind(const QString& fileName)
{
    const QString letters = fileName.left(3).toUpper();
    if (letters == u"KVD" || letters == u"QJT")
        return ProgramFileKind::Kvd;
    if (letters == u"LAN")
        return ProgramFileKind::Lan;
    if (letters == u"GXR")
        return ProgramFileKind::Gxr;
    if (letters == u"PRI")
        return ProgramFileKind::Pri;
    return std::nullopt;
}

} // namespace

bool FileUpload::openFile(const QString& path)
{
    // FetchUploadFile reads from lblPath, so the new path has to be in place first; the old one is
    // put back if the read fails.
    const QString kept = lblPath;
    lblPath = path;
    QString name = QFileInfo(path).fileName().trimmed();
    if (!FetchUploadFile(name)) {
        lblPath = kept;
        return false;
    }
    mFileName = name;
    if (lblTemp == kOlderFamilyName)
        if (const auto kind = olderFamilyKind(name))
            lblName = programName(*kind);

    // The last three letters decide the kind: a name ending in "PRI" matches only row 3 of the
    // name table. For an older family, lblName was replaced just above so that this comparison
    // works for it too.
    const QString shownKind = lblName.trimmed().right(3);
    std::array<bool, 4> marked{};
    for (int i = 0; i < int(marked.size()); ++i) {
        marked[size_t(i)] = programName(ProgramFileKind(i)).right(3) == shownKind;
        if (marked[size_t(i)])
            mFileKind = ProgramFileKind(i);
    }
    lblFileMarked = marked;
    uploadEnabled = true;
    return true;
}

bool FileUpload::FetchUploadFile(QString& name)
{
    const Result<ProgramFileHeader> header = readProgramFileHeader(lblPath.trimmed());
    if (!header) {
        m_ui.messages().inform(header.error().message, text(2156), Icon::Critical);
        return false;
    }
    // Nothing is stored before the header has been read, so a failed read leaves the labels of the
    // earlier file.
    mHeader = header.value();
    mFileLength = mHeader.length;
    lblName = mHeader.name;
    lblTemp = lblName.trimmed();
    const auto orNotSet = [this](const QString& field) {
        return field.trimmed().isEmpty() ? text(9183) : field;
    };
    lblVersion = orNotSet(mHeader.version);
    lblDate = orNotSet(mHeader.date);
    // Fills up but never cuts: "lan1.bin" gets six spaces, and a name longer than 14 characters
    // stays whole.
    name = name.leftJustified(kFileUploadChooseStartNameSize, u' ');
    return true;
}

bool FileUpload::modeMenuAllowed() const
{
    return mSizeCode == SystemSizeCode::Kelt100 && (mStoreFlag || !m_state.gFileStoreAvailable);
}

FileUpload::UploadEnd FileUpload::upload(const std::function<void()>& hideWindow)
{
    if (lblPath.trimmed().isEmpty()) {
        m_ui.messages().inform(text(2153), text(2154), Icon::Critical);
        m_ui.messages().inform(text(2155), text(2156), Icon::Critical);
        mUploadMode = UploadMode::UploadOnly;
        if (m_link && m_state.gOnLine)
            m_link->EnableLinkTimers(true);
        return UploadEnd::StartFailed;
    }
    // The result is 0 for an accepted name, otherwise the number of the text that says why not.
    // This comes before hideWindow so that the window stays up for another choice.
    if (const int refusal = programNameRefusal(lblName, mSizeCode); refusal != 0) {
        m_ui.messages().inform(text(refusal), QString(), Icon::Information);
        return UploadEnd::NotSent;
    }
    if (hideWindow)
        hideWindow();
    ProgramUpload run(m_state, m_ui, m_link, m_files, m_filePort);
    if (m_clock)
        run.setClock(m_clock);
    if (run.run(lblPath.trimmed(), mFileName, mHeader, mFileKind, mUploadMode) ==
        ProgramUpload::End::Ended)
        return UploadEnd::Ended;
    // A chosen mode holds for one try; after a failed start it falls back to upload only.
    mUploadMode = UploadMode::UploadOnly;
    return UploadEnd::StartFailed;
}
