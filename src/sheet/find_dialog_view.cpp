/*
 * Binds the search box's widgets to a FindDialog model, which does the searching itself. The
 * constructor builds and captions the widgets and routes both Enter in the text box and the button
 * to one slot. That slot hands the text to the model and turns the outcome into closing, staying
 * open or starting over. The column list is filled only when the window first shows.
 */
#include "sheet/find_dialog_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/grid/selector_view.h"
#include "sheet/find_dialog.h"
#include "shell/centre_on_screen.h"
#include "shell/translate_form.h"

FindDialogView::FindDialogView(FindDialog& model, const AppState& state, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setObjectName(QStringLiteral("frmFind"));
    auto* columnLabel = new QLabel(this);
    auto* textLabel = new QLabel(this);
    m_cboFind = new SelectorView(model.cboFind, this);
    m_txtFind = new QLineEdit(this);
    m_cmdFind = new QPushButton(this);
    setCaptionTag(columnLabel, FindDialog::kColumnLabelText);
    setCaptionTag(textLabel, FindDialog::kTextLabelText);
    setCaptionTag(m_cmdFind, FindDialog::kFindButtonText);
    // Only Enter in the text box searches: the button must not take Enter
    // from the column list as a default button would.
    m_cmdFind->setAutoDefault(false);
    m_cmdFind->setDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(columnLabel, 0, 0);
    layout->addWidget(m_cboFind, 0, 1, 1, 2);
    layout->addWidget(textLabel, 1, 0);
    layout->addWidget(m_txtFind, 1, 1);
    layout->addWidget(m_cmdFind, 1, 2);
    layout->setColumnStretch(1, 1);

    setWindowTitle(model.caption());
    TranslateForm(state, this);

    connect(m_txtFind, &QLineEdit::returnPressed, this, &FindDialogView::cmdFind_Click);
    connect(m_cmdFind, &QPushButton::clicked, this, &FindDialogView::cmdFind_Click);
}

void FindDialogView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once; the flag keeps a later show from moving the window and
    // filling the column list again.
    if (m_activated)
        return;
    m_activated = true;
    centreOnScreen(*this);
    m_model.Form_Activate();
    m_txtFind->setFocus();
}

void FindDialogView::cmdFind_Click()
{
    // The model searches its own txtFind, which does not follow the box while the user types, so
    // the text is copied over first.
    m_model.txtFind = m_txtFind->text();
    switch (m_model.cmdFind_Click()) {
    case FindDialog::Outcome::Ignored:
        break;
    case FindDialog::Outcome::Closed:
        accept();
        break;
    case FindDialog::Outcome::NotFound:
        // After a miss the model's text is empty, so copying it back clears the box.
        m_txtFind->setText(m_model.txtFind);
        m_txtFind->setFocus();
        break;
    }
}

void showFindDialog(SheetForm& form, const AppState& state, UserMessages& messages, QWidget* parent)
{
    // The view keeps a reference to the model, so the model is declared first and destroyed last.
    FindDialog model(form, state, messages);
    FindDialogView view(model, state, parent);
    view.exec();
}
