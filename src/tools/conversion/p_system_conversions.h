#pragma once

#include "platform/result.h"

struct ConversionContext;

/// 500M to 500LP (kinds 1-4 to 34-37): the cross-kind engine with the
/// 500LP's port groups, the codes the P systems replace and the check list.
Result<void> Convert500MTo500LP(ConversionContext& context);

/// 500M to 500MP (kinds 1-4 to 30-33): the same steps on one cabinet, with
/// the 500MP's port groups; the cards stay where they are.
Result<void> Convert500MTo500MP(ConversionContext& context);

/// 500L to 500LP (kinds 5-8 to 34-37): the cabinets are there already; the
/// numbering plan loses the trunk-group and BRI S0 ports the 500LP lacks.
Result<void> Convert500LTo500LP(ConversionContext& context);
