#pragma once

// A conversion dialog that has accepted a 500M or 500MP source with chosen
// cards in cabinet 0, for the topics of the card-move grid.

#include "tools/conversion/dialog_fixture.h"

// A rig whose dialog has accepted a source of `kind` with `cards`.
struct GridRig : DialogRig
{
    GridRig(int kind, const Cards& cards)
    {
        const QString path = world.path(QStringLiteral("src.wtq"));
        makeSourceFile(path, QStringLiteral("1234"), 1, kind);
        auto file = openFile(path);
        QVERIFY_RESULT(file.executeScript(cardRows(cards), QStringLiteral("cards")));
        file.close();
        open(QStringLiteral("src.wtq"));
    }
    CardMoveGrid& grid() { return dialog->grid(); }
    QString move(int row) const
    {
        const CardMove& m = dialog->grid().moves()[row];
        return QStringLiteral("%1,%2,%3").arg(m.card_id).arg(m.target_cabinet).arg(m.target_slot);
    }
    // Clicks into column 3 of grid row `row` and chooses the entry of that
    // text in its list.
    bool choose(int row, const QString& entry)
    {
        const int index = grid().pickList(row, 3).indexOf(entry);
        if (index < 0)
            qFatal("no entry %s", qPrintable(entry));
        grid().click(row, 3);
        return grid().afterEdit(row, 3, index, world.ui.scripted);
    }
};
