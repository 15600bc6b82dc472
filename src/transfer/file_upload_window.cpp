/*
 * Puts a dialog on top of a FileUpload model, which holds the captions, enabled flags and file
 * list, while the window holds only widgets. A button press goes to a handler, which calls the
 * model and then usually showModel() to copy its state back into the widgets. The first showing
 * and later activations go through onActivate(), and done() closes the model and the shell's
 * dialog entry. The shell reaches the window through the closures set by installFileUpload(),
 * where the connect request has to come before the show request, since only it creates the window.
 */
#include "transfer/file_upload_window.h"

#include <tuple>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "link/link_settings.h"
#include "link/telephone_link.h"
#include "platform/grid/grid_view.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/file_dialog_columns.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"

namespace {

// Turns form measures in twips into pixels at 96 dpi: 1440 twips to the inch / 96 = 15.
constexpr int kFileUploadWindowTwipsPerPixel = 15;
const QString kMarkedKind = QStringLiteral("background-color: #00FFFF; font-weight: bold;");
const QString kPlainKind = QStringLiteral("background-color: #C0C0C0; font-weight: normal;");

} // namespace

FileUploadWindow::FileUploadWindow(AppState& state, ShellUi& ui, TelephoneLink* link,
                                   quint16 filePort, ProgramFileTimings timings, QWidget* parent)
    : QDialog(parent), m_state(state), m_ui(ui), m_model(state, ui, link, filePort, timings)
{
    setObjectName(QStringLiteral("frmFileUpload"));
    setWindowTitle(GetLangText(state, 260));
    auto* layout = new QVBoxLayout(this);
    // Both frames must be built before the layout takes them, because the builders create
    // m_fraInfo and m_fraList.
    buildInfoFrame(this);
    buildListFrame(this);
    layout->addWidget(m_fraInfo);
    layout->addWidget(m_fraList, 1);

    m_mnuSelect = new QMenu(this);
    m_mnuSelect->setObjectName(QStringLiteral("mnuSelect"));
    for (const UploadMode mode :
         {UploadMode::UploadAndRestart, UploadMode::UploadOnly, UploadMode::RestartOnly}) {
        // The mode's number picks its caption, so mode 1 shows text 274. The check marks here and
        // in eventFilter() also take entry i to be mode i + 1, so the order of the list above and
        // the enum's values have to stay in step.
        QAction* entry = m_mnuSelect->addAction(GetLangText(state, 273 + int(mode)));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, mode] {
            m_model.mUploadMode = mode;
            // Qt has already toggled the picked entry when this runs, so choosing the ticked one
            // again would leave it without a mark. Setting every entry from the mode keeps exactly
            // one ticked.
            const QList<QAction*> entries = m_mnuSelect->actions();
            for (qsizetype i = 0; i < entries.size(); ++i)
                entries[i]->setChecked(i + 1 == int(mode));
        });
    }
    // The frame has no class of its own here, so its right clicks are caught by eventFilter() to
    // open the mode menu.
    m_fraInfo->installEventFilter(this);

    m_model.grdList.events().click = [this] {
        m_model.click();
    };
    connect(m_cmdRefresh, &QPushButton::clicked, this, &FileUploadWindow::onRefresh);
    connect(m_cmdOpen, &QPushButton::clicked, this, &FileUploadWindow::onOpen);
    connect(m_cmdUpload, &QPushButton::clicked, this, &FileUploadWindow::onUpload);
    connect(m_cmdDelete, &QPushButton::clicked, this, &FileUploadWindow::onDelete);
    connect(m_cmdClose, &QPushButton::clicked, this, [this] {
        m_model.close();
        done(QDialog::Rejected);
    });
    resize(760, 520);
}

FileUploadWindow::~FileUploadWindow() = default;

void FileUploadWindow::buildInfoFrame(QWidget* parent)
{
    m_fraInfo = new QGroupBox(GetLangText(m_state, 268), parent);
    m_fraInfo->setObjectName(QStringLiteral("fraInfo"));
    auto* grid = new QGridLayout(m_fraInfo);
    auto* kinds = new QHBoxLayout;
    // Runs over the widget array, so the model's lblFile must have at least as many entries as
    // m_lblFile.
    for (size_t kind = 0; kind < m_lblFile.size(); ++kind) {
        auto* label = new QLabel(m_model.lblFile[kind], m_fraInfo);
        label->setObjectName(QStringLiteral("lblFile%1").arg(kind));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(70);
        kinds->addWidget(label);
        m_lblFile[kind] = label;
    }
    kinds->addStretch();
    grid->addLayout(kinds, 0, 0, 1, 2);
    m_lblPath = new QLabel(m_fraInfo);
    m_lblPath->setObjectName(QStringLiteral("lblPath"));
    grid->addWidget(m_lblPath, 1, 0, 1, 2);
    int row = 2;
    // Each tuple carries a caption number, an object name and the address of the member that
    // receives the new value label. The rows used are 2, 3 and 4, as 0 and 1 hold the kinds and
    // the path.
    for (const auto& [caption, name, label] :
         {std::tuple{271, "lblName", &m_lblName}, std::tuple{272, "lblVersion", &m_lblVersion},
          std::tuple{273, "lblDate", &m_lblDate}}) {
        grid->addWidget(new QLabel(GetLangText(m_state, caption), m_fraInfo), row, 0);
        auto* value = new QLabel(m_fraInfo);
        value->setObjectName(QString::fromLatin1(name));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        grid->addWidget(value, row++, 1);
        *label = value;
    }
    auto* buttons = new QVBoxLayout;
    m_cmdOpen = new QPushButton(GetLangText(m_state, 265), m_fraInfo);
    m_cmdUpload = new QPushButton(GetLangText(m_state, 266), m_fraInfo);
    m_cmdClose = new QPushButton(GetLangText(m_state, 267), m_fraInfo);
    // Stays off until showModel() finds uploadEnabled set in the model.
    m_cmdUpload->setEnabled(false);
    for (QPushButton* button : {m_cmdOpen, m_cmdUpload, m_cmdClose})
        buttons->addWidget(button);
    buttons->addStretch();
    // row is 5 by now, so the button column spans rows 0 to 4, the full height of the frame. A
    // further value row above widens the span by itself.
    grid->addLayout(buttons, 0, 2, row, 1);
    grid->setColumnStretch(1, 1);
}

void FileUploadWindow::buildListFrame(QWidget* parent)
{
    m_fraList = new QGroupBox(GetLangText(m_state, 261), parent);
    m_fraList->setObjectName(QStringLiteral("fraList"));
    auto* layout = new QVBoxLayout(m_fraList);
    auto* sizes = new QHBoxLayout;
    // Adds caption, value and unit to the line and returns the value label, which is the only one
    // of the three that changes later.
    const auto sizeLabel = [&](int before, const char* name) {
        sizes->addWidget(new QLabel(GetLangText(m_state, before), m_fraList));
        auto* value = new QLabel(m_fraList);
        value->setObjectName(QString::fromLatin1(name));
        sizes->addWidget(value);
        sizes->addWidget(new QLabel(GetLangText(m_state, 263), m_fraList));
        sizes->addSpacing(20);
        return value;
    };
    m_lblTotal = sizeLabel(262, "lblTotal");
    m_lblUsed = sizeLabel(264, "lblUsed");
    sizes->addStretch();
    m_cmdRefresh = new QPushButton(GetLangText(m_state, 269), m_fraList);
    m_cmdDelete = new QPushButton(GetLangText(m_state, 270), m_fraList);
    sizes->addWidget(m_cmdRefresh);
    sizes->addWidget(m_cmdDelete);
    layout->addLayout(sizes);
    // The view works on the model's own grid, so m_model must outlive it and rows are never copied
    // into the window.
    m_view = new GridView(m_model.grdList, m_fraList);
    m_view->setObjectName(QStringLiteral("grdList"));
    layout->addWidget(m_view, 1);
}

int FileUploadWindow::noListExtraPixels()
{
    // Integer division drops the rest: 500 / 15 gives 33 pixels.
    return FileUpload::kNoListExtraTwips / kFileUploadWindowTwipsPerPixel;
}

// The one place where model state reaches the labels and buttons. A handler that changes the model
// has to call it afterwards, or the window goes on showing the old values.
void FileUploadWindow::showModel()
{
    for (size_t kind = 0; kind < m_lblFile.size(); ++kind) {
        m_lblFile[kind]->setText(m_model.lblFile[kind]);
        m_lblFile[kind]->setStyleSheet(m_model.lblFileMarked[kind] ? kMarkedKind : kPlainKind);
    }
    m_lblPath->setText(m_model.lblPath);
    m_lblName->setText(m_model.lblName);
    m_lblVersion->setText(m_model.lblVersion);
    m_lblDate->setText(m_model.lblDate);
    m_cmdUpload->setEnabled(m_model.uploadEnabled);
    m_lblTotal->setText(m_model.lblTotal);
    m_lblUsed->setText(m_model.lblUsed);
    m_cmdDelete->setEnabled(m_model.deleteEnabled);
    m_fraList->setVisible(m_model.listFrameVisible);
    // The grid draws from the model itself, so a repaint is enough to show changed rows.
    m_view->viewport()->update();
}

void FileUploadWindow::onRefresh()
{
    // Override cursors form a stack, so each set needs its restore; an early return put between
    // the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model.refresh();
    QApplication::restoreOverrideCursor();
    showModel();
}

QString FileUploadWindow::programFolder()
{
    return QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("Program"));
}

QString FileUploadWindow::chooseFile()
{
    // A chooser that has been set replaces the dialog completely, and its empty answer counts as a
    // cancel in onOpen().
    if (m_chooseFile)
        return m_chooseFile();
    // Both spellings are listed for file systems that tell upper and lower case apart.
    const QString programs = GetLangText(m_state, 2152) + QStringLiteral("(*.pgm *.PGM)");
    const QString filter =
        GetLangText(m_state, 2151) + QStringLiteral(" (*)") + QStringLiteral(";;") + programs;
    // The button's caption serves as the title, without the "&" that marks its shortcut key.
    QFileDialog dialog(this, GetLangText(m_state, 265).remove(u'&'), programFolder(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The preselected filter must match an entry of the filter string exactly, which is why both
    // use the same variable.
    dialog.selectNameFilter(programs);
    fitFileDialogColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void FileUploadWindow::onOpen()
{
    const QString path = chooseFile();
    // After a cancel the model keeps the file it had.
    if (path.isEmpty())
        return;
    m_model.openFile(path);
    showModel();
}

void FileUploadWindow::onUpload()
{
    // The model gets hide() as a callback and decides itself when the window goes out of sight.
    // Its result then settles whether the window is closed, hidden with fresh widgets, or left as
    // it is.
    switch (m_model.upload([this] { hide(); })) {
    case FileUpload::UploadEnd::Ended:
        unload();
        return;
    case FileUpload::UploadEnd::StartFailed:
        // Kept hidden: the next File Upload shows it again.
        hide();
        showModel();
        return;
    case FileUpload::UploadEnd::NotSent:
        return;
    }
}

void FileUploadWindow::onDelete()
{
    m_model.deleteTicked();
    showModel();
}

void FileUploadWindow::unload()
{
    done(QDialog::Rejected);
    // Deletion is put off to the event loop because onUpload() is still running on this object
    // when it calls here.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

bool FileUploadWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fraInfo && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (m_model.modeMenuAllowed()) {
            const int mode = int(m_model.mUploadMode);
            const QList<QAction*> entries = m_mnuSelect->actions();
            // A mode outside the entries leaves the marks untouched. The marks are set at each
            // opening because the model may have changed the mode since the last one.
            if (mode >= 1 && mode <= int(entries.size()))
                for (qsizetype i = 0; i < entries.size(); ++i)
                    entries[i]->setChecked(i + 1 == mode);
            m_mnuSelect->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        }
        // The right press is used up even when the menu is not allowed, so nothing else reacts to
        // it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FileUploadWindow::onActivate()
{
    // Read before activate(), which may change the flag.
    const bool first = m_model.mFirstActivate;
    m_model.activate(this);
    showModel();
    if (first && !m_model.listFrameVisible) {
        // The hidden list frame and the new label texts must be worked into the layout first, or
        // the size hint would be out of date. A hint of 200 then gives a fixed height of 200 + 33
        // = 233.
        layout()->activate();
        setFixedHeight(m_fraInfo->sizeHint().height() + noListExtraPixels());
    }
}

void FileUploadWindow::centre()
{
    if (const QScreen* screen = this->screen()) {
        // The area's own origin is added so that the window lands on its own screen, clear of the
        // task bar: 1920 wide from x = 0 and a window of 760 give x = 580.
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void FileUploadWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first activation is handled here, before centring, because it can change the window's
    // height. event() leaves it alone and takes only the later ones.
    if (m_model.mFirstActivate) {
        onActivate();
        centre();
    }
}

bool FileUploadWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !m_model.mFirstActivate)
        onActivate();
    return QDialog::event(event);
}

// Close button, unload() and QDialog's own reject() all end here. The Close button has already
// closed the model, so its close() must bear a second call.
void FileUploadWindow::done(int result)
{
    m_model.close();
    m_ui.dialogs().markClosed(FileUpload::kDialogIndex);
    QDialog::done(result);
}

void installFileUpload(ShellServices& services, AppState& state, ShellUi& ui, TelephoneLink& link,
                       const RegistryStore& store, QWidget* parent)
{
    // The window lives while it is merely hidden; closing it ends it.
    auto window = std::make_shared<QPointer<FileUploadWindow>>();
    // The closures share one guarded pointer, which turns null when the window is deleted, so the
    // next request builds a new one and reads the port setting afresh. The objects captured by
    // reference must outlive the services.
    services.RequestFileUploadConnect = [=, &state, &ui, &link, &store] {
        if (!*window) {
            *window =
                new FileUploadWindow(state, ui, &link, LinkSettings::filePort(store), {}, parent);
            (*window)->setAttribute(Qt::WA_DeleteOnClose);
        }
        return (*window)->model().RequestFileUploadConnect();
    };
    // Without a window from an earlier connect request this does nothing.
    services.showFileUpload = [window] {
        if (*window)
            (*window)->exec();
    };
    services.closeFileUpload = [window] {
        if (*window)
            (*window)->close();
    };
}
