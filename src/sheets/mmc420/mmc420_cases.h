#pragma once

// The sheets of 420 to 499, one file per group of sheets of one shape,
// holding their display, save, print to file and preview side by side;
// mmc420_family.cpp is the table from MMC number to them.

#include "platform/result.h"
#include "sheets/common/port_sheet_frame.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc420 {

// The port sheets here are per-port sheets on the toolkit's frame.
using namespace portsheet;

// 420 one record per tenant: its station and seven values in one row
// (tenant_settings.cpp)
Result<void> displayTenantSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTenantSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTenantSettings(PrintFileContext& context, int mmc);
Result<void> previewTenantSettings(PreviewContext& context, int mmc);

// 428 a destination station per port of the tenant (tenant_destinations.cpp)
Result<void> displayTenantDestinations(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTenantDestinations(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTenantDestinations(PrintFileContext& context, int mmc);

// 421 six numbers counted from 1, 434 one number as typed (port_numbers.cpp)
Result<void> displayPortNumbers(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortNumbers(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortNumbers(PrintFileContext& context, int mmc);

// 422 option words, 435 one option word whose word 4 is none
// (port_options.cpp)
Result<void> displayPortOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortOptions(PrintFileContext& context, int mmc);

// 436 option words of the expansion card's ports, 437 a short code of the
// line and card ports (special_cards.cpp)
Result<void> displaySpecialCards(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSpecialCards(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSpecialCards(PrintFileContext& context, int mmc);
// The preview of 436: four captioned words to a line; 437 previews as the
// sheets of one value a row.
Result<void> previewCardOptions(PreviewContext& context, int mmc);

// The preview of 421 and 422: one line a row, headed from fixed row 1
// (mmc420_family.cpp).
Result<void> previewHeadedRows(PreviewContext& context, int mmc);

} // namespace mmc420
