-- The port sheets (MMC 300 to 321 and 408): one row per line of the
-- system in the tenant chosen, the port (column 0, hidden) and the station
-- number (column 1) fixed, the values from column 2 on. The display sets
-- the rows, so each layout holds its header rows only. Option columns show
-- a word of the MMC's items, whose id is the stored code; numbers are
-- stored from 0 and shown from 1. The print file always names the lines by
-- their tenant-1 numbers.
--
-- Every sheet lists the CO lines (7) and the BRI lines (24).

INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (300, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (301, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (302, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (305, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (306, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (308, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (309, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (310, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (312, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (316, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (317, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (318, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (319, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (320, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (321, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (408, 2, 7, 24);

-- 300 Port Options: an option word per field, two caption lines per column
-- (text ids 2k and 2k + 1 over column k), which the print joins by "_".
-- Fields 11 and 12 came with 1.31, 13 and 14 with 2.01, 15 with 3.01. On
-- kinds 17 and 18 column 9 shows field 11, and outside country 0 the
-- display hides column 8. A line without a record shows the defaults.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "Version") VALUES (300, '10', 2, 1, 12, 1, 1200, 350, '0', 0, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, versions('-130'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "Version") VALUES (300, '10', 2, 1, 14, 1, 1200, 350, '0', 0, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, versions('131-200'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "Version") VALUES (300, '10', 2, 1, 16, 1, 1200, 350, '0', 0, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, versions('201-300'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "Version") VALUES (300, '10', 2, 1, 17, 1, 1200, 350, '0', 0, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, versions('301-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 3, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 4, 'DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 5, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 6, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 7, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 8, 'CLI');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 9, 'DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 10, 'TOLL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 11, 'CLASS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 12, 'ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 13, 'SUPERVISE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 14, 'FLASH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 15, 'RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 16, 'CALLER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 17, 'ID');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 18, 'BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 19, 'TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 20, 'AUTO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 21, 'RELEASE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 22, 'METER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 23, 'PULSE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 24, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 25, 'OVERRIDE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 26, 'RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 27, 'OPERATOR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 28, 'INSERT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 29, 'DIGIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 30, 'CONF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 31, 'RELAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 32, 'NOCOST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 33, 'PRINT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (300, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (300, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (300, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (300, 2, 'DTMF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (300, 3, 'PULSE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 2, 1, 'DTMF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 3, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 4, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 5, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 6, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 7, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 8, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 9, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 10, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 11, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 12, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 13, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 14, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 15, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (300, 16, 1, 'OFF');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16") VALUES (300, 0, '00111111111111111', 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16") VALUES (300, 0, '00222222222222222', '002003', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');

-- 301 Port Numbers: six numbers from 1 to 30 under two header rows; on
-- kinds 17 to 29 the display hides the first and names the first two
-- columns DAY and NIGHT.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (301, '10', 2, 2, 8, 2, 1200, 350, '1', '51111111111', 0, 1100, 800, 800, 800, 800, 800, 800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 2, 'TABLE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 3, 'TABLE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 4, 'TABLE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 5, 'TABLE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 6, 'TABLE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 7, 'TABLE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 8, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 9, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 10, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 11, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 12, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 13, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 14, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 15, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (301, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (301, 0, '00222222', 2, 2, 2, 2, 2, 2);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (41, 301, 7, 8, 2, 1, 1, 1, 1, 1, 1);

-- 302 Port Number: 1 to 99, blank for none.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (302, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (302, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (302, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (302, 2, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (302, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (302, 0, '002', 2);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (42, 302, 2, 4, 2, 2);

-- 305 Port Option: one word; a line without a record shows NORMAL.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (305, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (305, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (305, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (305, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (305, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (305, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (305, 1, 'PRIVATE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (305, 2, 'SHARED');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (305, 0, '001', 7);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (305, 0, '002', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (45, 305, 2, 3, 2, 1);

-- 306 Port Reference and Text: the station of the referenced line in the
-- tenant, and a text of at most 18 bytes.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (306, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1200, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (306, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (306, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (306, 2, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (306, 3, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (306, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (306, 0, '0021', 4, 18);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (48, 306, 3, 22, 2, 2, 18);

-- 308, 309 Port Reference and 408: the station of the referenced line in
-- the tenant, or the common port (the word of text 10001).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (308, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (308, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (308, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (308, 2, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (308, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (308, 0, '001', 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (49, 308, 2, 4, 2, 2);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (309, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (309, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (309, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (309, 2, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (309, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (309, 0, '001', 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (50, 309, 2, 4, 2, 2);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (408, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (408, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (408, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (408, 2, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (408, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (408, 0, '001', 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (73, 408, 2, 4, 2, 2);

-- 310 Port Number: 1 to 8; a line without a record shows 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (310, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (310, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (310, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (310, 2, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (310, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (310, 0, '002', 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (51, 310, 2, 3, 2, 1);

-- 312 Port Options: two options (ids 0 and 1, a line without a record
-- shows ON) and on kinds 17 and 18 a third, whose words are ids 10 up
-- (code + 10).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "System") VALUES (312, '10', 2, 1, 5, 1, 1200, 350, '0', 0, 1100, 1500, 1500, 0, kinds('1-16,19-37'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "System") VALUES (312, '10', 2, 1, 5, 1, 1200, 350, '0', 0, 1100, 1500, 1500, 1500, kinds('17-18'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (312, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (312, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (312, 2, 'OPT 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (312, 3, 'OPT 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (312, 4, 'OPT 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (312, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (312, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (312, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (312, 10, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (312, 11, 'DELAY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (312, 12, 'FAST');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "System") VALUES (312, 0, '0011', 7, 7, kinds('1-16,19-37'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "System") VALUES (312, 0, '00111', 7, 7, 9, kinds('17-18'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "System") VALUES (312, 0, '0022', '000001', '000001', kinds('1-16,19-37'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "System") VALUES (312, 0, '00222', '000001', '000001', '010012', kinds('17-18'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (52, 312, 4, 5, 2, 1, 1, 1);

-- 316 Port Reference and Forward Option: the station of the referenced
-- line in the tenant and when calls go there (ALL for no value).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (316, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1400, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (316, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (316, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (316, 2, 'DESTINATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (316, 3, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (316, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (316, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (316, 1, 'BUSY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (316, 2, 'ALL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (316, 3, 'NO ANSWER');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (316, 0, '0011', 4, 9);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (316, 0, '0002', '000003');

-- 317 to 319: one option word each; a line without a record shows id 0.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (317, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (317, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (317, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (317, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (317, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (317, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (317, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (317, 0, '001', 8);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (317, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (56, 317, 2, 3, 2, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (318, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (318, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (318, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (318, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (318, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (318, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (318, 1, 'REVERSED');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (318, 0, '001', 8);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (318, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (58, 318, 2, 3, 2, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (319, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (319, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (319, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (319, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (319, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (319, 0, 'STANDARD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (319, 1, 'EXTENDED');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (319, 0, '001', 8);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (319, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (59, 319, 2, 3, 2, 1);

-- 320 Port Small Number: 1 to 255, blank for none.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (320, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (320, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (320, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (320, 2, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (320, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (320, 0, '002', 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (60, 320, 2, 3, 2, 1);

-- 321 Port Texts: a text of at most 16 bytes per table number, one column
-- each under two header rows, the table numbers from 1 in the second: four
-- tables on kinds 5 to 8 and 30 to 37, two on the others.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "System") VALUES (321, '10', 2, 2, 4, 2, 1200, 350, '1', '5111111', 0, 1100, 1800, 1800, kinds('1-4,9-29'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "System") VALUES (321, '10', 2, 2, 6, 2, 1200, 350, '1', '511111111', 0, 1100, 1800, 1800, 1800, 1800, kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 0, 'PORT', kinds('1-4,9-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 1, 'STATION', kinds('1-4,9-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 2, 'TEXT', kinds('1-4,9-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 3, 'TEXT', kinds('1-4,9-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 4, 'NO', kinds('1-4,9-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 5, 'NO', kinds('1-4,9-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 6, '1', kinds('1-4,9-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 7, '2', kinds('1-4,9-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 0, 'PORT', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 1, 'STATION', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 2, 'TEXT', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 3, 'TEXT', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 4, 'TEXT', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 5, 'TEXT', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 6, 'NO', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 7, 'NO', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 8, '1', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 9, '2', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 10, '3', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (321, 11, '4', kinds('5-8,30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (321, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "System") VALUES (321, 0, '0011', 16, 16, kinds('1-4,9-29'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "System") VALUES (321, 0, '001111', 16, 16, 16, 16, kinds('5-8,30-37'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (61, 321, 3, 19, 2, 1, 16);

-- After-edit rules: the numbers of 301 and 310 pair with table 217 in
-- their ranges; the references of 306 and 316 are checked by the sheets'
-- own rules.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7") VALUES (301, 0, '00777777', '30', '30', '30', '30', '30', '30');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (310, 0, '007', '8');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (306, 0, '004', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (316, 0, '004', '0');

-- 303 Port Group List: a group a row, the first port (column 0) and four
-- more, each typed and shown as a station number; the rows are those of
-- the stations, blanked, so the sheet offers as many groups as stations.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (303, 1, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4") VALUES (303, '10', 0, 1, 5, 1, 1200, 350, '1', '5111111', 1100, 1100, 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 1, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 2, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 3, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 4, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0", "max_len_1", "max_len_2", "max_len_3", "max_len_4") VALUES (303, 0, '22222', 4, 4, 4, 4, 4);
-- The sheet's own rule checks every number of a group after the table.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_0", "param_1", "param_2", "param_3", "param_4") VALUES (303, 0, '44444', '0', '0', '0', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (23, 303, 5, 10, 2, 2, 2, 2, 2);

-- 304, 314 and 433 Port Bit Mask: per station one bit per port, ON or OFF.
-- The group selector lists the telephones of the tenant and, last, the all
-- entry (text 8612); the rows are the ports listed for the sheet: off-line
-- the lines of LineType 400 (304, 433) or the telephones of LineType 314
-- (314), on-line the ports of the common row 2000. A mask holds eight
-- ports a byte, so the highest port (excep_info) is eight times the kind's
-- byte count less one; 304 has a second mask behind the first. Kinds 22
-- to 29 have no masks.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (304, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (314, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (433, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (304, '11', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (304, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (304, 1, 'LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (304, 2, 'MASK 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (304, 3, 'MASK 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (304, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (304, 301, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (304, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (304, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (304, 0, '0011', 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (304, 0, '0022', '000001', '000001');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (304, 1, '199', kinds('1-4'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (304, 1, '599', kinds('5-8'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (304, 1, '119', kinds('9-16'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (304, 1, '15', kinds('17-18'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (304, 1, '39', kinds('19-21'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (304, 1, '191', kinds('30-33'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (304, 1, '591', kinds('34-37'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "System") VALUES (43, 304, 51, 52, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('1-4'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75", "w76", "w77", "w78", "w79", "w80", "w81", "w82", "w83", "w84", "w85", "w86", "w87", "w88", "w89", "w90", "w91", "w92", "w93", "w94", "w95", "w96", "w97", "w98", "w99", "w100", "w101", "w102", "w103", "w104", "w105", "w106", "w107", "w108", "w109", "w110", "w111", "w112", "w113", "w114", "w115", "w116", "w117", "w118", "w119", "w120", "w121", "w122", "w123", "w124", "w125", "w126", "w127", "w128", "w129", "w130", "w131", "w132", "w133", "w134", "w135", "w136", "w137", "w138", "w139", "w140", "w141", "w142", "w143", "w144", "w145", "w146", "w147", "w148", "w149", "w150", "System") VALUES (43, 304, 151, 152, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('5-8'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "System") VALUES (43, 304, 31, 32, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('9-16'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "System") VALUES (43, 304, 5, 6, 2, 1, 1, 1, 1, kinds('17-18'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "System") VALUES (43, 304, 11, 12, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('19-21'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "System") VALUES (43, 304, 1, 2, 2, kinds('22-29'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "System") VALUES (43, 304, 49, 50, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('30-33'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75", "w76", "w77", "w78", "w79", "w80", "w81", "w82", "w83", "w84", "w85", "w86", "w87", "w88", "w89", "w90", "w91", "w92", "w93", "w94", "w95", "w96", "w97", "w98", "w99", "w100", "w101", "w102", "w103", "w104", "w105", "w106", "w107", "w108", "w109", "w110", "w111", "w112", "w113", "w114", "w115", "w116", "w117", "w118", "w119", "w120", "w121", "w122", "w123", "w124", "w125", "w126", "w127", "w128", "w129", "w130", "w131", "w132", "w133", "w134", "w135", "w136", "w137", "w138", "w139", "w140", "w141", "w142", "w143", "w144", "w145", "w146", "w147", "w148", "System") VALUES (43, 304, 149, 150, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('34-37'));

INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (314, '11', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (314, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (314, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (314, 2, 'MASK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (314, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (314, 301, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (314, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (314, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (314, 0, '001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (314, 0, '002', '000001');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (314, 1, '263', kinds('1-4'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (314, 1, '863', kinds('5-8'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (314, 1, '159', kinds('9-16'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (314, 1, '15', kinds('17-18'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (314, 1, '39', kinds('19-21'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (314, 1, '263', kinds('30-33'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (314, 1, '863', kinds('34-37'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "System") VALUES (53, 314, 34, 35, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('1-4'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75", "w76", "w77", "w78", "w79", "w80", "w81", "w82", "w83", "w84", "w85", "w86", "w87", "w88", "w89", "w90", "w91", "w92", "w93", "w94", "w95", "w96", "w97", "w98", "w99", "w100", "w101", "w102", "w103", "w104", "w105", "w106", "w107", "w108", "System") VALUES (53, 314, 109, 110, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('5-8'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "System") VALUES (53, 314, 21, 22, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('9-16'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "System") VALUES (53, 314, 3, 4, 2, 1, 1, kinds('17-18'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "System") VALUES (53, 314, 6, 7, 2, 1, 1, 1, 1, 1, kinds('19-21'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "System") VALUES (53, 314, 1, 2, 2, kinds('22-29'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "System") VALUES (53, 314, 34, 35, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('30-33'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75", "w76", "w77", "w78", "w79", "w80", "w81", "w82", "w83", "w84", "w85", "w86", "w87", "w88", "w89", "w90", "w91", "w92", "w93", "w94", "w95", "w96", "w97", "w98", "w99", "w100", "w101", "w102", "w103", "w104", "w105", "w106", "w107", "w108", "System") VALUES (53, 314, 109, 110, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('34-37'));

INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (433, '11', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (433, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (433, 1, 'LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (433, 2, 'MASK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (433, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (433, 301, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (433, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (433, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (433, 0, '001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (433, 0, '002', '000001');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (433, 1, '199', kinds('1-4'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (433, 1, '599', kinds('5-8'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (433, 1, '119', kinds('9-16'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (433, 1, '15', kinds('17-18'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (433, 1, '39', kinds('19-21'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (433, 1, '191', kinds('30-33'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (433, 1, '591', kinds('34-37'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "System") VALUES (101, 433, 26, 27, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('1-4'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75", "System") VALUES (101, 433, 76, 77, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('5-8'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "System") VALUES (101, 433, 16, 17, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('9-16'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "System") VALUES (101, 433, 3, 4, 2, 1, 1, kinds('17-18'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "System") VALUES (101, 433, 6, 7, 2, 1, 1, 1, 1, 1, kinds('19-21'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "System") VALUES (101, 433, 1, 2, 2, kinds('22-29'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "System") VALUES (101, 433, 25, 26, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('30-33'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "System") VALUES (101, 433, 75, 76, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('34-37'));

-- 3041 Per-Port Flag Lists and 3141 Per-Port Flag List: a row per flag of
-- the port chosen in the group selector, the flag number locked in column 0
-- (301 to 500 for the short lists of 3041 from 1.33 on), each flag ON (id 1)
-- or OFF (id 0). 3041 keeps two lists, of 400 flags up to 1.32 and of 200
-- from 1.33 on; 3141 one list of 300. The layout gives exactly one row a
-- flag, so that eight rows make a stored byte.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "Version") VALUES (3041, '01', 0, 1, 3, 401, 1200, 350, '0', 800, 1300, 1300, versions('-132'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "Version") VALUES (3041, '01', 0, 1, 3, 201, 1200, 350, '0', 800, 1300, 1300, versions('133-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (3041, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (3041, 1, 'LIST A');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (3041, 2, 'LIST B');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (3041, 301, 'PORT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (3041, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (3041, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (3041, 0, '011', 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2") VALUES (3041, 0, '022', '000001', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75", "w76", "w77", "w78", "w79", "w80", "w81", "w82", "w83", "w84", "w85", "w86", "w87", "w88", "w89", "w90", "w91", "w92", "w93", "w94", "w95", "w96", "w97", "w98", "w99", "w100") VALUES (44, 3041, 101, 102, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (3141, '01', 0, 1, 2, 301, 1200, 350, '0', 800, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (3141, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (3141, 1, 'FLAG');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (3141, 301, 'PORT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (3141, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (3141, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (3141, 0, '01', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (3141, 0, '02', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38") VALUES (54, 3141, 39, 40, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 324 Cabinet and Slot Ports: the 16 ports of a slot that holds a gateway
-- card (card 53), the cabinet in the tenant selector, the slot in the group
-- selector. Port, place and station are locked; the mode words are ids 10 up
-- (code + 10), AUTO (code 3) for a port not set. The row under the header
-- holds the preview's heading (id 0) and is hidden. Its transfer layout is
-- in db_info_tables.sql.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (324, '11', 0, 1, 4, 18, 1200, 350, '0', 800, 1000, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (324, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (324, 1, 'POSITION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (324, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (324, 3, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (324, 300, 'CABINET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (324, 301, 'SLOT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (324, 0, 'GATEWAY PORT MODE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (324, 10, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (324, 11, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (324, 12, 'FAX');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (324, 13, 'AUTO');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (324, 0, '0001', 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (324, 0, '0002', '010013');

-- Port fields for the conversion (conv_db): which fields hold ports, shown
-- as station numbers through the numbering plan. Field 0 of a per-port
-- table is its port, so a dropped port's records can be found.
-- 300, 301, 302, 305, 310, 312, 317, 318, 319, 320 and 321: the port only;
-- 302's number is a number kept from 0, not a port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (300, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (301, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (302, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (305, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (310, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (312, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (317, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (318, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (319, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (320, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (321, 0, 0, '1');
-- 303: the group's first port and its four further ports (0 to 4).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (303, 0, 4, '11111');
-- 304, 314 and their flag lists 3041 and 3141: the station's port only (the
-- common row's 2000 lies outside every port range). The masks keep ports
-- as bits, which no field renumbering can move.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (304, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (314, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (3041, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (3141, 0, 0, '1');
-- 306, 308, 309 and 316: the port and the port it refers to (1); 2000, the
-- common port, lies outside every port range.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (306, 0, 1, '110');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (308, 0, 1, '11');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (309, 0, 1, '11');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (316, 0, 1, '110');
-- 324: per cabinet and slot, each of the slot's 16 ports (6, 9, ... 51);
-- the cabinet, slot, places and settings are not ports.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (324, 6, 51, '0000001001001001001001001001001001001001001001001001');
