#pragma once

// The sheets of the tenant and system family, one file per group of sheets
// of one shape holding their display, save, print to file and preview side
// by side; mmc200_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc200 {

// 201 tenant passcodes, 202 and 2021 field rows, 203 tenant station, 206
// tenant option: one record per tenant (tenant_sheets.cpp)
Result<void> displayTenantSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTenantSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTenantSheet(PrintFileContext& context, int mmc);
Result<void> previewTenantSheet(PreviewContext& context, int mmc);

// 204 to 209: one record per port of the sheet's devices (port_sheets.cpp)
Result<void> displayPortSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortSheet(PrintFileContext& context, int mmc);
Result<void> previewPortSheet(PreviewContext& context, int mmc);

// 211 and 212: up to six station references per port (reference_sheets.cpp)
Result<void> displayReferenceSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveReferenceSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> printReferenceSheet(PrintFileContext& context, int mmc);
Result<void> previewReferenceSheet(PreviewContext& context, int mmc);

// 217 and 222 a linked port per port, 221 and 223 a code per port
// (port_pairs.cpp)
Result<void> displayPortValueSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortValueSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortValueSheet(PrintFileContext& context, int mmc);

// 218: the special ports of the system kind, their station numbers and
// devices (special_ports.cpp)
Result<void> displaySpecialPorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSpecialPorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSpecialPorts(PrintFileContext& context, int mmc);

// 210 system option items and 2101 option rows: an item word per row,
// rewritten per tenant (system_options.cpp)
Result<void> displaySystemOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSystemOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSystemOptions(PrintFileContext& context, int mmc);
Result<void> previewSystemOptions(PreviewContext& context, int mmc);

// 219 the tenant's time schedule, its times split into hour and minute
// (split_codes.cpp)
Result<void> displaySplitCodes(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSplitCodes(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSplitCodes(PrintFileContext& context, int mmc);
Result<void> previewSplitCodes(PreviewContext& context, int mmc);

// 214 tenant stations, 224 tenant number and stations: one record per
// tenant (station_numbers.cpp)
Result<void> displayTenantStations(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTenantStations(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTenantStations(PrintFileContext& context, int mmc);
Result<void> previewTenantStations(PreviewContext& context, int mmc);

// The preview of one value per port, shared by 204, 205, 207, 208, 217,
// 218, 221, 222 and 223 (port_sheets.cpp)
Result<void> previewPortValues(PreviewContext& context, int mmc);

} // namespace mmc200
