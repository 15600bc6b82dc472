#include "shell/wait_window.h"

#include <cmath>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kCancelText = 144;
// The bar works in thousandths, so fractional progress values show.
constexpr int kBarScale = 1000;

} // namespace

// Watches the program's windows while the wait window is up: a message box
// or dialog that opens sends it aside, the last one that closes brings it
// back. The wait window stays on top of everything else, so it could
// otherwise cover the very question the operation waits on.
class WaitWindow::DialogWatch : public QObject
{
public:
    explicit DialogWatch(QWidget* waitWindow) : m_wait(waitWindow)
    {
        // A dialog already open when the operation begins counts too.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window);
                dialog && dialog->isVisible() && dialog->isModal())
                m_open.append(dialog);
        qApp->installEventFilter(this);
    }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    bool isAside() const { return !m_open.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QDialog*>(watched);
        if (!window || window == m_wait)
            return false;
        // A modeless window may stay open for long; only a question the
        // operation waits on sends the wait window aside.
        if (event->type() == QEvent::Show && !window->isModal())
            return false;
        if (event->type() == QEvent::Show) {
            if (m_open.isEmpty() && m_wait)
                m_wait->hide();
            if (!m_open.contains(window))
                m_open.append(window);
        } else {
            m_open.removeAll(window);
            m_open.removeAll(nullptr);
            if (m_open.isEmpty() && m_wait) {
                m_wait->show();
                m_wait->raise();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_wait;
    QList<QPointer<QDialog>> m_open;
};

WaitWindow::WaitWindow(AppState& state, QWidget* mainWindow)
    : m_state(state), m_mainWindow(mainWindow)
{}

WaitWindow::~WaitWindow()
{
    m_watch.reset();
    delete m_window;
}

bool WaitWindow::isAside() const
{
    return m_watch && m_watch->isAside();
}

bool WaitWindow::transferShowsItsOwn() const
{
    return !m_state.gVersionUpRunning && (m_state.gTransferMode == 1 || m_state.gTransferMode == 2);
}

void WaitWindow::create()
{
    auto* window =
        new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->setObjectName(QStringLiteral("frmDispMsg"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(350, 129); // 5250 by 1935 twips

    auto* busy = new QProgressBar(window);
    busy->setObjectName(QStringLiteral("aniMessage"));
    busy->setRange(0, 0); // an endless busy indicator
    busy->setTextVisible(false);
    busy->setFixedWidth(60);
    for (int i = 0; i < 2; ++i) {
        m_lines[i] = new QLabel(window);
        m_lines[i]->setWordWrap(true);
    }
    m_progress = new QProgressBar(window);
    m_progress->setObjectName(QStringLiteral("prgLoad"));
    m_progress->setTextVisible(false);
    m_progress->setRange(0, kBarScale);
    m_cancel = new QPushButton(GetLangText(m_state, kCancelText), window);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->hide();
    QObject::connect(m_cancel, &QPushButton::clicked, m_cancel, [this] {
        m_state.gUserCancel = true;
        m_cancel->setEnabled(false);
    });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lines[1], 1);
    bottom->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(busy);
    layout->addWidget(m_lines[0]);
    layout->addWidget(m_progress);
    layout->addLayout(bottom);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    m_window = window;
    m_max = 100.0;
}

void WaitWindow::ShowWaitMessage(const QString& line1, const QString& line2)
{
    if (transferShowsItsOwn())
        return;
    if (!m_window)
        create();
    if (m_state.gOnLine)
        m_cancel->setEnabled(true);
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
    setProgress(0);
    // A wait no one measures (a sheet being built) shows no empty bar: the
    // bar shows once the wait moves it.
    m_progress->hide();
    m_firstLine = QStringLiteral("  ") + line1;
    m_life.clear();
    m_lines[0]->setText(m_firstLine);
    m_lines[1]->setText(QStringLiteral("  ") + line2);
    if (!m_watch)
        m_watch = std::make_unique<DialogWatch>(m_window);
    if (!m_watch->isAside()) {
        m_window->show();
        m_window->raise();
    }
    // Painted before the caller's work begins.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitWindow::HideWaitMessage()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    if (transferShowsItsOwn())
        return;
    m_watch.reset();
    delete m_window;
    m_lines[0] = m_lines[1] = nullptr;
    m_progress = nullptr;
    m_cancel = nullptr;
}

bool WaitWindow::isShown() const
{
    // Stepped aside for a question, it is still up.
    return m_window && (m_window->isVisible() || isAside());
}

void WaitWindow::setProgressMax(double max)
{
    if (m_window && max > 0)
        m_max = max;
}

void WaitWindow::setProgress(double value)
{
    if (!m_window)
        return;
    m_progress->setValue(int(std::lround(std::clamp(value / m_max, 0.0, 1.0) * kBarScale)));
    if (value > 0)
        m_progress->show();
}

void WaitWindow::setFirstLine(const QString& line)
{
    if (!m_window)
        return;
    m_firstLine = line;
    m_lines[0]->setText(lineWithLife(m_firstLine, m_life));
}

void WaitWindow::setLife(const QString& life)
{
    if (!m_window)
        return;
    m_life = life;
    m_lines[0]->setText(lineWithLife(m_firstLine, m_life));
}

void WaitWindow::setCancelVisible(bool visible)
{
    if (m_window)
        m_cancel->setVisible(visible);
}

QLabel* WaitWindow::line(int index) const
{
    return m_window && index >= 0 && index < 2 ? m_lines[index] : nullptr;
}
