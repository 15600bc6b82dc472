-- The key programming and numbering plan family (MMC 720 to 729).

-- 722 Station Key Programming, 723 Key Set Programming
-- One row per programmable key: its number, its function by name and its
-- extension. The display sets the rows (the key count plus the header), so
-- the layout holds the header only and a sheet without stations says so.
-- 722 lists the stations of the key telephones in the tenant chosen; 723
-- the key sets.

INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (722, '11', 0, 1, 3, 1, 1200, 350, '0', 800, 2000, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (722, 0, 'KEY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (722, 1, 'FUNCTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (722, 2, 'EXTENSION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (722, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (722, 301, 'STATION');

INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (723, '01', 0, 1, 3, 1, 1200, 350, '0', 800, 2000, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (723, 0, 'KEY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (723, 1, 'FUNCTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (723, 2, 'EXTENSION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (723, 301, 'KEY SET');

-- The key number is the key's identity on save and is never typed. The
-- function is typed by name (its longest is 11 characters; "?" asks for
-- the list); the extension is a number, or a "*" on a page key. Whether
-- the extension cell opens at all, and the option names some functions
-- offer there, are the sheet's own rules.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (722, 0, '012', 11, 5);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (723, 0, '012', 11, 5);

-- The stations of 722: the ports of the key telephones. On kind 21 the
-- selector takes 53 for the ports of 39 and passes 39 over.
INSERT INTO "excep_info" ("mmc_no", "list_kind") VALUES (722, 1);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9") VALUES (722, 9, 25, 26, 39, 47, 49, 50, 51, 53, 54);

INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (165, 722, 4, 7, 2, 2, 1, 2);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (117, 723, 4, 7, 2, 2, 2, 1);

-- Key functions and key sets, under the pseudo-MMC 7223. Every name is
-- unique among all its rows, since a typed function, option or extension
-- name is looked up across them.
--
-- Functions (id below 320) are the stored key_feat; names of at most 11
-- characters, the width they print in. What a function's extension holds
-- (a station, a group, an option name, a number) is fixed by its id. PAGE
-- and MMPG take "*" for every zone; the key filter knows them by these names.
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 1, 'CALL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 2, 'HOLD');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 3, 'TRANSFER');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 4, 'CONFERENCE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 5, 'REDIAL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 6, 'MUTE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 7, 'DND');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 9, 'FLASH');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 11, 'CALL FWD');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 12, 'MESSAGE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 13, 'AUTO ANSWER');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 14, 'CALL BACK');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 15, 'HEADSET');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 16, 'DIRECTORY');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 17, 'DSS');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 22, 'DIR PICKUP');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 27, 'PAGE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 36, 'MMPG');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 39, 'SPEED DIAL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 43, 'ACCT CODE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 55, 'LINE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 70, 'PARK');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 73, 'VOICE ANNC');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 74, 'WHISPER');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 81, 'GROUP LOGIN');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 82, 'GRP PICKUP');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 85, 'FOLLOW ME');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 86, 'GROUP CALL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 87, 'VM TRANSFER');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 92, 'BARGE IN');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 97, 'SECRETARY');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 99, 'MONITOR');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 121, 'DOOR');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 200, 'BLF');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 201, 'HOTLINE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 202, 'STN GROUP');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 203, 'UCD GROUP');

-- Key sets (320 up; keyset = id - 320): item_data is the key count in
-- characters 1-3 and the telephone's device in 4-6. A set of device 26,
-- 39, 49 or 50 goes to the stations of that device alone, any other to
-- every telephone type with its key count. Kind 21 offers 320 only, and
-- 327 to 329 besides from 2.11.
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (7223, 320, 'KEYSET 8', '008025');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (7223, 321, 'KEYSET 12', '012047');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (7223, 322, 'KEYSET 18', '018054');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (7223, 323, 'KEYSET 24', '024051');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (7223, 324, 'KEYSET 12 COMPACT', '012026');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (7223, 327, 'KEYSET 28 DISPLAY', '030049');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (7223, 328, 'KEYSET 18 DISPLAY', '030050');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (7223, 329, 'KEYSET 8 HYBRID', '008039');

-- The options of CALL FWD (11): extension value = id - 400.
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 400, 'ALL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 401, 'BUSY');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 402, 'NO ANS');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 403, 'BSY/NA');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 404, 'FOLLOW');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 405, 'EXT ALL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 406, 'EXT BSY');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 407, 'EXT NA');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 408, 'EXT BNA');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 409, 'PRESET');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 410, 'CANCEL');
-- The lists of DIRECTORY (16): extension value = id - 420. The sheet offers
-- them as "PERS|STN|SYS", so the names stay these.
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 420, 'PERS');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 421, 'STN');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (7223, 422, 'SYS');

-- 724 Numbering Plan
-- One row per port of the group chosen: port, device, slot, port within
-- the slot, name, and the station numbers of the two tenants, the only
-- cells typed into (digits, 4 characters, the width they travel with).
-- The sheet sizes the slot columns and heads the fourth column by the
-- group's kind itself.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6") VALUES (724, '01', 0, 1, 7, 1, 1200, 350, '0', 800, 900, 1100, 1300, 2400, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (724, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (724, 1, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (724, 2, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (724, 3, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (724, 4, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (724, 5, 'TENANT 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (724, 6, 'TENANT 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (724, 301, 'PORT GROUP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_5", "max_len_6") VALUES (724, 0, '0000022', 4, 4);

-- Special ports of the numbering plan: item id = offset from the system kind's
-- base port; item_data is the station number kinds 17 and 18 give them at once.

INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 0, 'OPERATOR GROUP', '500');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 1, 'VOICE MAIL GROUP', '501');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 2, 'UCD GROUP', '502');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 3, 'ALL PAGE', '55');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 4, 'CONFERENCE', '503');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 5, 'AUTO ATTENDANT', '504');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 6, 'RECORDER', '505');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (724, 7, 'DOOR OPEN', '506');
