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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (211, '10', 2, 2, 8, 2, 1000, 350, '1', '1111111100000000', 0, 1000, 1100, 1100, 1100, 1100, 1100, 1100);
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8") VALUES (212, '10', 2, 2, 9, 2, 1000, 350, '1', '111111111000000000', 0, 1000, 2000, 1100, 1100, 1100, 1100, 1100, 1100);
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
