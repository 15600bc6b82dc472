#pragma once

// The IP phone and wireless LAN sheets, one file per sheet holding its
// display, save, print to file and preview side by side; mmc840_family.cpp
// is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc840 {

// 840 the IP phones of the ports: address, hardware address, texts,
// choices and, from 2.06 on, flags, two numbers and the version
// (phone_ports.cpp)
Result<void> displayPhonePorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePhonePorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPhonePorts(PrintFileContext& context, int mmc);

// 841 the options of the IP phones, one record in the layout of the
// file's version (ip_phone_options.cpp)
Result<void> displayIpPhoneOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveIpPhoneOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printIpPhoneOptions(PrintFileContext& context, int mmc);
Result<void> previewIpPhoneOptions(PreviewContext& context, int mmc);

// 845 the wireless LAN: the QRN card on page 8450 (group 0), base
// stations PZK 1 to 8 on page 8451 (wireless_lan.cpp)
Result<void> displayWirelessLan(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveWirelessLan(SheetContext& context, int mmc, int tenant, int group);
Result<void> printWirelessLan(PrintFileContext& context, int mmc);
Result<void> previewWirelessLan(PreviewContext& context, int mmc);

// 846 the IP and MAC registration of the ports (ip_mac_ports.cpp)
Result<void> displayIpMacPorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveIpMacPorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printIpMacPorts(PrintFileContext& context, int mmc);

// 840 and 846 in the preview: each shown row's captioned cells, two a line
// (registration_preview.cpp)
Result<void> previewRegistration(PreviewContext& context, int mmc);

// 847 the coloured item list: a state and a colour per item, the list's
// colour in the group selector (coloured_items.cpp)
Result<void> displayColouredItems(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveColouredItems(SheetContext& context, int mmc, int tenant, int group);

// 848 and 8480 the address lists: an IP list, and in 8480 a read-only MAC
// list beside it (address_lists.cpp)
Result<void> displayAddressList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAddressList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printAddressList(PrintFileContext& context, int mmc);
Result<void> previewAddressList(PreviewContext& context, int mmc);

// 849 the QRN card's setting and a word per port (port_flags.cpp)
Result<void> displayPortFlags(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortFlags(SheetContext& context, int mmc, int tenant, int group);

} // namespace mmc840
