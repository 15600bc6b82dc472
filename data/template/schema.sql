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

-- Programmable keys: one row per key of a station (722, by its port) and of a
-- key set (723, by the set's number), key_no from 0. key_feat is the key's
-- function (255 none), key_ext its extension value (32767 none). The sheets
-- read both tables by position, and the two keep function and extension in
-- opposite order, so neither order may change.
CREATE TABLE "722" (
    "port_no"  SHORT,
    "key_no"   SHORT,
    "key_feat" BYTE,
    "key_ext"  SHORT
);
CREATE TABLE "723" (
    "keyset"   SHORT,
    "key_no"   SHORT,
    "key_ext"  SHORT,
    "key_feat" BYTE
);

-- Key labels: the printed label of each programmable key and four telephone
-- numbers, per station (by its port) and per key set (by its place in the
-- 723 sheet's list). key_no 0 up is the label of key key_no + 1, 100 to 103
-- the numbers 1 to 4; one row per owner and key_no. A label holds a key's
-- function and extension texts copied whole, hence 32 characters.
CREATE TABLE "stn_key" (
    "port_no"  SHORT,
    "key_no"   SHORT,
    "key_text" TEXT(32)
);
CREATE TABLE "sys_key" (
    "keyset"   BYTE,
    "key_no"   SHORT,
    "key_text" TEXT(32)
);

-- Station sheets: one record per station port. Option fields hold the code
-- of the sheet's word (255: none); texts hold at most their width in bytes.
-- The transfer and the sheets read the fields by position.
-- MMC 101: Station Passcode. Never printed or shown.
CREATE TABLE "101" (
    "port_no"  SHORT,
    "passcode" TEXT(4)
);
-- MMC 102: Station Reference (call forward), kinds 1 to 29. Destinations
-- are ports (32767: none), shown as their station numbers; after five
-- single destinations come four destinations with digits dialled after
-- them. fwd_type is the forward in force.
CREATE TABLE "102" (
    "port_no"       SHORT,
    "fwd_all"       SHORT,
    "fwd_busy"      SHORT,
    "fwd_noans"     SHORT,
    "fwd_dnd"       SHORT,
    "fwd_follow"    SHORT,
    "ext_port"      SHORT,
    "ext_digits"    TEXT(18),
    "ext_busy"      SHORT,
    "ext_busy_dgt"  TEXT(18),
    "ext_noans"     SHORT,
    "ext_noans_dgt" TEXT(18),
    "ext_bna"       SHORT,
    "ext_bna_dgt"   TEXT(18),
    "fwd_type"      BYTE
);
-- MMC 1021: Station Reference of kinds 30 to 37, the external forwards:
-- four destinations, each with its digits, and a follow-me station.
CREATE TABLE "1021" (
    "port_no"       SHORT,
    "ext_all"       SHORT,
    "ext_all_dgt"   TEXT(18),
    "ext_busy"      SHORT,
    "ext_busy_dgt"  TEXT(18),
    "ext_noans"     SHORT,
    "ext_noans_dgt" TEXT(18),
    "ext_dnd"       SHORT,
    "ext_dnd_dgt"   TEXT(18),
    "fwd_follow"    SHORT,
    "fwd_type"      BYTE
);
-- MMC 1022: Station Reference List: four destinations, then an external
-- one with its digits.
CREATE TABLE "1022" (
    "port_no"    SHORT,
    "fwd_all"    SHORT,
    "fwd_busy"   SHORT,
    "fwd_noans"  SHORT,
    "fwd_night"  SHORT,
    "ext_port"   SHORT,
    "ext_digits" TEXT(18),
    "fwd_type"   BYTE
);
-- MMC 103: Station Option; 1031 on the kinds that have two options.
CREATE TABLE "103" (
    "port_no"     SHORT,
    "auto_answer" BYTE
);
CREATE TABLE "1031" (
    "port_no"      SHORT,
    "auto_answer"  BYTE,
    "call_waiting" BYTE
);
-- MMC 104: Station Text.
CREATE TABLE "104" (
    "port_no"      SHORT,
    "station_text" TEXT(11)
);
-- MMC 105: Station Speed Dial; one record per entry of a station, several
-- per station port. spd_count is the station's number of entries, the same
-- in each of its records; dest_port the port dialled (32767: none), then
-- the digits dialled after it.
CREATE TABLE "105" (
    "port_no"     SHORT,
    "spd_count"   BYTE,
    "spd_no"      BYTE,
    "spd_name"    TEXT(11),
    "dest_port"   SHORT,
    "dest_digits" TEXT(24)
);
-- MMC 109: Station Option Set.
CREATE TABLE "109" (
    "port_no"  SHORT,
    "key_tone" BYTE,
    "speaker"  BYTE,
    "display"  BYTE
);

-- MMC 115: Programmed Message of kinds 1 to 29: the message number (0
-- cancels, 255 none) and five time or date entries of six characters.
CREATE TABLE "115" (
    "port_no"   SHORT,
    "msg_no"    BYTE,
    "entry_1"   TEXT(6), "entry_2" TEXT(6), "entry_3" TEXT(6), "entry_4" TEXT(6),
    "entry_5"   TEXT(6)
);

-- MMC 1151: Programmed Message of kinds 30 to 37: the message number (0
-- cancels, 255 none), five time or date entries of six characters, and the
-- station's own texts of its five own messages (16 to 20 on kinds 30 to 33,
-- 26 to 30 on kinds 34 to 37), each cut to the 16 bytes a message text has.
CREATE TABLE "1151" (
    "port_no"   SHORT,
    "msg_no"    BYTE,
    "entry_1"   TEXT(6), "entry_2" TEXT(6), "entry_3" TEXT(6), "entry_4" TEXT(6),
    "entry_5"   TEXT(6),
    "field_07"  BYTE,
    "own_msg_1" TEXT(16), "own_msg_2" TEXT(16), "own_msg_3" TEXT(16), "own_msg_4" TEXT(16),
    "own_msg_5" TEXT(16)
);

-- Caller number translation: one row per entry, entry_no dense from 0 in the
-- order of the sheet (32767: no entry). The number and name are cut to the
-- bytes they travel in.
CREATE TABLE "728" (
    "entry_no" SHORT,
    "number"   TEXT(14),
    "name"     TEXT(16)
);

-- Rate table: one row per tenant and rate, with the time and cost of the
-- first and the following periods and a ratio in percent (32767: no value;
-- the sheet shows a ratio without value as 100). The sheet reads the values
-- by position.
CREATE TABLE "729" (
    "tenant_no" SHORT,
    "rate"      SHORT,
    "time_1"    SHORT,
    "cost_1"    SHORT,
    "time_2"    SHORT,
    "cost_2"    SHORT,
    "ratio"     SHORT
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

-- Port options (207): one record per port with its option code, an item word
-- id of MMC 207 (255: none). Type-1 station groups take the ports whose
-- option is 1 as members.
CREATE TABLE "207" (
    "port_no" SHORT,
    "option"  BYTE
);

-- Tenant field rows, one record per tenant (0 and 1): fields 1 to 7 are the
-- rows of MMC 202 (kinds 1 to 29) and of 2021 (kinds 30 to 37), numbers first
-- and two short texts. Null: no value.
CREATE TABLE "202" (
    "tenant_no" BYTE,
    "field_1"   BYTE,
    "field_2"   BYTE,
    "field_3"   BYTE,
    "field_4"   BYTE,
    "field_5"   BYTE,
    "field_6"   TEXT(12),
    "field_7"   TEXT(12)
);
CREATE TABLE "2021" (
    "tenant_no" BYTE,
    "field_1"   BYTE,
    "field_2"   BYTE,
    "field_3"   BYTE,
    "field_4"   BYTE,
    "field_5"   BYTE,
    "field_6"   TEXT(12),
    "field_7"   TEXT(12)
);

-- The station of each tenant, as its port (32767: none); the port comes first.
CREATE TABLE "203" (
    "port_no"   SHORT DEFAULT 32767,
    "tenant_no" BYTE
);

-- Port options (204): one record per port with an item word id of MMC 204
-- (255: none).
CREATE TABLE "204" (
    "port_no" SHORT,
    "option"  BYTE
);

-- Port station references (205): one record per port with the port of another
-- station (32767: none).
CREATE TABLE "205" (
    "port_no"  SHORT,
    "dest_no"  SHORT DEFAULT 32767
);

-- Port references (211, 212): per port the ports of up to six other
-- stations (32767: none); 212 also keeps a text of 16 bytes.
CREATE TABLE "211" (
    "port_no" SHORT,
    "ref_1"   SHORT DEFAULT 32767, "ref_2" SHORT DEFAULT 32767, "ref_3" SHORT DEFAULT 32767,
    "ref_4"   SHORT DEFAULT 32767, "ref_5" SHORT DEFAULT 32767, "ref_6" SHORT DEFAULT 32767
);
CREATE TABLE "212" (
    "port_no" SHORT,
    "ref_1"   SHORT DEFAULT 32767, "ref_2" SHORT DEFAULT 32767, "ref_3" SHORT DEFAULT 32767,
    "ref_4"   SHORT DEFAULT 32767, "ref_5" SHORT DEFAULT 32767, "ref_6" SHORT DEFAULT 32767,
    "text"    TEXT(16)
);

-- The option of each tenant, an item word id of MMC 206 (255: none).
CREATE TABLE "206" (
    "tenant_no" BYTE,
    "option"    BYTE
);

-- Port options (208): one record per port; the option is field 2, an item word
-- id of MMC 208 (255: none). Field 1 is not the sheet's; a new record has 0.
CREATE TABLE "208" (
    "port_no" SHORT,
    "setting" BYTE DEFAULT 0,
    "option"  BYTE
);

-- Port station references and options (209): the port of another station
-- (32767: none) and an item word id of MMC 209 (255: none).
CREATE TABLE "209" (
    "port_no" SHORT,
    "dest_no" SHORT DEFAULT 32767,
    "option"  BYTE
);

-- MMC 219: Tenant Time Schedule, one record per tenant: the option code,
-- a time of day (hhmm), a two-digit value and three time ranges of a start
-- and an end time (hhmm each).
CREATE TABLE "219" (
    "tenant_no"   BYTE,
    "option"      BYTE,
    "time"        TEXT(4),
    "value"       TEXT(2),
    "start_1"     TEXT(4), "end_1" TEXT(4),
    "start_2"     TEXT(4), "end_2" TEXT(4),
    "start_3"     TEXT(4), "end_3" TEXT(4)
);

-- Special ports (218): one record per port the sheet lists, with the code
-- of its word among the item words of MMC 218 (255: none). Its save also
-- writes the port's device into 724 and 9991.
CREATE TABLE "218" (
    "port_no" SHORT,
    "code"    BYTE
);

-- Port types (221): one record per port with its type code.
CREATE TABLE "221" (
    "port_no" SHORT,
    "type"    BYTE
);

-- Port pairings (222): per port the port it is linked to (32767: none).
CREATE TABLE "222" (
    "port_no"   SHORT,
    "link_port" SHORT DEFAULT 32767
);

-- Port options (223): one record per port, an item word id of MMC 223.
CREATE TABLE "223" (
    "port_no" SHORT,
    "option"  BYTE
);

-- System option items and system timers, per tenant. The version-up adds the
-- items and timers a version brought, with 255 in the fourth column.
CREATE TABLE "210" (
    "tenant_no" BYTE,
    "item_no"   SHORT,
    "value"     SHORT,
    "flag"      BYTE
);
CREATE TABLE "501" (
    "tenant_no" BYTE,
    "timer_no"  SHORT,
    "value"     SHORT,
    "flag"      BYTE
);

-- The tables the version-up re-creates. An upgraded file takes these layouts
-- and keeps its old rows' columns by position, so the column order and the
-- widths matter; the columns each version added are named, with the default
-- an old row takes for them.
-- MMC 100: Station Options; 3 columns.
CREATE TABLE "100" (
    "port_no" SHORT, "ring_mode" BYTE, "dnd_status" BYTE DEFAULT 0
);

-- MMC 108: Station Overview; 35 columns, read by position. What the system
-- reports of each station port: device, card position (cabinet, slot, port)
-- and tenant counted from 0, name, classes of service 1 to 6, pick-up group
-- (from 0), paired, background-music and hold-music ports (2000 the tone
-- source), LCR class, language, speed-dial blocks of ten, caller-id and log
-- blocks, internal paging 0 to 4, then station groups 0 to 55 eight to a
-- byte, the most significant bit first (groups 48 and 49 are shown).
-- 255 and 32767 mean no value.
CREATE TABLE "108" (
    "port_no" SHORT, "device" BYTE, "cabinet" BYTE, "slot" BYTE, "port" BYTE, "tenant" BYTE,
    "stn_name" TEXT(11),
    "cos_1" BYTE, "cos_2" BYTE, "cos_3" BYTE, "cos_4" BYTE, "cos_5" BYTE, "cos_6" BYTE,
    "pickup_grp" SHORT, "pair_port" SHORT, "bgm_port" SHORT, "moh_port" SHORT,
    "lcr_class" BYTE, "language" BYTE, "spd_blocks" BYTE, "cid_block" BYTE, "log_block" BYTE,
    "int_page_0" BYTE, "int_page_1" BYTE, "int_page_2" BYTE, "int_page_3" BYTE, "int_page_4" BYTE,
    "stn_grp_0" BYTE, "stn_grp_1" BYTE, "stn_grp_2" BYTE, "stn_grp_3" BYTE, "stn_grp_4" BYTE,
    "stn_grp_5" BYTE, "stn_grp_6" BYTE, "reserved" BYTE
);

-- MMC 1081: Station Overview of kinds 30 to 37, shown as two views (1081
-- stations, 1082 station groups); 37 columns, read by position. Fields 0
-- to 26 as in 108; then station groups 0 to 79, eight to a byte.
CREATE TABLE "1081" (
    "port_no" SHORT, "device" BYTE, "cabinet" BYTE, "slot" BYTE, "port" BYTE, "tenant" BYTE,
    "stn_name" TEXT(11),
    "cos_1" BYTE, "cos_2" BYTE, "cos_3" BYTE, "cos_4" BYTE, "cos_5" BYTE, "cos_6" BYTE,
    "pickup_grp" SHORT, "pair_port" SHORT, "bgm_port" SHORT, "moh_port" SHORT,
    "lcr_class" BYTE, "language" BYTE, "spd_blocks" BYTE, "cid_block" BYTE, "log_block" BYTE,
    "int_page_0" BYTE, "int_page_1" BYTE, "int_page_2" BYTE, "int_page_3" BYTE, "int_page_4" BYTE,
    "stn_grp_0" BYTE, "stn_grp_1" BYTE, "stn_grp_2" BYTE, "stn_grp_3" BYTE, "stn_grp_4" BYTE,
    "stn_grp_5" BYTE, "stn_grp_6" BYTE, "stn_grp_7" BYTE, "stn_grp_8" BYTE, "stn_grp_9" BYTE
);

-- MMC 110: Station Option Table; 20 columns.
CREATE TABLE "110" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "network_autoans" BYTE DEFAULT 0,
    "stn_no_ring" BYTE DEFAULT 0, "lcd_2line_enblock" BYTE DEFAULT 0
);

-- MMC 1101: Station Option Table, second part; 12 columns.
CREATE TABLE "1101" (
    "port_no" SHORT, "opt_01" BYTE, "opt_02" BYTE, "opt_03" BYTE, "opt_04" BYTE, "opt_05" BYTE,
    "opt_06" BYTE, "opt_07" BYTE, "opt_08" BYTE, "opt_09" BYTE, "opt_10" BYTE, "opt_11" BYTE
);

-- MMC 111: Station Number Option, the number kept from 0.
CREATE TABLE "111" (
    "port_no" SHORT, "number_option" BYTE
);

-- MMC 112: Station Alarm, one record per port and alarm (0 to 2).
CREATE TABLE "112" (
    "port_no" SHORT, "alarm_no" BYTE, "alarm_option" BYTE, "alarm_hour" BYTE,
    "alarm_minute" BYTE, "alarm_text" TEXT(16)
);

-- MMC 117: Station Text Message, one record per station port and message
-- (msg_no from 0); field 2 is not the sheet's.
CREATE TABLE "117" (
    "port_no" SHORT, "msg_no" BYTE, "field_02" BYTE DEFAULT 0, "msg_text" TEXT(16)
);

-- MMC 118: Station Conference Group, one record per station port and group
-- (grp_no from 0), four members each: a port (32767 none) and a text.
CREATE TABLE "118" (
    "port_no" SHORT, "grp_no" BYTE, "field_02" BYTE DEFAULT 0, "grp_name" TEXT(16),
    "member1_port" SHORT DEFAULT 32767, "member1_text" TEXT(18),
    "member2_port" SHORT DEFAULT 32767, "member2_text" TEXT(18),
    "member3_port" SHORT DEFAULT 32767, "member3_text" TEXT(18),
    "member4_port" SHORT DEFAULT 32767, "member4_text" TEXT(18)
);

-- MMC 611 and 612: the stations assigned for text messages (611) and for
-- conference groups (612), one record per station port; assigned 1 = yes.
CREATE TABLE "611" ("port_no" SHORT, "assigned" BYTE DEFAULT 0);
CREATE TABLE "612" ("port_no" SHORT, "assigned" BYTE DEFAULT 0);

-- MMC 114: Station Number Options, six numbers kept from 0.
CREATE TABLE "114" (
    "port_no" SHORT, "number_1" BYTE, "number_2" BYTE, "number_3" BYTE, "number_4" BYTE,
    "number_5" BYTE, "number_6" BYTE
);

-- MMC 119: Station Option List; 5 columns.
CREATE TABLE "119" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT,
    "did_display" BYTE DEFAULT 0
);

-- MMC 120: Six-Field Station Option; 6 columns.
CREATE TABLE "120" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT,
    "screen_mode" BYTE DEFAULT 0, "station_display" BYTE DEFAULT 0, "ring_volume" BYTE DEFAULT 1
);

-- MMC 121: Station Single Option, an option code.
CREATE TABLE "121" (
    "port_no" SHORT, "single_option" BYTE
);

-- MMC 122: Station Single Number.
CREATE TABLE "122" (
    "port_no" SHORT, "single_number" BYTE
);

-- MMC 125: Trunk Port Option; the port, two option codes (the answer mode
-- where the version-up put it) and two short texts.
CREATE TABLE "125" (
    "field_00" SHORT, "field_01" SHORT, "exec_answer_mode" BYTE DEFAULT 0,
    "text_1" TEXT(12), "text_2" TEXT(12)
);

-- MMC 2101: Tenant Option Rows (sub-sheet of MMC 210); 23 columns.
CREATE TABLE "2101" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "auto_sys_ret" BYTE DEFAULT 0
);

-- MMC 224: Tenant Number and Stations, one record per tenant: a number
-- kept from 0 (255 none) and two ports (32767 none; 2000 in the second:
-- all).
CREATE TABLE "224" (
    "tenant_no" SHORT, "field_01" BYTE, "field_02" SHORT, "field_03" SHORT
);

-- MMC 214: Tenant Station References, one record per tenant: six ports
-- (32767 none) and the tenant; kinds 17 and 18 keep two ports and the
-- tenant in ring3.
CREATE TABLE "214" (
    "field_00" SHORT, "field_01" SHORT, "ring3" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "tenant_no" SHORT
);

-- MMC 300: Port Options; 16 columns.
CREATE TABLE "300" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "forward_override" BYTE DEFAULT 0, "recall_to_oper" BYTE DEFAULT 0,
    "use_ins_dgt" BYTE DEFAULT 0, "conf_relay" BYTE DEFAULT 0, "nocost_print" BYTE DEFAULT 0
);

-- MMC 316: Port Reference and Forward Option; 3 columns.
CREATE TABLE "316" (
    "field_00" SHORT, "field_01" SHORT, "forward_option" BYTE DEFAULT 0
);

-- MMC 301: Port Numbers; six numbers stored from 0.
CREATE TABLE "301" (
    "port_no" SHORT, "number_1" BYTE, "number_2" BYTE, "number_3" BYTE, "number_4" BYTE,
    "number_5" BYTE, "number_6" BYTE
);

-- MMC 302: Port Number, stored from 0; 32767 for none.
CREATE TABLE "302" (
    "port_no" SHORT, "port_number" SHORT
);

-- MMC 303: Port Group List; the first port and four more, 32767 none.
CREATE TABLE "303" (
    "port_no" SHORT, "member_1" SHORT, "member_2" SHORT, "member_3" SHORT, "member_4" SHORT
);

-- MMC 305: Port Option.
CREATE TABLE "305" (
    "port_no" SHORT, "port_option" BYTE
);

-- MMC 306: Port Reference and Text; 32767 for no reference.
CREATE TABLE "306" (
    "port_no" SHORT, "ref_port" SHORT, "port_text" TEXT(18)
);

-- MMC 308, 309 and 408: Port Reference; 2000 the common port, 32767 none.
CREATE TABLE "308" (
    "port_no" SHORT, "ref_port" SHORT
);
CREATE TABLE "309" (
    "port_no" SHORT, "ref_port" SHORT
);
CREATE TABLE "408" (
    "port_no" SHORT, "ref_port" SHORT
);

-- MMC 407: Port List; a record per listed port, a port may be listed twice.
CREATE TABLE "407" (
    "port_no" SHORT
);

-- MMC 416: Card Port Option; the ring option and its number.
CREATE TABLE "416" (
    "port_no" SHORT, "ring_option" BYTE, "ring_number" BYTE
);

-- MMC 418: Per-Port Option Pair.
CREATE TABLE "418" (
    "port_no" SHORT, "option_1" BYTE, "option_2" BYTE
);

-- MMC 419: Per-Port Settings, stored from 0, 255 for none; a value per
-- column of the sheet.
CREATE TABLE "419" (
    "port_no" SHORT, "setting_1" BYTE, "setting_2" BYTE
);

-- MMC 420: Tenant Port Settings; one record per tenant: the port of its
-- station (Null for none), then three two-character codes, each of the
-- first two followed by a kind (an option code) and its number.
CREATE TABLE "420" (
    "port_no" SHORT, "tenant_no" BYTE, "code_1" TEXT(2), "kind_1" BYTE, "number_1" BYTE,
    "code_2" TEXT(2), "kind_2" BYTE, "number_2" BYTE, "code_3" TEXT(2)
);

-- MMC 421: Port Numbers; six numbers stored from 0, 255 for none.
CREATE TABLE "421" (
    "port_no" SHORT, "number_1" BYTE, "number_2" BYTE, "number_3" BYTE, "number_4" BYTE,
    "number_5" BYTE, "number_6" BYTE
);

-- MMC 422: Port Options; eight option codes, 255 for none.
CREATE TABLE "422" (
    "port_no" SHORT, "option_1" BYTE, "option_2" BYTE, "option_3" BYTE, "option_4" BYTE,
    "option_5" BYTE, "option_6" BYTE, "option_7" BYTE, "option_8" BYTE
);

-- MMC 425: Device Port Pairs; one record per port, both of a pair alike, 255 for none
-- (setting_22 two 4-bit codes).
CREATE TABLE "425" (
    "port_no" SHORT, "setting_1" BYTE, "setting_2" BYTE, "setting_3" BYTE, "setting_4" BYTE,
    "setting_5" BYTE, "setting_6" BYTE, "setting_7" BYTE, "setting_8" BYTE, "setting_9" BYTE,
    "setting_10" BYTE, "setting_11" BYTE, "setting_12" BYTE, "setting_13" BYTE,
    "setting_14" BYTE, "setting_15" BYTE, "setting_16" BYTE, "setting_17" BYTE,
    "setting_18" BYTE, "setting_19" BYTE, "setting_20" BYTE, "setting_21" BYTE,
    "setting_22" BYTE
);

-- MMC 4251: Device Port Pairs of device 32; as 425 with 20 settings.
CREATE TABLE "4251" (
    "port_no" SHORT, "setting_1" BYTE, "setting_2" BYTE, "setting_3" BYTE, "setting_4" BYTE,
    "setting_5" BYTE, "setting_6" BYTE, "setting_7" BYTE, "setting_8" BYTE, "setting_9" BYTE,
    "setting_10" BYTE, "setting_11" BYTE, "setting_12" BYTE, "setting_13" BYTE,
    "setting_14" BYTE, "setting_15" BYTE, "setting_16" BYTE, "setting_17" BYTE,
    "setting_18" BYTE, "setting_19" BYTE, "setting_20" BYTE
);

-- MMC 424: Marked Cards; a record per marked card (cabinet and slot from 0).
CREATE TABLE "424" (
    "cabinet_no" BYTE, "slot_no" BYTE
);

-- MMC 429 and 431: Card Settings; a code per card (cabinet and slot from 0).
CREATE TABLE "429" (
    "cabinet_no" BYTE, "slot_no" BYTE, "code" BYTE
);

CREATE TABLE "431" (
    "cabinet_no" BYTE, "slot_no" BYTE, "code" BYTE
);

-- MMC 432: Port Overview, shown only; the port, four values and a state
-- code (255 for none).
CREATE TABLE "432" (
    "port_no" SHORT, "cabinet_no" BYTE, "slot_no" BYTE, "line_no" BYTE, "device" BYTE,
    "state" BYTE
);

-- MMC 427: Device Port Pairs (All); the kind of each port's pair, 0 for device 32.
-- MMC 426: Port-Pair Entry List; per entry two equal records a pair, one per
-- port (32767 no destination, 255 no option or kind).
CREATE TABLE "426" (
    "port_no" SHORT, "entry_no" BYTE, "text_1" TEXT(20), "text_2" TEXT(20), "option_1" BYTE,
    "dest_1" SHORT, "dest_2" SHORT, "dest_3" SHORT, "dest_4" SHORT, "dest_5" SHORT,
    "dest_6" SHORT, "dest_kind_1" BYTE, "dest_kind_2" BYTE, "dest_kind_3" BYTE,
    "dest_kind_4" BYTE, "dest_kind_5" BYTE, "dest_kind_6" BYTE, "option_2" BYTE
);

-- MMC 4261: Port-Pair Entry List of device 24; as 426 with two destinations.
CREATE TABLE "4261" (
    "port_no" SHORT, "entry_no" BYTE, "text_1" TEXT(20), "text_2" TEXT(20), "option_1" BYTE,
    "dest_1" SHORT, "dest_2" SHORT, "option_2" BYTE
);

CREATE TABLE "427" (
    "port_no" SHORT, "pair_kind" BYTE
);

-- MMC 430: Device Port Settings; one record per port, 255 for none (setting_24 two
-- 4-bit codes).
CREATE TABLE "430" (
    "port_no" SHORT, "setting_1" BYTE, "setting_2" BYTE, "setting_3" BYTE, "setting_4" BYTE,
    "setting_5" BYTE, "setting_6" BYTE, "setting_7" BYTE, "setting_8" BYTE, "setting_9" BYTE,
    "setting_10" BYTE, "setting_11" BYTE, "setting_12" BYTE, "setting_13" BYTE,
    "setting_14" BYTE, "setting_15" BYTE, "setting_16" BYTE, "setting_17" BYTE,
    "setting_18" BYTE, "setting_19" BYTE, "setting_20" BYTE, "setting_21" BYTE,
    "setting_22" BYTE, "setting_23" BYTE, "setting_24" BYTE
);

-- MMC 428: Tenant Port Pairs; per port and tenant the destination port,
-- 32767 for none.
CREATE TABLE "428" (
    "port_no" SHORT, "dest_port" SHORT, "tenant_no" BYTE
);

-- MMC 434: Port Number; 255 for none.
CREATE TABLE "434" (
    "port_no" SHORT, "port_number" BYTE
);

-- MMC 435: Port Option; an option code, 255 for none.
CREATE TABLE "435" (
    "port_no" SHORT, "port_option" BYTE
);

-- MMC 436: Special-Card Port Options; seven option codes, 255 for none.
CREATE TABLE "436" (
    "port_no" SHORT, "option_1" BYTE, "option_2" BYTE, "option_3" BYTE, "option_4" BYTE,
    "option_5" BYTE, "option_6" BYTE, "option_7" BYTE
);

-- MMC 437: Special-Card Port Code; at most 4 bytes.
CREATE TABLE "437" (
    "port_no" SHORT, "port_code" TEXT(4)
);

-- MMC 310: Port Number, stored from 0.
CREATE TABLE "310" (
    "port_no" SHORT, "port_number" BYTE
);

-- MMC 312: Port Options; the third on kinds 17 and 18 only.
CREATE TABLE "312" (
    "port_no" SHORT, "option_1" BYTE, "option_2" BYTE, "option_3" BYTE DEFAULT 0
);

-- MMC 317 to 319: Port Option.
CREATE TABLE "317" (
    "port_no" SHORT, "port_option" BYTE
);
CREATE TABLE "318" (
    "port_no" SHORT, "port_option" BYTE
);
CREATE TABLE "319" (
    "port_no" SHORT, "port_option" BYTE
);

-- MMC 320: Port Small Number, stored from 0; 255 for none.
CREATE TABLE "320" (
    "port_no" SHORT, "port_number" BYTE
);

-- MMC 321: Port Texts; one record per port and table number.
CREATE TABLE "321" (
    "port_no" SHORT, "table_no" BYTE, "port_text" TEXT(16)
);

-- MMC 304: Port Bit Mask; per station the port, then two masks of the kind's
-- byte count, eight ports a byte, the lowest port in bit 0; 2000 the common row.
CREATE TABLE "304" (
    "port_no" SHORT, "mask_1" BYTE, "mask_2" BYTE, "mask_3" BYTE, "mask_4" BYTE, "mask_5" BYTE,
    "mask_6" BYTE, "mask_7" BYTE, "mask_8" BYTE, "mask_9" BYTE, "mask_10" BYTE, "mask_11" BYTE,
    "mask_12" BYTE, "mask_13" BYTE, "mask_14" BYTE, "mask_15" BYTE, "mask_16" BYTE,
    "mask_17" BYTE, "mask_18" BYTE, "mask_19" BYTE, "mask_20" BYTE, "mask_21" BYTE,
    "mask_22" BYTE, "mask_23" BYTE, "mask_24" BYTE, "mask_25" BYTE, "mask_26" BYTE,
    "mask_27" BYTE, "mask_28" BYTE, "mask_29" BYTE, "mask_30" BYTE, "mask_31" BYTE,
    "mask_32" BYTE, "mask_33" BYTE, "mask_34" BYTE, "mask_35" BYTE, "mask_36" BYTE,
    "mask_37" BYTE, "mask_38" BYTE, "mask_39" BYTE, "mask_40" BYTE, "mask_41" BYTE,
    "mask_42" BYTE, "mask_43" BYTE, "mask_44" BYTE, "mask_45" BYTE, "mask_46" BYTE,
    "mask_47" BYTE, "mask_48" BYTE, "mask_49" BYTE, "mask_50" BYTE, "mask_51" BYTE,
    "mask_52" BYTE, "mask_53" BYTE, "mask_54" BYTE, "mask_55" BYTE, "mask_56" BYTE,
    "mask_57" BYTE, "mask_58" BYTE, "mask_59" BYTE, "mask_60" BYTE, "mask_61" BYTE,
    "mask_62" BYTE, "mask_63" BYTE, "mask_64" BYTE, "mask_65" BYTE, "mask_66" BYTE,
    "mask_67" BYTE, "mask_68" BYTE, "mask_69" BYTE, "mask_70" BYTE, "mask_71" BYTE,
    "mask_72" BYTE, "mask_73" BYTE, "mask_74" BYTE, "mask_75" BYTE, "mask_76" BYTE,
    "mask_77" BYTE, "mask_78" BYTE, "mask_79" BYTE, "mask_80" BYTE, "mask_81" BYTE,
    "mask_82" BYTE, "mask_83" BYTE, "mask_84" BYTE, "mask_85" BYTE, "mask_86" BYTE,
    "mask_87" BYTE, "mask_88" BYTE, "mask_89" BYTE, "mask_90" BYTE, "mask_91" BYTE,
    "mask_92" BYTE, "mask_93" BYTE, "mask_94" BYTE, "mask_95" BYTE, "mask_96" BYTE,
    "mask_97" BYTE, "mask_98" BYTE, "mask_99" BYTE, "mask_100" BYTE, "mask_101" BYTE,
    "mask_102" BYTE, "mask_103" BYTE, "mask_104" BYTE, "mask_105" BYTE, "mask_106" BYTE,
    "mask_107" BYTE, "mask_108" BYTE, "mask_109" BYTE, "mask_110" BYTE, "mask_111" BYTE,
    "mask_112" BYTE, "mask_113" BYTE, "mask_114" BYTE, "mask_115" BYTE, "mask_116" BYTE,
    "mask_117" BYTE, "mask_118" BYTE, "mask_119" BYTE, "mask_120" BYTE, "mask_121" BYTE,
    "mask_122" BYTE, "mask_123" BYTE, "mask_124" BYTE, "mask_125" BYTE, "mask_126" BYTE,
    "mask_127" BYTE, "mask_128" BYTE, "mask_129" BYTE, "mask_130" BYTE, "mask_131" BYTE,
    "mask_132" BYTE, "mask_133" BYTE, "mask_134" BYTE, "mask_135" BYTE, "mask_136" BYTE,
    "mask_137" BYTE, "mask_138" BYTE, "mask_139" BYTE, "mask_140" BYTE, "mask_141" BYTE,
    "mask_142" BYTE, "mask_143" BYTE, "mask_144" BYTE, "mask_145" BYTE, "mask_146" BYTE,
    "mask_147" BYTE, "mask_148" BYTE, "mask_149" BYTE, "mask_150" BYTE
);

-- MMC 314: Port Bit Mask; per station the port, then one mask as in 304.
CREATE TABLE "314" (
    "port_no" SHORT, "mask_1" BYTE, "mask_2" BYTE, "mask_3" BYTE, "mask_4" BYTE, "mask_5" BYTE,
    "mask_6" BYTE, "mask_7" BYTE, "mask_8" BYTE, "mask_9" BYTE, "mask_10" BYTE, "mask_11" BYTE,
    "mask_12" BYTE, "mask_13" BYTE, "mask_14" BYTE, "mask_15" BYTE, "mask_16" BYTE,
    "mask_17" BYTE, "mask_18" BYTE, "mask_19" BYTE, "mask_20" BYTE, "mask_21" BYTE,
    "mask_22" BYTE, "mask_23" BYTE, "mask_24" BYTE, "mask_25" BYTE, "mask_26" BYTE,
    "mask_27" BYTE, "mask_28" BYTE, "mask_29" BYTE, "mask_30" BYTE, "mask_31" BYTE,
    "mask_32" BYTE, "mask_33" BYTE, "mask_34" BYTE, "mask_35" BYTE, "mask_36" BYTE,
    "mask_37" BYTE, "mask_38" BYTE, "mask_39" BYTE, "mask_40" BYTE, "mask_41" BYTE,
    "mask_42" BYTE, "mask_43" BYTE, "mask_44" BYTE, "mask_45" BYTE, "mask_46" BYTE,
    "mask_47" BYTE, "mask_48" BYTE, "mask_49" BYTE, "mask_50" BYTE, "mask_51" BYTE,
    "mask_52" BYTE, "mask_53" BYTE, "mask_54" BYTE, "mask_55" BYTE, "mask_56" BYTE,
    "mask_57" BYTE, "mask_58" BYTE, "mask_59" BYTE, "mask_60" BYTE, "mask_61" BYTE,
    "mask_62" BYTE, "mask_63" BYTE, "mask_64" BYTE, "mask_65" BYTE, "mask_66" BYTE,
    "mask_67" BYTE, "mask_68" BYTE, "mask_69" BYTE, "mask_70" BYTE, "mask_71" BYTE,
    "mask_72" BYTE, "mask_73" BYTE, "mask_74" BYTE, "mask_75" BYTE, "mask_76" BYTE,
    "mask_77" BYTE, "mask_78" BYTE, "mask_79" BYTE, "mask_80" BYTE, "mask_81" BYTE,
    "mask_82" BYTE, "mask_83" BYTE, "mask_84" BYTE, "mask_85" BYTE, "mask_86" BYTE,
    "mask_87" BYTE, "mask_88" BYTE, "mask_89" BYTE, "mask_90" BYTE, "mask_91" BYTE,
    "mask_92" BYTE, "mask_93" BYTE, "mask_94" BYTE, "mask_95" BYTE, "mask_96" BYTE,
    "mask_97" BYTE, "mask_98" BYTE, "mask_99" BYTE, "mask_100" BYTE, "mask_101" BYTE,
    "mask_102" BYTE, "mask_103" BYTE, "mask_104" BYTE, "mask_105" BYTE, "mask_106" BYTE,
    "mask_107" BYTE, "mask_108" BYTE
);

-- MMC 433: Port Bit Mask; per station the port, then one mask as in 304.
CREATE TABLE "433" (
    "port_no" SHORT, "mask_1" BYTE, "mask_2" BYTE, "mask_3" BYTE, "mask_4" BYTE, "mask_5" BYTE,
    "mask_6" BYTE, "mask_7" BYTE, "mask_8" BYTE, "mask_9" BYTE, "mask_10" BYTE, "mask_11" BYTE,
    "mask_12" BYTE, "mask_13" BYTE, "mask_14" BYTE, "mask_15" BYTE, "mask_16" BYTE,
    "mask_17" BYTE, "mask_18" BYTE, "mask_19" BYTE, "mask_20" BYTE, "mask_21" BYTE,
    "mask_22" BYTE, "mask_23" BYTE, "mask_24" BYTE, "mask_25" BYTE, "mask_26" BYTE,
    "mask_27" BYTE, "mask_28" BYTE, "mask_29" BYTE, "mask_30" BYTE, "mask_31" BYTE,
    "mask_32" BYTE, "mask_33" BYTE, "mask_34" BYTE, "mask_35" BYTE, "mask_36" BYTE,
    "mask_37" BYTE, "mask_38" BYTE, "mask_39" BYTE, "mask_40" BYTE, "mask_41" BYTE,
    "mask_42" BYTE, "mask_43" BYTE, "mask_44" BYTE, "mask_45" BYTE, "mask_46" BYTE,
    "mask_47" BYTE, "mask_48" BYTE, "mask_49" BYTE, "mask_50" BYTE, "mask_51" BYTE,
    "mask_52" BYTE, "mask_53" BYTE, "mask_54" BYTE, "mask_55" BYTE, "mask_56" BYTE,
    "mask_57" BYTE, "mask_58" BYTE, "mask_59" BYTE, "mask_60" BYTE, "mask_61" BYTE,
    "mask_62" BYTE, "mask_63" BYTE, "mask_64" BYTE, "mask_65" BYTE, "mask_66" BYTE,
    "mask_67" BYTE, "mask_68" BYTE, "mask_69" BYTE, "mask_70" BYTE, "mask_71" BYTE,
    "mask_72" BYTE, "mask_73" BYTE, "mask_74" BYTE, "mask_75" BYTE
);

-- MMC 3041: Per-Port Flag Lists; per port two lists of flags, eight a
-- byte, the lowest flag in bit 0 (Null all set): 25 bytes each in files
-- above 1.32 (bytes 51-100 then 0), else 50.
CREATE TABLE "3041" (
    "port_no" SHORT, "flags_1" BYTE, "flags_2" BYTE, "flags_3" BYTE, "flags_4" BYTE, "flags_5" BYTE,
    "flags_6" BYTE, "flags_7" BYTE, "flags_8" BYTE, "flags_9" BYTE, "flags_10" BYTE, "flags_11" BYTE,
    "flags_12" BYTE, "flags_13" BYTE, "flags_14" BYTE, "flags_15" BYTE, "flags_16" BYTE, "flags_17" BYTE,
    "flags_18" BYTE, "flags_19" BYTE, "flags_20" BYTE, "flags_21" BYTE, "flags_22" BYTE, "flags_23" BYTE,
    "flags_24" BYTE, "flags_25" BYTE, "flags_26" BYTE, "flags_27" BYTE, "flags_28" BYTE, "flags_29" BYTE,
    "flags_30" BYTE, "flags_31" BYTE, "flags_32" BYTE, "flags_33" BYTE, "flags_34" BYTE, "flags_35" BYTE,
    "flags_36" BYTE, "flags_37" BYTE, "flags_38" BYTE, "flags_39" BYTE, "flags_40" BYTE, "flags_41" BYTE,
    "flags_42" BYTE, "flags_43" BYTE, "flags_44" BYTE, "flags_45" BYTE, "flags_46" BYTE, "flags_47" BYTE,
    "flags_48" BYTE, "flags_49" BYTE, "flags_50" BYTE, "flags_51" BYTE, "flags_52" BYTE, "flags_53" BYTE,
    "flags_54" BYTE, "flags_55" BYTE, "flags_56" BYTE, "flags_57" BYTE, "flags_58" BYTE, "flags_59" BYTE,
    "flags_60" BYTE, "flags_61" BYTE, "flags_62" BYTE, "flags_63" BYTE, "flags_64" BYTE, "flags_65" BYTE,
    "flags_66" BYTE, "flags_67" BYTE, "flags_68" BYTE, "flags_69" BYTE, "flags_70" BYTE, "flags_71" BYTE,
    "flags_72" BYTE, "flags_73" BYTE, "flags_74" BYTE, "flags_75" BYTE, "flags_76" BYTE, "flags_77" BYTE,
    "flags_78" BYTE, "flags_79" BYTE, "flags_80" BYTE, "flags_81" BYTE, "flags_82" BYTE, "flags_83" BYTE,
    "flags_84" BYTE, "flags_85" BYTE, "flags_86" BYTE, "flags_87" BYTE, "flags_88" BYTE, "flags_89" BYTE,
    "flags_90" BYTE, "flags_91" BYTE, "flags_92" BYTE, "flags_93" BYTE, "flags_94" BYTE, "flags_95" BYTE,
    "flags_96" BYTE, "flags_97" BYTE, "flags_98" BYTE, "flags_99" BYTE, "flags_100" BYTE
);

-- MMC 3141: Per-Port Flag List; per port one list of 300 flags, eight a
-- byte, the last byte holding four.
CREATE TABLE "3141" (
    "port_no" SHORT, "flags_1" BYTE, "flags_2" BYTE, "flags_3" BYTE, "flags_4" BYTE, "flags_5" BYTE,
    "flags_6" BYTE, "flags_7" BYTE, "flags_8" BYTE, "flags_9" BYTE, "flags_10" BYTE, "flags_11" BYTE,
    "flags_12" BYTE, "flags_13" BYTE, "flags_14" BYTE, "flags_15" BYTE, "flags_16" BYTE, "flags_17" BYTE,
    "flags_18" BYTE, "flags_19" BYTE, "flags_20" BYTE, "flags_21" BYTE, "flags_22" BYTE, "flags_23" BYTE,
    "flags_24" BYTE, "flags_25" BYTE, "flags_26" BYTE, "flags_27" BYTE, "flags_28" BYTE, "flags_29" BYTE,
    "flags_30" BYTE, "flags_31" BYTE, "flags_32" BYTE, "flags_33" BYTE, "flags_34" BYTE, "flags_35" BYTE,
    "flags_36" BYTE, "flags_37" BYTE, "flags_38" BYTE
);

-- MMC 324: Cabinet and Slot Ports; one record per cabinet and slot: the
-- cabinet, the slot, 1 once saved and a byte the sheet keeps, then per port
-- of the slot its place, its setting code (255 or Null none) and its port.
CREATE TABLE "324" (
    "field_00" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE, "field_05" BYTE,
    "field_06" SHORT, "field_07" BYTE, "field_08" BYTE, "field_09" SHORT, "field_10" BYTE, "field_11" BYTE,
    "field_12" SHORT, "field_13" BYTE, "field_14" BYTE, "field_15" SHORT, "field_16" BYTE, "field_17" BYTE,
    "field_18" SHORT, "field_19" BYTE, "field_20" BYTE, "field_21" SHORT, "field_22" BYTE, "field_23" BYTE,
    "field_24" SHORT, "field_25" BYTE, "field_26" BYTE, "field_27" SHORT, "field_28" BYTE, "field_29" BYTE,
    "field_30" SHORT, "field_31" BYTE, "field_32" BYTE, "field_33" SHORT, "field_34" BYTE, "field_35" BYTE,
    "field_36" SHORT, "field_37" BYTE, "field_38" BYTE, "field_39" SHORT, "field_40" BYTE, "field_41" BYTE,
    "field_42" SHORT, "field_43" BYTE, "field_44" BYTE, "field_45" SHORT, "field_46" BYTE, "field_47" BYTE,
    "field_48" SHORT, "field_49" BYTE, "field_50" BYTE, "field_51" SHORT
);

-- MMC 400: Per-Port Options; 9 columns.
CREATE TABLE "400" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "repeat_clip" BYTE DEFAULT 0
);

-- MMC 500: Tenant Options; per tenant nine option values, 255 none.
CREATE TABLE "500" (
    "tenant_no" BYTE, "option_1" BYTE, "option_2" BYTE, "option_3" BYTE, "option_4" BYTE,
    "option_5" BYTE, "option_6" BYTE, "option_7" BYTE, "option_8" BYTE, "option_9" BYTE
);

-- MMC 502, 503: Port Values; per port five and thirteen numbers, 255 none.
CREATE TABLE "502" (
    "port_no" SHORT, "value_1" BYTE, "value_2" BYTE, "value_3" BYTE, "value_4" BYTE,
    "value_5" BYTE
);
CREATE TABLE "503" (
    "port_no" SHORT, "value_1" BYTE, "value_2" BYTE, "value_3" BYTE, "value_4" BYTE,
    "value_5" BYTE, "value_6" BYTE, "value_7" BYTE, "value_8" BYTE, "value_9" BYTE,
    "value_10" BYTE, "value_11" BYTE, "value_12" BYTE, "value_13" BYTE
);

-- MMC 504: Dialling; the number and the dialling kind's code, 255 none.
CREATE TABLE "504" (
    "dial_number" BYTE, "dial_kind" BYTE
);

-- MMC 505: Date and Time; year less 2000, month, day, weekday (0 Sunday),
-- hour and minute, 255 none.
CREATE TABLE "505" (
    "year" BYTE, "month" BYTE, "day" BYTE, "weekday" BYTE, "hour" BYTE, "minute" BYTE
);

-- MMC 506: Tone Cadences; per tone its kind's code and two on/off pairs
-- in units of 50 ms, 255 none.
CREATE TABLE "506" (
    "tone_no" BYTE, "tone_kind" BYTE, "on_1" BYTE, "off_1" BYTE, "on_2" BYTE, "off_2" BYTE
);

-- MMC 507: Week Table; per tenant and day (0 to 6) six bands of a start
-- and an end time, hour and minute each, 255 not set.
CREATE TABLE "507" (
    "tenant_no" BYTE, "week_no" BYTE,
    "start_hour_1" BYTE, "start_min_1" BYTE, "end_hour_1" BYTE, "end_min_1" BYTE,
    "start_hour_2" BYTE, "start_min_2" BYTE, "end_hour_2" BYTE, "end_min_2" BYTE,
    "start_hour_3" BYTE, "start_min_3" BYTE, "end_hour_3" BYTE, "end_min_3" BYTE,
    "start_hour_4" BYTE, "start_min_4" BYTE, "end_hour_4" BYTE, "end_min_4" BYTE,
    "start_hour_5" BYTE, "start_min_5" BYTE, "end_hour_5" BYTE, "end_min_5" BYTE,
    "start_hour_6" BYTE, "start_min_6" BYTE, "end_hour_6" BYTE, "end_min_6" BYTE
);

-- MMC 510: Ring Cadences; per ring pattern two on/off pairs in units of
-- 100 ms, 255 none.
CREATE TABLE "510" (
    "ring_no" BYTE, "on_1" BYTE, "off_1" BYTE, "on_2" BYTE, "off_2" BYTE
);

-- MMC 511: System Setting; an option code and two numbers, 255 none.
CREATE TABLE "511" (
    "setting_option" BYTE, "number_1" BYTE, "number_2" BYTE
);

-- MMC 401, 402: Per-Port Option; an option code, 255 none.
CREATE TABLE "401" (
    "port_no" SHORT, "port_option" BYTE
);
CREATE TABLE "402" (
    "port_no" SHORT, "port_option" BYTE
);

-- MMC 403: Per-Port Option Words; six option codes, 255 none.
CREATE TABLE "403" (
    "port_no" SHORT, "option_1" BYTE, "option_2" BYTE, "option_3" BYTE, "option_4" BYTE,
    "option_5" BYTE, "option_6" BYTE
);

-- MMC 404, 405: Port Name; at most 11 bytes.
CREATE TABLE "404" (
    "port_no" SHORT, "port_name" TEXT(11)
);
CREATE TABLE "405" (
    "port_no" SHORT, "port_name" TEXT(11)
);

-- MMC 406: Port Reference; six ports, 32767 none.
CREATE TABLE "406" (
    "port_no" SHORT, "ref_1" SHORT, "ref_2" SHORT, "ref_3" SHORT, "ref_4" SHORT, "ref_5" SHORT,
    "ref_6" SHORT
);

-- MMC 410: Per-Port Options; six option codes, 255 none (kinds 17 and 18
-- keep the first two as the bits of option_1).
CREATE TABLE "410" (
    "port_no" SHORT, "option_1" BYTE, "option_2" BYTE, "option_3" BYTE, "option_4" BYTE,
    "option_5" BYTE, "option_6" BYTE
);

-- MMC 411: Line; the line code and its option code, 255 none.
CREATE TABLE "411" (
    "port_no" SHORT, "line" BYTE, "line_option" BYTE
);

-- MMC 412, 414, 415: Per-Port Option; an option code, 255 none.
CREATE TABLE "412" (
    "port_no" SHORT, "port_option" BYTE
);
CREATE TABLE "414" (
    "port_no" SHORT, "port_option" BYTE
);
CREATE TABLE "415" (
    "port_no" SHORT, "port_option" BYTE
);

-- MMC 413: Per-Port Options; four option codes, 255 none.
CREATE TABLE "413" (
    "port_no" SHORT, "option_1" BYTE, "option_2" BYTE, "option_3" BYTE, "option_4" BYTE
);

-- MMC 409: Trunk Overview; 38 columns, kept by position. The trunk name
-- (14) and the telephone number (15) are texts of 12 bytes, as db_info
-- sends them.
CREATE TABLE "409" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" TEXT(12),
    "field_15" TEXT(12), "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" SHORT, "field_32" SHORT, "field_33" SHORT, "field_34" SHORT,
    "field_35" SHORT, "field_36" SHORT, "field_37" SHORT
);

-- MMC 417: Per-Port Option Pair; 3 columns.
CREATE TABLE "417" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT
);

-- MMC 4331: Bit Matrix (sub-sheet of MMC 433); 27 columns.
CREATE TABLE "4331" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT
);

-- MMC 508: Tenant Values; 14 columns.
CREATE TABLE "508" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT
);

-- MMC 512: Tenant Pair List; per tenant its entries (two numbers, 255
-- none) and, as entry 200, its group (the selector's index, 255 none).
CREATE TABLE "512" (
    "tenant_no" BYTE, "entry_no" BYTE, "first" BYTE, "second" BYTE
);

-- MMC 513: Tenant Number Pairs; 46 columns.
CREATE TABLE "513" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" SHORT, "field_32" SHORT, "field_33" SHORT, "field_34" SHORT,
    "field_35" SHORT, "field_36" SHORT, "field_37" SHORT, "field_38" SHORT, "field_39" SHORT,
    "field_40" SHORT, "field_41" SHORT, "field_42" SHORT, "field_43" SHORT,
    "check_in_hour" BYTE DEFAULT 0, "check_in_min" BYTE DEFAULT 0
);

-- MMC 514: Tone Ports; per tenant and tone (0 to 6) the port that gives
-- the tone, 2000 no port.
CREATE TABLE "514" (
    "tenant_no" BYTE, "tone_no" BYTE, "tone_port" SHORT DEFAULT 32767
);

-- MMC 515: Dated Periods; 6 columns.
CREATE TABLE "515" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT
);

-- MMC 600: Station List; six stations a tenant as ports, then the tenant.
-- group3 does not travel: the sheet of kinds 17 and 18 finds a tenant's
-- record by it, and a record the save adds names the tenant in it.
CREATE TABLE "600" (
    "field_00" SHORT DEFAULT 32767, "field_01" SHORT DEFAULT 32767, "field_02" SHORT DEFAULT 32767,
    "field_03" SHORT DEFAULT 32767, "field_04" SHORT DEFAULT 32767, "field_05" SHORT DEFAULT 32767,
    "tenant_no" BYTE, "group3" BYTE DEFAULT 0
);

-- MMC 6000: Settings of Station Group 0; the first 59 fields of 601, as
-- they travel.
CREATE TABLE "6000" (
    "tenant_no" BYTE, "grp_no" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" SHORT, "field_32" SHORT, "field_33" SHORT, "field_34" SHORT,
    "field_35" SHORT, "field_36" SHORT, "field_37" SHORT, "field_38" SHORT, "field_39" SHORT,
    "field_40" SHORT, "field_41" SHORT, "field_42" SHORT, "field_43" SHORT, "field_44" SHORT,
    "field_45" SHORT, "field_46" SHORT, "field_47" SHORT, "field_48" SHORT, "field_49" SHORT,
    "field_50" SHORT, "field_51" SHORT, "field_52" SHORT, "field_53" SHORT, "field_54" SHORT,
    "field_55" TEXT(11), "field_56" BYTE, "field_57" BYTE DEFAULT 0, "field_58" BYTE DEFAULT 0
);

-- MMC 603: Device Groups; a group of a device-103 port: 99 member ports,
-- the option (101) and a byte that travels with it (102).
CREATE TABLE "603" (
    "tenant_no" BYTE, "group_no" BYTE, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" SHORT, "field_32" SHORT, "field_33" SHORT, "field_34" SHORT,
    "field_35" SHORT, "field_36" SHORT, "field_37" SHORT, "field_38" SHORT, "field_39" SHORT,
    "field_40" SHORT, "field_41" SHORT, "field_42" SHORT, "field_43" SHORT, "field_44" SHORT,
    "field_45" SHORT, "field_46" SHORT, "field_47" SHORT, "field_48" SHORT, "field_49" SHORT,
    "field_50" SHORT, "field_51" SHORT, "field_52" SHORT, "field_53" SHORT, "field_54" SHORT,
    "field_55" SHORT, "field_56" SHORT, "field_57" SHORT, "field_58" SHORT, "field_59" SHORT,
    "field_60" SHORT, "field_61" SHORT, "field_62" SHORT, "field_63" SHORT, "field_64" SHORT,
    "field_65" SHORT, "field_66" SHORT, "field_67" SHORT, "field_68" SHORT, "field_69" SHORT,
    "field_70" SHORT, "field_71" SHORT, "field_72" SHORT, "field_73" SHORT, "field_74" SHORT,
    "field_75" SHORT, "field_76" SHORT, "field_77" SHORT, "field_78" SHORT, "field_79" SHORT,
    "field_80" SHORT, "field_81" SHORT, "field_82" SHORT, "field_83" SHORT, "field_84" SHORT,
    "field_85" SHORT, "field_86" SHORT, "field_87" SHORT, "field_88" SHORT, "field_89" SHORT,
    "field_90" SHORT, "field_91" SHORT, "field_92" SHORT, "field_93" SHORT, "field_94" SHORT,
    "field_95" SHORT, "field_96" SHORT, "field_97" SHORT, "field_98" SHORT, "field_99" SHORT,
    "field_100" SHORT, "field_101" BYTE DEFAULT 0, "field_102" BYTE DEFAULT 0
);

-- MMC 6031: Device Group Members; four member ports and the option.
CREATE TABLE "6031" (
    "tenant_no" BYTE, "group_no" BYTE, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" BYTE DEFAULT 0
);

-- MMC 604: Internal Page Zones; 99 member ports a tenant and zone.
CREATE TABLE "604" (
    "tenant_no" BYTE, "zone_no" BYTE, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" SHORT, "field_32" SHORT, "field_33" SHORT, "field_34" SHORT,
    "field_35" SHORT, "field_36" SHORT, "field_37" SHORT, "field_38" SHORT, "field_39" SHORT,
    "field_40" SHORT, "field_41" SHORT, "field_42" SHORT, "field_43" SHORT, "field_44" SHORT,
    "field_45" SHORT, "field_46" SHORT, "field_47" SHORT, "field_48" SHORT, "field_49" SHORT,
    "field_50" SHORT, "field_51" SHORT, "field_52" SHORT, "field_53" SHORT, "field_54" SHORT,
    "field_55" SHORT, "field_56" SHORT, "field_57" SHORT, "field_58" SHORT, "field_59" SHORT,
    "field_60" SHORT, "field_61" SHORT, "field_62" SHORT, "field_63" SHORT, "field_64" SHORT,
    "field_65" SHORT, "field_66" SHORT, "field_67" SHORT, "field_68" SHORT, "field_69" SHORT,
    "field_70" SHORT, "field_71" SHORT, "field_72" SHORT, "field_73" SHORT, "field_74" SHORT,
    "field_75" SHORT, "field_76" SHORT, "field_77" SHORT, "field_78" SHORT, "field_79" SHORT,
    "field_80" SHORT, "field_81" SHORT, "field_82" SHORT, "field_83" SHORT, "field_84" SHORT,
    "field_85" SHORT, "field_86" SHORT, "field_87" SHORT, "field_88" SHORT, "field_89" SHORT,
    "field_90" SHORT, "field_91" SHORT, "field_92" SHORT, "field_93" SHORT, "field_94" SHORT,
    "field_95" SHORT, "field_96" SHORT, "field_97" SHORT, "field_98" SHORT, "field_99" SHORT,
    "field_100" SHORT
);

-- MMC 605: External Page Zones (5 to 8); eight member ports.
CREATE TABLE "605" (
    "tenant_no" BYTE, "zone_no" BYTE, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT
);

-- MMC 601: Station Groups; 61 columns, the name (55) a text. The option
-- (3), the two numbers (4, 5) and field 56 are bytes, as they travel.
CREATE TABLE "601" (
    "tenant_no" BYTE, "grp_no" BYTE, "type" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" SHORT, "field_32" SHORT, "field_33" SHORT, "field_34" SHORT,
    "field_35" SHORT, "field_36" SHORT, "field_37" SHORT, "field_38" SHORT, "field_39" SHORT,
    "field_40" SHORT, "field_41" SHORT, "field_42" SHORT, "field_43" SHORT, "field_44" SHORT,
    "field_45" SHORT, "field_46" SHORT, "field_47" SHORT, "field_48" SHORT, "field_49" SHORT,
    "field_50" SHORT, "field_51" SHORT, "field_52" SHORT, "field_53" SHORT, "field_54" SHORT,
    "field_55" TEXT(11), "field_56" BYTE, "group_busy" BYTE DEFAULT 0,
    "group_camp" BYTE DEFAULT 0, "group_auto_answer" BYTE DEFAULT 0, "field_60" BYTE DEFAULT 0
);

-- MMC 606: Speed Dial Allocation; one record per station port with its
-- number of speed-dial blocks of ten entries, and a common record (port
-- 999, 9999 on kinds 30 to 37) with the system list's blocks (255 or Null
-- not set). The speed dial sheets read these two fields.
CREATE TABLE "606" (
    "port_no" SHORT, "spd_blocks" BYTE
);

-- MMC 607: UCD Groups; a record per tenant and group of type 2, read by
-- position: bytes but for the destination (6) and the second destination
-- (13). Fields 20 to 22 came with later versions and start at 0.
CREATE TABLE "607" (
    "field_00" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" SHORT, "field_07" BYTE, "field_08" BYTE, "field_09" BYTE,
    "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" SHORT, "field_14" BYTE,
    "field_15" BYTE, "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE,
    "ucd_agent" BYTE DEFAULT 0, "group_busy_next" BYTE DEFAULT 0, "prio_inc" BYTE DEFAULT 0
);

-- MMC 608 and 609: Port Numbers; one record per port with its number
-- (255 or Null none).
CREATE TABLE "608" (
    "port_no" SHORT, "port_value" BYTE
);
CREATE TABLE "609" (
    "port_no" SHORT, "port_value" BYTE
);

-- MMC 610: Tenant Entry List; one record per tenant and entry (from 0), a
-- text of up to 16 bytes and a number (255 none).
CREATE TABLE "610" (
    "tenant_no" BYTE, "entry_no" BYTE, "entry_text" TEXT(16), "entry_value" BYTE DEFAULT 255
);

-- MMC 614: Port Numbers in Two Lists; one record per port, its number
-- counted from 0 (32767 none).
CREATE TABLE "614" ("port_no" SHORT, "port_value" SHORT DEFAULT 32767);

-- MMC 615: Five Station Groups; up to eight records a group (seq_no 0 to 7),
-- each with the group's option word id and member count, and 32 member
-- ports (32767 none; record 7 uses the first 16).
CREATE TABLE "615" (
    "group_no" BYTE, "seq_no" BYTE, "group_option" BYTE, "member_count" BYTE,
    "member_01" SHORT DEFAULT 32767, "member_02" SHORT DEFAULT 32767, "member_03" SHORT DEFAULT 32767,
    "member_04" SHORT DEFAULT 32767, "member_05" SHORT DEFAULT 32767, "member_06" SHORT DEFAULT 32767,
    "member_07" SHORT DEFAULT 32767, "member_08" SHORT DEFAULT 32767, "member_09" SHORT DEFAULT 32767,
    "member_10" SHORT DEFAULT 32767, "member_11" SHORT DEFAULT 32767, "member_12" SHORT DEFAULT 32767,
    "member_13" SHORT DEFAULT 32767, "member_14" SHORT DEFAULT 32767, "member_15" SHORT DEFAULT 32767,
    "member_16" SHORT DEFAULT 32767, "member_17" SHORT DEFAULT 32767, "member_18" SHORT DEFAULT 32767,
    "member_19" SHORT DEFAULT 32767, "member_20" SHORT DEFAULT 32767, "member_21" SHORT DEFAULT 32767,
    "member_22" SHORT DEFAULT 32767, "member_23" SHORT DEFAULT 32767, "member_24" SHORT DEFAULT 32767,
    "member_25" SHORT DEFAULT 32767, "member_26" SHORT DEFAULT 32767, "member_27" SHORT DEFAULT 32767,
    "member_28" SHORT DEFAULT 32767, "member_29" SHORT DEFAULT 32767, "member_30" SHORT DEFAULT 32767,
    "member_31" SHORT DEFAULT 32767, "member_32" SHORT DEFAULT 32767
);

-- MMC 616: Station Reference; 2 columns.
CREATE TABLE "616" (
    "field_00" SHORT, "field_01" SHORT
);

-- MMC 701: Class of Service Features; one record per class (cos_no from 0)
-- and feature (feat_no, an item_info id of 701), its setting an item word
-- id (the toll type less 10; 255 none). tenant_no is always 0.
CREATE TABLE "701" (
    "tenant_no" BYTE, "cos_no" BYTE, "feat_no" BYTE, "value" BYTE
);

-- MMC 702 and 703: Entry Lists with Options; one record per entry (from 0),
-- its text of at most 12 bytes and twelve option word ids (255 none).
CREATE TABLE "702" (
    "entry_no" BYTE, "entry_text" TEXT(12), "option_02" BYTE, "option_03" BYTE,
    "option_04" BYTE, "option_05" BYTE, "option_06" BYTE, "option_07" BYTE, "option_08" BYTE,
    "option_09" BYTE, "option_10" BYTE, "option_11" BYTE, "option_12" BYTE, "option_13" BYTE
);
CREATE TABLE "703" (
    "entry_no" BYTE, "entry_text" TEXT(12), "option_02" BYTE, "option_03" BYTE,
    "option_04" BYTE, "option_05" BYTE, "option_06" BYTE, "option_07" BYTE, "option_08" BYTE,
    "option_09" BYTE, "option_10" BYTE, "option_11" BYTE, "option_12" BYTE, "option_13" BYTE
);

-- MMC 704: Dial Key Words; one record per character (char_no from 0), the
-- word id of each key 0 to 9, * and # (255 none).
CREATE TABLE "704" (
    "char_no" BYTE, "key_0" BYTE, "key_1" BYTE, "key_2" BYTE, "key_3" BYTE, "key_4" BYTE,
    "key_5" BYTE, "key_6" BYTE, "key_7" BYTE, "key_8" BYTE, "key_9" BYTE, "key_star" BYTE,
    "key_pound" BYTE
);

-- MMC 705: System Speed Dial; one record per entry: the number of entries
-- of the list (ten times 606's blocks, up to 2540; 255 not set), the speed
-- dial number (from 50 or 500), the port dialled (32767 none), the digits
-- dialled after it and the entry's name.
CREATE TABLE "705" (
    "spd_total" SHORT, "spd_no" SHORT, "dest_port" SHORT, "dest_digits" TEXT(24),
    "spd_name" TEXT(11)
);

-- MMC 707: Authorisation Codes; one record per tenant and position (from 0,
-- no gaps), the code of at most 10 bytes and its number less 1 (255 none).
CREATE TABLE "707" (
    "entry_no" SHORT, "tenant_no" BYTE, "auth_code" TEXT(10), "auth_class" BYTE
);

-- MMC 708: Account Codes; one record per tenant and position (from 0), the
-- code of at most 12 bytes (Null for an empty position).
CREATE TABLE "708" (
    "entry_no" SHORT, "tenant_no" BYTE, "code" TEXT(12)
);

-- MMC 709, 7091 and 7092: PBX Access, Special and Emergency Lists; one record
-- per tenant and entry (from 0, no gaps), its text.
CREATE TABLE "709" (
    "tenant_no" BYTE, "entry_no" SHORT, "list_text" TEXT(4)
);
CREATE TABLE "7091" (
    "tenant_no" BYTE, "entry_no" SHORT, "list_text" TEXT(4)
);
CREATE TABLE "7092" (
    "tenant_no" BYTE, "entry_no" SHORT, "list_text" TEXT(14)
);

-- MMC 710: Tenant Entry List; one record per tenant and entry (from 0, no
-- gaps), its text of at most 10 bytes (Null only in the blank entry of an
-- empty list) and two numbers (255 none), the second kept from 0 but on
-- kinds 17 and 18.
CREATE TABLE "710" (
    "entry_no" SHORT, "tenant_no" SHORT, "entry_text" TEXT(10), "plain_value" BYTE,
    "index_value" BYTE
);

-- MMC 711: Weekly Time Table; one record per tenant, week row (0 to 6) and
-- time band (0 to 3): hour, minute and a value kept from 0 (255 none).
CREATE TABLE "711" (
    "tenant_no" SHORT, "week_no" SHORT, "time_no" SHORT, "time_hour" BYTE, "time_minute" BYTE,
    "time_value" BYTE
);

-- MMC 712: Route Table; one record per tenant, route, zone (0 to 3) and
-- class (0 to 7): a destination port (32767 none) and a value kept from 0
-- (255 none).
CREATE TABLE "712" (
    "tenant_no" SHORT, "route_no" BYTE, "zone_no" SHORT, "lcr_class" SHORT, "dest_port" SHORT,
    "dest_value" BYTE
);

-- MMC 713 and 7131: Number and Text Lists; one record per tenant and entry
-- (from 0, blank entries kept), a number (255 none) and two texts of at most
-- 14 bytes (30 in country 13). The keys stand first in this order on every
-- kind; on kinds 17 and 18 the system sends the tenant first.
CREATE TABLE "713" (
    "entry_no" SHORT, "tenant_no" SHORT, "d_number" BYTE, "i_text" TEXT(30), "a_text" TEXT(30)
);
CREATE TABLE "7131" (
    "entry_no" SHORT, "tenant_no" SHORT, "d_number" BYTE, "i_text" TEXT(30), "a_text" TEXT(30)
);

-- MMC 730: Tenant Entry List; one record per tenant and entry (from 0, no
-- gaps), its text and its class less 1 (255 none).
CREATE TABLE "730" (
    "entry_no" SHORT, "tenant_no" SHORT, "entry_text" TEXT(10), "entry_setting" BYTE
);

-- MMC 731: Card List; one record per listed card, its cabinet and slot
-- from 0.
CREATE TABLE "731" (
    "cabinet_no" BYTE, "slot_no" BYTE
);

-- MMC 732: Tenant Entry Tables; one record per tenant, table (from 0) and
-- entry (from 0, no gaps): the code, the target's kind (an item id of 732)
-- and the target (a port, a group counted from the group base, or a P
-- number from 0; 32767 none).
CREATE TABLE "732" (
    "tenant_no" SHORT, "table_no" BYTE, "entry_no" SHORT, "entry_code" TEXT(4),
    "target_kind" BYTE, "target_no" SHORT DEFAULT 32767
);

-- MMC 733: Tenant Plans; one record per tenant and plan (from 0): numbers
-- from 0 or as typed (255 none), four destinations of a number, a kind (an
-- item id of 733) and a target as in 732, and the option (its word less 20).
CREATE TABLE "733" (
    "tenant_no" SHORT, "plan_no" BYTE, "plan_value" BYTE,
    "item1_value" BYTE, "item2_value" BYTE, "item3_value" BYTE, "item4_value" BYTE,
    "item5_value" BYTE, "item6_value" BYTE, "lead_value" BYTE,
    "dest1_value" BYTE, "dest1_kind" BYTE DEFAULT 0, "dest1_target" SHORT DEFAULT 32767,
    "dest2_value" BYTE, "dest2_kind" BYTE DEFAULT 0, "dest2_target" SHORT DEFAULT 32767,
    "dest3_value" BYTE, "dest3_kind" BYTE DEFAULT 0, "dest3_target" SHORT DEFAULT 32767,
    "dest4_value" BYTE, "dest4_kind" BYTE DEFAULT 0, "dest4_target" SHORT DEFAULT 32767,
    "plain_value1" BYTE, "plan_option" BYTE, "extra_value" BYTE, "plain_value2" BYTE,
    "tail_value" BYTE
);

-- MMC 734: Tenant Table List; one record per tenant and table (from 0),
-- five members less 1 (255 none).
CREATE TABLE "734" (
    "tenant_no" SHORT, "table_no" BYTE, "member1_no" BYTE, "member2_no" BYTE,
    "member3_no" BYTE, "member4_no" BYTE, "member5_no" BYTE
);

-- MMC 735: Tenant Station Settings; one record per tenant and station port,
-- its setting less 1 (255 none).
CREATE TABLE "735" (
    "port_no" SHORT, "tenant_no" SHORT, "port_setting" BYTE
);

-- MMC 736 and 737: Card Settings and Card Gain Steps; one record per card
-- by cabinet and slot from 0: 736 a setting less 1, 737 two gain steps
-- (255 none).
CREATE TABLE "736" (
    "cabinet_no" BYTE, "slot_no" BYTE, "card_setting" BYTE
);
CREATE TABLE "737" (
    "cabinet_no" BYTE, "slot_no" BYTE, "gain1" BYTE, "gain2" BYTE
);

-- MMC 714: DID Translation Table; one record per tenant and entry (from 0,
-- no gaps): the number, the incoming digits (Null in the blank entry of an
-- empty list), the extra destination (2000 the common one), six
-- destinations counted by their kinds (32767 none), the option, the name
-- and the fields of the versions 1.31 and 2.06.
CREATE TABLE "714" (
    "entry_no" SHORT, "tenant_no" BYTE, "entry_value" BYTE, "incom_digit" TEXT(16),
    "extra_destination" SHORT, "destination_1" SHORT, "destination_2" SHORT,
    "destination_3" SHORT, "destination_4" SHORT, "destination_5" SHORT, "destination_6" SHORT,
    "destination_kind_1" BYTE, "destination_kind_2" BYTE, "destination_kind_3" BYTE,
    "destination_kind_4" BYTE, "destination_kind_5" BYTE, "destination_kind_6" BYTE,
    "option_code" BYTE, "entry_name" TEXT(11),
    "nax_call_count" BYTE DEFAULT 0, "priority" BYTE DEFAULT 0
);

-- MMC 7141: DID Translation List; one record per tenant and entry (from
-- 0, no gaps): the number, the code (Null in the blank entry of an empty
-- list), two ports (137 the letter B, 32767 none), the option's item id
-- and the name.
CREATE TABLE "7141" (
    "entry_no" SHORT, "tenant_no" SHORT, "entry_value" BYTE, "entry_code" TEXT(16),
    "port1_no" SHORT, "port2_no" SHORT, "option_id" BYTE, "entry_name" TEXT(11)
);

-- MMC 715: Message List; one record per tenant and message (msg_no from
-- 0), the message text of at most 16 characters (9 from message 26 on).
CREATE TABLE "715" (
    "tenant_no" BYTE, "msg_no" BYTE, "msg_text" TEXT(16)
);

-- MMC 716: Codes and PINs; four pages per tenant (item_no 0 to 3): the
-- option (entry_data), sixteen codes with a Use PIN choice, four codes, and
-- a PIN number per station port (from 0, 255 none). The code's width is
-- our choice: 14 bytes, what the print gives the short codes.
CREATE TABLE "716" (
    "tenant_no" SHORT, "item_no" BYTE, "port_no" SHORT, "entry_data" BYTE, "code_text" TEXT(14),
    "pin_use" BYTE
);

-- MMC 717: System Texts; 3 columns.
CREATE TABLE "717" (
    "field_00" SHORT, "field_01" SHORT, "ind_dgt" BYTE DEFAULT 0
);

-- MMC 718: Station Entry List; 5 columns.
CREATE TABLE "718" (
    "entry_no" SHORT, "entry_port" SHORT, "entry_text" TEXT(12), "tenant_no" SHORT,
    "field_04" SHORT
);

-- MMC 719: System Text List; one record per text (text_no from 0), a byte
-- the sheet never writes, and the text of at most 19 bytes: the width the
-- print gives it.
CREATE TABLE "719" (
    "text_no" BYTE, "field_01" BYTE DEFAULT 0, "text_data" TEXT(19)
);

-- MMC 725: Tenant Options; one record per tenant (tenant_no 0 or 1), field k
-- shown in row k. Options hold an item id (255 none; the hotel page feed the
-- id less 10); fields 2, 14, 21 and 22 are numbers; field 12 is the tenant's
-- name of at most 16 bytes. Read by position. Fields 20 to 25 came with the
-- versions 1.04, 1.22 and 2.06, which give older records 0 there.
CREATE TABLE "725" (
    "tenant_no" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE, "field_07" BYTE, "field_08" BYTE, "field_09" BYTE,
    "field_10" BYTE, "field_11" BYTE, "field_12" TEXT(16), "field_13" BYTE, "field_14" BYTE,
    "field_15" BYTE, "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE,
    "hotel_page_feed" BYTE DEFAULT 0, "hotel_start_line" BYTE DEFAULT 0,
    "dial_view_count" BYTE DEFAULT 0, "did_number_name" BYTE DEFAULT 0,
    "bzf_regist" BYTE DEFAULT 0, "set_relocate" BYTE DEFAULT 0
);

-- MMC 726 and 7261: Tenant Option Fields; one record per tenant, field k
-- shown in row k. The first fields are options (item ids), the others the
-- one- and two-character texts the system takes them as.
CREATE TABLE "726" (
    "tenant_no" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" TEXT(1), "field_07" TEXT(1), "field_08" TEXT(1),
    "field_09" TEXT(1), "field_10" TEXT(1), "field_11" TEXT(1), "field_12" TEXT(1),
    "field_13" TEXT(1), "field_14" TEXT(1), "field_15" TEXT(1), "field_16" TEXT(1),
    "field_17" TEXT(2), "field_18" TEXT(1), "field_19" TEXT(1), "field_20" TEXT(1),
    "field_21" TEXT(1), "field_22" TEXT(1)
);
CREATE TABLE "7261" (
    "tenant_no" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" TEXT(1), "field_06" TEXT(1), "field_07" TEXT(1), "field_08" TEXT(1),
    "field_09" TEXT(1), "field_10" TEXT(1), "field_11" TEXT(1), "field_12" TEXT(1),
    "field_13" TEXT(1), "field_14" TEXT(1), "field_15" TEXT(1), "field_16" TEXT(2),
    "field_17" TEXT(1), "field_18" TEXT(1), "field_19" TEXT(1), "field_20" TEXT(1),
    "field_21" TEXT(1)
);

-- MMC 740: Single-Value Setting; one record holding 1 when the second
-- word is chosen, none otherwise.
CREATE TABLE "740" (
    "field_00" BYTE
);

-- MMC 741: Tenant Station Options; one record per station of a tenant (the
-- tenant's records rewritten by each save), its option (an item id of
-- 741; 255 none).
CREATE TABLE "741" (
    "port_no" SHORT, "tenant_no" BYTE, "port_option" BYTE
);

-- MMC 743: Station References and Option; one record per port, kept when
-- the port is no row: two referenced ports (32767 none) and an option (an
-- item id of 743; 255 none).
CREATE TABLE "743" (
    "port_no" SHORT, "first_port" SHORT, "next_port" SHORT, "port_option" BYTE
);

-- MMC 744: Tenant Settings; one record per tenant, six options (item ids
-- of 744; 255 none).
CREATE TABLE "744" (
    "tenant_no" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE
);

-- MMC 745: Single-Value Setting; one record, the port of the chosen
-- station (32767 none).
CREATE TABLE "745" (
    "field_00" SHORT
);

-- MMC 746: Tenant Settings; one record per tenant, its option (an item id
-- of 746).
CREATE TABLE "746" (
    "tenant_no" BYTE, "field_01" BYTE
);

-- MMC 747: Tenant Settings; one record per tenant, its number (255 none).
CREATE TABLE "747" (
    "tenant_no" BYTE, "field_01" BYTE
);

-- MMC 748: Station Numbers; one record per port, its number (255 none).
CREATE TABLE "748" (
    "port_no" SHORT, "port_value" BYTE
);

-- MMC 749: Station Option; one record per port, its option (an item id of
-- 749; 255 none).
CREATE TABLE "749" (
    "port_no" SHORT, "port_option" BYTE
);

-- MMC 750: System Settings Record; one record: two texts of up to 10
-- characters (blank or Null none), then 21 values the sheet does not show
-- (database version 1.05 on), given their defaults when unset.
CREATE TABLE "750" (
    "field_00" TEXT(10), "field_01" TEXT(10),
    "field_02" BYTE DEFAULT 255, "field_03" BYTE DEFAULT 255, "field_04" BYTE DEFAULT 255,
    "field_05" BYTE DEFAULT 255, "field_06" BYTE DEFAULT 255, "field_07" BYTE DEFAULT 255,
    "field_08" BYTE DEFAULT 255, "field_09" BYTE DEFAULT 255, "field_10" BYTE DEFAULT 255,
    "field_11" BYTE DEFAULT 255, "field_12" BYTE DEFAULT 255, "field_13" BYTE DEFAULT 255,
    "field_14" BYTE DEFAULT 255, "field_15" BYTE DEFAULT 255, "field_16" BYTE DEFAULT 255,
    "field_17" BYTE DEFAULT 255, "field_18" BYTE DEFAULT 16, "field_19" BYTE DEFAULT 1,
    "field_20" BYTE DEFAULT 224, "field_21" BYTE DEFAULT 0, "field_22" BYTE DEFAULT 0
);

-- MMC 751: Card Options; one record per card: cabinet and slot from 0,
-- two option codes (item ids of 751, the second less 10; 255 none).
CREATE TABLE "751" (
    "cabinet_no" BYTE, "slot_no" BYTE, "field_02" BYTE, "field_03" BYTE
);

-- MMC 752 and 753: Card Selection Lists; one record per listed card,
-- cabinet and slot from 0 (255 none).
CREATE TABLE "752" (
    "cabinet_no" BYTE, "slot_no" BYTE
);

CREATE TABLE "753" (
    "cabinet_no" BYTE, "slot_no" BYTE
);

-- MMC 754: Code List; read-only records of two codes (item ids of 754; 255
-- none).
CREATE TABLE "754" (
    "field_00" BYTE, "field_01" BYTE
);

-- MMC 755: Flag Grid; one record, a text of "0" and "1", flag 1 first.
CREATE TABLE "755" (
    "field_00" TEXT(24)
);

-- MMC 756: System Option; one record, an item id of 756 (255 none).
CREATE TABLE "756" (
    "field_00" BYTE
);

-- MMC 757: System Option List; one record, ten item ids of 757 (255 none).
CREATE TABLE "757" (
    "field_00" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE, "field_07" BYTE, "field_08" BYTE, "field_09" BYTE
);

-- MMC 760: Tenant Entry List; one record per named entry of a tenant: a
-- value the sheet leaves at its default, the entry number, its name and
-- eight options (item ids of 760; 255 none).
CREATE TABLE "760" (
    "tenant_no" BYTE, "field_01" BYTE DEFAULT 0, "entry_no" SHORT, "entry_name" TEXT(10),
    "option_1" BYTE, "option_2" BYTE, "option_3" BYTE, "option_4" BYTE, "option_5" BYTE,
    "option_6" BYTE, "option_7" BYTE, "option_8" BYTE
);

-- MMC 761: Tenant Entry List; one record per entry of a tenant: its type
-- (an item id of 761; 255 none), entry number, value in hundredths (32767
-- none) and name.
CREATE TABLE "761" (
    "tenant_no" BYTE, "entry_type" BYTE, "entry_no" SHORT, "entry_value" SHORT,
    "entry_name" TEXT(10)
);

-- MMC 762: Value List; one record per entry: its number, a value the sheet
-- leaves at its default, and the entry's value (32767 none).
CREATE TABLE "762" (
    "entry_no" BYTE, "field_01" BYTE DEFAULT 0, "entry_value" SHORT
);

-- MMC 7511: Station Options (sub-sheet of MMC 751); one record per station
-- port: two option codes (item ids of 7511, the second less 10; 255 none)
-- and a value the sheet leaves at its default.
CREATE TABLE "7511" (
    "port_no" SHORT, "field_01" BYTE, "field_02" BYTE, "field_03" SHORT DEFAULT 0
);

-- MMC 7531: Slot Flags (sub-sheet of MMC 753); one record per slot: cabinet
-- and slot from 0 (255 none), the flag mask, whether every row had its row
-- flag, the row flag, and the mask again.
CREATE TABLE "7531" (
    "cabinet_no" BYTE, "slot_no" BYTE, "flag_mask" BYTE, "all_set" BYTE, "row_flag" BYTE,
    "mask_copy" BYTE
);

-- MMC 765: Text List; one record per entry, numbered from 0 by each save,
-- and its text; the last two fields are kept for the file's layout.
CREATE TABLE "765" (
    "entry_no" SHORT, "entry_text" TEXT(20), "field_02" SHORT, "field_03" SHORT
);

-- MMC 803: Card Port Tenants; one record per port of a card (a card's
-- records rewritten by each save), the port's tenant from 0 (255 none).
CREATE TABLE "803" (
    "cabinet_no" SHORT, "slot_no" BYTE, "port_no" BYTE, "tenant_no" BYTE
);

-- MMC 804: Input/Output Ports; one record per shown port (the table
-- rewritten by each save), option codes (item ids of 804 less the column's
-- band; 255 none) and two numbers, the last 16-bit (32767 none).
CREATE TABLE "804" (
    "ioport" BYTE, "port_use" BYTE, "parity" BYTE, "data_bits" BYTE, "baud_rate" BYTE,
    "stop_bits" BYTE, "page_lines" BYTE, "flow_control" BYTE, "buffer_size" SHORT
);

-- MMC 805: Settings Record; one record of 76 settings (255 none), edited
-- in place by each save.
CREATE TABLE "805" (
    "field_00" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE, "field_05" BYTE, "field_06" BYTE,
    "field_07" BYTE, "field_08" BYTE, "field_09" BYTE, "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" BYTE,
    "field_14" BYTE, "field_15" BYTE, "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE, "field_20" BYTE,
    "field_21" BYTE, "field_22" BYTE, "field_23" BYTE, "field_24" BYTE, "field_25" BYTE, "field_26" BYTE, "field_27" BYTE,
    "field_28" BYTE, "field_29" BYTE, "field_30" BYTE, "field_31" BYTE, "field_32" BYTE, "field_33" BYTE, "field_34" BYTE,
    "field_35" BYTE, "field_36" BYTE, "field_37" BYTE, "field_38" BYTE, "field_39" BYTE, "field_40" BYTE, "field_41" BYTE,
    "field_42" BYTE, "field_43" BYTE, "field_44" BYTE, "field_45" BYTE, "field_46" BYTE, "field_47" BYTE, "field_48" BYTE,
    "field_49" BYTE, "field_50" BYTE, "field_51" BYTE, "field_52" BYTE, "field_53" BYTE, "field_54" BYTE, "field_55" BYTE,
    "field_56" BYTE, "field_57" BYTE, "field_58" BYTE, "field_59" BYTE, "field_60" BYTE, "field_61" BYTE, "field_62" BYTE,
    "field_63" BYTE, "field_64" BYTE, "field_65" BYTE, "field_66" BYTE, "field_67" BYTE, "field_68" BYTE, "field_69" BYTE,
    "field_70" BYTE, "field_71" BYTE, "field_72" BYTE, "field_73" BYTE, "field_74" BYTE, "field_75" BYTE
);

-- MMC 807 and 8071: Type and FX Tables; a record per type and one FX
-- record (type 11 in 807, 14 in 8071), values stored from 0 (255 none).
-- Conversion copies 807 into 8071 field by field: one layout.
CREATE TABLE "807" (
    "type" BYTE, "value_01" BYTE, "value_02" BYTE, "value_03" BYTE, "value_04" BYTE,
    "value_05" BYTE, "value_06" BYTE, "value_07" BYTE, "value_08" BYTE, "value_09" BYTE,
    "value_10" BYTE
);
CREATE TABLE "8071" (
    "type" BYTE, "value_01" BYTE, "value_02" BYTE, "value_03" BYTE, "value_04" BYTE,
    "value_05" BYTE, "value_06" BYTE, "value_07" BYTE, "value_08" BYTE, "value_09" BYTE,
    "value_10" BYTE
);

-- MMC 808: Card Options; one record per card of the served type, two
-- option codes (item ids of 808, the second less 2; 255 none).
CREATE TABLE "808" (
    "cabinet_no" BYTE, "slot_no" BYTE, "clock" BYTE, "line_code" BYTE
);

-- MMC 809: System Option; one record, an item id of 809 (255 none).
CREATE TABLE "809" (
    "field_00" SHORT
);

-- MMC 820: Entry List; one record per entry, numbered from 0 by each save:
-- a value of 12 characters, the entry, a field the sheet leaves alone.
CREATE TABLE "820" (
    "entry_value" TEXT(12), "entry_no" SHORT, "field_02" SHORT
);

-- MMC 8201: Entry List with Addresses (sub-sheet of MMC 820); the value,
-- the entry, a field the sheet leaves alone, and six addresses of four
-- octets each.
CREATE TABLE "8201" (
    "entry_value" TEXT(12), "entry_no" SHORT, "field_02" SHORT,
    "addr1_a" BYTE, "addr1_b" BYTE, "addr1_c" BYTE, "addr1_d" BYTE,
    "addr2_a" BYTE, "addr2_b" BYTE, "addr2_c" BYTE, "addr2_d" BYTE,
    "addr3_a" BYTE, "addr3_b" BYTE, "addr3_c" BYTE, "addr3_d" BYTE,
    "addr4_a" BYTE, "addr4_b" BYTE, "addr4_c" BYTE, "addr4_d" BYTE,
    "addr5_a" BYTE, "addr5_b" BYTE, "addr5_c" BYTE, "addr5_d" BYTE,
    "addr6_a" BYTE, "addr6_b" BYTE, "addr6_c" BYTE, "addr6_d" BYTE
);

-- MMC 8202: Entry List with Address (sub-sheet of MMC 820); the value, the
-- entry, a field the sheet leaves alone, the address's four octets and the
-- choice (an item id of 8202); the last two fields are kept for the file's
-- layout.
CREATE TABLE "8202" (
    "entry_value" TEXT(12), "entry_no" SHORT, "field_02" SHORT, "addr_a" BYTE, "addr_b" BYTE,
    "addr_c" BYTE, "addr_d" BYTE, "choice" BYTE, "field_08" SHORT,
    "ip_type" BYTE DEFAULT 0
);

-- MMC 810: Halt Status; the records of the view saved last: the halt type
-- (1 system, 2 cabinet, 3 card, 0 none), the cabinet and slot from 0 (255
-- where the view has none).
CREATE TABLE "810" (
    "type" BYTE, "cabinet_no" BYTE, "slot_no" BYTE
);

-- MMC 811: Single Choice; the command's id.
CREATE TABLE "811" (
    "field_00" BYTE
);

-- MMC 816: Option List; the selector's position, then a byte per row.
CREATE TABLE "816" (
    "field_00" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE, "field_07" BYTE, "field_08" BYTE, "field_09" BYTE,
    "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" BYTE, "field_14" BYTE,
    "field_15" BYTE
);

-- MMC 821: Card List; a setting per installed card, by cabinet and slot
-- from 0.
CREATE TABLE "821" (
    "cabinet_no" BYTE, "slot_no" BYTE, "field_02" BYTE
);

-- MMC 822: Station Type; a port and its type code (0 to 11).
CREATE TABLE "822" (
    "field_00" SHORT, "field_01" BYTE, "field_02" SHORT
);

-- MMC 823: Class-of-Service Items; a record per class (0 to 29), then a
-- byte per item 0 to 53 (255 = no value).
CREATE TABLE "823" (
    "cos_no" BYTE, "item_00" BYTE, "item_01" BYTE, "item_02" BYTE, "item_03" BYTE,
    "item_04" BYTE, "item_05" BYTE, "item_06" BYTE, "item_07" BYTE, "item_08" BYTE,
    "item_09" BYTE, "item_10" BYTE, "item_11" BYTE, "item_12" BYTE, "item_13" BYTE,
    "item_14" BYTE, "item_15" BYTE, "item_16" BYTE, "item_17" BYTE, "item_18" BYTE,
    "item_19" BYTE, "item_20" BYTE, "item_21" BYTE, "item_22" BYTE, "item_23" BYTE,
    "item_24" BYTE, "item_25" BYTE, "item_26" BYTE, "item_27" BYTE, "item_28" BYTE,
    "item_29" BYTE, "item_30" BYTE, "item_31" BYTE, "item_32" BYTE, "item_33" BYTE,
    "item_34" BYTE, "item_35" BYTE, "item_36" BYTE, "item_37" BYTE, "item_38" BYTE,
    "item_39" BYTE, "item_40" BYTE, "item_41" BYTE, "item_42" BYTE, "item_43" BYTE,
    "item_44" BYTE, "item_45" BYTE, "item_46" BYTE, "item_47" BYTE, "item_48" BYTE,
    "item_49" BYTE, "item_50" BYTE, "item_51" BYTE, "item_52" BYTE, "item_53" BYTE
);

-- MMC 824: Port Entry List; an entry per port from the kind's base on: a
-- name of 8 bytes, a choice, two numbers and the station display choice.
CREATE TABLE "824" (
    "entry_no" SHORT, "field_01" TEXT(8), "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "station_display" BYTE DEFAULT 0
);

-- MMC 825: Single Record; 6 columns: two choices, a station's port, a
-- text, a choice, and a field the sheet keeps.
CREATE TABLE "825" (
    "field_00" BYTE, "field_01" BYTE, "field_02" SHORT, "field_03" TEXT(16), "field_04" BYTE,
    "field_05" SHORT
);

-- MMC 826: Numbered Entry List; an entry's cabinet and slot, from 0.
CREATE TABLE "826" (
    "entry_no" BYTE, "field_01" BYTE, "field_02" BYTE
);

-- MMC 829: Printer Port; one record per printer port: the port, three
-- choices, the printer's IP address (four octets), two 16-bit numbers,
-- choices and byte numbers, and four words the sheet leaves alone.
CREATE TABLE "829" (
    "prt_port" SHORT, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE, "field_07" BYTE, "field_08" SHORT, "field_09" SHORT,
    "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" BYTE, "field_14" BYTE,
    "field_15" BYTE, "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE,
    "field_20" BYTE, "field_21" BYTE, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT
);

-- MMC 830: LAN IP Settings; 17 columns, one record: four addresses of four
-- octets, then the IP change request of the last on-line save.
CREATE TABLE "830" (
    "ip1_1" BYTE, "ip1_2" BYTE, "ip1_3" BYTE, "ip1_4" BYTE,
    "ip2_1" BYTE, "ip2_2" BYTE, "ip2_3" BYTE, "ip2_4" BYTE,
    "ip3_1" BYTE, "ip3_2" BYTE, "ip3_3" BYTE, "ip3_4" BYTE,
    "ip4_1" BYTE, "ip4_2" BYTE, "ip4_3" BYTE, "ip4_4" BYTE,
    "ip_change" BYTE DEFAULT 0
);

-- MMC 8301: LAN IP Settings (sub-sheet of MMC 830); 22 columns, one record:
-- three addresses, four bytes the sheet does not show, the IP change
-- request, a choice and the public address.
CREATE TABLE "8301" (
    "ip1_1" BYTE, "ip1_2" BYTE, "ip1_3" BYTE, "ip1_4" BYTE,
    "ip2_1" BYTE, "ip2_2" BYTE, "ip2_3" BYTE, "ip2_4" BYTE,
    "ip3_1" BYTE, "ip3_2" BYTE, "ip3_3" BYTE, "ip3_4" BYTE,
    "field_12" BYTE, "field_13" BYTE, "field_14" BYTE, "field_15" BYTE,
    "ip_change" BYTE DEFAULT 0, "choice" BYTE DEFAULT 0,
    "public_ip_1" BYTE, "public_ip_2" BYTE, "public_ip_3" BYTE, "public_ip_4" BYTE
);

-- MMC 831: VoIP Card Settings; 33 columns, one record per card: its
-- cabinet and slot, three addresses of four octets, numbers, the card's
-- version (high nibble major, low nibble minor; 255 none), a number (255
-- none) and an item code.
CREATE TABLE "831" (
    "cabinet_no" SHORT, "slot_no" SHORT,
    "ip1_1" BYTE, "ip1_2" BYTE, "ip1_3" BYTE, "ip1_4" BYTE,
    "ip2_1" BYTE, "ip2_2" BYTE, "ip2_3" BYTE, "ip2_4" BYTE,
    "ip3_1" BYTE, "ip3_2" BYTE, "ip3_3" BYTE, "ip3_4" BYTE,
    "field_14" SHORT, "field_15" SHORT, "field_16" SHORT, "version" BYTE, "field_18" SHORT,
    "field_19" SHORT, "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT,
    "field_24" SHORT, "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT,
    "field_29" SHORT, "field_30" SHORT, "voip_number" BYTE, "card_type" BYTE
);

-- MMC 8311: Media Gateway Card Settings (sub-sheet of MMC 831); 22
-- columns, one record per card: its cabinet and slot, three addresses, a
-- number, the version (as in 831), two option codes and the public address.
CREATE TABLE "8311" (
    "cabinet_no" SHORT, "slot_no" SHORT,
    "ip1_1" BYTE, "ip1_2" BYTE, "ip1_3" BYTE, "ip1_4" BYTE,
    "ip2_1" BYTE, "ip2_2" BYTE, "ip2_3" BYTE, "ip2_4" BYTE,
    "ip3_1" BYTE, "ip3_2" BYTE, "ip3_3" BYTE, "ip3_4" BYTE,
    "field_14" SHORT, "version" BYTE, "option_1" BYTE, "option_2" BYTE,
    "public_ip_1" BYTE, "public_ip_2" BYTE, "public_ip_3" BYTE, "public_ip_4" BYTE
);

-- MMC 832: VoIP Tables; 10 columns, one record per table: its number, a
-- number the sheet does not show, two texts of 8 among five numbers, and
-- the gatekeeper use that 1.20 adds.
CREATE TABLE "832" (
    "table_no" SHORT, "field_01" SHORT, "text_1" TEXT(8), "number_1" SHORT, "number_2" SHORT,
    "text_2" TEXT(8), "number_3" SHORT, "number_4" SHORT, "number_5" SHORT,
    "gk_use" BYTE DEFAULT 0
);

-- MMC 8321: VoIP In/Out Tables; 10 columns, one record per table of a
-- direction (in_out 0 Out, 1 In): two texts, five numbers and a code.
CREATE TABLE "8321" (
    "table_no" SHORT, "in_out" BYTE, "text_1" TEXT(12), "text_2" TEXT(12), "number_1" BYTE,
    "number_2" BYTE, "number_3" BYTE, "number_4" BYTE, "number_5" BYTE, "gk_use" BYTE
);

-- MMC 833: IP Address Tables; 6 columns, one record per entry of a table:
-- the table, the entry and the address's four octets.
CREATE TABLE "833" (
    "table_no" BYTE, "entry_no" SHORT, "ip_1" BYTE, "ip_2" BYTE, "ip_3" BYTE, "ip_4" BYTE
);

-- MMC 834: H.323 Options; 49 columns, one record: option codes, a prefix
-- and a gatekeeper name, an address in four octets, four 16-bit numbers,
-- the options the version-ups add with the warning port, and the bytes
-- from 2.06 that only the system reads.
CREATE TABLE "834" (
    "field_00" BYTE, "field_01" BYTE, "field_02" TEXT(4), "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE, "field_07" BYTE, "field_08" BYTE, "field_09" TEXT(16),
    "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" BYTE, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "early_h245" BYTE DEFAULT 0,
    "virtual_rbt" BYTE DEFAULT 0, "noans_time" BYTE DEFAULT 90, "isp_type" BYTE DEFAULT 0,
    "facility" BYTE DEFAULT 0, "relay_ringback" BYTE DEFAULT 0, "warning_dest" SHORT DEFAULT 32767,
    "h245_tunneling" BYTE DEFAULT 0, "field_26" BYTE DEFAULT 0, "field_27" BYTE DEFAULT 0,
    "field_28" BYTE DEFAULT 0, "field_29" BYTE DEFAULT 0, "field_30" BYTE DEFAULT 0,
    "field_31" BYTE DEFAULT 0, "field_32" BYTE DEFAULT 0, "field_33" BYTE DEFAULT 0,
    "field_34" BYTE DEFAULT 0, "field_35" BYTE DEFAULT 0, "field_36" BYTE DEFAULT 0,
    "field_37" BYTE DEFAULT 0, "field_38" BYTE DEFAULT 0, "field_39" BYTE DEFAULT 0,
    "field_40" BYTE DEFAULT 0, "field_41" BYTE DEFAULT 0, "field_42" BYTE DEFAULT 0,
    "field_43" BYTE DEFAULT 0, "field_44" BYTE DEFAULT 0, "field_45" BYTE DEFAULT 0,
    "field_46" BYTE DEFAULT 0, "field_47" BYTE DEFAULT 0, "field_48" BYTE DEFAULT 0
);

-- MMC 8341: H.323 Option List (sub-sheet of MMC 834); 22 columns, one
-- record: two texts, option codes and numbers, two 16-bit ports as a high
-- and a low byte each (14-15, 16-17).
CREATE TABLE "8341" (
    "field_00" TEXT(16), "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE, "field_07" TEXT(16), "field_08" BYTE, "field_09" BYTE,
    "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" BYTE, "field_14" BYTE,
    "field_15" BYTE, "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE,
    "field_20" BYTE, "allow_gateway_ip_check" BYTE DEFAULT 0
);

-- MMC 835: VoIP and Fax Options; 20 columns.
CREATE TABLE "835" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "ecm_mode" BYTE DEFAULT 0, "dtmf_type" BYTE DEFAULT 0,
    "tos_field" BYTE DEFAULT 0, "fax_retry_count" BYTE DEFAULT 0
);

-- MMC 8351: Media Gateway Codec (sub-sheet of MMC 835); 41 columns of one
-- record: bytes but for the 16-bit fields 10 to 12 and 27 to 30, as the
-- system exchanges them.
CREATE TABLE "8351" (
    "field_00" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE, "field_07" BYTE, "field_08" BYTE, "field_09" BYTE,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" BYTE, "field_14" BYTE,
    "field_15" BYTE, "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE,
    "field_20" BYTE, "field_21" BYTE, "field_22" BYTE, "field_23" BYTE, "field_24" BYTE,
    "field_25" BYTE, "field_26" BYTE, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" BYTE, "field_32" BYTE, "field_33" BYTE, "field_34" BYTE,
    "field_35" BYTE, "field_36" BYTE, "field_37" BYTE, "field_38" BYTE, "field_39" BYTE,
    "field_40" BYTE
);

-- MMC 8361: Gatekeeper Options; 44 columns, laid out as the record the
-- telephone system sends: fields 22 to 43 are its own.
CREATE TABLE "8361" (
    "field_00" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE,
    "field_05" BYTE, "field_06" BYTE, "field_07" BYTE, "field_08" TEXT(34), "field_09" BYTE,
    "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" TEXT(34), "field_14" TEXT(18),
    "field_15" SHORT, "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE,
    "field_20" BYTE, "field_21" BYTE, "field_22" BYTE, "field_23" BYTE, "field_24" BYTE,
    "field_25" BYTE, "field_26" BYTE, "field_27" BYTE, "field_28" BYTE, "field_29" BYTE,
    "field_30" BYTE, "field_31" BYTE, "field_32" BYTE, "field_33" BYTE, "field_34" BYTE,
    "field_35" BYTE, "field_36" BYTE, "field_37" BYTE, "field_38" BYTE, "field_39" BYTE,
    "field_40" BYTE, "field_41" BYTE, "field_42" BYTE, "field_43" BYTE
);

-- MMC 836: Gatekeeper Card Settings; 22 columns, one record per card: its
-- cabinet and slot, two choices, an address, three texts, a number (32767
-- none), a second address, two choices, two bytes the sheet does not show,
-- and the gatekeeper route and RAS choices.
CREATE TABLE "836" (
    "cabinet_no" SHORT, "slot_no" SHORT, "choice_1" SHORT, "choice_2" SHORT,
    "ip1_1" SHORT, "ip1_2" SHORT, "ip1_3" SHORT, "ip1_4" SHORT,
    "text_1" TEXT(16), "text_2" TEXT(16), "text_3" TEXT(16), "number" SHORT,
    "ip2_1" SHORT, "ip2_2" SHORT, "ip2_3" SHORT, "ip2_4" SHORT,
    "choice_3" SHORT, "choice_4" SHORT, "field_18" BYTE DEFAULT 0, "field_19" BYTE DEFAULT 0,
    "gk_route" BYTE DEFAULT 0, "gk_ras" BYTE DEFAULT 0
);

-- MMC 837: SIP Settings; one record per item (0 SIP option, 1 SIP URI,
-- 2 server option, 3 and 4 server URIs), 66 one-byte fields: texts as one
-- character code a field, large numbers as a high and a low byte.
CREATE TABLE "837" (
    "item" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE, "field_05" BYTE, "field_06" BYTE, "field_07" BYTE,
    "field_08" BYTE, "field_09" BYTE, "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" BYTE, "field_14" BYTE, "field_15" BYTE,
    "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE, "field_20" BYTE, "field_21" BYTE, "field_22" BYTE, "field_23" BYTE,
    "field_24" BYTE, "field_25" BYTE, "field_26" BYTE, "field_27" BYTE, "field_28" BYTE, "field_29" BYTE, "field_30" BYTE, "field_31" BYTE,
    "field_32" BYTE, "field_33" BYTE, "field_34" BYTE, "field_35" BYTE, "field_36" BYTE, "field_37" BYTE, "field_38" BYTE, "field_39" BYTE,
    "field_40" BYTE, "field_41" BYTE, "field_42" BYTE, "field_43" BYTE, "field_44" BYTE, "field_45" BYTE, "field_46" BYTE, "field_47" BYTE,
    "field_48" BYTE, "field_49" BYTE, "field_50" BYTE, "field_51" BYTE, "field_52" BYTE, "field_53" BYTE, "field_54" BYTE, "field_55" BYTE,
    "field_56" BYTE, "field_57" BYTE, "field_58" BYTE, "field_59" BYTE, "field_60" BYTE, "field_61" BYTE, "field_62" BYTE, "field_63" BYTE,
    "field_64" BYTE, "field_65" BYTE
);

-- MMC 838: IP Address Entries; 6 columns, one record per entry: its
-- number, a byte the sheet does not show, the address's four octets.
CREATE TABLE "838" (
    "entry_no" SHORT, "field_01" BYTE, "ip_1" BYTE, "ip_2" BYTE, "ip_3" BYTE, "ip_4" BYTE
);

-- MMC 839: Table List; 7 columns, one record per table: its number, a byte
-- the sheet does not show, two texts, a number and two choices.
CREATE TABLE "839" (
    "table" SHORT, "field_01" BYTE, "text_1" TEXT(16), "text_2" TEXT(16), "number" SHORT,
    "choice_1" BYTE, "choice_2" BYTE
);

-- MMC 840: IP Phone Port Registration; 41 columns, one record per port: the
-- address, the hardware address, two texts, the choices, from 2.06 on two
-- more choices, the flags, two numbers and the version as high and low
-- bytes; the system's reserved bytes after them.
CREATE TABLE "840" (
    "port_no" SHORT, "ip_1" BYTE, "ip_2" BYTE, "ip_3" BYTE, "ip_4" BYTE,
    "mac_1" BYTE, "mac_2" BYTE, "mac_3" BYTE, "mac_4" BYTE, "mac_5" BYTE, "mac_6" BYTE,
    "text_1" TEXT(16), "text_2" TEXT(8), "choice_1" BYTE, "choice_2" BYTE,
    "dsp_type" BYTE DEFAULT 0, "choice_3" BYTE, "choice_4" BYTE, "flags" BYTE,
    "number_1_high" BYTE, "number_1_low" BYTE, "number_2_high" BYTE, "number_2_low" BYTE,
    "version_high" BYTE, "version_low" BYTE, "field_25" BYTE, "field_26" BYTE,
    "field_27" BYTE, "field_28" BYTE, "field_29" BYTE, "field_30" BYTE, "field_31" BYTE,
    "field_32" BYTE, "field_33" BYTE, "field_34" BYTE, "field_35" BYTE, "field_36" BYTE,
    "field_37" BYTE, "field_38" BYTE, "field_39" BYTE, "field_40" BYTE
);

-- MMC 845: Wireless LAN; a record per unit (pzk_no 0 the QRN card, 1 to 8
-- the base stations), every field a byte: characters, octets, item codes.
CREATE TABLE "845" (
    "pzk_no" BYTE, "field_01" BYTE, "field_02" BYTE, "field_03" BYTE, "field_04" BYTE, "field_05" BYTE, "field_06" BYTE, "field_07" BYTE,
    "field_08" BYTE, "field_09" BYTE, "field_10" BYTE, "field_11" BYTE, "field_12" BYTE, "field_13" BYTE, "field_14" BYTE, "field_15" BYTE,
    "field_16" BYTE, "field_17" BYTE, "field_18" BYTE, "field_19" BYTE, "field_20" BYTE, "field_21" BYTE, "field_22" BYTE, "field_23" BYTE,
    "field_24" BYTE, "field_25" BYTE, "field_26" BYTE, "field_27" BYTE, "field_28" BYTE, "field_29" BYTE, "field_30" BYTE, "field_31" BYTE,
    "field_32" BYTE, "field_33" BYTE, "field_34" BYTE, "field_35" BYTE, "field_36" BYTE, "field_37" BYTE, "field_38" BYTE, "field_39" BYTE,
    "field_40" BYTE, "field_41" BYTE, "field_42" BYTE, "field_43" BYTE, "field_44" BYTE, "field_45" BYTE, "field_46" BYTE, "field_47" BYTE,
    "field_48" BYTE, "field_49" BYTE, "field_50" BYTE, "field_51" BYTE, "field_52" BYTE, "field_53" BYTE, "field_54" BYTE, "field_55" BYTE
);

-- MMC 846: IP and MAC Registration; 25 columns, one record per port: three
-- choices, three numbers, the address, the hardware address, three texts,
-- a 32-bit number most significant byte first and the state.
CREATE TABLE "846" (
    "port_no" SHORT, "choice_a" BYTE, "choice_b" BYTE, "number_a" BYTE, "number_b" BYTE,
    "choice_c" BYTE, "number_c" BYTE, "ip_1" BYTE, "ip_2" BYTE, "ip_3" BYTE, "ip_4" BYTE,
    "mac_1" BYTE, "mac_2" BYTE, "mac_3" BYTE, "mac_4" BYTE, "mac_5" BYTE, "mac_6" BYTE,
    "text_1" TEXT(16), "text_2" TEXT(16), "text_3" TEXT(16), "value_1" BYTE, "value_2" BYTE,
    "value_3" BYTE, "value_4" BYTE, "state" BYTE
);

-- MMC 841: IP Phone Options; one record of 72 fields as the system sends
-- it: ten 16-bit versions (field 5 a number), the server address, bytes,
-- two texts of 8, then bytes: the real IP byte (20), the options of 2.06,
-- the alive time of 2.09 (46) and the gain levels of 2.13 (48 to 71).
CREATE TABLE "841" (
    "version_0" SHORT, "version_1" SHORT, "version_2" SHORT, "version_3" SHORT, "version_4" SHORT,
    "version_5" SHORT, "version_6" SHORT, "version_7" SHORT, "version_8" SHORT, "version_9" SHORT,
    "ip_1" BYTE, "ip_2" BYTE, "ip_3" BYTE, "ip_4" BYTE, "codec" BYTE, "frames" BYTE,
    "code_1" TEXT(8), "code_2" TEXT(8), "choice_1" BYTE, "choice_2" BYTE, "real_ip" BYTE,
    "alive_tenths" BYTE, "tx_level_1" BYTE, "tx_level_2" BYTE, "tx_level_3" BYTE,
    "tx_level_4" BYTE, "tx_level_5" BYTE, "tx_level_6" BYTE, "tx_level_7" BYTE, "tx_level_8" BYTE,
    "rx_level_1" BYTE, "rx_level_2" BYTE, "rx_level_3" BYTE, "rx_level_4" BYTE, "rx_level_5" BYTE,
    "rx_level_6" BYTE, "rx_level_7" BYTE, "rx_level_8" BYTE, "choice_3" BYTE, "choice_4" BYTE,
    "flags" BYTE, "choice_5" BYTE, "choice_6" BYTE, "number_1" BYTE, "pair_1" BYTE, "pair_2" BYTE,
    "tvx_alive_time" BYTE, "field_47" BYTE, "bzf_tx_gain_1" BYTE, "bzf_tx_gain_2" BYTE,
    "bzf_tx_gain_3" BYTE, "bzf_tx_gain_4" BYTE, "bzf_tx_gain_5" BYTE, "bzf_tx_gain_6" BYTE,
    "bzf_tx_gain_7" BYTE, "bzf_tx_gain_8" BYTE, "bzf_rx_gain_1" BYTE, "bzf_rx_gain_2" BYTE,
    "bzf_rx_gain_3" BYTE, "bzf_rx_gain_4" BYTE, "bzf_rx_gain_5" BYTE, "bzf_rx_gain_6" BYTE,
    "bzf_rx_gain_7" BYTE, "bzf_rx_gain_8" BYTE, "bzf_rx_gain_9" BYTE, "bzf_rx_gain_10" BYTE,
    "bzf_rx_gain_11" BYTE, "bzf_rx_gain_12" BYTE, "bzf_rx_gain_13" BYTE, "bzf_rx_gain_14" BYTE,
    "bzf_rx_gain_15" BYTE, "bzf_rx_gain_16" BYTE
);

-- MMC 847: Coloured Item List; one record: the list's colour (the group
-- selector's position), a byte the sheet leaves alone, then the colour and
-- the state of each of the eight items.
CREATE TABLE "847" (
    "list_colour" BYTE, "field_01" BYTE DEFAULT 0,
    "choice_1" BYTE, "choice_2" BYTE, "choice_3" BYTE, "choice_4" BYTE,
    "choice_5" BYTE, "choice_6" BYTE, "choice_7" BYTE, "choice_8" BYTE,
    "state_1" BYTE, "state_2" BYTE, "state_3" BYTE, "state_4" BYTE,
    "state_5" BYTE, "state_6" BYTE, "state_7" BYTE, "state_8" BYTE
);

-- MMC 848: Address List; 6 columns.
CREATE TABLE "848" (
    "index" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT
);

-- MMC 8480: Address Lists by Item (replaces MMC 848); 10 columns.
CREATE TABLE "8480" (
    "item" BYTE, "index" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT
);

-- MMC 849: Per-Port Flags; a record per port (port 0 the QRN card), the
-- port's word and the card's setting (0 or 1).
CREATE TABLE "849" (
    "port_no" SHORT, "field_01" BYTE, "field_02" BYTE
);

-- MMC 8511: Two-Row Choice; 2 columns, the item ids of the two rows.
CREATE TABLE "8511" (
    "choice_1" BYTE, "choice_2" BYTE
);

-- MMC 851: System Entry List the system reports; the 0-based entry number,
-- then its telephone number, name, access code, kind and status as texts.
CREATE TABLE "851" (
    "entry_no" BYTE, "tel_no" TEXT(12), "name" TEXT(12), "access_code" TEXT(8),
    "entry_kind" TEXT(10), "status" TEXT(8)
);

-- MMC 852: Alarm List; the 0-based entry number (255: no entry), the ring
-- and the recall ring as item ids, the name and the message.
CREATE TABLE "852" (
    "entry_no" BYTE, "alarm_ring" BYTE, "recall_ring" BYTE, "alarm_name" TEXT(12),
    "alarm_message" TEXT(16)
);

-- MMC 853: State List; a port (types 0 to 3 and 8) or a 0-based entry
-- (types 4 to 7), its type and its state.
CREATE TABLE "853" (
    "port_no" SHORT, "type" BYTE, "state" BYTE
);

-- MMC 854: Time List; a record per sheet row by position, the hour and the
-- minute (255 in either: no time).
CREATE TABLE "854" (
    "hour" BYTE, "minute" BYTE
);

-- MMC 856: Port Time Stamps the system reports; the port, the 0-based entry
-- number, then two stamps of month, day, hour and minute.
CREATE TABLE "856" (
    "port_no" SHORT, "entry_no" BYTE, "in_month" BYTE, "in_day" BYTE, "in_hour" BYTE,
    "in_min" BYTE, "out_month" BYTE, "out_day" BYTE, "out_hour" BYTE, "out_min" BYTE
);

-- MMC 859: Card Versions the system reports; the card of each of 20 rows,
-- then the version of each.
CREATE TABLE "859" (
    "card_00" BYTE, "card_01" BYTE, "card_02" BYTE, "card_03" BYTE, "card_04" BYTE,
    "card_05" BYTE, "card_06" BYTE, "card_07" BYTE, "card_08" BYTE, "card_09" BYTE,
    "card_10" BYTE, "card_11" BYTE, "card_12" BYTE, "card_13" BYTE, "card_14" BYTE,
    "card_15" BYTE, "card_16" BYTE, "card_17" BYTE, "card_18" BYTE, "card_19" BYTE,
    "version_00" BYTE, "version_01" BYTE, "version_02" BYTE, "version_03" BYTE,
    "version_04" BYTE, "version_05" BYTE, "version_06" BYTE, "version_07" BYTE,
    "version_08" BYTE, "version_09" BYTE, "version_10" BYTE, "version_11" BYTE,
    "version_12" BYTE, "version_13" BYTE, "version_14" BYTE, "version_15" BYTE,
    "version_16" BYTE, "version_17" BYTE, "version_18" BYTE, "version_19" BYTE
);

-- MMC 860: System Options; 28 columns.
CREATE TABLE "860" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "hotel_mode" BYTE DEFAULT 0, "sm_hour" BYTE DEFAULT 0, "sm_min" BYTE DEFAULT 0,
    "vms_mbx_down" BYTE DEFAULT 0, "field_09" SHORT, "field_10" SHORT, "field_11" SHORT,
    "field_12" SHORT, "field_13" SHORT, "field_14" SHORT, "field_15" SHORT, "field_16" SHORT,
    "field_17" SHORT, "field_18" SHORT, "field_19" SHORT, "field_20" SHORT, "field_21" SHORT,
    "field_22" SHORT, "field_23" SHORT, "auto_todc" BYTE DEFAULT 0, "field_25" SHORT,
    "program_busy" BYTE DEFAULT 0, "lcd_2line_enblock" BYTE DEFAULT 0
);

-- MMC 899: DECT Information; 50 columns.
CREATE TABLE "899" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" SHORT, "field_32" SHORT, "field_33" SHORT, "field_34" SHORT,
    "field_35" SHORT, "field_36" SHORT, "field_37" SHORT, "field_38" SHORT, "field_39" SHORT,
    "field_40" SHORT, "field_41" SHORT, "field_42" SHORT, "field_43" SHORT, "field_44" SHORT,
    "field_45" SHORT, "field_46" SHORT, "field_47" SHORT, "field_48" SHORT, "field_49" SHORT
);

-- MMC 902: Time Settings; 9 columns.
CREATE TABLE "902" (
    "field_00" SHORT, "field_01" SHORT, "field_02" SHORT, "field_03" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "tvx_status_check_time" BYTE DEFAULT 5
);

-- MMC 990: Memory Dump; 65 columns: the record's start address in hexadecimal,
-- then its 32 bytes as two characters each (a byte 0xFF of the system's data
-- as a blank).
CREATE TABLE "990" (
    "address" TEXT(6), "d01" TEXT(1), "d02" TEXT(1), "d03" TEXT(1), "d04" TEXT(1), "d05" TEXT(1),
    "d06" TEXT(1), "d07" TEXT(1), "d08" TEXT(1), "d09" TEXT(1), "d10" TEXT(1), "d11" TEXT(1),
    "d12" TEXT(1), "d13" TEXT(1), "d14" TEXT(1), "d15" TEXT(1), "d16" TEXT(1), "d17" TEXT(1),
    "d18" TEXT(1), "d19" TEXT(1), "d20" TEXT(1), "d21" TEXT(1), "d22" TEXT(1), "d23" TEXT(1),
    "d24" TEXT(1), "d25" TEXT(1), "d26" TEXT(1), "d27" TEXT(1), "d28" TEXT(1), "d29" TEXT(1),
    "d30" TEXT(1), "d31" TEXT(1), "d32" TEXT(1), "d33" TEXT(1), "d34" TEXT(1), "d35" TEXT(1),
    "d36" TEXT(1), "d37" TEXT(1), "d38" TEXT(1), "d39" TEXT(1), "d40" TEXT(1), "d41" TEXT(1),
    "d42" TEXT(1), "d43" TEXT(1), "d44" TEXT(1), "d45" TEXT(1), "d46" TEXT(1), "d47" TEXT(1),
    "d48" TEXT(1), "d49" TEXT(1), "d50" TEXT(1), "d51" TEXT(1), "d52" TEXT(1), "d53" TEXT(1),
    "d54" TEXT(1), "d55" TEXT(1), "d56" TEXT(1), "d57" TEXT(1), "d58" TEXT(1), "d59" TEXT(1),
    "d60" TEXT(1), "d61" TEXT(1), "d62" TEXT(1), "d63" TEXT(1), "d64" TEXT(1)
);

-- MMC 997: Event Log; 140 columns.
CREATE TABLE "997" (
    "item" SHORT, "clear" SHORT, "field_02" SHORT, "index" SHORT, "field_04" SHORT,
    "field_05" SHORT, "field_06" SHORT, "field_07" SHORT, "field_08" SHORT, "field_09" SHORT,
    "field_10" SHORT, "field_11" SHORT, "field_12" SHORT, "field_13" SHORT, "field_14" SHORT,
    "field_15" SHORT, "field_16" SHORT, "field_17" SHORT, "field_18" SHORT, "field_19" SHORT,
    "field_20" SHORT, "field_21" SHORT, "field_22" SHORT, "field_23" SHORT, "field_24" SHORT,
    "field_25" SHORT, "field_26" SHORT, "field_27" SHORT, "field_28" SHORT, "field_29" SHORT,
    "field_30" SHORT, "field_31" SHORT, "field_32" SHORT, "field_33" SHORT, "field_34" SHORT,
    "field_35" SHORT, "field_36" SHORT, "field_37" SHORT, "field_38" SHORT, "field_39" SHORT,
    "field_40" SHORT, "field_41" SHORT, "field_42" SHORT, "field_43" SHORT, "field_44" SHORT,
    "field_45" SHORT, "field_46" SHORT, "field_47" SHORT, "field_48" SHORT, "field_49" SHORT,
    "field_50" SHORT, "field_51" SHORT, "field_52" SHORT, "field_53" SHORT, "field_54" SHORT,
    "field_55" SHORT, "field_56" SHORT, "field_57" SHORT, "field_58" SHORT, "field_59" SHORT,
    "field_60" SHORT, "field_61" SHORT, "field_62" SHORT, "field_63" SHORT, "field_64" SHORT,
    "field_65" SHORT, "field_66" SHORT, "field_67" SHORT, "field_68" SHORT, "field_69" SHORT,
    "field_70" SHORT, "field_71" SHORT, "field_72" SHORT, "field_73" SHORT, "field_74" SHORT,
    "field_75" SHORT, "field_76" SHORT, "field_77" SHORT, "field_78" SHORT, "field_79" SHORT,
    "field_80" SHORT, "field_81" SHORT, "field_82" SHORT, "field_83" SHORT, "field_84" SHORT,
    "field_85" SHORT, "field_86" SHORT, "field_87" SHORT, "field_88" SHORT, "field_89" SHORT,
    "field_90" SHORT, "field_91" SHORT, "field_92" SHORT, "field_93" SHORT, "field_94" SHORT,
    "field_95" SHORT, "field_96" SHORT, "field_97" SHORT, "field_98" SHORT, "field_99" SHORT,
    "field_100" SHORT, "field_101" SHORT, "field_102" SHORT, "field_103" SHORT,
    "field_104" SHORT, "field_105" SHORT, "field_106" SHORT, "field_107" SHORT,
    "field_108" SHORT, "field_109" SHORT, "field_110" SHORT, "field_111" SHORT,
    "field_112" SHORT, "field_113" SHORT, "field_114" SHORT, "field_115" SHORT,
    "field_116" SHORT, "field_117" SHORT, "field_118" SHORT, "field_119" SHORT,
    "field_120" SHORT, "field_121" SHORT, "field_122" SHORT, "field_123" SHORT,
    "field_124" SHORT, "field_125" SHORT, "field_126" SHORT, "field_127" SHORT,
    "field_128" SHORT, "field_129" SHORT, "field_130" SHORT, "field_131" SHORT,
    "field_132" SHORT, "field_133" SHORT, "field_134" SHORT, "field_135" SHORT,
    "field_136" SHORT, "field_137" SHORT, "field_138" SHORT, "field_139" SHORT
);

