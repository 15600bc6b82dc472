-- The per-port sheets 400 to 419: one row per line of the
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
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (400, 0, '0011111111');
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
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (401, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (401, 0, '002', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (65, 401, 2, 3, 2, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (402, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (402, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (402, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (402, 2, 'BUSY TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (402, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (402, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (402, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (402, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (402, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (66, 402, 2, 3, 2, 1);

-- 403 Per-Port Option Words: six destination words under two header rows,
-- the captions in row 1; the small systems hide row 0 and name the first
-- two columns DAY and NIGHT.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (403, '10', 2, 2, 8, 2, 1200, 350, '1', '51111111111', 0, 1100, 1000, 1000, 1000, 1000, 1000, 1000);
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
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (403, 0, '00111111');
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (406, '10', 2, 2, 8, 2, 1200, 350, '1', '51111111111', 0, 1100, 1300, 1300, 1300, 1300, 1300, 1300);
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "System") VALUES (410, '10', 2, 2, 8, 2, 1200, 350, '1', '51111111111', 0, 1100, 1000, 1000, 1000, 1000, 1000, 1000, kinds('1-16,19-37'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "System") VALUES (410, '10', 2, 2, 8, 2, 1200, 350, '1', '51111111111', 0, 1100, 1000, 1000, 0, 0, 0, 0, kinds('17-18'));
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
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (410, 0, '00111111');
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
-- Both the line and its option take a word of their lists; the sheet's rule
-- then locks the option beside a line that carries none.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (411, 0, '0011');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (57, 411, 3, 4, 2, 1, 1);

-- 412, 414 Per-Port Option: one option word, the word of id 0 for none.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (412, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (412, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (412, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (412, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (412, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (412, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (412, 1, 'FAST');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (412, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (412, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (76, 412, 2, 3, 2, 1);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (414, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (414, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (414, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (414, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (414, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (414, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (414, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (414, 0, '001');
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
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (413, 0, '001111');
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
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (415, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (415, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (79, 415, 2, 3, 2, 1);

-- 407 Port List: the listed ports that have a number (tenant 1, else
-- tenant 2), whatever the tenant; a listed port shows KEEP, and REMOVE
-- drops it at the save. The table keeps the port alone.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (407, '00', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (407, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (407, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (407, 2, 'LIST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (407, 0, 'REMOVE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (407, 1, 'KEEP');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (407, 0, '002', '000001');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (407, 0, '001', 6);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (72, 407, 1, 2, 2);

-- 409 Trunk Overview, shown only: a trunk a row, 80 columns under two
-- header rows (row 0 ids 0-79, row 1 ids 80-159). Words: 0 and 1 the trunk
-- groups, 0 to 3 the DISA status, from 10 the PBX line, from 20 the dial
-- type, from 30 the toll types, from 40 the CID type. The small systems
-- name the two settings they keep DAY and NIGHT in row 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "col_width_20") VALUES (409, '00', 1, 2, 80, 2, 1100, 350, '1', '51111111111111111111111111111111111111111111111111111111111111111111111111111111111', 1000, 1300, 950, 800, 800, 950, 1000, 1100, 1000, 1000, 1000, 1000, 1000, 1000, 1400, 1400, 1000, 900, 900, 900, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 0, 'TRUNK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 1, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 2, 'CABINET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 3, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 4, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 5, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 6, 'PBX LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 7, 'DIAL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 8, 'TOLL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 9, 'TOLL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 10, 'TOLL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 11, 'TOLL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 12, 'TOLL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 13, 'TOLL TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 14, 'TRK NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 15, 'TEL NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 16, 'CID TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 17, 'TRK RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 18, 'TRK RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 19, 'TRK RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 20, 'TRK RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 21, 'TRK RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 22, 'TRK RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 23, 'MOH PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 24, 'DISA STATUS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 25, 'DISA STATUS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 26, 'DISA STATUS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 27, 'DISA STATUS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 28, 'DISA STATUS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 29, 'DISA STATUS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 30, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 31, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 32, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 33, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 34, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 35, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 36, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 37, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 38, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 39, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 40, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 41, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 42, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 43, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 44, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 45, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 46, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 47, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 48, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 49, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 50, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 51, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 52, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 53, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 54, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 55, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 56, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 57, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 58, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 59, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 60, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 61, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 62, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 63, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 64, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 65, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 66, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 67, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 68, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 69, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 70, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 71, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 72, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 73, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 74, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 75, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 76, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 77, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 78, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 79, 'TRK GRP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 80, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 81, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 82, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 83, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 84, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 85, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 86, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 87, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 88, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 89, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 90, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 91, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 92, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 93, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 94, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 95, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 96, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 97, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 98, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 99, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 100, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 101, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 102, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 103, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 104, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 105, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 106, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 107, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 108, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 109, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 110, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 111, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 112, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 113, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 114, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 115, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 116, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 117, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 118, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 119, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 120, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 121, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 122, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 123, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 124, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 125, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 126, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 127, '17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 128, '18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 129, '19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 130, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 131, '21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 132, '22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 133, '23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 134, '24');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 135, '25');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 136, '26');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 137, '27');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 138, '28');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 139, '29');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 140, '30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 141, '31');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 142, '32');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 143, '33');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 144, '34');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 145, '35');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 146, '36');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 147, '37');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 148, '38');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 149, '39');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 150, '40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 151, '41');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 152, '42');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 153, '43');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 154, '44');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 155, '45');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 156, '46');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 157, '47');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 158, '48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (409, 159, '49');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 0, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 1, 'YES');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 2, 'DAY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 3, 'NIGHT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 10, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 11, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 12, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 13, 'FORCED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 20, 'DTMF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 21, 'PULSE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 22, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 30, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 31, 'LOCAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 32, 'NATIONAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 33, 'INTERNATIONAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 40, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 41, 'FSK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (409, 42, 'DTMF');

-- 416 Card Port Option: a ring option word and a number, which only
-- "Follow Trunk Ring" opens. The rows are the lines, then the ports of
-- the card slots and the DID and E&M lines (lines 2 and 3 of 411).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (416, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (416, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 2000, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (416, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (416, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (416, 2, 'RING TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (416, 3, 'TRUNK NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (416, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (416, 0, 'Normal Ring');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (416, 1, 'Follow Trunk Ring');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (416, 2, 'No Ring');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (416, 0, '002', '000002');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (416, 0, '0012', 20, 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (62, 416, 3, 4, 2, 1, 1);

-- 417 and 418 Per-Port Option Pair: two option words, field 2 in column 2
-- and field 1 in column 3; a line without a value shows the word of id 0.
-- 417 came with 2.06 and prints nothing.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (417, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (417, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (417, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (417, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (417, 2, 'CLIP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (417, 3, 'COLP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (417, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (417, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (417, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (417, 0, '0022', '000001', '000001');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (417, 0, '0011', 8, 8);
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (418, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (418, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (418, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (418, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (418, 2, 'HOLD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (418, 3, 'TRANSFER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (418, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (418, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (418, 1, 'TONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (418, 2, 'MUSIC');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (418, 0, '0022', '000002', '000002');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (418, 0, '0011', 8, 8);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (81, 418, 3, 4, 2, 1, 1);

-- 419 Per-Port Settings: two numbers shown from 1, "F-STN" for none; the
-- print shows the words of the stored values, so id n is worded n + 1.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (419, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (419, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (419, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (419, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (419, 2, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (419, 3, 'NIGHT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (419, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 0, '1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 1, '2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 2, '3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 3, '4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 4, '5');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 5, '6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 6, '7');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 7, '8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 8, '9');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 9, '10');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 10, '11');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 11, '12');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 12, '13');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 13, '14');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 14, '15');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 15, '16');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 16, '17');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 17, '18');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 18, '19');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 19, '20');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 20, '21');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 21, '22');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 22, '23');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 23, '24');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 24, '25');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 25, '26');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 26, '27');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 27, '28');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 28, '29');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 29, '30');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 30, '31');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 31, '32');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 32, '33');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 33, '34');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 34, '35');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 35, '36');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 36, '37');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 37, '38');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 38, '39');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 39, '40');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 40, '41');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 41, '42');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 42, '43');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 43, '44');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 44, '45');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 45, '46');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 46, '47');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 47, '48');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 48, '49');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 49, '50');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 50, '51');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 51, '52');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 52, '53');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 53, '54');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 54, '55');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 55, '56');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 56, '57');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 57, '58');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 58, '59');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 59, '60');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 60, '61');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 61, '62');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 62, '63');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 63, '64');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 64, '65');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 65, '66');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 66, '67');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 67, '68');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 68, '69');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 69, '70');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 70, '71');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 71, '72');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 72, '73');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 73, '74');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 74, '75');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 75, '76');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 76, '77');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 77, '78');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 78, '79');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 79, '80');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 80, '81');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 81, '82');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 82, '83');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 83, '84');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 84, '85');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 85, '86');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 86, '87');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 87, '88');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 88, '89');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 89, '90');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 90, '91');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 91, '92');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 92, '93');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 93, '94');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 94, '95');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 95, '96');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 96, '97');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 97, '98');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 98, '99');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 99, '100');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 100, '101');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 101, '102');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 102, '103');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 103, '104');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 104, '105');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 105, '106');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 106, '107');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 107, '108');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 108, '109');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 109, '110');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 110, '111');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 111, '112');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 112, '113');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 113, '114');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 114, '115');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 115, '116');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 116, '117');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 117, '118');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 118, '119');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 119, '120');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 120, '121');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 121, '122');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 122, '123');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 123, '124');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 124, '125');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 125, '126');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 126, '127');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 127, '128');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 128, '129');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 129, '130');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 130, '131');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 131, '132');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 132, '133');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 133, '134');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 134, '135');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 135, '136');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 136, '137');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 137, '138');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 138, '139');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 139, '140');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 140, '141');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 141, '142');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 142, '143');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 143, '144');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 144, '145');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 145, '146');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 146, '147');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 147, '148');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 148, '149');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 149, '150');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 150, '151');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 151, '152');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 152, '153');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 153, '154');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 154, '155');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 155, '156');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 156, '157');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 157, '158');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 158, '159');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 159, '160');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 160, '161');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 161, '162');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 162, '163');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 163, '164');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 164, '165');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 165, '166');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 166, '167');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 167, '168');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 168, '169');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 169, '170');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 170, '171');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 171, '172');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 172, '173');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 173, '174');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 174, '175');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 175, '176');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 176, '177');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 177, '178');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 178, '179');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 179, '180');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 180, '181');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 181, '182');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 182, '183');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 183, '184');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 184, '185');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 185, '186');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 186, '187');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 187, '188');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 188, '189');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 189, '190');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 190, '191');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 191, '192');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 192, '193');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 193, '194');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 194, '195');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 195, '196');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 196, '197');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 197, '198');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 198, '199');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 199, '200');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 200, '201');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 201, '202');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 202, '203');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 203, '204');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 204, '205');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 205, '206');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 206, '207');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 207, '208');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 208, '209');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 209, '210');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 210, '211');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 211, '212');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 212, '213');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 213, '214');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 214, '215');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 215, '216');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 216, '217');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 217, '218');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 218, '219');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 219, '220');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 220, '221');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 221, '222');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 222, '223');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 223, '224');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 224, '225');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 225, '226');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 226, '227');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 227, '228');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 228, '229');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 229, '230');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 230, '231');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 231, '232');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 232, '233');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 233, '234');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 234, '235');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 235, '236');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 236, '237');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 237, '238');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 238, '239');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 239, '240');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 240, '241');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 241, '242');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 242, '243');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 243, '244');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 244, '245');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 245, '246');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 246, '247');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 247, '248');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 248, '249');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 249, '250');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 250, '251');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 251, '252');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 252, '253');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 253, '254');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (419, 254, '255');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (419, 0, '0022', 3, 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (83, 419, 3, 4, 2, 1, 1);

-- Port fields for the conversion (conv_db): which fields hold ports, shown
-- as station numbers through the numbering plan. Field 0 of a per-port
-- table is its port, so a dropped port's records can be found.
-- 400, 401, 402, 403, 404, 405, 407, 410, 411, 412, 413, 414, 415, 416,
-- 417, 418 and 419: the port only; the other fields are codes, numbers
-- and names.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (400, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (401, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (402, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (403, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (404, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (405, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (407, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (410, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (411, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (412, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (413, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (414, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (415, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (416, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (417, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (418, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (419, 0, 0, '1');
-- 406: the port and its six references (1 to 6).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (406, 0, 6, '1111111');
-- 408: the port and the port it refers to (1); 2000, the common port,
-- lies outside every port range.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (408, 0, 1, '11');
-- 409: the trunk's port, its six ring destinations (17 to 22) and its
-- music port (23; 2000, the common port, lies outside every port range).
-- The card place, names, words and group bits are not ports.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (409, 0, 23, '100000000000000001111111');
