-- The per-port sheets 400 to 406 and 410 to 415: one row per line of the
-- system (CO lines 7 and BRI lines 24) in the tenant chosen, the port
-- (column 0, hidden) and the station number (column 1) fixed, the values
-- from column 2 on. The display sets the rows, so each layout holds its
-- header rows only. Option columns show a word of the MMC's items, whose id
-- is the stored code; every column of a sheet shares its words. The print
-- file names the lines by their tenant-1 numbers. LineType 400 is in
-- line_types.sql, where other sheets and rules share it.

INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (401, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (402, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (403, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (404, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (405, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (406, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (410, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (411, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (412, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (413, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (414, 2, 7, 24);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (415, 2, 7, 24);

-- 400 Per-Port Options: eight option words under paired captions (text ids
-- 2c and 2c + 1 over column c), which the print joins by "_" as the labels
-- of fields 1 to 8; field 8 (REPEAT CLIP) came with 2.06. A line without a
-- value shows the column's default. The small systems hide column 6, and
-- from 2.06 the systems without REPEAT CLIP hide column 9.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9") VALUES (400, '10', 2, 1, 10, 1, 1200, 350, '0', 0, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 3, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 4, 'TOLL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 5, 'CHECK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 6, 'MUSIC');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 7, 'ON HOLD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 8, 'CALLER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 9, 'ID');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 10, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 11, 'BACK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 12, 'METER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 13, 'PULSE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 14, 'ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 15, 'DETECT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 16, 'AUTO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 17, 'ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 18, 'REPEAT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 19, 'CLIP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (400, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (400, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (400, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (400, 2, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (400, 3, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (400, 4, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (400, 5, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (400, 6, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (400, 7, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (400, 8, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (400, 9, 1, 'OFF');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9") VALUES (400, 0, '0022222222', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');

-- 401 and 402 Per-Port Option: one option word; a line without a value
-- shows the word of id 0.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (401, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (401, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (401, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (401, 2, 'RING PLAN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (401, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (401, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (401, 1, 'PRIORITY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (401, 2, 'RESTRICTED');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (401, 0, '002', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (65, 401, 2, 3, 2, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (402, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (402, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (402, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (402, 2, 'BUSY TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (402, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (402, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (402, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (402, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (66, 402, 2, 3, 2, 1);

-- 403 Per-Port Option Words: six destination words under two header rows,
-- the captions in row 1; the small systems hide row 0 and name the first
-- two columns DAY and NIGHT.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (403, '10', 2, 2, 8, 2, 1200, 350, '0', 0, 1100, 1000, 1000, 1000, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 2, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 3, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 4, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 5, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 6, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 7, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 8, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 9, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 10, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 11, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 12, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 13, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 14, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 15, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (403, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (403, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (403, 1, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (403, 2, 'GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (403, 3, 'VMAIL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (403, 4, 'OPERATOR');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7") VALUES (403, 0, '00222222', '000004', '000004', '000004', '000004', '000004', '000004');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (67, 403, 7, 8, 2, 1, 1, 1, 1, 1, 1);

-- 404 and 405 Port Name: a name of at most 11 bytes.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (404, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (404, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (404, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (404, 2, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (404, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (404, 0, '001', 11);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (68, 404, 2, 13, 2, 11);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (405, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (405, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (405, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (405, 2, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (405, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (405, 0, '001', 11);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (69, 405, 2, 13, 2, 11);

-- 406 Port Reference: six other lines, each shown by its tenant-1 number
-- (its tenant-2 number when it has none) and typed as a number of either
-- tenant; captions in row 1 as on 403.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (406, '10', 2, 2, 8, 2, 1200, 350, '0', 0, 1100, 1300, 1300, 1300, 1300, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 2, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 3, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 4, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 5, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 6, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 7, 'REFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 8, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 9, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 10, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 11, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 12, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 13, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 14, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 15, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (406, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (406, 0, '00222222', 4, 4, 4, 4, 4, 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (70, 406, 7, 14, 2, 2, 2, 2, 2, 2, 2);

-- 410 Per-Port Options: six option words, captions in row 1 as on 403. On
-- kinds 17 and 18 the table keeps only the first two (the bits of field 1),
-- so the layout there hides columns 4 to 7.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "System") VALUES (410, '10', 2, 2, 8, 2, 1200, 350, '0', 0, 1100, 1000, 1000, 1000, 1000, 1000, 1000, kinds('1-16,19-37'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "System") VALUES (410, '10', 2, 2, 8, 2, 1200, 350, '0', 0, 1100, 1000, 1000, 0, 0, 0, 0, kinds('17-18'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 3, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 4, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 5, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 6, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 7, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 8, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 9, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 10, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 11, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 12, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 13, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 14, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 15, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (410, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (410, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (410, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7") VALUES (410, 0, '00222222', '000001', '000001', '000001', '000001', '000001', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (75, 410, 7, 8, 2, 1, 1, 1, 1, 1, 1);

-- 411 Line: the line (ids 0 to 4, 4 for none) and its option, the words
-- from id 10 (the home countries 0 and 1, and line 0 elsewhere) or from id
-- 20 (lines 1 to 3 elsewhere); the pick-lists, the editable option cell and
-- the option the line change sets are the sheet window's own rules. The
-- print labels the two by texts 2 and 3.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (411, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1600, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (411, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (411, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (411, 2, 'LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (411, 3, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (411, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 0, 'LOOP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 1, 'GROUND');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 2, 'DID');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 3, 'E&M');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 4, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 10, 'IMMEDIATE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 11, 'WINK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 12, 'DELAY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 20, 'MODE 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 21, 'MODE 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 22, 'MODE 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 23, 'MODE 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 24, 'MODE 5');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 25, 'MODE 6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 26, 'MODE 7');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 27, 'MODE 8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 28, 'MODE 9');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 29, 'MODE 10');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 30, 'MODE 11');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 31, 'MODE 12');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 32, 'MODE 13');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 33, 'MODE 14');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 34, 'MODE 15');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 35, 'MODE 16');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 36, 'MODE 17');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (411, 37, 'MODE 18');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (57, 411, 3, 4, 2, 1, 1);

-- 412, 414 Per-Port Option: one option word, the word of id 0 for none.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (412, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (412, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (412, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (412, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (412, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (412, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (412, 1, 'FAST');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (412, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (76, 412, 2, 3, 2, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (414, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (414, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (414, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (414, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (414, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (414, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (414, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (414, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (78, 414, 2, 3, 2, 1);

-- 413 Per-Port Options: four option words under two-line captions (ids c
-- and c + 6 over column c), which the print joins by "_"; a line without a
-- value shows the column's default.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (413, '10', 2, 1, 6, 1, 1200, 350, '0', 0, 1100, 1300, 1300, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 2, 'TRUNK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 3, 'TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 4, 'LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 5, 'CALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 8, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 9, 'DETECT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 10, 'REVERSAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 11, 'LIMIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (413, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (413, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (413, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (413, 2, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (413, 3, 'PRIVATE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (413, 2, 1, 'NORMAL');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (413, 3, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (413, 4, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (413, 5, 1, 'OFF');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5") VALUES (413, 0, '002222', '002003', '000001', '000001', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (77, 413, 5, 6, 2, 1, 1, 1, 1);

-- 415 Per-Port Option: one option word under a two-line caption (ids 2
-- and 5); a line without a value shows the word of id 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (415, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (415, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (415, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (415, 2, 'HOLD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (415, 5, 'RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (415, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (415, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (415, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (415, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (79, 415, 2, 3, 2, 1);
