#pragma once

#include <QString>

#include "platform/result.h"

struct ConversionRequest;

/// Makes the new file at `path`: the template copied whole, its first
/// file_info row of the target kind (whatever its country mask) made the row
/// in force with the source's country, country name and passcode (trimmed;
/// Null when empty). Nothing else differs from the template. TemplateMissing
/// without a template, NoRowForKindAndCountry when it has no row of the kind;
/// a file begun at `path` is then left for the caller to remove.
Result<void> CreateTargetDatabase(const ConversionRequest& request, const QString& path);
