#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "platform/result.h"
#include "tools/conversion/conversion_request.h"

struct AppState;
struct ConversionRoute;

/// What the conversion asks of whoever runs it.
struct ConversionHooks
{
    ConversionProgress progress;
    /// Shows the check list at `path` (the result preview) and returns when
    /// the user has closed it; after the conversions towards the P systems.
    std::function<void(const QString& path)> showResult;
    /// The routes to take; the program's own (conversionRoutes) when null.
    const QList<ConversionRoute>* routes = nullptr;
};

/// Converts the source file into a new file of the target kind at
/// request.TargetPath, with the sheet information and texts of `state`.
///
/// The new file is made beside the target path and takes its place in one
/// rename only when the whole run has succeeded; any failure removes it and
/// leaves whatever stood at the target path as it was, and says why. The
/// source is only read. Refused before anything is made: a pair of kinds no
/// conversion serves (NoConversion), a target naming the source
/// (TargetIsSource), a target the program has open, another program holds,
/// or that cannot be written, and a source that cannot be read.
Result<ConversionOutcome> ConvertDatabase(const ConversionRequest& request, AppState& state,
                                          const ConversionHooks& hooks = {});
