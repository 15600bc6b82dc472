-- The tenant and system family (MMC 200 to 209 and 2021): the tenant sheets
-- 201, 202, 2021, 203 and 206, one record per tenant chosen with the tenant
-- selector, and the port sheets 204, 205, 207, 208 and 209, one row per
-- station of the tenant (the port in column 0, hidden, the station number in
-- column 1, the values from column 2 on; the display sets the rows, so each
-- layout holds its one header row).

-- 201 Tenant Passcode: one cell. A stored passcode shows as ****, never
-- itself; four digits, as dialled.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (201, '10', 0, 1, 1, 2, 1200, 350, '0', 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (201, 0, 'PASSCODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (201, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (201, 0, '2', 4);

-- 202 Tenant Field Rows (kinds 1 to 29) and 2021 (kinds 30 to 37), both
-- message 22: row r is field r of the tenant's record, its label the text
-- id r + 1. Rows 1 to 5 are numbers, 6 and 7 short texts. The display hides
-- the rows a kind, country or the hotel option has no use for.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (202, '10', 1, 1, 2, 8, 1200, 350, '0', 2000, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 0, 'FIELD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 2, 'DAY/NIGHT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 3, 'RING PLAN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 4, 'NIGHT PLAN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 5, 'OPERATOR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 6, 'LANGUAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 7, 'HOTEL TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 8, 'GREETING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (202, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (202, 1, '02222211', 3, 3, 3, 3, 3, 12, 12);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (202, 1, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (202, 2, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (202, 3, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (202, 4, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (202, 5, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (202, 6, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (202, 7, 1, '');
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (2021, '10', 1, 1, 2, 8, 1200, 350, '0', 2000, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 0, 'FIELD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 2, 'DAY/NIGHT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 3, 'RING PLAN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 4, 'NIGHT PLAN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 5, 'OPERATOR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 6, 'LANGUAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 7, 'HOTEL TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 8, 'GREETING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2021, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (2021, 1, '02222211', 3, 3, 3, 3, 3, 12, 12);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (2021, 1, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (2021, 2, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (2021, 3, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (2021, 4, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (2021, 5, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (2021, 6, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (2021, 7, 1, '');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "System") VALUES (22, 202, 8, 30, 1, 1, 1, 1, 1, 1, 12, 12, kinds('1-29'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "System") VALUES (22, 2021, 8, 30, 1, 1, 1, 1, 1, 1, 12, 12, kinds('30-37'));

-- 203 Tenant Station: one cell, a station number of the tenant (the record
-- keeps its port).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (203, '10', 0, 1, 1, 2, 1200, 350, '0', 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (203, 0, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (203, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (203, 0, '2', 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (203, 0, '1', '200');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (24, 203, 2, 3, 2, 1);

-- 204 Port Option: a word per station; the save writes each listed
-- station's record anew.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (204, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (204, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (204, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (204, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (204, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (204, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (204, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (204, 1, 'ENABLE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (204, 0, '001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (204, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (25, 204, 2, 3, 2, 1);

-- 205 Port Station Reference: another station of the tenant per station.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (205, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (205, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (205, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (205, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (205, 2, 'DESTINATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (205, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (205, 0, '002', 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (205, 0, '001', '205');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (26, 205, 2, 4, 2, 2);

-- 206 Tenant Option: one cell, a word.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (206, '10', 0, 1, 1, 2, 1200, 350, '0', 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (206, 0, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (206, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (206, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (206, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (206, 0, '1', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (206, 0, '2', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (27, 206, 2, 2, 1, 1);

-- 207 Port Option: a word per station (its line type and message are
-- shared, in line_types.sql and db_info_tables.sql).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (207, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (207, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (207, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (207, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (207, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (207, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (207, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (207, 0, '001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (207, 0, '002', '000001');

-- 208 Port Option: a word per station in field 2; field 1 is not the
-- sheet's.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (208, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (208, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (208, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (208, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (208, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (208, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (208, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (208, 1, 'ENABLE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (208, 0, '001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (208, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (29, 208, 3, 4, 2, 1, 1);

-- 209 Port Reference and Option: another station and a word per station.
-- An option without a code shows text 295.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (209, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (209, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1100, 1600, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (209, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (209, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (209, 2, 'DESTINATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (209, 3, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (209, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (209, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (209, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (209, 0, '0021', 5, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (209, 0, '0012', '209', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (30, 209, 3, 5, 2, 2, 1);

-- 211 Port References: per station six other stations, typed by number of
-- either tenant; two caption rows.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (211, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (211, '10', 2, 2, 8, 2, 1000, 350, '1', '51111111111', 0, 1000, 1100, 1100, 1100, 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 2, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 3, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 4, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 5, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 6, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 7, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 8, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 9, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 10, 'REF 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 11, 'REF 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 12, 'REF 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 13, 'REF 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 14, 'REF 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 15, 'REF 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (211, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (211, 0, '00222222', 5, 5, 5, 5, 5, 5);

-- 212 Port References and Text: a 16-byte text and six stations of the
-- sheet's tenant per station; two caption rows.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (212, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8") VALUES (212, '10', 2, 2, 9, 2, 1000, 350, '1', '511111111111', 0, 1000, 2000, 1100, 1100, 1100, 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 2, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 3, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 4, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 5, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 6, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 7, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 8, 'REFERENCES');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 9, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 10, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 11, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 12, 'REF 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 13, 'REF 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 14, 'REF 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 15, 'REF 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 16, 'REF 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 17, 'REF 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (212, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8") VALUES (212, 0, '001222222', 16, 5, 5, 5, 5, 5, 5);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (33, 211, 7, 14, 2, 2, 2, 2, 2, 2, 2);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7") VALUES (34, 212, 8, 30, 2, 2, 2, 2, 2, 2, 2, 16);

-- 218 Special Port Device: the few fixed ports whose place the system kind
-- decides (one on kinds 17 to 29, three on the others when a card of type 3
-- is in), each with its station number in tenant 1 and the word of the
-- device it is used for; the display sets the rows.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (218, '10', 1, 1, 3, 1, 1200, 350, '0', 900, 1100, 2200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (218, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (218, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (218, 2, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (218, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (218, 0, 'MUSIC SOURCE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (218, 1, 'AA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (218, 2, 'MOH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (218, 3, 'NONE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (218, 0, '021', 4, 18);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (218, 0, '002', '000003');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (36, 218, 2, 3, 2, 1);

-- 210 Tenant System Options: one row per item_info row of 210 that applies
-- (the item's number, its name), laid out by the selector list (excep_info
-- kind 2) and sorted by name; the value column holds the item's word, the
-- item's default by country from the digit of item_data at the country code
-- + 1 (one digit per country code).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (210, '10', 2, 1, 3, 1, 1200, 350, '0', 600, 2600, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (210, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (210, 1, 'ITEM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (210, 2, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (210, 300, 'TENANT');
INSERT INTO "excep_info" ("mmc_no", "list_kind") VALUES (210, 2);
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 1, 'AUTO CAMP ON', '00000000000000000000000000000000000000000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 2, 'BARGE IN TONE', '11111111111111111111111111111111111111111111111');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 3, 'CALL PARK RECALL', '11111111111111111111111111111111111111111111111');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 4, 'CONF WARN TONE', '11111111111111111111111111111111111111111111111');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 5, 'DND OVERRIDE', '00000000000000000000000000000000000000000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 6, 'FORWARD ALL', '11111111111111111111111111111111111111111111111');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 7, 'HOT LINE', '00000000000000000000000000000000000000000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 8, 'MUSIC ON HOLD', '11111111111111111111111111111111111111111111111');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 9, 'OPERATOR RECALL', '10000000000000000000000000000000000000000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 10, 'PAGE WARN TONE', '10111111111111111111111111111111111111111111111');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 11, 'PICKUP TONE', '00000000000000000000000000000000000000000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 12, 'SMDR PRINT', '01000000000000000000000000000000000000000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 13, 'TRANSFER RECALL', '11111111111111111111111111111111111111111111111');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 14, 'WAKE UP RING', '00000000000000000000000000000000000000000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (210, 46, 'PERI UCD SIO', '11111111111111111111111111111111111111111111111');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data", "Version") VALUES (210, 48, 'REDIAL REVIEW', '00000000000000000000000000000000000000000000000', versions('104-'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data", "country") VALUES (210, 50, 'BUSY FWD GROUP', '00000000000000000000000000000000000000000000000', countries('0'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data", "Version") VALUES (210, 52, 'PROG.2 ALERT', '00000000000000000000000000000000000000000000000', versions('105-'));
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (210, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (210, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (210, 0, '001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (210, 0, '002', '000001');

-- 2101 Tenant Option Rows: the tenant's record on its side, field r in row
-- r (its caption the text id r + 1), every value a word. Rows 1, 5 and 14
-- show ON when empty, the others OFF; rows 3, 4, 9 to 12, 15, 16 and 18 to
-- 20 are never shown.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (2101, '10', 1, 1, 2, 23, 1200, 350, '0', 2200, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 0, 'FIELD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 2, 'AUTO ATTENDANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 3, 'BUSY LAMP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 4, 'CALLER ID TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 5, 'CALL WAIT TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 6, 'CONF TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 7, 'DIRECT PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 8, 'DND BREAK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 9, 'FWD NO ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 10, 'HOLD RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 11, 'KEY TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 12, 'LCR MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 13, 'MSG WAIT LAMP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 14, 'OFF HOOK RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 15, 'PAGE TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 16, 'PICKUP GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 17, 'RING OVER PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 18, 'SMDR OUTPUT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 19, 'TONE LEVEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 20, 'TRUNK RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 21, 'VM TRANSFER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 22, 'WAKE UP RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 23, 'AUTO SYS RET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (2101, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (2101, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (2101, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (2101, 0, '01', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (2101, 0, '02', '000001');


-- 219 Tenant Time Schedule, one record per tenant: the schedule in use
-- (column 0, a word), the time of day (hour, minute), a two-digit value and
-- three time ranges of a start and an end (hour, minute each). Three header
-- rows above the one data row; the words 1 to 3 also name the preview's
-- lines.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15") VALUES (219, '10', 0, 3, 16, 4, 1200, 350, '1', '500000000000000001100', 1500, 700, 700, 800, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 0, 'SCHEDULE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 1, 'TIME OF DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 2, 'TIME OF DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 3, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 4, 'RANGE 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 5, 'RANGE 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 6, 'RANGE 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 7, 'RANGE 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 8, 'RANGE 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 9, 'RANGE 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 10, 'RANGE 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 11, 'RANGE 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 12, 'RANGE 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 13, 'RANGE 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 14, 'RANGE 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 15, 'RANGE 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 16, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 17, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 18, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 19, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 20, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 21, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 22, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 23, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 24, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 25, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 26, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 27, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 28, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 29, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 30, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 31, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 32, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 33, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 34, 'MIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 35, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 36, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 37, 'MIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 38, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 39, 'MIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 40, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 41, 'MIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 42, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 43, 'MIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 44, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 45, 'MIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 46, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 47, 'MIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (219, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (219, 0, 'NOT USED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (219, 1, 'TIME OF DAY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (219, 2, 'VALUE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (219, 3, 'TIME RANGES');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15") VALUES (219, 0, '1222222222222222', 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (219, 0, '2', '000003');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15") VALUES (219, 0, '0222222222222222', '00000023', '00000059', '00000099', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9") VALUES (37, 219, 10, 32, 1, 1, 4, 2, 4, 4, 4, 4, 4, 4);

-- The sheets of one value per port (217, 221, 222, 223): the port in column
-- 0, hidden, the station number in column 1, the value in column 2.

-- 217 Port Link: another station of the tenant per station, the pairs kept
-- mutual by the sheet's after-edit rule (its message is with the log-in's).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (217, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (217, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (217, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (217, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (217, 2, 'LINKED STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (217, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (217, 0, '002', 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (217, 0, '001', '217');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (217, 0, '004', '0');

-- 221 Port Type: a type word per station. 222 lists the stations of types
-- 1 and 2 off-line and takes the stations of type 5 as their partners.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (221, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (221, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (221, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (221, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (221, 2, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (221, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (221, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (221, 1, 'PAIRED 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (221, 2, 'PAIRED 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (221, 3, 'TYPE 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (221, 4, 'TYPE 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (221, 5, 'PAIR TARGET');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (221, 0, '001', 11);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (221, 0, '002', '000005');

-- 222 Port Pairing: per station of type 1 or 2 (on-line: per record the
-- system sent) a station of type 5, which the sheet's after-edit rule
-- offers.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (222, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (222, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (222, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (222, 2, 'PAIRED STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (222, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (222, 0, '002', 5);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (89, 222, 2, 4, 2, 2);

-- 223 Port Option: an option word per station.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (223, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (223, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (223, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (223, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (223, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (223, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (223, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (223, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (223, 0, '001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (223, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (38, 223, 2, 3, 2, 1);

-- 214 Tenant Station References: one row of stations of the tenant under
-- two caption rows; six stations, two on kinds 17 and 18 (which key the
-- tenant's record by ring3). On kinds 17 to 29 the display hides row 0 and
-- names the first two columns DAY and NIGHT.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "System") VALUES (214, '10', 0, 2, 6, 3, 1100, 350, '1', '5111111110', 1100, 1100, 1100, 1100, 1100, 1100, kinds('1-16,19-37'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "System") VALUES (214, '10', 0, 2, 2, 3, 1100, 350, '1', '511110', 1400, 1400, kinds('17-18'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 0, 'STATIONS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 1, 'STATIONS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 2, 'STATIONS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 3, 'STATIONS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 4, 'STATIONS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 5, 'STATIONS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 6, 'STATION 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 7, 'STATION 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 8, 'STATION 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 9, 'STATION 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 10, 'STATION 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 11, 'STATION 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (214, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5") VALUES (214, 0, '222222', 5, 5, 5, 5, 5, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0", "param_1", "param_2", "param_3", "param_4", "param_5") VALUES (214, 0, '111111', '200', '200', '200', '200', '200', '200');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (35, 214, 7, 14, 2, 2, 2, 2, 2, 2, 2);

-- 224 Tenant Number and Stations: one row under the captions: a number
-- from 1, a station, and a station or None or All (port 2000).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (224, '10', 0, 1, 3, 2, 1200, 350, '0', 1200, 1200, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (224, 0, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (224, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (224, 2, 'DESTINATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (224, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0", "max_len_1", "max_len_2") VALUES (224, 0, '222', 3, 5, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2") VALUES (224, 0, '011', '200', '200');

-- Port fields for the conversion (conv_db): which fields hold ports, shown
-- as station numbers through the numbering plan. Field 0 of a per-port
-- table is its port, so a dropped port's records can be found.
-- Per tenant, without ports: 201, 202, 2021, 206, 210, 2101 and 219.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (201, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (202, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (2021, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (206, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (210, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (2101, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (219, 0, 0, '0');
-- 203: the tenant's station (0).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (203, 0, 0, '1');
-- 204, 207, 208, 218, 221 and 223: the port only.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (204, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (207, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (208, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (218, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (221, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (223, 0, 0, '1');
-- 205 and 209: the port and the other station's port (1).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (205, 0, 1, '11');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (209, 0, 1, '110');
-- 211 and 212: the port and its six references (1 to 6).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (211, 0, 6, '1111111');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (212, 0, 6, '11111110');
-- 214: the tenant's six stations (0 to 5). Kinds 17 and 18 keep their
-- tenant in field 2, but no conversion renumbers their files.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (214, 0, 5, '1111110');
-- 217 and 222: the port and the port it is paired or linked with (1).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (217, 0, 1, '11');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (222, 0, 1, '11');
-- 224: the tenant's two stations (2, 3; 2000, all, lies outside every
-- port range). Field 1 is a number.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (224, 2, 3, '0011');
