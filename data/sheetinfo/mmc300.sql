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
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16") VALUES (300, 0, '00222222222222222', '000003', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');

-- 301 Port Numbers: six numbers from 1 to 30 under two header rows; on
-- kinds 17 to 29 the display hides the first and names the first two
-- columns DAY and NIGHT.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (301, '10', 2, 2, 8, 2, 1200, 350, '0', 0, 1100, 800, 800, 800, 800, 800, 800);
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (306, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1100, 2400);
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (316, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1200, 1500);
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "System") VALUES (321, '10', 2, 2, 4, 2, 1200, 350, '0', 0, 1100, 1800, 1800, kinds('1-4,9-29'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "System") VALUES (321, '10', 2, 2, 6, 2, 1200, 350, '0', 0, 1100, 1800, 1800, 1800, 1800, kinds('5-8,30-37'));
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4") VALUES (303, '10', 0, 1, 5, 1, 1200, 350, '0', 1100, 1100, 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 1, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 2, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 3, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 4, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (303, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0", "max_len_1", "max_len_2", "max_len_3", "max_len_4") VALUES (303, 0, '22222', 4, 4, 4, 4, 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (23, 303, 5, 10, 2, 2, 2, 2, 2);
