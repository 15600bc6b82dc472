#pragma once

#include <QList>
#include <QString>

/// One entry of an MMC list: the tree's list, the transfer list or the
/// print-to-file list. Its position in the list equals `list_index`.
struct MmcItem
{
    quint8 list_index = 0;
    quint8 msg_id = 0;
    qint16 mmc_no = 0;
    quint8 mmc_group = 0;
    QString mmc_title;
    quint8 flag16 = 0;
    quint8 selected = 0; // 255 chosen, 0 not
    qint16 string_id = 0;

    bool operator==(const MmcItem&) const = default;
};

using MmcList = QList<MmcItem>;
