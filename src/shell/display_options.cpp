/*
 * Holds the state of one opening of the colour dialog and carries it from the shared state through
 * the user's choices to the settings. Every colour change goes through setColor, which keeps the
 * stored number and the preview grid in step, and the handlers then call notify so that a window
 * can redraw. Nothing leaves the object until store runs, from OK or from a yes at Close; finish
 * then asks the window to close. Call load at the start of an opening, with refresh and
 * closeDialog already set if a window is to follow.
 */
#include "shell/display_options.h"

#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/settings.h"
#include "shell/user_messages.h"

namespace {

// One fixed row and column, three data rows so that the second one shows
// the alternate colour.
constexpr int kPreviewRows = 4;
// One fixed column and two data columns, which is where load puts 123 and 456.
constexpr int kPreviewCols = 3;

bool validIndex(int k)
{
    // color and setColor index with at(), which throws on a bad index, so colorButtonClicked
    // filters its argument here first.
    return k >= 0 && k < DisplayOptions::kColorCount;
}

} // namespace

DisplayOptions::DisplayOptions(AppState& state, RegistryStore& store, UserMessages& messages,
                               ColorPicker& picker, std::function<Grid*()> activeSheetGrid)
    : m_state(state), m_store(store), m_messages(messages), m_picker(picker),
      m_activeSheetGrid(std::move(activeSheetGrid))
{
    m_preview.setRows(kPreviewRows);
    m_preview.setCols(kPreviewCols);
    m_preview.setFixedRows(1);
    m_preview.setFixedCols(1);
    m_preview.setEditable(GridEditable::None);
}

int DisplayOptions::buttonText(int k)
{
    // Of the five buttons, 1 and 3 are Font; 0, 2 and 4 are Back.
    return k == FixedFont || k == FieldFont ? kFontText : kBackText;
}

void DisplayOptions::load()
{
    m_changed = false;
    m_closed = false;
    setColor(FixedBack, m_state.gFixedBackColor);
    setColor(FixedFont, m_state.gFixedFontColor);
    setColor(FieldBack, m_state.gFieldBackColor);
    setColor(FieldFont, m_state.gFieldFontColor);
    setColor(AlterBack, m_state.gAlterBackColor);
    m_preview.setTextMatrix(0, 0, QStringLiteral("ABC"));
    m_preview.setTextMatrix(1, 1, QStringLiteral("123"));
    m_preview.setTextMatrix(1, 2, QStringLiteral("456"));
    // Taken before the box is handled, because alternateClicked(true) paints the alternate rows
    // from this value.
    m_rememberedAlternate = color(AlterBack);
    // Left unticked, the alternate colour stays as stored: only a click
    // makes it follow the cell back colour.
    if (m_state.gUseAlterColor)
        alternateClicked(true);
    else
        m_alternateTicked = false;
    notify();
}

void DisplayOptions::colorButtonClicked(int k)
{
    // The alternate button is disabled while the box is unticked.
    if (!validIndex(k) || (k == AlterBack && !m_alternateTicked))
        return;
    // The flag makes closeClicked ask its question.
    m_changed = true;
    const qint32 start = color(k);
    // Cancel leaves the starting colour, so nothing changes but the flag.
    const qint32 chosen = m_picker.pick(GetLangText(m_state, buttonText(k)), start).value_or(start);
    setColor(k, chosen);
    // An unticked box means the alternate rows look like the cells, so they follow the new back
    // colour. The remembered colour stays, and ticking the box brings it back.
    if (k == FieldBack && !m_alternateTicked)
        setColor(AlterBack, chosen);
    if (k == AlterBack)
        m_rememberedAlternate = chosen;
    notify();
}

void DisplayOptions::alternateClicked(bool ticked)
{
    m_alternateTicked = ticked;
    // Sheets always paint the alternate colour; "off" is the cell back colour.
    setColor(AlterBack, ticked ? m_rememberedAlternate : color(FieldBack));
    notify();
}

void DisplayOptions::defaultClicked()
{
    m_changed = true;
    for (int k = 0; k < kColorCount; ++k)
        setColor(k, kDefaultColors.at(std::size_t(k)));
    // Unticking sets the alternate colour from the cell back colour, so it has to come after the
    // loop has put the default there.
    if (m_alternateTicked)
        alternateClicked(false);
    notify();
}

void DisplayOptions::okClicked()
{
    // Stores first, since finish may end the dialog through closeDialog.
    store();
    finish();
}

void DisplayOptions::closeClicked()
{
    if (m_changed && m_messages.askYesNo(GetLangText(m_state, kDiscardQuestionText),
                                         GetLangText(m_state, kDiscardQuestionTitle)))
        store();
    finish();
}

void DisplayOptions::unload()
{
    m_changed = false;
    // Marks the opening as over, so a later finish does not call closeDialog for a window that is
    // already going.
    m_closed = true;
}

void DisplayOptions::setColor(int k, qint32 stored)
{
    // The number is kept as given and only the preview gets the converted colour, so a system
    // colour is not flattened to RGB here.
    m_colors.at(std::size_t(k)) = stored;
    const QColor shown = TextConv::colorFromStored(stored);
    switch (k) {
    case FixedBack:
        m_preview.setBackColorFixed(shown);
        break;
    case FixedFont:
        m_preview.setForeColorFixed(shown);
        break;
    case FieldBack:
        m_preview.setBackColor(shown);
        break;
    case FieldFont:
        m_preview.setForeColor(shown);
        break;
    case AlterBack:
        m_preview.setBackColorAlternate(shown);
        break;
    default:
        break;
    }
}

void DisplayOptions::applyTo(Grid& grid) const
{
    grid.setBackColorFixed(swatch(FixedBack));
    grid.setForeColorFixed(swatch(FixedFont));
    grid.setBackColor(swatch(FieldBack));
    grid.setForeColor(swatch(FieldFont));
    grid.setBackColorAlternate(swatch(AlterBack));
}

void DisplayOptions::store()
{
    // Only the active sheet takes the colours now; the others when reopened.
    if (Grid* grid = m_activeSheetGrid ? m_activeSheetGrid() : nullptr)
        applyTo(*grid);

    // The shared state is set before the settings are written, because the texts below are read
    // back from it.
    m_state.gFixedBackColor = color(FixedBack);
    m_state.gFixedFontColor = color(FixedFont);
    m_state.gFieldBackColor = color(FieldBack);
    m_state.gFieldFontColor = color(FieldFont);
    m_state.gAlterBackColor = color(AlterBack);
    m_state.gUseAlterColor = m_alternateTicked;

    const struct
    {
        const char* name;
        QString text;
    } values[] = {
        {"FIXEDBACK", QString::number(m_state.gFixedBackColor)},
        {"FIXEDFONT", QString::number(m_state.gFixedFontColor)},
        {"FIELDBACK", QString::number(m_state.gFieldBackColor)},
        {"FIELDFONT", QString::number(m_state.gFieldFontColor)},
        {"ALTERCOLOR", QString::number(m_state.gAlterBackColor)},
        {"ALTERNATE", m_state.gUseAlterColor ? QStringLiteral("True") : QStringLiteral("False")},
    };
    for (const auto& value : values)
        Settings::write(m_store, Settings::kOption, QString::fromLatin1(value.name), value.text);
}

void DisplayOptions::finish()
{
    m_changed = false;
    if (m_closed)
        return;
    // Set before the callback, so that a finish reached again from within closeDialog returns
    // early.
    m_closed = true;
    if (closeDialog)
        closeDialog();
}

void DisplayOptions::notify()
{
    // Without a window the callback is empty, and calling an empty std::function would throw.
    if (refresh)
        refresh();
}
