#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "shell/mmc_item.h"

struct AppState;
class SheetFamilyRegistry;
class SheetInfoCache;
class UserMessages;

/// What the print-to-file dialog (frmPrintFile) does, apart from its window:
/// the MMCs that may be printed, shown a hundred at a time with a tick each,
/// the path of the text file, and the run that writes the ticked MMCs.
class PrintFileForm
{
public:
    /// The dialog's entry in the table of open dialogs.
    static constexpr int kDialogIndex = 12;

    /// One row of the grid: the item's position in the list, its title and
    /// its tick.
    struct Row
    {
        int position;
        QString title;
        bool ticked;
    };
    /// What the window shows while a run goes on: the MMC being written,
    /// "j/n" and the progress bar's value of n.
    struct Progress
    {
        QString mmcLine;
        QString count;
        int value;
        int maximum;
    };

    PrintFileForm(AppState& state, SheetInfoCache& info, const SheetFamilyRegistry& registry,
                  UserMessages& messages);

    /// The load: the list of MMCs offered for print to file (nothing
    /// ticked) and the default path, Database.txt in the data folder.
    void load();

    /// The hundreds the list can show: "100" to "900", to "700" for the
    /// administrator.
    QStringList hundreds() const;
    /// The rows of a hundred: the MMCs from h to h + 99, and the sub-sheets
    /// whose number divided by ten falls there (1021, 1081 under 100, 7261
    /// under 700, 8311 under 800, 6000 under 600).
    QList<Row> rowsOf(int hundred) const;

    void setTicked(int position, bool ticked);
    /// All: ticks or clears every MMC of the list, shown or not.
    void tickAll(bool ticked);
    int tickedCount() const;

    const QString& path() const { return m_path; }
    /// A path chosen in the file dialog; one that names an existing file is
    /// taken only when the user agrees to replace it. False when it was not
    /// taken.
    bool choosePath(const QString& chosen);

    /// Print: writes the ticked MMCs, in list order, to the file at the
    /// path. True when the dialog is to close.
    bool print(const std::function<void(const Progress&)>& progress = {});

    const MmcList& list() const { return m_list; }

private:
    QString text(int number) const;

    AppState& m_state;
    SheetInfoCache& m_info;
    const SheetFamilyRegistry& m_registry;
    UserMessages& m_messages;
    MmcList m_list;
    QString m_path;
    /// Whether replacing the file at the path was agreed to (or it was new).
    bool m_pathConfirmed = false;
};
