#pragma once

#include "platform/result.h"

struct ConversionContext;

/// 500M to 500LP (kinds 1-4 to 34-37): the cross-kind engine with the
/// 500LP's port groups, the codes the P systems replace and the check list.
Result<void> Convert500MTo500LP(ConversionContext& context);
