-- Template configuration file: the empty tables every new configuration file and the on-line working copy start from.

-- File information: one row per system kind and group of countries; the new-file
-- dialog marks one row in force (use = true) and stores the country and passcode in it.
-- Columns are read by position, so their order is fixed.
CREATE TABLE "file_info" (
    "ver_prefix"   TEXT(10),
    "ver_major"    TEXT(10),
    "ver_minor"    TEXT(10),
    "ver_date"     TEXT(20),
    "country_id"   BYTE,
    "country_name" TEXT(50),
    "country_mask" TEXT(47) NOT NULL DEFAULT '11111111111111111111111111111111111111111111111',
    "system_name"  TEXT(50),
    "System_id"    BYTE,
    "passcode"     TEXT(4),
    "use"          BOOLEAN NOT NULL DEFAULT 0
);

-- Numbering plan: one row per port with its device code and its station numbers
-- in tenants 1 and 2 (at most 4 characters, the width they travel with).
-- Empty in the template; filled when a file is created. A port whose device is
-- not set has none (255).
CREATE TABLE "724" (
    "port_no"    SHORT,
    "device"     BYTE DEFAULT 255,
    "tenant1_no" TEXT(4),
    "tenant2_no" TEXT(4)
);

-- Card layout: which card sits in each cabinet and slot (card_id 255 = empty slot).
-- slot_flag is the per-slot mark the card layout sheet saves from 2.09 on.
CREATE TABLE "999" (
    "cabinet_no" SHORT,
    "slot_no"    SHORT,
    "card_id"    BYTE,
    "slot_flag"  SHORT
);

-- Ports of the card layout: the device of each port and its cabinet, slot and
-- position on the card.
CREATE TABLE "9991" (
    "port_no"   SHORT,
    "device_id" BYTE,
    "cabinet"   SHORT,
    "slot"      SHORT,
    "port"      SHORT
);

-- Identity of the connected system, one record written from its log-in reply and
-- read by position. Major and minor versions arrive as single bytes and are kept as text.
CREATE TABLE "20000" (
    "system_kind"   BYTE,
    "sys_ver_major" TEXT(5),
    "sys_ver_minor" TEXT(5),
    "country_code"  BYTE,
    "passcode"      TEXT(4),
    "lockout_limit" BYTE,
    "sw_ver_major"  TEXT(5),
    "sw_ver_minor"  TEXT(5)
);
