/*
 * Shows the key label dialog and passes events between its widgets and the model, which holds the
 * grids, the box texts and the change mark. Clicks, keys and typed text go down to the model; its
 * observer hook comes back through refresh(), and its printPage hook opens the print dialog.
 * showFor() loads the model only while m_loaded is false, and that mark falls once the edits are
 * saved or let go. Closing only hides the window, so the next showing loads it afresh from the
 * sheet that asked.
 */
#include "print/key_label_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/grid_view.h"
#include "platform/preview/printer_output.h"
#include "platform/settings/program_paths.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/sheet_window.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"

namespace {

constexpr int kKeyLabelWindowCaption = 310;
constexpr int kStatusTitle = 311;
constexpr int kLabelTitle = 312;
// In the order of the Button values, which start at 1: entry 0 is AddAll, entry 3 (text 320) is
// Print.
constexpr int kButtonTexts[5] = {313, 314, 315, 320, 321};
constexpr int kNumbersFrame = 316;
constexpr int kMarginsFrame = 317;
constexpr int kTopMarginText = 318;
constexpr int kLeftMarginText = 319;
constexpr int kNumberLength = 10;
constexpr int kMarginLength = 2;
// Each grid is 3345 twips wide, its two columns 3000 of them.
constexpr int kGridWidth = 223;

// Prints the page where the user chooses in the platform's print dialog
// (a printer, or a PDF file on a machine without one), measured from the
// corner of the area that printer can print on, as one job. Cancel prints
// nothing.
Result<void> printWhereChosen(const preview::PreviewDoc& page, QWidget* parent)
{
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    preview::proposePdf(printer, ProgramPaths::dataDir() + QStringLiteral("/KeyLabels.pdf"));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Read after the dialog closes, because the printer chosen there decides the margins. The
    // units are switched first so that minimumMargins() gives millimetres, as the layout below
    // declares them.
    QPageLayout reach = printer.pageLayout();
    reach.setUnits(QPageLayout::Millimeter);
    preview::PreviewDoc placed = page;
    placed.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     reach.minimumMargins(), QPageLayout::Millimeter));
    return preview::printDocument(placed, printer);
}

} // namespace

KeyLabelWindow::KeyLabelWindow(AppState& state, ShellUi& ui, RegistryStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_state(state),
      m_ui(ui), m_model(state, store, ui.messages())
{
    setObjectName(QStringLiteral("frmKeyPrint"));
    setWindowTitle(GetLangText(state, kKeyLabelWindowCaption));

    // Takes the view by reference to the member pointer, so the same lambda fills both
    // m_statusView and m_labelView.
    auto gridColumn = [this](int title, Grid& grid, GridView*& view) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(GetLangText(m_state, title), this));
        view = new GridView(grid, this);
        view->setMinimumWidth(kGridWidth);
        column->addWidget(view, 1);
        return column;
    };

    auto* middle = new QVBoxLayout;
    for (int i = 0; i < 5; ++i)
        m_buttons[size_t(i)] = new QPushButton(GetLangText(state, kButtonTexts[i]), this);
    middle->addWidget(m_buttons[0]);
    middle->addWidget(m_buttons[1]);
    middle->addWidget(m_buttons[2]);

    auto* numbers = new QGroupBox(GetLangText(state, kNumbersFrame), this);
    auto* numbersLayout = new QGridLayout(numbers);
    for (int i = 0; i < 4; ++i) {
        m_info[size_t(i)] = new QLineEdit(numbers);
        m_info[size_t(i)]->setMaxLength(kNumberLength);
        numbersLayout->addWidget(new QLabel(QString::number(i + 1), numbers), i, 0);
        numbersLayout->addWidget(m_info[size_t(i)], i, 1);
    }
    middle->addWidget(numbers);

    auto* margins = new QGroupBox(GetLangText(state, kMarginsFrame), this);
    auto* marginsLayout = new QGridLayout(margins);
    const int marginTexts[2] = {kTopMarginText, kLeftMarginText};
    for (int i = 0; i < 2; ++i) {
        // A reference to the array slot, so the new box lands in m_info: i = 0 fills slot 4, the
        // top margin, and i = 1 slot 5, the left.
        QLineEdit*& box = m_info[size_t(KeyLabels::kTopMarginBox + i)];
        box = new QLineEdit(margins);
        box->setMaxLength(kMarginLength);
        marginsLayout->addWidget(new QLabel(GetLangText(state, marginTexts[i]), margins), i, 0);
        marginsLayout->addWidget(box, i, 1);
    }
    middle->addWidget(margins);
    middle->addStretch(1);
    middle->addWidget(m_buttons[3]);
    middle->addWidget(m_buttons[4]);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(gridColumn(kStatusTitle, m_model.statusGrid(), m_statusView), 1);
    layout->addLayout(middle);
    layout->addLayout(gridColumn(kLabelTitle, m_model.labelGrid(), m_labelView), 1);
    // At 15 twips to a pixel: 8625 / 15 = 575 and 6960 / 15 = 464.
    resize(575, 464); // 8625 by 6960 twips

    for (size_t i = 0; i < m_info.size(); ++i) {
        m_info[i]->installEventFilter(this);
        // textEdited comes from the user's editing, not from setText(), so refresh() can fill a
        // box without writing back into the model.
        connect(m_info[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_model.setInfo(int(i), text); });
    }
    connect(button(AddAll), &QPushButton::clicked, this, [this] { m_model.addAll(); });
    connect(button(Add), &QPushButton::clicked, this, [this] { m_model.add(); });
    connect(button(DeleteAll), &QPushButton::clicked, this, [this] { m_model.deleteAll(); });
    connect(button(Print), &QPushButton::clicked, this, &KeyLabelWindow::print);
    connect(button(Cancel), &QPushButton::clicked, this, &QWidget::close);

    m_model.observer = [this] {
        refresh();
    };
    m_model.printPage = [this](const preview::PreviewDoc& page) {
        return printWhereChosen(page, this);
    };
}

// Deleted with the main window, whose table of dialogs is gone by then.
KeyLabelWindow::~KeyLabelWindow() = default;

void KeyLabelWindow::showFor(const SheetForm& sheet)
{
    if (!m_loaded) {
        // The model has already told the user why, so the window is simply not brought up.
        if (!m_model.load(sheet))
            return;
        m_loaded = true;
        refresh();
        centreOnScreen(*this);
    }
    m_ui.dialogs().markOpen(KeyLabels::kDialogIndex, this);
    // The labels are the open file's: it closes with the file.
    m_ui.dialogs().markOnFile(this, *this);
    show();
    raise();
    activateWindow();
}

void KeyLabelWindow::refresh()
{
    button(AddAll)->setEnabled(m_model.addAllEnabled());
    button(Add)->setEnabled(m_model.addEnabled());
    // Only a box that differs is set: setText() moves the cursor to the end, which would disturb
    // someone typing in the middle.
    for (size_t i = 0; i < m_info.size(); ++i)
        if (m_info[i]->text() != m_model.info(int(i)))
            m_info[i]->setText(m_model.info(int(i)));
}

// The model reports bad margins and failed jobs itself, so its result is not needed here. Qt keeps
// override cursors on a stack: each set needs its restore.
void KeyLabelWindow::print()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model.print();
    QApplication::restoreOverrideCursor();
}

// Marks the labels as changed on any key press in one of the six boxes, then lets the event go on
// to the box. The model ignores the index, so 0 serves for all of them.
bool KeyLabelWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        for (QLineEdit* box : m_info)
            if (watched == box)
                m_model.infoKeyDown(0);
    return QWidget::eventFilter(watched, event);
}

bool KeyLabelWindow::offerEditsForItsFile()
{
    // The question is about this window's labels: it is seen beside it.
    if (m_loaded && m_model.changed() && !isActiveWindow()) {
        raise();
        activateWindow();
    }
    // Without a loaded sheet there is nothing to ask, so the answer is true at once. A refused
    // close keeps m_loaded, and with it the labels on screen.
    if (m_loaded && !m_model.queryClose())
        return false;
    // Saved or let go: its closing asks nothing more.
    m_loaded = false;
    return true;
}

// Asks through offerEditsForItsFile(). When a file change has already settled the edits, m_loaded
// is false and the window closes without a second question.
void KeyLabelWindow::closeEvent(QCloseEvent* event)
{
    if (!offerEditsForItsFile()) {
        // A refused save keeps the dialog and its edits; going off-line
        // cleared its marks, so they are set again.
        m_ui.dialogs().markOpen(KeyLabels::kDialogIndex, this);
        m_ui.dialogs().markOnFile(this, *this);
        event->ignore();
        return;
    }
    m_ui.dialogs().markClosed(KeyLabels::kDialogIndex);
    m_ui.dialogs().markOffFile(this);
    QWidget::closeEvent(event);
}

void installKeyLabelDialog(SheetServices& services, AppState& state, ShellUi& ui,
                           RegistryStore& store, QWidget* parent)
{
    // The window belongs to `parent`, which deletes it.
    auto* window = new KeyLabelWindow(state, ui, store, parent);
    // The lambda keeps a bare pointer, so it must not be called after `parent` has deleted the
    // window.
    services.showKeyPrint = [window](SheetWindow& sheet) {
        window->showFor(sheet.form());
    };
}
