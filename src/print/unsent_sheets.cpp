/*
 * Prints one sheet into a temporary file, reads the bytes back and appends them under a dated head
 * line to Unsent.txt. Unsent.txt is not opened until the print has succeeded, so a failed print
 * adds nothing to it. A database that cannot be opened, a failed print and a failed append are
 * logged and give an empty path. installUnsentSheets hands the function to the sheet windows as a
 * callback.
 */
#include "print/unsent_sheets.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include "platform/dao/database.h"
#include "platform/settings/program_paths.h"
#include "print/print_file.h"
#include "sheet/sheet_services.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

constexpr int kUnsentHeadText = 9571;

} // namespace

QString keepUnsentSheet(AppState& state, SheetInfoCache& info, const SheetFamilyRegistry& registry,
                        int mmc, const QString& title, const QStringList& leftOut)
{
    // The link may have closed the working copy already; its file stays
    // until the next log-in.
    const bool borrowed = !state.gWorkDb.isOpen();
    // A working copy opened here is read-only and is closed again on the way out; one that was
    // open already stays open for its other users.
    if (borrowed) {
        auto work = dao::Database::open(ProgramPaths::workDbPath(), dao::OpenMode::ReadOnly);
        if (!work) {
            qWarning().noquote() << "the unsent save cannot be kept:" << work.error().message;
            return {};
        }
        state.gWorkDb = std::move(work.value());
    }
    // Covers the early returns as well. It is declared before the PrintFile, so it runs after that
    // object is gone and the print does not lose its database while it exists.
    const auto giveBack = qScopeGuard([&state, borrowed] {
        if (borrowed)
            state.gWorkDb.close();
    });

    const QString path = QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("Unsent.txt"));
    const QString section = path + QStringLiteral(".part");
    PrintFile print(state, info, registry);
    Result<void> printed = print.openSections(section);
    // The steps form a chain: one that fails skips those after it, and its error is the one logged
    // below. ClosePrintFile has to come before the file is read back.
    if (printed)
        printed = print.PrintFileForEachMMC(mmc, title);
    if (printed)
        printed = print.ClosePrintFile();
    QFile part(section);
    QByteArray lines;
    if (printed && part.open(QIODevice::ReadOnly))
        lines = part.readAll();
    if (const QString unkept = unkeptChangesText(state, leftOut); !unkept.isEmpty())
        lines += (unkept + QStringLiteral("\r\n")).toUtf8();
    // Closed first, since Windows does not remove an open file, and removed before the result is
    // tested, so a failed print leaves no part file behind either.
    part.close();
    QFile::remove(section);
    if (!printed) {
        qWarning().noquote() << "the unsent save cannot be kept:" << printed.error().message;
        return {};
    }

    QFile kept(path);
    if (!kept.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning().noquote() << "the unsent save cannot be kept:" << kept.errorString();
        return {};
    }
    const QString head =
        QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss] ")) +
        GetLangText(state, kUnsentHeadText).arg(title) + QStringLiteral("\r\n");
    // Writes are buffered, so a full disk may not show until the flush; the path is given back
    // after both have succeeded.
    if (kept.write(head.toUtf8() + lines) < 0 || !kept.flush()) {
        qWarning().noquote() << "the unsent save cannot be kept:" << kept.errorString();
        return {};
    }
    return path;
}

void installUnsentSheets(SheetServices& sheets, AppState& state, SheetInfoCache& info,
                         const SheetFamilyRegistry& registry)
{
    // Binds the application's objects, so a sheet window supplies just the MMC, the title and the
    // changes left out.
    sheets.keepUnsentSheet = [&state, &info, &registry](int mmc, const QString& title,
                                                        const QStringList& leftOut) {
        return keepUnsentSheet(state, info, registry, mmc, title, leftOut);
    };
}
