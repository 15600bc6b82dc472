#pragma once

#include <functional>
#include <optional>

#include "platform/result.h"

struct ConversionContext;

/// Where a station's port of the source stands in the new file; none when
/// the target kind has no place for it.
using PortInTarget = std::function<std::optional<int>(int port)>;

/// The key labels typed for the key label print (tables stn_key, per
/// station port, and sys_key, per key set), which belong to no MMC's table,
/// into the new file: a station's labels follow its port as `portInTarget`
/// gives it. Those of a port the target has no place for are left out,
/// named in the outcome (under 722) and, in a conversion that keeps a check
/// list, there.
Result<void> carryKeyLabels(ConversionContext& context, const PortInTarget& portInTarget);
