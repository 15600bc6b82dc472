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

// The preview of one value per port, shared by 204, 205, 207, 208, 217,
// 218, 222 and 223 (port_sheets.cpp)
Result<void> previewPortValues(PreviewContext& context, int mmc);

} // namespace mmc200
