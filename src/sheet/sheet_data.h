#pragma once

#include <array>
#include <set>

#include <QHash>
#include <QList>
#include <QString>

#include "sheet/text_letters.h"

/// One port of the numbering plan held in memory while the plan is edited.
struct PortEntry
{
    quint8 device = 255;
    QString tenant1_no;
    QString tenant2_no;
    bool in_plan = false;
};

/// A station of the key programming sheet's group selector.
struct KeyStationEntry
{
    qint16 port_no = 0;
    quint8 device = 255;
    quint8 key_count = 255;
};

/// A key set of the key-set programming sheet's group selector.
struct KeySetEntry
{
    qint16 keyset = 0;
    quint8 device = 255;
    quint8 key_count = 0;
};

/// The data some sheets keep in memory while they are shown: the numbering
/// plan, the key lists and the card layout. Each keeps its contents until the
/// next sheet that builds it.
struct SheetData
{
    QList<PortEntry> gPortArray;
    QList<KeyStationEntry> gKeyStationList;
    QList<KeySetEntry> gKeySetList;
    /// Card of each cabinet and slot (index slot x 3 + cabinet), 255 empty.
    std::array<quint8, 36> gCardOfSlot{};
    /// Device of each base port, 255 none.
    std::array<quint8, 672> gCardPortType{};
    /// The system kind whose file the two card arrays were read from; 0 when
    /// they hold no file's layout (never read, or the read failed).
    int cardTablesKind = 0;
    /// Ports whose card left the layout in memory: the save of the card
    /// layout takes their station numbers out of the numbering plan.
    std::set<int> portsLosingNumbers;
    /// Set by a committed save that changed the devices or numbers of the
    /// plan's ports through the card layout: the other open sheets show
    /// what was there before until they are shown again.
    bool cardLayoutChanged = false;

    SheetData()
    {
        gCardOfSlot.fill(255);
        gCardPortType.fill(255);
    }
};

/// What one sheet window keeps to itself between its display and its save,
/// so that another window's display never changes what this one saves: the
/// bits of the bit-mask sheets (304, 314, 433).
struct SheetWindowData
{
    /// Per port: listed on the sheet, the bit of the station shown, and
    /// (304) that station's bit in the second mask.
    QList<std::array<quint8, 3>> gBitArray;
    /// On-line, per MMC: the listed flags as the system's common row gave
    /// them. Every save deletes that row, and a later tenant change still
    /// lists the same ports.
    QHash<int, QList<quint8>> commonListed;
    /// The texts each grid's display showed: the save checks only the cells
    /// changed since, and keeps what the file held as shown.
    textletters::ShownTexts shownTexts;
    textletters::ShownTexts shownTextsToll;
    /// The cells of the sheet grid whose field keeps one character a byte,
    /// as the display laid them.
    textletters::OneByteCells oneByteCells;
    /// Why the last display shows no data row, where the display knows what
    /// the file lacks: said with the no-data notice.
    QString noDataBecause;
};
