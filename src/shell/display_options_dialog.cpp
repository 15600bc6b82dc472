/*
 * Builds the window of the colour options around a DisplayOptions model and passes the user's
 * clicks to it. The model answers through two callbacks: refresh runs showModel, and closeDialog
 * ends the dialog through done. The constructor sets both before it loads the model, and makes the
 * widgets earlier still, since loading already triggers a refresh. m_leaving separates a close
 * that is already decided from one that must first go through the model's question.
 * installDisplayOptions makes a new modal dialog for each opening.
 */
#include "shell/display_options_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/grid_view.h"
#include "platform/text/conversions.h"
#include "shell/app_state.h"
#include "shell/centre_on_screen.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_services.h"
#include "shell/shell_ui.h"
#include "shell/translate_form.h"

namespace {

constexpr int kSwatchWidth = 40;
// With 1440 twips to the inch, a little over one inch per column.
constexpr int kPreviewColWidthTwips = 1500;

} // namespace

std::optional<qint32> QtColorPicker::pick(const QString& title, qint32 start)
{
    const QColor chosen = QColorDialog::getColor(TextConv::colorFromStored(start), m_parent, title);
    // Qt returns an invalid colour on Cancel. Passing on nothing, not a colour, lets the model
    // keep its starting number exactly, system colour included.
    if (!chosen.isValid())
        return std::nullopt;
    return TextConv::storedFromColor(chosen);
}

DisplayOptionsDialog::DisplayOptionsDialog(AppState& state, RegistryStore& store, ShellUi& ui,
                                           std::function<Grid*()> activeSheetGrid,
                                           ColorPicker* picker, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_ui(ui)
{
    setObjectName(QStringLiteral("frmDisplay"));
    // The model keeps a reference to the picker. m_ownPicker is declared before m_model and so is
    // destroyed after it; a picker passed in stays the caller's and must outlive the dialog.
    if (!picker) {
        m_ownPicker = std::make_unique<QtColorPicker>(this);
        picker = m_ownPicker.get();
    }
    m_model = std::make_unique<DisplayOptions>(state, store, ui.messages(), *picker,
                                               std::move(activeSheetGrid));

    auto* frame = new QGroupBox(this);
    setCaptionTag(frame, DisplayOptions::kFrameText);
    auto* colours = new QGridLayout(frame);
    const int rowLabels[] = {DisplayOptions::kFixedText, DisplayOptions::kFieldText,
                             DisplayOptions::kAlternateRowsText};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(frame);
        // Row 0 is lblFixed; rows 1 and 2 become lblField0 and lblField1.
        label->setObjectName(row == 0 ? QStringLiteral("lblFixed")
                                      : QStringLiteral("lblField%1").arg(row - 1));
        setCaptionTag(label, rowLabels[row]);
        colours->addWidget(label, row, 0);
    }
    for (int k = 0; k < DisplayOptions::kColorCount; ++k) {
        auto* button = new QPushButton(frame);
        button->setObjectName(QStringLiteral("cmdColor%1").arg(k));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        button->setAutoDefault(false);
        setCaptionTag(button, DisplayOptions::buttonText(k));
        auto* swatch = new QLabel(frame);
        swatch->setObjectName(QStringLiteral("lblColor%1").arg(k));
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A label does not fill its background by itself; without this the palette colour set in
        // showModel would not appear.
        swatch->setAutoFillBackground(true);
        swatch->setMinimumWidth(kSwatchWidth);
        // Buttons go in pairs: Back and Font of one row.
        const int row = k / 2;
        // Column 0 holds the labels. Button 3 gives row 1, column 3, with its swatch in column 4;
        // button 4 gives row 2, column 1, with its swatch in column 2.
        const int col = 1 + (k % 2) * 2;
        colours->addWidget(button, row, col);
        colours->addWidget(swatch, row, col + 1);
        m_cmdColor.at(std::size_t(k)) = button;
        m_lblColor.at(std::size_t(k)) = swatch;
        // k is captured by value, as the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, k] { m_model->colorButtonClicked(k); });
    }
    m_chkAlter = new QCheckBox(frame);
    m_chkAlter->setObjectName(QStringLiteral("chkAlter"));
    setCaptionTag(m_chkAlter, DisplayOptions::kAlternateCheckText);
    // Spans columns 3 and 4 of the last row, where the other rows have their Font button and
    // swatch.
    colours->addWidget(m_chkAlter, 2, 3, 1, 2);
    // Only the user's clicks reach the model; the model's own changes of the
    // box are shown by showModel.
    connect(m_chkAlter, &QCheckBox::clicked, this,
            [this](bool ticked) { m_model->alternateClicked(ticked); });

    Grid& preview = m_model->preview();
    for (int col = 0; col < preview.Cols(); ++col)
        preview.setColWidth(col, kPreviewColWidthTwips);
    m_grdSheet = new GridView(preview, this);
    m_grdSheet->setObjectName(QStringLiteral("grdSheet"));
    // A picture of the colours, not a place to work in.
    m_grdSheet->setFocusPolicy(Qt::NoFocus);
    m_grdSheet->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grdSheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grdSheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The size is taken once, so a column widened later would not enlarge the view.
    m_grdSheet->setFixedSize(m_grdSheet->sizeHint());

    m_cmdOk = new QPushButton(this);
    m_cmdDefault = new QPushButton(this);
    m_cmdClose = new QPushButton(this);
    m_cmdOk->setObjectName(QStringLiteral("cmdButton0"));
    m_cmdDefault->setObjectName(QStringLiteral("cmdButton1"));
    m_cmdClose->setObjectName(QStringLiteral("cmdButton2"));
    setCaptionTag(m_cmdOk, DisplayOptions::kOkText);
    setCaptionTag(m_cmdDefault, DisplayOptions::kDefaultText);
    setCaptionTag(m_cmdClose, DisplayOptions::kCloseText);
    for (QPushButton* button : {m_cmdOk, m_cmdDefault, m_cmdClose})
        button->setAutoDefault(false);
    connect(m_cmdOk, &QPushButton::clicked, this, [this] { m_model->okClicked(); });
    connect(m_cmdDefault, &QPushButton::clicked, this, [this] { m_model->defaultClicked(); });
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { m_model->closeClicked(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdDefault);
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_grdSheet, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(GetLangText(state, DisplayOptions::kCaptionText));
    // Stands after the last setCaptionTag, so that all the tagged widgets exist by now.
    TranslateForm(state, this);

    m_model->refresh = [this] {
        showModel();
    };
    m_model->closeDialog = [this] {
        m_leaving = true;
        // Accepted is the result even when Close discarded the changes, so callers cannot tell
        // from it whether anything was stored.
        done(QDialog::Accepted);
    };
    // Ends in refresh, which fills the swatches and the check box for the first time.
    m_model->load();
    m_ui.dialogs().markOpen(DisplayOptions::kDialogIndex, this);
}

DisplayOptionsDialog::~DisplayOptionsDialog()
{
    // Covers a dialog destroyed without having gone through done, which marks the entry closed as
    // well.
    m_ui.dialogs().markClosed(DisplayOptions::kDialogIndex);
    // The view watches the model's grid, so it goes first.
    delete m_grdSheet;
    m_grdSheet = nullptr;
    // Both callbacks capture this dialog and must not fire while it is being taken apart.
    m_model->refresh = nullptr;
    m_model->closeDialog = nullptr;
}

void DisplayOptionsDialog::showModel()
{
    for (int k = 0; k < DisplayOptions::kColorCount; ++k) {
        QLabel* swatch = m_lblColor.at(std::size_t(k));
        QPalette palette = swatch->palette();
        // Every colour group, so that a disabled swatch still shows its colour.
        palette.setColor(QPalette::Window, m_model->swatch(k));
        swatch->setPalette(palette);
    }
    const bool alternate = m_model->alternateEnabled();
    m_cmdColor.at(DisplayOptions::AlterBack)->setEnabled(alternate);
    m_lblColor.at(DisplayOptions::AlterBack)->setEnabled(alternate);
    // setChecked emits toggled but not clicked, so showing the model's state does not call back
    // into the model.
    m_chkAlter->setChecked(m_model->alternateTicked());
}

void DisplayOptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

void DisplayOptionsDialog::closeEvent(QCloseEvent* event)
{
    // A close that the user did not ask for comes from going off-line:
    // no question, nothing stored.
    if (!event->spontaneous() && !m_leaving) {
        // Set before the base handler runs, because that one calls reject, which would otherwise
        // ask the question.
        m_leaving = true;
        m_model->unload();
    }
    // For the user's own close m_leaving is still false here, so reject hands over to
    // closeClicked. If the dialog is still visible afterwards, Qt ignores the close.
    QDialog::closeEvent(event);
}

void DisplayOptionsDialog::reject()
{
    // Escape and the window's close button act as Close.
    if (m_leaving)
        QDialog::reject();
    else
        m_model->closeClicked();
}

void DisplayOptionsDialog::done(int result)
{
    // Both the model's closeDialog and QDialog::reject arrive here, so the entry in the dialog
    // table is released on either way out.
    m_leaving = true;
    m_ui.dialogs().markClosed(DisplayOptions::kDialogIndex);
    QDialog::done(result);
}

void installDisplayOptions(ShellServices& services, AppState& state, RegistryStore& store,
                           ShellUi& ui, QWidget* parent, std::function<Grid*()> activeSheetGrid)
{
    // state, store and ui are captured by reference and must outlive the installed callback.
    services.showDisplayOptions = [&state, &store, &ui, parent,
                                   activeSheetGrid = std::move(activeSheetGrid)] {
        // A fresh dialog loads the shared colours anew each time. activeSheetGrid is copied, not
        // moved, because the next opening needs it again.
        DisplayOptionsDialog dialog(state, store, ui, activeSheetGrid, nullptr, parent);
        dialog.exec();
    };
}
