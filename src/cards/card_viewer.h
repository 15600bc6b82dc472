#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

struct SheetContext;

/// The card configuration of the open file, read only (frmCard): the
/// cabinets with one button per slot, captioned with the card in it, and the
/// devices of the ports of the slot chosen. It reads tables 999 and 9991 of
/// gWorkDb once when it loads and changes nothing.
///
/// As in the card layout sheet, a slot or port without its record stands
/// for the kind's default and a Null card for the slot's default card; a
/// Null device is no device.
class CardViewer
{
public:
    /// The window's entry in the table of open dialogs.
    static constexpr int kDialogIndex = 1;
    static constexpr int kCabinets = 3;
    /// Slot buttons per cabinet; slots 10 and 11 have none.
    static constexpr int kSlotRows = 10;
    static constexpr int kSlotButtons = kCabinets * kSlotRows;
    static constexpr int kPortLines = 32;

    /// The designed colour of a slot button, and that of a control board's.
    static const QColor kSlotColor;
    static const QColor kBoardColor;

    struct SlotButton
    {
        QString caption;
        bool enabled = false;
        /// Invalid: the button face.
        QColor color;
    };

    explicit CardViewer(SheetContext& context);

    /// Reads the file's cards and ports, captions the slot buttons and lists
    /// the ports of the first slot.
    void load();

    /// Text 150.
    QString caption() const;
    /// 3 on kinds 5-8 and 34-37, else 1.
    int cabinetsShown() const { return m_cabinetsShown; }
    /// Button c x 10 + s is slot s of cabinet c.
    const SlotButton& slotButton(int index) const { return m_buttons.at(std::size_t(index)); }
    QStringList portLines() const { return m_lines; }
    /// The cabinet of the slot chosen last.
    int chosenCabinet() const { return m_cabinet; }

    /// A click on slot button `index`: the ports of its slot, or what a
    /// control board holds.
    void slotClicked(int index);

private:
    struct Port
    {
        int number = 0;
        int device = 255;
        // -1 where the record leaves it empty.
        int cabinet = -1;
        int slot = -1;
        int place = -1;
    };

    void read();
    void showSlot(int index);
    int cardIn(int cabinet, int slot) const;
    QString cardNameIn(int cabinet, int slot) const;
    QString deviceName(int device) const;
    void listPortsByPlace(int cabinet, int slot);
    void listPortsBySlot(int slot);
    void listBoard(int index, int cabinet);
    void listMiscPorts(int cabinet);

    SheetContext& m_context;
    int m_kind = 0;
    int m_cabinetsShown = 1;
    std::map<std::pair<int, int>, int> m_cards;
    /// In port order.
    std::vector<Port> m_ports;
    std::array<SlotButton, kSlotButtons> m_buttons{};
    QStringList m_lines;
    int m_cabinet = 0;
};
