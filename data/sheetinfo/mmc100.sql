-- The station family (MMC 100 to 109 and their sub-sheets): the port-based
-- station sheets 100, 101, 103, 1031, 104 and 109, the station overview
-- 108 and the two views of its window, 1081 and 1082, the station
-- reference sheets 102, 1021, 1022 and the speed dial 105.
--
-- Each sheet has one row per station of the tenant chosen: the port
-- (column 0, hidden), the station number (column 1) and the values from
-- column 2 on. The display sets the rows, so each layout holds its one
-- header row. An option column shows a word of the MMC's items; its code is
-- the word's id minus the column's first id, and words of one column do not
-- stand for another column's codes.

-- The stations: every telephone, or the key telephones where the option
-- needs keys, a speaker or a display. On kind 21 the rows take 53 for the
-- ports of 39 and pass 39 over.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (100, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (101, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9") VALUES (103, 9, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9") VALUES (1031, 9, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (104, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9") VALUES (109, 9, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 100 Station Options: the ring mode (ids 0 up) and, from 3.01, DND (ids
-- 10 up). No code (255) shows RING and OFF.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "Version") VALUES (100, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600, versions('-300'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "Version") VALUES (100, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1600, 1200, versions('301-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (100, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (100, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (100, 2, 'RING MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (100, 3, 'DND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (100, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (100, 0, 'RING');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (100, 1, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (100, 2, 'HEADSET');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (100, 3, 'SILENT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (100, 10, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (100, 11, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (100, 0, '0011', 7, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (100, 0, '0022', '000009', '010019');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "Version") VALUES (1, 100, 2, 3, 2, 1, versions('-300'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "Version") VALUES (1, 100, 3, 4, 2, 1, 1, versions('301-'));

-- 101 Station Passcode: the sheet shows **** for a stored passcode, never
-- the passcode, and nothing is printed. Digits, as dialled.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (101, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (101, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (101, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (101, 2, 'PASSCODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (101, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (101, 0, '002', 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (2, 101, 2, 6, 2, 4);

-- 103 Station Option (kinds 1 to 29) and 1031, its two options on kinds
-- 30 to 37; both travel as message 5. A station of 1031 without a record
-- has call waiting on.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (103, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (103, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (103, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (103, 2, 'AUTO ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (103, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (103, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (103, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (103, 0, '001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (103, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "System") VALUES (5, 103, 2, 3, 2, 1, kinds('1-29'));

INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (1031, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1600, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1031, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1031, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1031, 2, 'AUTO ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1031, 3, 'CALL WAITING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1031, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1031, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1031, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (1031, 0, '0011', 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (1031, 0, '0022', '000001', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "System") VALUES (5, 1031, 3, 4, 2, 1, 1, kinds('30-37'));

-- 104 Station Text: at most 11 bytes, shown as stored.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (104, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (104, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (104, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (104, 2, 'STATION TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (104, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (104, 0, '001', 11);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (7, 104, 2, 13, 2, 11);

-- 109 Station Option Set: three options of their own words (ids 0-1, 2-3,
-- 4-5). A code of none (255) shows ids 1, 2 and 4; a station without a
-- record shows the defaults below, the same words. Words stay within the
-- 10 characters they print in.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4") VALUES (109, '10', 2, 1, 5, 1, 1200, 350, '0', 0, 1100, 1300, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (109, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (109, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (109, 2, 'KEY TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (109, 3, 'SPEAKER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (109, 4, 'DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (109, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (109, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (109, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (109, 2, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (109, 3, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (109, 4, 'NAME');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (109, 5, 'NUMBER');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (109, 2, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (109, 3, 1, 'ENABLE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (109, 4, 1, 'NAME');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4") VALUES (109, 0, '00111', 3, 7, 6);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4") VALUES (109, 0, '00222', '000001', '002003', '004005');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (9, 109, 4, 5, 2, 1, 1, 1);

-- 108 Station Overview; on kinds 30 to 37 its window 1081 with two views,
-- 1081 Stations and 1082 Station Groups. What the system reports of each
-- station, one row per station port; nothing can be edited or saved, and
-- Print writes the grid to a workbook. The display hides what a system kind
-- has not, so every layout holds all the columns.

-- 108: two header rows over 77 columns; the second names the single
-- columns under the groups of the first (card position, classes of
-- service, blocks, internal paging, station groups 0 to 49). Equal
-- header texts merge. On kinds 17 to 29 the display writes language texts
-- 9222 and 8342 (day and night) under COS and 9223 over speed dial.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "col_width_20", "row_height_0", "row_height_1") VALUES (108, '00', 1, 2, 77, 2, 500, 300, '1', '51111111111111111111111111111111111111111111111111111111111111111111111111111110', 900, 1600, 500, 600, 1100, 900, 1400, 700, 700, 700, 700, 700, 700, 800, 800, 800, 800, 700, 1200, 1200, 1100, 300, 300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 0, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 1, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 2, 'LOCATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 3, 'LOCATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 4, 'LOCATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 5, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 6, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 7, 'COS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 8, 'COS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 9, 'COS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 10, 'COS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 11, 'COS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 12, 'COS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 13, 'PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 14, 'PAIR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 15, 'BGM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 16, 'MOH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 17, 'LCR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 18, 'LANGUAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 19, 'BLOCK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 20, 'BLOCK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 21, 'BLOCK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 22, 'INT PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 23, 'INT PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 24, 'INT PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 25, 'INT PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 26, 'INT PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 27, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 28, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 29, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 30, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 31, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 32, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 33, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 34, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 35, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 36, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 37, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 38, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 39, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 40, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 41, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 42, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 43, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 44, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 45, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 46, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 47, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 48, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 49, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 50, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 51, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 52, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 53, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 54, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 55, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 56, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 57, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 58, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 59, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 60, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 61, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 62, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 63, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 64, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 65, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 66, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 67, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 68, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 69, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 70, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 71, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 72, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 73, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 74, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 75, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 76, 'STATION GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 77, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 78, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 79, 'CAB');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 80, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 81, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 82, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 83, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 84, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 85, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 86, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 87, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 88, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 89, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 90, 'PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 91, 'PAIR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 92, 'BGM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 93, 'MOH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 94, 'LCR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 95, 'LANGUAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 96, 'SPEED DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 97, 'CALLER ID');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 98, 'LOG');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 99, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 100, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 101, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 102, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 103, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 104, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 105, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 106, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 107, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 108, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 109, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 110, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 111, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 112, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 113, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 114, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 115, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 116, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 117, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 118, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 119, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 120, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 121, '17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 122, '18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 123, '19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 124, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 125, '21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 126, '22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 127, '23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 128, '24');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 129, '25');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 130, '26');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 131, '27');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 132, '28');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 133, '29');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 134, '30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 135, '31');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 136, '32');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 137, '33');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 138, '34');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 139, '35');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 140, '36');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 141, '37');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 142, '38');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 143, '39');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 144, '40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 145, '41');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 146, '42');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 147, '43');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 148, '44');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 149, '45');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 150, '46');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 151, '47');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 152, '48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (108, 153, '49');

-- The language of a station's display, and the words of a clear and a set
-- flag (internal paging and group membership).
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 0, 'ENGLISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 1, 'KOREAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 2, 'GERMAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 3, 'PORTUGUESE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 4, 'NORWEGIAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 5, 'DANISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 6, 'DUTCH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 7, 'ITALIAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 8, 'SPANISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 9, 'SWEDISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 10, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (108, 11, 'YES');

-- 1081 Stations: the station columns of 108 in one header row. The group
-- selector picks the view.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "col_width_20", "row_height_0") VALUES (1081, '01', 1, 1, 27, 1, 1200, 300, '0', 900, 1600, 900, 600, 600, 900, 1400, 700, 700, 700, 700, 700, 700, 800, 800, 800, 800, 1100, 1200, 1200, 1100, 300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 0, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 1, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 2, 'CABINET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 3, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 4, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 5, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 6, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 7, 'COS 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 8, 'COS 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 9, 'COS 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 10, 'COS 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 11, 'COS 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 12, 'COS 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 13, 'PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 14, 'PAIR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 15, 'BGM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 16, 'MOH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 17, 'LCR CLASS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 18, 'LANGUAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 19, 'SPEED DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 20, 'CID BLOCK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 21, 'LOG BLOCK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 22, 'INT PAGE 0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 23, 'INT PAGE 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 24, 'INT PAGE 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 25, 'INT PAGE 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 26, 'INT PAGE 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1081, 301, 'VIEW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 0, 'ENGLISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 1, 'KOREAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 2, 'GERMAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 3, 'PORTUGUESE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 4, 'NORWEGIAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 5, 'DANISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 6, 'DUTCH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 7, 'ITALIAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 8, 'SPANISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 9, 'SWEDISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 10, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1081, 11, 'YES');

-- 1082 Station Groups: one column per group 0 to 79 after the station;
-- kinds 30 to 33 show groups 0 to 39.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "row_height_0") VALUES (1082, '01', 1, 1, 81, 1, 450, 300, '0', 900, 300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 0, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 301, 'VIEW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 1, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 2, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 3, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 4, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 5, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 6, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 7, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 8, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 9, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 10, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 11, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 12, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 13, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 14, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 15, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 16, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 17, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 18, '17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 19, '18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 20, '19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 21, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 22, '21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 23, '22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 24, '23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 25, '24');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 26, '25');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 27, '26');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 28, '27');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 29, '28');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 30, '29');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 31, '30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 32, '31');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 33, '32');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 34, '33');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 35, '34');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 36, '35');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 37, '36');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 38, '37');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 39, '38');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 40, '39');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 41, '40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 42, '41');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 43, '42');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 44, '43');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 45, '44');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 46, '45');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 47, '46');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 48, '47');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 49, '48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 50, '49');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 51, '50');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 52, '51');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 53, '52');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 54, '53');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 55, '54');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 56, '55');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 57, '56');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 58, '57');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 59, '58');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 60, '59');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 61, '60');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 62, '61');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 63, '62');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 64, '63');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 65, '64');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 66, '65');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 67, '66');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 68, '67');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 69, '68');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 70, '69');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 71, '70');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 72, '71');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 73, '72');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 74, '73');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 75, '74');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 76, '75');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 77, '76');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 78, '77');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 79, '78');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1082, 80, '79');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1082, 10, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1082, 11, 'YES');

-- Both travel under one message id, 108 on kinds 1 to 29 and 1081 on 30 to
-- 37: the station fields, then the group bytes (108 with one more byte).
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "System") VALUES (8, 108, 35, 50, 2, 1, 1, 1, 1, 1, 11, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('1-29'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "System") VALUES (8, 1081, 37, 52, 2, 1, 1, 1, 1, 1, 11, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('30-37'));

-- The station reference sheets (call forward): 102 on kinds 1 to 29, 1021
-- (its external forwards) on kinds 30 to 37, and 1022. One row per station
-- of the tenant: the port (column 0, hidden), the station number, the
-- forward in force (a word of the MMC's items, code = id), then the
-- destinations, typed and shown as station numbers of the same tenant, and
-- the digits dialled after an external destination (18 bytes).
--
-- The items are also the labels of the destinations in the print file:
-- 102 labels its fields 1 to 5 with items 1, 2, 3, 5, 7 and its four
-- external pairs with 6, 8, 9, 10; 1021 its pairs with 1, 2, 3, 5; 1022
-- its stations with 1, 2, 3, 8 and the external one with 6. Labels stay
-- within the 16 characters 1022 prints them in.

-- Every telephone can forward.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (102, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (1021, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (1022, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- 102 Station Reference: two header rows, the second naming the single
-- destinations (the preview labels them "ALL FORWARD" ...). The display
-- hides column 6 (not used), the last three external pairs on kinds
-- without them, and on country 0 captions column 7 with language text
-- 8112 over item 5, the DND forward. Equal captions merge.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15") VALUES (102, '10', 2, 2, 16, 2, 1000, 350, '1', '5111000001111111110', 0, 1000, 1600, 1300, 1300, 1300, 1300, 1300, 1300, 2000, 1300, 2000, 1300, 2000, 1300, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 2, 'CALL FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 3, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 4, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 5, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 6, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 7, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 8, 'EXTERNAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 9, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 10, 'EXT BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 11, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 12, 'EXT NO ANS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 13, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 14, 'EXT BSY/NA');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 15, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 16, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 17, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 18, 'CALL FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 19, 'ALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 20, 'BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 21, 'NO ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 22, 'DND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 23, 'FOLLOW ME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 24, 'EXTERNAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 25, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 26, 'EXT BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 27, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 28, 'EXT NO ANS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 29, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 30, 'EXT BSY/NA');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 31, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (102, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 1, 'ALL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 2, 'BUSY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 3, 'NO ANSWER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 4, 'BUSY/NO ANS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 5, 'DND');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 6, 'EXTERNAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 7, 'FOLLOW ME');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 8, 'EXT BUSY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 9, 'EXT NO ANS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (102, 10, 'EXT BSY/NA');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15") VALUES (102, 0, '0012222224242424', 11, 4, 4, 4, 4, 4, 4, 18, 4, 18, 4, 18, 4, 18);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7") VALUES (102, 0, '0021111100000000', '000010', '102', '102', '102', '102', '102');
-- The table-217 pairing with the sheet's own checks; the names of columns 9,
-- 11, 13 and 15 are held to their lengths.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15") VALUES (102, 0, '0077777777777777', '11', '4', '4', '4', '4', '4', '4', '18', '4', '18', '4', '18', '4', '18');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "System") VALUES (3, 102, 15, 93, 2, 2, 2, 2, 2, 2, 2, 18, 2, 18, 2, 18, 2, 18, 1, kinds('1-29'));

-- 1021 Station Reference (kinds 30 to 37): the external forwards, each
-- a destination and its digits, then the follow-me station.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11") VALUES (1021, '10', 2, 1, 12, 1, 1000, 350, '0', 0, 1000, 1600, 1300, 2000, 1300, 2000, 1300, 2000, 1300, 2000, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 2, 'CALL FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 3, 'ALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 4, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 5, 'BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 6, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 7, 'NO ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 8, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 9, 'DND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 10, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 11, 'FOLLOW ME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1021, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1021, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1021, 1, 'ALL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1021, 2, 'BUSY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1021, 3, 'NO ANSWER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1021, 4, 'BUSY/NO ANS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1021, 5, 'DND');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11") VALUES (1021, 0, '001232323232', 11, 4, 18, 4, 18, 4, 18, 4, 18, 4);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_11") VALUES (1021, 0, '002000000001', '000005', '1021');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "System") VALUES (3, 1021, 11, 85, 2, 2, 18, 2, 18, 2, 18, 2, 18, 2, 1, kinds('30-37'));

-- 1022 Station Reference List: four destinations under a second caption
-- line, the fourth (night) on country 1 only, then the external one and
-- its digits, which the preview labels with the caption of the digits.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8") VALUES (1022, '10', 2, 2, 9, 2, 1000, 350, '1', '511100000010', 0, 1000, 1600, 1300, 1300, 1300, 1300, 1300, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 2, 'CALL FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 3, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 4, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 5, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 6, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 7, 'EXTERNAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 8, 'EXTERNAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 9, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 10, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 11, 'CALL FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 12, 'ALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 13, 'BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 14, 'NO ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 15, 'NIGHT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 16, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 17, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (1022, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1022, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1022, 1, 'ALL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1022, 2, 'BUSY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1022, 3, 'NO ANSWER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1022, 4, 'BUSY/NO ANS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1022, 6, 'EXTERNAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (1022, 8, 'NIGHT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8") VALUES (1022, 0, '001222223', 11, 4, 4, 4, 4, 4, 18);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6") VALUES (1022, 0, '002111100', '000008', '1022', '1022', '1022', '1022');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7") VALUES (4, 1022, 8, 31, 2, 2, 2, 2, 2, 2, 18, 1);

-- 105 Station Speed Dial: the entries of the station chosen in the group
-- selector, which lists the stations of the tenant (every telephone, as on
-- 100). One row per entry, its number in column 0 (locked); a name, the
-- station or other number of the plan dialled, and the digits dialled
-- after it. The display sets the rows, so the layout holds its header row.
-- Print to file and preview label the number and digits with caption 3.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (105, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "excep_info" ("mmc_no", "list_kind") VALUES (105, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (105, '11', 0, 1, 4, 1, 1200, 350, '0', 1300, 1800, 1200, 3200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (105, 0, 'SPEED NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (105, 1, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (105, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (105, 3, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (105, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (105, 301, 'STATION');
-- The name takes any key (11 bytes), the station digits (4), the digits
-- dialled # * and the sheet's own marks (24); the station cell offers the
-- tenant's stations and takes any number of the plan typed into it.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3") VALUES (105, 0, '0124', 11, 4, 24);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (105, 0, '0010', '105');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (6, 105, 6, 41, 2, 1, 1, 11, 2, 24);

-- Port fields for the conversion (conv_db): which fields hold ports, shown
-- as station numbers through the numbering plan. Field 0 of a per-port
-- table is its port, so a dropped port's records can be found.
-- 100, 101, 103, 1031, 104 and 109: the port only.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (100, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (101, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (103, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (1031, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (104, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (109, 0, 0, '1');
-- 102: the port, the five single destinations (1 to 5), and the
-- destinations before digits (6, 8, 10, 12); the digits and fwd_type are not.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (102, 0, 12, '111111101010100');
-- 1021: the port, the four external destinations (1, 3, 5, 7) and the
-- follow-me station (9).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (1021, 0, 9, '11010101010');
-- 1022: the port, the four destinations (1 to 4) and the external one (5).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (1022, 0, 5, '11111100');
-- 105: the station's port and each entry's destination port (4).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (105, 0, 4, '100010');
-- 108 and 1081: the port, the paired port (14), the background- and
-- hold-music ports (15, 16; 2000, the tone source, lies outside every
-- port range). The pick-up group (13) is a group number.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (108, 0, 16, '10000000000000111');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (1081, 0, 16, '10000000000000111');
