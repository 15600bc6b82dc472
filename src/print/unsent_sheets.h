#pragma once

#include <QString>
#include <QStringList>

struct AppState;
class SheetFamilyRegistry;
class SheetInfoCache;
struct SheetServices;

/// Keeps what a save of MMC `mmc` wrote into the on-line working copy, as
/// File > Print writes the MMC, at the end of Unsent.txt in the data folder,
/// under a line that says when and which sheet: the record of a save the
/// telephone system did not confirm before the link closed, for the working
/// copy is made afresh at the next log-in. Off-line already, the working
/// copy is read from its file. A line after the print names `leftOut`, the
/// changes the print does not hold (see unkeptChangesText). The path of
/// Unsent.txt, or "" when nothing could be kept.
QString keepUnsentSheet(AppState& state, SheetInfoCache& info, const SheetFamilyRegistry& registry,
                        int mmc, const QString& title, const QStringList& leftOut = {});

/// Gives the sheet windows keepUnsentSheet. All must outlive the services.
void installUnsentSheets(SheetServices& sheets, AppState& state, SheetInfoCache& info,
                         const SheetFamilyRegistry& registry);
