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

-- 725 Tenant Options
-- One row per option of the tenant chosen: its name, then its value. The
-- value column takes an item word from its row's list, a number (rows 2,
-- 14, 21, 22) or the tenant's name (row 12, 16 bytes). The hotel page feed
-- (row 20) has the words from id 10. Which rows show depends on the system
-- kind and country; the sheet hides the others itself. The names are the
-- print's captions too (ids 2 to 24 for rows 1 to 23).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (725, '10', 1, 1, 2, 26, 1200, 350, '0', 2600, 2200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 0, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 2, 'NIGHT SERVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 3, 'RECALL TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 4, 'TIME FORMAT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 5, 'DATE FORMAT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 6, 'CAMP ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 7, 'CALL WAITING TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 8, 'AUTO REDIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 9, 'DND OVERRIDE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 10, 'MUSIC ON HOLD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 11, 'PAGE ALERT TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 12, 'OPERATOR ALARM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 13, 'TENANT NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 14, 'CALLER ID DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 15, 'NO ANSWER RINGS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 16, 'UCD SERVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 17, 'VM INTEGRATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 18, 'NETWORKING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 19, 'ROOM STATUS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 20, 'MINIBAR SERVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 21, 'HOTEL PAGE FEED');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 22, 'HOTEL START LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 23, 'DIAL VIEW COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 24, 'DID NUMBER/NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 25, 'BZF REGISTER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 26, 'SET RELOCATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (725, 300, 'TENANT');

INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 2, 'DAY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 3, 'NIGHT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 4, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 5, '12 HOUR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 6, '24 HOUR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 7, 'MM/DD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 8, 'DD/MM');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 10, 'NO FEED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 11, 'FORM FEED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 12, 'NUMBER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (725, 13, 'NAME');

-- A field without a value shows its row's default; a blank number in
-- rows 2 and 14 saves the default's number.
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 1, 1, 'AUTO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 2, 1, '30');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 3, 1, '24 HOUR');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 4, 1, 'DD/MM');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 5, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 6, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 7, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 8, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 9, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 10, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 11, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 13, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 14, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 15, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 16, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 17, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 18, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 19, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 20, 1, 'NO FEED');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 21, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 22, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 23, 1, 'NUMBER');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 24, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (725, 25, 1, 'OFF');

-- Options are picked or typed by word (the longest has 9 characters);
-- numbers are digits; the name takes any key. Row 25 has a list of its own.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "max_len_23", "max_len_24", "max_len_25") VALUES (725, 1, '01211111111111211111122111', 9, 3, 9, 9, 9, 9, 9, 9, 9, 9, 9, 16, 9, 3, 9, 9, 9, 9, 9, 9, 3, 3, 9, 9, 9);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_13", "param_15", "param_16", "param_17", "param_18", "param_19", "param_20", "param_23", "param_24", "param_25") VALUES (725, 1, '02022222222202022222200222', '002004', '005006', '007008', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '010011', '012013', '000001', '000001');

-- The record as the system sends it: fields 20 and 21 came with 1.04,
-- 22 and 23 with 1.22, 24 and 25 with 2.06.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "Version") VALUES (166, 725, 20, 35, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16, 1, 1, 1, 1, 1, 1, 1, versions('-103'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "Version") VALUES (166, 725, 22, 37, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16, 1, 1, 1, 1, 1, 1, 1, 1, 1, versions('104-121'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "Version") VALUES (166, 725, 24, 39, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, versions('122-205'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "Version") VALUES (166, 725, 26, 41, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, versions('206-'));

-- 726 and 7261 Tenant Option Fields
-- One row per field of the tenant chosen: a first column that names the
-- group, the field's name, its value. The options come first (726 rows 1 to
-- 5, 7261 rows 1 to 4), then the digits the tenant dials its features and
-- trunks with, one character each (two for the local trunk). In the first
-- group the first column repeats the name, and the two merge. Kinds 17 and
-- 18 take row 5 of 726 as a number; kinds 19 to 29 hide rows 5 and 15.
-- Captions 3 to 46 (726) and 3 to 44 (7261) are the print's.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2") VALUES (726, '10', 2, 1, 3, 23, 1200, 350, '1', '110001111111000000000000000', 1900, 1900, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 1, 'FIELD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 2, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 3, 'DIAL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 4, 'DIAL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 5, 'FLASH TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 6, 'FLASH TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 7, 'STAR KEY DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 8, 'STAR KEY DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 9, 'HASH KEY DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 10, 'HASH KEY DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 11, 'CODE MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 12, 'CODE MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 13, 'PAUSE DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 14, 'PAUSE DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 15, 'FLASH DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 16, 'FLASH DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 17, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 18, 'PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 19, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 20, 'PARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 21, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 22, 'CALL BACK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 23, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 24, 'DND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 25, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 26, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 27, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 28, 'PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 29, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 30, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 31, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 32, 'OPERATOR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 33, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 34, 'REDIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 35, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 36, 'LOCAL TRUNK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 37, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 38, 'LCR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 39, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 40, 'TIE LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 41, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 42, 'ISDN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 43, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 44, 'VOIP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 45, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 46, 'EMERGENCY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (726, 300, 'TENANT');

INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (726, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (726, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (726, 2, 'DTMF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (726, 3, 'PULSE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (726, 4, 'SHORT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (726, 5, 'LONG');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (726, 6, 'STANDARD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (726, 7, 'CUSTOM');

-- A tenant without a record shows every default, the digits too.
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 1, 1, 'DTMF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 2, 1, 'SHORT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 3, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 4, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "System") VALUES (726, 5, 1, 'STANDARD', kinds('1-16,19-37'));
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "System") VALUES (726, 5, 1, '0', kinds('17-18'));
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 6, 1, '*');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 7, 1, '#');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 8, 1, '1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 9, 1, '2');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 10, 1, '3');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 11, 1, '4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 12, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 13, 1, '6');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 14, 1, '7');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 15, 1, '8');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 16, 1, '9');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 17, 1, '9');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 18, 1, '8');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 19, 1, '7');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 20, 1, '6');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 21, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (726, 22, 1, '0');

-- Digits take the keys of a dial pad and A to C.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "System") VALUES (726, 1, '01111144444444444444444', 8, 8, 8, 8, 8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, kinds('1-16,19-37'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "System") VALUES (726, 1, '01111244444444444444444', 8, 8, 8, 8, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, kinds('17-18'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5", "System") VALUES (726, 1, '022222', '002003', '004005', '000001', '000001', '006007', kinds('1-16,19-37'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "System") VALUES (726, 1, '02222', '002003', '004005', '000001', '000001', kinds('17-18'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22") VALUES (167, 726, 23, 24, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1);

INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2") VALUES (7261, '10', 2, 1, 3, 22, 1200, 350, '1', '11000111111000000000000000', 1900, 1900, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 1, 'FIELD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 2, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 3, 'DIAL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 4, 'DIAL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 5, 'FLASH TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 6, 'FLASH TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 7, 'STAR KEY DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 8, 'STAR KEY DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 9, 'HASH KEY DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 10, 'HASH KEY DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 11, 'PAUSE DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 12, 'PAUSE DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 13, 'FLASH DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 14, 'FLASH DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 15, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 16, 'PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 17, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 18, 'PARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 19, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 20, 'CALL BACK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 21, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 22, 'DND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 23, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 24, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 25, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 26, 'PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 27, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 28, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 29, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 30, 'OPERATOR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 31, 'FEATURE DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 32, 'REDIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 33, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 34, 'LOCAL TRUNK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 35, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 36, 'LCR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 37, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 38, 'TIE LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 39, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 40, 'ISDN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 41, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 42, 'VOIP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 43, 'TRUNK DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 44, 'EMERGENCY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7261, 300, 'TENANT');

INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7261, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7261, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7261, 2, 'DTMF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7261, 3, 'PULSE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7261, 4, 'SHORT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7261, 5, 'LONG');

INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 1, 1, 'DTMF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 2, 1, 'SHORT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 3, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 4, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 5, 1, '*');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 6, 1, '#');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 7, 1, '1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 8, 1, '2');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 9, 1, '3');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 10, 1, '4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 11, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 12, 1, '6');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 13, 1, '7');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 14, 1, '8');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 15, 1, '9');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 16, 1, '9');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 17, 1, '8');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 18, 1, '7');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 19, 1, '6');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 20, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (7261, 21, 1, '0');

-- Digits take the keys of a dial pad.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21") VALUES (7261, 1, '0111133333333333333333', 8, 8, 8, 8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4") VALUES (7261, 1, '02222', '002003', '004005', '000001', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21") VALUES (168, 7261, 22, 23, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1);

-- 727 Software Versions
-- One row per slot position the system reported: the slot, the card in it,
-- and the date and version of its software. The sheet makes its rows
-- itself, and nothing on it is ever typed, so it has no key rules; its
-- transfer layout is among the log-in's.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (727, '00', 0, 1, 4, 1, 1200, 350, '0', 1500, 2000, 1800, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (727, 0, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (727, 1, 'CARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (727, 2, 'DATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (727, 3, 'VERSION');

-- 728 CLIP Translation
-- One row per entry: the caller's number and the name shown for it. The
-- header texts of the number and the name also label them in the print
-- file; the rows are headed by their entry number from 1. The number takes
-- digits (14, the bytes it travels in), the name any key (16).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (728, '00', 1, 1, 3, 51, 1200, 350, '0', 600, 2200, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (728, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (728, 1, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (728, 2, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (728, 3, '1'), (728, 4, '2'), (728, 5, '3'), (728, 6, '4'), (728, 7, '5'), (728, 8, '6'), (728, 9, '7'), (728, 10, '8'), (728, 11, '9'), (728, 12, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (728, 13, '11'), (728, 14, '12'), (728, 15, '13'), (728, 16, '14'), (728, 17, '15'), (728, 18, '16'), (728, 19, '17'), (728, 20, '18'), (728, 21, '19'), (728, 22, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (728, 23, '21'), (728, 24, '22'), (728, 25, '23'), (728, 26, '24'), (728, 27, '25'), (728, 28, '26'), (728, 29, '27'), (728, 30, '28'), (728, 31, '29'), (728, 32, '30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (728, 33, '31'), (728, 34, '32'), (728, 35, '33'), (728, 36, '34'), (728, 37, '35'), (728, 38, '36'), (728, 39, '37'), (728, 40, '38'), (728, 41, '39'), (728, 42, '40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (728, 43, '41'), (728, 44, '42'), (728, 45, '43'), (728, 46, '44'), (728, 47, '45'), (728, 48, '46'), (728, 49, '47'), (728, 50, '48'), (728, 51, '49'), (728, 52, '50');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (728, 0, '021', 14, 16);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (169, 728, 3, 32, 2, 14, 16);

-- 729 Rate Table
-- One row per rate of the tenant chosen: the time and cost of the first
-- period and of each following period, and a ratio in percent. Two header
-- rows: the periods over their two values (merged), then the values. The
-- print file labels a rate, a time, a cost and the ratio with the texts
-- 0, 7, 8 and 11. Values are numbers of up to five digits.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (729, '10', 1, 2, 6, 10, 1200, 350, '1', '51000001000000000', 700, 1100, 1100, 1100, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 0, 'RATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 1, 'FIRST PERIOD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 2, 'FIRST PERIOD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 3, 'NEXT PERIOD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 4, 'NEXT PERIOD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 5, 'RATIO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 6, 'RATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 7, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 8, 'COST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 9, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 10, 'COST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 11, 'RATIO (%)');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 12, '1'), (729, 13, '2'), (729, 14, '3'), (729, 15, '4'), (729, 16, '5'), (729, 17, '6'), (729, 18, '7'), (729, 19, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (729, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5") VALUES (729, 0, '022222', 5, 5, 5, 5, 5);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (170, 729, 7, 12, 1, 1, 2, 2, 2, 2, 2);

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 722: the station's port (0) and the key's extension (3). The extension is a
-- port only for the keys that name a station (DSS, BLF, LINE, HOTLINE and the
-- like); the conversion looks at the key's function (field 2) and leaves a
-- name's item, a number or a place counted from a group base as it is.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (722, 0, 3, '1001');
-- 723: the key's extension (2), as in 722, by its function (field 3); the key
-- set (0) is no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (723, 2, 2, '001');
-- 724: the port (0). The conversion rebuilds the numbering plan by its own
-- steps and never renumbers it by this row.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (724, 0, 0, '1');
-- 725, 726, 7261: tenant options, numbers and texts, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (725, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (726, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (7261, 0, 0, '0');
-- 727: software versions, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (727, 0, 0, '0');
-- 728, 729: caller numbers, names and rates, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (728, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (729, 0, 0, '0');
