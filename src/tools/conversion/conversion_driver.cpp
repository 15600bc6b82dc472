/*
 * Checks the request, opens the source in a read transaction and lets the route's member fill a
 * work file through a ConversionContext, then renames that file to the target path. Each stage
 * returns its first error to ConvertDatabase(), the one place that removes the work file. The
 * source and its transaction belong to ConvertDatabase() and so outlast the whole run, while the
 * target is committed and closed before the rename.
 */
#include "tools/conversion/conversion_driver.h"

#include <filesystem>

#include <QFile>

#include "files/config_file_checks.h"
#include "files/config_files.h"
#include "files/file_swap.h"
#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/conversion_routes.h"
#include "tools/conversion/target_database.h"

namespace {

// Everything that can be judged before a file is made.
Result<void> checkRequest(const ConversionRequest& request, const AppState& state,
                          const ConversionRoute* route)
{
    // A route may be listed without a member; that counts as no conversion, just like a missing
    // route.
    if (!route || !route->member)
        return makeError(
            ConversionErrc::NoConversion,
            QStringLiteral("system kind %1 to %2").arg(request.SourceKind).arg(request.TargetKind));
    // Comes before the open-file test, so a target naming the source is reported as that even when
    // the program has the file open.
    if (isSameFile(request.SourcePath, request.TargetPath))
        return makeError(ConversionErrc::TargetIsSource, request.TargetPath);
    if (isOpenDatabase(state, request.TargetPath))
        return makeError(FilesErrc::TargetIsOpen, request.TargetPath);
    if (auto writable = checkWriteAccess(request.TargetPath); !writable)
        return writable;
    return checkNotHeldElsewhere(request.TargetPath);
}

Result<dao::Database> openSource(const QString& path)
{
    auto source = dao::Database::open(path, dao::OpenMode::ReadOnly);
    if (!source) {
        // Told apart so that the user hears of a wrong kind of file rather than a database error.
        if (source.error().code == dao::DaoErrc::NotADatabase)
            return makeError(FilesErrc::NotConfigFile, path);
        return inUseWhenLocked(source.error(), path);
    }
    return source;
}

// The run on the new file at `workPath`, with the source open.
Result<ConversionOutcome> convertInto(const QString& workPath, const ConversionRequest& request,
                                      AppState& state, const ConversionHooks& hooks,
                                      const ConversionRoute& route, dao::Database& source,
                                      QList<ConvMmcEntry> mmcList)
{
    if (auto created = CreateTargetDatabase(request, workPath); !created)
        return created.error();
    auto target = openForWriting(workPath);
    if (!target)
        return target.error();
    CheckList checkList;
    if (auto begun = checkList.begin(checkListPath()); !begun)
        return begun.error();
    // The list is begun for every route, but an empty header means that it gets no heading here
    // and is not shown at the end.
    if (!route.checkListHeader.isEmpty())
        if (auto header = checkList.writeHeader(route.checkListHeader); !header)
            return header.error();

    // The context refers to the outcome, the check list and both databases, so all of them must be
    // declared before it and outlive it.
    ConversionOutcome outcome;
    ConversionContext context{state,     request, std::move(mmcList), source, target.value(),
                              checkList, outcome, hooks.progress,     {}};
    // One commit for the whole run: the steps' own transactions become
    // savepoints inside it, instead of a sync to the disk for every table of
    // a file that is thrown away unless the run succeeds.
    auto writing = target->transaction();
    if (!writing)
        return writing.error();
    if (auto converted = route.member(context); !converted)
        return converted.error();
    if (auto committed = writing->commit(); !committed)
        return committed.error();
    // Every write of the list is flushed, so the preview reads it whole.
    if (!route.checkListHeader.isEmpty() && hooks.showResult)
        hooks.showResult(checkListPath());
    checkList.close();
    // The file is renamed next, and on Windows an open handle can block that.
    target->close();
    return outcome;
}

Result<void> putInPlace(const QString& workPath, const QString& targetPath)
{
    // Judged again: another program may have taken the target meanwhile.
    if (auto free = checkNotHeldElsewhere(targetPath); !free)
        return free;
    // With an error_code, rename() reports a failure here instead of throwing, so the caller still
    // gets to remove the work file.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(workPath).toStdString(),
                            QFile::encodeName(targetPath).toStdString(), error);
    if (error)
        return makeError(std::errc(error.value()), targetPath + QStringLiteral(": ") +
                                                       QString::fromStdString(error.message()));
    return {};
}

} // namespace

Result<ConversionOutcome> ConvertDatabase(const ConversionRequest& request, AppState& state,
                                          const ConversionHooks& hooks)
{
    const QList<ConversionRoute>& routes = hooks.routes ? *hooks.routes : conversionRoutes();
    const ConversionRoute* route = findRoute(routes, request.SourceKind, request.TargetKind);
    // Must precede any use of *route, as this is where a null route is refused.
    if (auto acceptable = checkRequest(request, state, route); !acceptable)
        return acceptable.error();
    auto source = openSource(request.SourcePath);
    if (!source)
        return source.error();
    // One read transaction: the source is read as it stood at the start.
    auto reading = source->transaction();
    if (!reading)
        return reading.error();
    // Made before the work file exists, so a failure up to here can return without cleaning up.
    auto mmcList = makeConvMmcList(state.gSheetInfoDb, request.SourceCountry, request.TargetKind);
    if (!mmcList)
        return mmcList.error();

    const QString workPath = firstFreeName(request.TargetPath, QStringLiteral(".converting"));
    auto outcome =
        convertInto(workPath, request, state, hooks, *route, source.value(), mmcList.value());
    // A failed rename replaces the good outcome with its error, so the test below removes the work
    // file in that case too.
    if (outcome)
        if (auto placed = putInPlace(workPath, request.TargetPath); !placed)
            outcome = placed.error();
    // If the run failed before the file was made, remove() finds nothing and its false result does
    // not matter.
    if (!outcome)
        QFile::remove(workPath);
    return outcome;
}
