/*
 * Keeps the state of the pick-list pop-up apart from its window and runs one offer from start to
 * finish. offerCellValues fills a fresh model, hands it to the picker and turns the text that
 * comes back into a value or nothing; pickCellValue skips all that for a text already listed.
 */
#include "sheet/cell_selection.h"

#include "platform/grid/grid.h"

namespace {

constexpr int kSpace = 32;

} // namespace

void CellSelection::setCandidates(const QStringList& candidates)
{
    lstCellItem.Clear();
    for (const QString& candidate : candidates)
        lstCellItem.AddItem(candidate);
}

bool CellSelection::isListKey(int keyCode)
{
    switch (keyCode) {
    case GridKey::Up:
    case GridKey::Down:
    case GridKey::Left:
    case GridKey::Right:
    case GridKey::PageUp:
    case GridKey::PageDown:
    case GridKey::Home:
    case GridKey::End:
        return true;
    default:
        return false;
    }
}

CellSelection::Outcome CellSelection::keyPress(int keyAscii)
{
    if (keyAscii >= '0' && keyAscii <= '9') {
        // As a list box does: the next entry beginning with the character,
        // from the one after the selection round to the selection itself.
        const int count = lstCellItem.ListCount();
        const QChar digit(keyAscii);
        for (int step = 1; step <= count; ++step) {
            // With entry 2 of five selected the search visits 3, 4, 0, 1 and 2; with none selected
            // (-1) it starts at 0. An empty list skips the loop, so there is no division by zero.
            const int index = (lstCellItem.ListIndex() + step) % count;
            if (lstCellItem.List(index).startsWith(digit)) {
                lstCellItem.setListIndex(index);
                break;
            }
        }
        return Outcome::Open;
    }
    if (keyAscii == GridKey::Enter || keyAscii == kSpace)
        return choose();
    return Outcome::Closed;
}

CellSelection::Outcome CellSelection::dblClick(int index)
{
    if (index < 0 || index >= lstCellItem.ListCount())
        return Outcome::Open;
    lstCellItem.setListIndex(index);
    return choose();
}

CellSelection::Outcome CellSelection::choose()
{
    // With nothing selected the outcome is still Chosen, but with an empty choice.
    m_choice = lstCellItem.ListIndex() >= 0 ? lstCellItem.List(lstCellItem.ListIndex()) : QString();
    return Outcome::Chosen;
}

std::optional<QString> pickCellValue(CellPicker& picker, const QStringList& candidates,
                                     const QString& cellText, QString& gCellSelectionText)
{
    if (candidates.contains(cellText))
        return cellText;
    return offerCellValues(picker, candidates, gCellSelectionText);
}

std::optional<QString> offerCellValues(CellPicker& picker, const QStringList& candidates,
                                       QString& gCellSelectionText, const QString& reason)
{
    CellSelection popup;
    popup.setCandidates(candidates);
    popup.reason = reason;
    gCellSelectionText.clear();
    gCellSelectionText = picker.pick(popup);
    // An empty text means no choice, so an empty candidate cannot be picked.
    if (gCellSelectionText.isEmpty())
        return std::nullopt;
    return gCellSelectionText;
}
