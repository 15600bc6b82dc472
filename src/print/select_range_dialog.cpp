/*
 * Puts a SelectRange on screen as two lists and turns button presses into calls on it. A move
 * button hands the selected row numbers to the range, which does the moving, and showLists then
 * refills both lists from it, so the widgets keep no record of the choice themselves. OK and
 * Cancel just end the dialog with accept or reject; the range is not applied to the grid here. The
 * constructor enters the dialog in the table of open dialogs and the destructor takes it out.
 */
#include "print/select_range_dialog.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"

namespace {

constexpr int kSelectRangeDialogCaption = 410;
constexpr int kAddAll = 414;
constexpr int kAdd = 415;
constexpr int kDeleteAll = 416;
constexpr int kDelete = 417;
constexpr int kOk = 418;
constexpr int kCancel = 419;

} // namespace

SelectRangeDialog::SelectRangeDialog(AppState& state, ShellUi& ui, SelectRange& range,
                                     QWidget* parent)
    : QDialog(parent), m_ui(ui), m_range(range)
{
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(GetLangText(state, kSelectRangeDialogCaption));
    m_input = new QListWidget(this);
    m_output = new QListWidget(this);
    for (QListWidget* list : {m_input, m_output})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto button = [this, &state](int text) {
        return new QPushButton(GetLangText(state, text), this);
    };
    QPushButton* addAll = button(kAddAll);
    QPushButton* add = button(kAdd);
    QPushButton* deleteAll = button(kDeleteAll);
    QPushButton* remove = button(kDelete);
    QPushButton* ok = button(kOk);
    QPushButton* cancel = button(kCancel);

    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    for (QPushButton* move : {addAll, add, deleteAll, remove})
        moves->addWidget(move);
    moves->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_input, 0, 0);
    layout->addLayout(moves, 0, 1);
    layout->addWidget(m_output, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 1, 0, 1, 3);
    resize(299, 346); // 4485 by 5190 twips
    centreOnScreen(*this);
    TranslateForm(state, this);

    connect(addAll, &QPushButton::clicked, this, [this] {
        m_range.addAll();
        showLists();
    });
    // The places are read before the range changes, because the refill clears the selection and
    // renumbers the rows.
    connect(add, &QPushButton::clicked, this, [this] {
        m_range.add(selectedRows(m_input));
        showLists();
    });
    connect(deleteAll, &QPushButton::clicked, this, [this] {
        m_range.deleteAll();
        showLists();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        m_range.remove(selectedRows(m_output));
        showLists();
    });
    // A double click presses the button, so it takes the same path as a click there: what moves is
    // the list's whole selection, not specially the item under the mouse.
    connect(m_input, &QListWidget::itemDoubleClicked, add, &QPushButton::click);
    connect(m_output, &QListWidget::itemDoubleClicked, remove, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    showLists();
    m_ui.dialogs().markOpen(SelectRange::kDialogIndex, this);
}

// Uses m_ui, held by reference, so the shell must outlive the dialog.
SelectRangeDialog::~SelectRangeDialog()
{
    m_ui.dialogs().markClosed(SelectRange::kDialogIndex);
}

// addItems appends, hence the clear before it. The row of an item must stay its place in
// candidates() or chosen(), as the moves pass rows back as places; sorting a list widget would
// move the wrong entries.
void SelectRangeDialog::showLists()
{
    m_input->clear();
    m_input->addItems(m_range.candidates());
    m_output->clear();
    m_output->addItems(m_range.chosen());
}

// Gives the rows in the order Qt lists the selected items, which need not be ascending; without a
// selection the list is empty.
QList<int> SelectRangeDialog::selectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows << list->row(item);
    return rows;
}
