/*
 * Puts a modal window over a DuplicateList and turns the ways of ending it into calls on that
 * model. OverWrite goes through cmdSave_Click and accept, the other ways through reject, so
 * exactly one of the two answers reaches the model before the modal loop ends. QtDuplicateLister
 * creates a new window for each call and blocks until it closes.
 */
#include "sheet/duplicate_list_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/grid_view.h"
#include "shell/centre_on_screen.h"
#include "shell/translate_form.h"

DuplicateListView::DuplicateListView(DuplicateList& model, const AppState& state, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setObjectName(QStringLiteral("frmDuplicate"));
    setModal(true);
    auto* info = new QLabel(this);
    auto* question = new QLabel(this);
    info->setObjectName(QStringLiteral("lblInfo1"));
    question->setObjectName(QStringLiteral("lblInfo0"));
    m_grdData = new GridView(model.grdData, this);
    m_grdData->setObjectName(QStringLiteral("grdData"));
    m_cmdSave = new QPushButton(this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdCancel = new QPushButton(this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    setCaptionTag(info, DuplicateList::kInfoText);
    setCaptionTag(question, DuplicateList::kQuestionText);
    setCaptionTag(m_cmdSave, DuplicateList::kOverWriteText);
    setCaptionTag(m_cmdCancel, DuplicateList::kCancelText);
    // Enter takes Cancel, the default: it must not overwrite numbers.
    m_cmdSave->setAutoDefault(false);
    m_cmdCancel->setAutoDefault(false);
    m_cmdCancel->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(m_grdData, 1);
    layout->addWidget(question);
    layout->addLayout(buttons);

    setWindowTitle(model.caption());
    TranslateForm(state, this);

    connect(m_cmdSave, &QPushButton::clicked, this, &DuplicateListView::cmdSave_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &DuplicateListView::reject);
}

void DuplicateListView::cmdSave_Click()
{
    // The numbers are emptied before accept() ends the modal loop, so the plan is already changed
    // when show() returns. accept() does not pass through reject(), so the edit is not refused.
    m_model.cmdSave_Click();
    accept();
}

void DuplicateListView::reject()
{
    // QDialog sends Escape and the title bar's close here as well, so the refusal is recorded in
    // one place, before the base class ends the loop.
    m_model.cmdCancel_Click();
    QDialog::reject();
}

void DuplicateListView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring happens on the first showing only; a window the user has moved keeps its place if
    // it is shown again.
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(*this);
    }
    m_model.Form_Activate();
}

void DuplicateListView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends ActivationChange on losing activation too; the isActiveWindow test lets only the
    // gain refresh the descriptions.
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow())
        m_model.Form_Activate();
}

QtDuplicateLister::QtDuplicateLister(const AppState& state, QWidget* parent)
    : m_state(state), m_parent(parent)
{}

void QtDuplicateLister::show(DuplicateList& list)
{
    // The window lives for this call only and refers to the caller's list, which must outlast
    // exec().
    DuplicateListView view(list, m_state, m_parent);
    view.exec();
}
