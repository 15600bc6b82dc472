#pragma once

// The network sheets, one file per sheet holding its display, save, print
// to file and preview side by side; mmc830_family.cpp is the table from MMC
// number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc830 {

// 830 four addresses as rows of four octets, 8301 three addresses, a
// choice and the public address in one value column (lan_ip.cpp)
Result<void> displayLanIp(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveLanIp(SheetContext& context, int mmc, int tenant, int group);
Result<void> printLanIp(PrintFileContext& context, int mmc);
Result<void> previewLanIp(PreviewContext& context, int mmc);

// 838 a numbered list of IP addresses, kept by entry number
// (address_entries.cpp)
Result<void> displayAddressEntries(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAddressEntries(SheetContext& context, int mmc, int tenant, int group);
Result<void> previewAddressEntries(PreviewContext& context, int mmc);

// 832 numbered VoIP tables and 8321 those of one direction, "Out" or
// "In" by the group selector (voip_tables.cpp)
Result<void> displayVoipTables(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveVoipTables(SheetContext& context, int mmc, int tenant, int group);
Result<void> printVoipTables(PrintFileContext& context, int mmc);
Result<void> previewVoipTables(PreviewContext& context, int mmc);
Result<void> displayDirectionTables(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDirectionTables(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDirectionTables(PrintFileContext& context, int mmc);
Result<void> previewDirectionTables(PreviewContext& context, int mmc);

// 833 numbered tables of IP addresses, one by the group selector
// (address_tables.cpp)
Result<void> displayAddressTables(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAddressTables(SheetContext& context, int mmc, int tenant, int group);
Result<void> printAddressTables(PrintFileContext& context, int mmc);
Result<void> previewAddressTables(PreviewContext& context, int mmc);

// 839 a numbered list of tables with two texts, a number and two choices
// (table_list.cpp)
Result<void> displayTableList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTableList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTableList(PrintFileContext& context, int mmc);

// 834 the H.323 options and 8341 its option list, item sheets of one
// record (h323_options.cpp)
Result<void> displayH323Options(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveH323Options(SheetContext& context, int mmc, int tenant, int group);
Result<void> printH323Options(PrintFileContext& context, int mmc);
Result<void> previewH323Options(PreviewContext& context, int mmc);

// 835 the voice-over-IP and fax options, an item sheet of one record
// with a byte of flags (fax_options.cpp)
Result<void> displayFaxOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveFaxOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printFaxOptions(PrintFileContext& context, int mmc);
Result<void> previewFaxOptions(PreviewContext& context, int mmc);

// 8361 the gatekeeper options, an item sheet of one record with two
// addresses (gatekeeper_options.cpp)
Result<void> displayGatekeeperOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveGatekeeperOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printGatekeeperOptions(PrintFileContext& context, int mmc);
Result<void> previewGatekeeperOptions(PreviewContext& context, int mmc);

// 8351 the media gateway codec, one list or three pages of one record
// (gateway_codec.cpp)
Result<void> displayGatewayCodec(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveGatewayCodec(SheetContext& context, int mmc, int tenant, int group);
Result<void> printGatewayCodec(PrintFileContext& context, int mmc);
Result<void> previewGatewayCodec(PreviewContext& context, int mmc);

// 831 and 8311 one row per card, its record found by cabinet and slot
// (card_rows.cpp)
Result<void> displayCardRows(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardRows(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardRows(PrintFileContext& context, int mmc);
Result<void> printGatewayRows(PrintFileContext& context, int mmc);
Result<void> previewCardRows(PreviewContext& context, int mmc);
Result<void> previewGatewayRows(PreviewContext& context, int mmc);

// 836 one column per card, the settings as rows (card_columns.cpp)
Result<void> displayCardColumns(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardColumns(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardColumns(PrintFileContext& context, int mmc);
Result<void> previewCardColumns(PreviewContext& context, int mmc);

// 837 the SIP settings, records 0 and 2 of table 837 on one grid
// (sip_settings.cpp)
Result<void> displaySipSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSipSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSipSettings(PrintFileContext& context, int mmc);
Result<void> previewSipSettings(PreviewContext& context, int mmc);

// 8370 to 8375 the SIP pages, one record of table 837 a page by the group
// selector; no print of their own, no preview (sip_pages.cpp)
Result<void> displaySipPage(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSipPage(SheetContext& context, int mmc, int tenant, int group);

} // namespace mmc830
