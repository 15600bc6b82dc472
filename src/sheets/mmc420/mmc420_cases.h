#pragma once

// The sheets of 420 to 499, one file per group of sheets of one shape,
// holding their display, save, print to file and preview side by side;
// mmc420_family.cpp is the table from MMC number to them.

#include <QString>

#include "platform/result.h"
#include "sheets/common/port_sheet_frame.h"

struct AppState;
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

// 425 and 4251 a row per pair of device ports, 24 or 32 (device_ports.cpp)
Result<void> displayDevicePorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDevicePorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDevicePorts(PrintFileContext& context, int mmc);
Result<void> previewDevicePorts(PreviewContext& context, int mmc);

// The preview's key of a pair: "( 201- 202) ".
QString shownPairKey(const QString& first, const QString& second);
// The print's: "( 201: 202) ", text 10000 for a second port without a
// tenant-1 number.
QString printedPairKey(const AppState& state, const QString& first, const QString& second);

// 427 the kind of every pair of device 24 or 32 (device_pairs.cpp)
Result<void> displayDevicePairs(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDevicePairs(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDevicePairs(PrintFileContext& context, int mmc);
Result<void> previewDevicePairs(PreviewContext& context, int mmc);

// 430 a row per port of device 30 (device_settings.cpp)
Result<void> displayDeviceSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDeviceSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDeviceSettings(PrintFileContext& context, int mmc);
Result<void> previewDeviceSettings(PreviewContext& context, int mmc);

// 426 and 4261 an entry of the group selector per pair of device ports
// (entry_lists.cpp)
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryList(PrintFileContext& context, int mmc);
// The preview: the pair and its entry, then two captioned values a line.
Result<void> previewEntryList(PreviewContext& context, int mmc);

// 424, 429 and 431 a row per card of the kind's set, its value an item
// word; 424 the cards marked in its table (card_sheets.cpp)
Result<void> displayCardSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardSheet(SheetContext& context, int mmc, int tenant, int group);
// 429: a line a record in cabinet and slot order; its preview a line a row
// of every column.
Result<void> printCardCodes(PrintFileContext& context, int mmc);
Result<void> previewCardCodes(PreviewContext& context, int mmc);

// 432 shown only: a row per record, every data cell grey (overview_rows.cpp)
Result<void> displayOverviewRows(SheetContext& context, int mmc, int tenant, int group);
Result<void> previewOverviewRows(PreviewContext& context, int mmc);

// 4331 a flag of the chosen number per number 301 to 500 (flag_matrix.cpp)
Result<void> displayFlagMatrix(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveFlagMatrix(SheetContext& context, int mmc, int tenant, int group);

// The preview of 421 and 422: one line a row, headed from fixed row 1
// (mmc420_family.cpp).
Result<void> previewHeadedRows(PreviewContext& context, int mmc);

} // namespace mmc420
