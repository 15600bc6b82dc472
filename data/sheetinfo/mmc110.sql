-- The station sheets MMC 110 to 122: the option sheets 110 and 1101, the
-- number sheets 111 and 114, the option lists 119 and 120 and the single
-- values 121 and 122. Each has one row per station of the tenant chosen:
-- the port (column 0, hidden), the station number (column 1) and the
-- values from column 2 on, column c holding field c - 1 of the table.

-- Every telephone is a station of these sheets (110 has its row with
-- the line types); on kind 21 the rows take 53 for the ports of 39 and
-- pass 39 over.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (1101, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (111, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (114, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (119, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (120, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (121, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (122, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 110 Station Option Table: 18 options, each OFF or ON but column 4,
-- the ring type, whose codes stand 5 below their words (ids 5 to 7).
-- Columns 16, 18 and 19 are hidden or shown by country, kind and version.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "System") VALUES (110, '10', 2, 1, 20, 1, 1200, 350, '0', 0, 1100, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 0, 1200, 1200, 1200, '1111111111111111111111111111100000000');
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "System") VALUES (110, '10', 2, 1, 20, 1, 1200, 350, '0', 0, 1100, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 0, 1200, 0, 1200, '0000000000000000000000000000011111111');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 3, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 4, 'CALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 5, 'WAITING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 6, 'AUTO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 7, 'ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 8, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 9, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 10, 'OFF HOOK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 11, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 12, 'FORCED');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 13, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 14, 'CALLER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 15, 'ID');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 16, 'CAMP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 17, 'ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 18, 'DND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 19, 'OVERRIDE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 20, 'PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 21, 'ALLOW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 22, 'VOICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 23, 'ANNOUNCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 24, 'BARGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 25, 'IN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 26, 'HOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 27, 'LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 28, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 29, 'LAMP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 30, 'BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 31, 'LAMP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 32, 'KEY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 33, 'TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 34, 'NETWORK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 35, 'AUTOANS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 36, 'STN NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 37, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 38, 'LCD 2LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 39, 'ENBLOCK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (110, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (110, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (110, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (110, 5, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (110, 6, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (110, 7, 'AUTO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 2, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 3, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 4, 1, 'NORMAL');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 5, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 6, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 7, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 8, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 9, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 10, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 11, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 12, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 13, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 14, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 15, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 16, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 17, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 18, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (110, 19, 1, 'OFF');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (110, 0, '00111111111111111111');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16", "param_17", "param_18", "param_19") VALUES (110, 0, '00222222222222222222', '000001', '000001', '005007', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');

-- 1101 Station Option Table, its second part: 11 options of the same
-- shape; column 12, the cost display, is hidden in country code 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12") VALUES (1101, '10', 2, 1, 13, 1, 1200, 350, '0', 0, 1100, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 3, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 4, 'CALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 5, 'BACK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 6, 'AUTO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 7, 'REDIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 8, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 9, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 10, 'HEADSET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 11, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 12, 'SPEAKER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 13, 'PHONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 14, 'MUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 15, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 16, 'PRIVACY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 17, 'RELEASE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 18, 'DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 19, 'LOCK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 20, 'ALARM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 21, 'CLOCK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 22, 'CALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 23, 'LOG');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 24, 'COST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 25, 'DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1101, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1101, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1101, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1101, 5, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1101, 6, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1101, 7, 'AUTO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 2, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 3, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 4, 1, 'NORMAL');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 5, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 6, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 7, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 8, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 9, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 10, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 11, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (1101, 12, 1, 'OFF');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (1101, 0, '0011111111111');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12") VALUES (1101, 0, '0022222222222', '000001', '000001', '005007', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11") VALUES (11, 1101, 12, 13, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 111 Station Number Option: one number, kept from 0 and shown from 1;
-- no value shows 5.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (111, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (111, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (111, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (111, 2, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (111, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (111, 0, '002', 3);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (111, 0, '002', '00010255');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (13, 111, 2, 3, 2, 1);

-- 114 Station Number Options: six numbers, kept from 0 and shown from 1;
-- two caption lines per column (ids 2c and 2c + 1). The print shows
-- caption 4 after the station and the second lines as the labels.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (114, '10', 2, 2, 8, 2, 1200, 350, '1', '51111111111', 0, 1100, 1000, 1000, 1000, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 3, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 4, 'RETRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 5, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 6, 'RETRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 7, 'NIGHT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 8, 'RETRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 9, 'HOLIDAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 10, 'WAIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 11, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 12, 'WAIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 13, 'NIGHT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 14, 'WAIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 15, 'HOLIDAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (114, 300, 'TENANT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (114, 2, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (114, 3, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (114, 4, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (114, 5, 1, '14');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (114, 6, 1, '14');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (114, 7, 1, '14');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (114, 0, '00222222', 3, 3, 3, 3, 3, 3);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7") VALUES (114, 0, '00222222', '00010255', '00010255', '00010255', '00010255', '00010255', '00010255');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (16, 114, 7, 8, 2, 1, 1, 1, 1, 1, 1);

-- 119 Station Option List: every column a word of one list; no value
-- shows OFF. Column 5, the DID display, came with 2.06.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (119, '10', 2, 1, 6, 1, 1200, 350, '0', 0, 1100, 1300, 1900, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (119, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (119, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (119, 2, 'CALL PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (119, 3, 'FORWARD DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (119, 4, 'PAGE TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (119, 5, 'DID DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (119, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (119, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (119, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (119, 2, 'AUTO');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (119, 0, '001111');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5") VALUES (119, 0, '002222', '000002', '000002', '000002', '000002');

-- 120 Six-Field Station Option: five columns of their own words, field k
-- (column k + 1) from id 10 (k - 1), and the ring volume, a number. No
-- value shows ids 0, 10, 20, 31, 40 and 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (120, '10', 2, 1, 8, 1, 1200, 350, '0', 0, 1100, 1500, 1300, 1300, 1500, 1300, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 2, 'ANSWER MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 3, 'HEADSET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 4, 'KEY TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 5, 'SCREEN MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 6, 'DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 7, 'RING VOLUME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (120, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 0, 'ANSWER OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 1, 'ANSWER ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 10, 'HEADSET OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 11, 'HEADSET ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 20, 'TONE OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 21, 'TONE ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 30, 'SCREEN 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 31, 'SCREEN 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 32, 'SCREEN 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 40, 'SHOW NAME');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (120, 41, 'SHOW NUMBER');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_7") VALUES (120, 0, '00111112', 3);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_7") VALUES (120, 0, '00000002', '00000254');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6") VALUES (120, 0, '0022222', '000001', '010011', '020021', '030032', '040041');

-- 121 Station Single Option: one word; a station without a record shows
-- NORMAL, or HOTEL in country code 18.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (121, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (121, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (121, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (121, 2, 'CLASS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (121, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (121, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (121, 1, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (121, 8, 'HOTEL');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (121, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (121, 0, '002', '000008');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (20, 121, 2, 3, 2, 1);

-- 122 Station Single Number: one number; no value shows 3.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (122, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (122, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (122, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (122, 2, 'RING COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (122, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (122, 0, '002', 3);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (122, 0, '002', '00000254');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (21, 122, 2, 3, 2, 1);

-- 112 Station Alarm: three alarms a station, each a block of four
-- columns from 4a + 2 (type, hour, minute, message); two header rows,
-- row 0 naming the alarm over its type, row 1 the columns. Kinds 17 to 29
-- keep two alarms.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (112, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13") VALUES (112, '10', 2, 2, 14, 2, 1200, 350, '0', 0, 1100, 1200, 700, 900, 1900, 1200, 700, 900, 1900, 1200, 700, 900, 1900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 3, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 4, 'ALARM 0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 5, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 7, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 9, 'MINUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 11, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 12, 'ALARM 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 13, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 15, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 17, 'MINUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 19, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 20, 'ALARM 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 21, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 23, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 25, 'MINUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 27, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 6, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 8, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 10, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 14, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 16, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 18, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 22, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 24, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 26, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (112, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (112, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (112, 1, 'ONCE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (112, 2, 'DAILY');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3", "max_len_4", "max_len_5", "max_len_7", "max_len_8", "max_len_9", "max_len_11", "max_len_12", "max_len_13") VALUES (112, 0, '00122112211221', 2, 2, 16, 2, 2, 16, 2, 2, 16);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_6", "param_10") VALUES (112, 0, '00200020002', '000002', '000002', '000002');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_4", "param_7", "param_8", "param_11", "param_12") VALUES (112, 0, '0002200220022', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (14, 112, 6, 22, 2, 1, 1, 1, 1, 16);

-- 125 Trunk Port Option: the ports of the port-group table 303 that have a
-- number in the tenant, not the line types. Two words, the second from id
-- 20 (its code stands 20 below), and two texts of 12 characters. No value
-- shows ids 0 and 20.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (125, '10', 2, 1, 6, 1, 1200, 350, '0', 0, 1100, 1500, 1500, 1600, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (125, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (125, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (125, 2, 'RING MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (125, 3, 'ANSWER MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (125, 4, 'TEXT 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (125, 5, 'TEXT 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (125, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (125, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (125, 1, 'DELAYED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (125, 2, 'IMMEDIATE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (125, 20, 'MANUAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (125, 21, 'AUTO');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_4", "max_len_5") VALUES (125, 0, '001111', 12, 12);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (125, 0, '0022', '000002', '020021');

-- 117 Station Text Message: the messages of the station chosen in the
-- group selector, which lists the stations of the tenant that 611 marks
-- for text messages (every telephone, as on 110). One row per message,
-- its number in column 0 (locked), its text in column 1 (16 bytes).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (117, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "excep_info" ("mmc_no", "list_kind") VALUES (117, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (117, '11', 1, 1, 2, 11, 1200, 350, '0', 800, 2600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 1, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 2, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 3, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 4, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 5, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 6, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 7, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 8, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 9, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 10, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 11, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (117, 301, 'STATION');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (117, 0, '01', 16);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (46, 117, 4, 20, 2, 1, 1, 16);

-- 118 Station Conference Group: the groups of the station chosen in the
-- group selector (stations that 612 marks for conference groups). One
-- row per group: its number (locked), its name (16 bytes), then four
-- members, each a station of the tenant (digits, offered from the
-- tenant's stations) and a text (18 bytes). Row 0 names the group and
-- the members, row 1 the columns; the preview labels its lines with row 0.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (118, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "excep_info" ("mmc_no", "list_kind") VALUES (118, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9") VALUES (118, '11', 1, 2, 10, 7, 1200, 350, '1', '500000000001000000', 900, 1900, 1000, 2100, 1000, 2100, 1000, 2100, 1000, 2100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 1, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 2, 'MEMBER1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 3, 'MEMBER1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 4, 'MEMBER2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 5, 'MEMBER2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 6, 'MEMBER3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 7, 'MEMBER3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 8, 'MEMBER4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 9, 'MEMBER4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 10, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 11, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 12, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 13, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 14, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 15, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 16, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 17, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 18, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 19, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 20, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 21, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 22, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 23, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 24, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (118, 301, 'STATION');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9") VALUES (118, 0, '0121212121', 16, 4, 18, 4, 18, 4, 18, 4, 18);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_4", "param_6", "param_8") VALUES (118, 0, '0010101010', '118', '118', '118', '118');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11") VALUES (47, 118, 12, 100, 2, 1, 1, 16, 2, 18, 2, 18, 2, 18, 2, 18);

-- 115 Programmed Message (kinds 1 to 29) and 1151 (kinds 30 to 37): the
-- message number (column 2), its text (column 3, from the tenant's message
-- list; on 1151 typed for a station's own messages), and five time or date
-- entries of three columns each from column 4: the mark (A or P a time, /
-- a date, None no entry), the hour or month, the minute or day. Row 0 names
-- each entry over its mark, row 1 the columns.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (115, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18") VALUES (115, '10', 2, 2, 19, 2, 1200, 350, '1', '5000000000000000000010', 0, 1100, 900, 2000, 700, 1200, 1000, 700, 1200, 1000, 700, 1200, 1000, 700, 1200, 1000, 700, 1200, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 2, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 3, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 4, 'ENTRY 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 5, 'ENTRY 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 6, 'ENTRY 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 7, 'ENTRY 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 8, 'ENTRY 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 9, 'ENTRY 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 10, 'ENTRY 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 11, 'ENTRY 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 12, 'ENTRY 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 13, 'ENTRY 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 14, 'ENTRY 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 15, 'ENTRY 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 16, 'ENTRY 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 17, 'ENTRY 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 18, 'ENTRY 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 19, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 20, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 21, 'MSG NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 22, 'MSG TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 23, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 24, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 25, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 26, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 27, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 28, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 29, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 30, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 31, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 32, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 33, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 34, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 35, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 36, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 37, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (115, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (115, 0, 'None');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (115, 1, 'A');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (115, 2, 'P');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (115, 3, '/');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18") VALUES (115, 0, '0020112112112112112', 3, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_4", "param_7", "param_10", "param_13", "param_16") VALUES (115, 0, '0000200200200200200', '000003', '000003', '000003', '000003', '000003');
-- The message number is a byte (0 to 255); the sheet's own rules act on
-- the marks and times after the table.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16", "param_17", "param_18") VALUES (115, 0, '0020444444444444444', '00000255', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (1151, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18") VALUES (1151, '10', 2, 2, 19, 2, 1200, 350, '1', '5000000000000000000010', 0, 1100, 900, 2000, 700, 1200, 1000, 700, 1200, 1000, 700, 1200, 1000, 700, 1200, 1000, 700, 1200, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 2, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 3, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 4, 'ENTRY 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 5, 'ENTRY 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 6, 'ENTRY 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 7, 'ENTRY 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 8, 'ENTRY 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 9, 'ENTRY 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 10, 'ENTRY 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 11, 'ENTRY 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 12, 'ENTRY 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 13, 'ENTRY 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 14, 'ENTRY 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 15, 'ENTRY 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 16, 'ENTRY 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 17, 'ENTRY 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 18, 'ENTRY 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 19, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 20, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 21, 'MSG NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 22, 'MSG TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 23, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 24, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 25, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 26, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 27, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 28, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 29, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 30, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 31, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 32, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 33, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 34, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 35, 'MARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 36, 'HOUR/MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 37, 'MIN/DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1151, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1151, 0, 'None');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1151, 1, 'A');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1151, 2, 'P');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1151, 3, '/');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18") VALUES (1151, 0, '0021112112112112112', 3, 16, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_4", "param_7", "param_10", "param_13", "param_16") VALUES (1151, 0, '0000200200200200200', '000003', '000003', '000003', '000003', '000003');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16", "param_17", "param_18") VALUES (1151, 0, '0020444444444444444', '00000255', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "System") VALUES (12, 115, 7, 33, 2, 1, 6, 6, 6, 6, 6, '1111111111111111111111111111100000000');

-- Port fields for the conversion (conv_db): which fields hold ports, shown
-- as station numbers through the numbering plan. Field 0 of a per-port
-- table is its port, so a dropped port's records can be found.
-- 110, 1101, 111, 112, 114, 115, 1151, 117, 119, 120, 121, 122 and 125
-- (the ports of 303): the port only; the other fields are codes, numbers,
-- times and texts.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (110, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (1101, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (111, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (112, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (114, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (115, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (1151, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (117, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (119, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (120, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (121, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (122, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (125, 0, 0, '1');
-- 118: the station's port and the four members' ports (4, 6, 8, 10); the
-- member texts between them are not.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (118, 0, 10, '10001010101');
