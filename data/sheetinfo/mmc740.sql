-- Single values, station lists, tenant settings and records (MMC 740 to
-- 799). The one-value sheets show their value at (1, 0) under a caption
-- row; caption 0 labels the print and the preview.

-- 740 Single-Value Setting
-- A choice of two words; the table holds one record (1) for the second.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (740, '00', 0, 1, 1, 2, 1200, 350, '0', 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (740, 0, 'SETTING');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (740, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (740, 1, 'ENABLE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (740, 0, '1');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (740, 0, '2', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (180, 740, 1, 1, 1);

-- 745 Single-Value Setting
-- One station, typed as its tenant-1 number and kept as its port.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (745, '00', 0, 1, 1, 2, 1200, 350, '0', 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (745, 0, 'STATION');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (745, 0, '3', 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (745, 0, '1', '745');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (185, 745, 1, 2, 2);

-- 741 Tenant Station Options
-- A row per telephone and station group of the tenant (the groups of type
-- 4 left out): port, station number, option.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (741, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1000, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (741, 0, 'PORT'), (741, 1, 'STATION'), (741, 2, 'OPTION'), (741, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (741, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (741, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (741, 2, 'AUTO');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12") VALUES (741, 12, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 102);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (741, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (741, 0, '002', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (182, 741, 3, 4, 2, 1, 1);

-- 743 Station References and Option
-- A row per telephone of the tenant: two stations of the tenant it refers
-- to and an option. Captions 2 to 4 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4") VALUES (743, '10', 2, 1, 5, 1, 1200, 350, '0', 0, 1000, 1200, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (743, 0, 'PORT'), (743, 1, 'STATION'), (743, 2, 'FIRST'), (743, 3, 'NEXT'), (743, 4, 'MODE'), (743, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (743, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (743, 1, 'RING');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (743, 2, 'SKIP');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (743, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (743, 0, '00331', 5, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4") VALUES (743, 0, '00112', '7431', '7432', '000002');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (743, 0, '0077', '7431', '7432');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (183, 743, 4, 7, 2, 2, 2, 1);

-- 744 Tenant Settings
-- Six options of a tenant in one row: a title row, then the captions the
-- print and the preview label the options with.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (744, '10', 0, 2, 6, 3, 1200, 350, '0', 1200, 1200, 1200, 1200, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (744, 0, 'OPTIONS'), (744, 1, ''), (744, 2, ''), (744, 3, ''), (744, 4, ''), (744, 5, ''), (744, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (744, 6, 'OPTION 1'), (744, 7, 'OPTION 2'), (744, 8, 'OPTION 3'), (744, 9, 'OPTION 4'), (744, 10, 'OPTION 5'), (744, 11, 'OPTION 6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (744, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (744, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (744, 2, 'AUTO');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (744, 0, '111111');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0", "param_1", "param_2", "param_3", "param_4", "param_5") VALUES (744, 0, '222222', '000002', '000002', '000002', '000002', '000002', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (184, 744, 7, 7, 1, 1, 1, 1, 1, 1, 1);

-- 746 Tenant Settings
-- One option of a tenant.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (746, '10', 0, 1, 1, 2, 1200, 350, '0', 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (746, 0, 'OPTION'), (746, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (746, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (746, 1, 'FIRST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (746, 2, 'SECOND');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (746, 0, '1');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (746, 0, '2', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (186, 746, 2, 2, 1, 1);

-- 747 Tenant Settings
-- One number of a tenant, 0 to 254; "80" stands for none.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (747, '10', 0, 1, 1, 2, 1200, 350, '0', 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (747, 0, 'VALUE'), (747, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (747, 0, '2', 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (187, 747, 2, 2, 1, 1);

-- 748 Station Numbers
-- A row per telephone of the tenant and its number, 0 to 254.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (748, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1000, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (748, 0, 'PORT'), (748, 1, 'STATION'), (748, 2, 'NUMBER'), (748, 300, 'TENANT');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (748, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (748, 0, '002', 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (188, 748, 2, 3, 2, 1);

-- 749 Station Option
-- A row per telephone of the tenant and its option.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (749, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1000, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (749, 0, 'PORT'), (749, 1, 'STATION'), (749, 2, 'OPTION'), (749, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (749, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (749, 1, 'PRIVATE');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (749, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (749, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (749, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (189, 749, 2, 3, 2, 1);

-- 750 System Settings Record
-- Two texts of up to 10 characters in column 1 beside their row captions;
-- captions 1 to 3 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (750, '00', 1, 1, 2, 3, 1200, 350, '0', 1600, 1800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (750, 0, 'ITEM'), (750, 1, 'NAME'), (750, 2, 'FIRST'), (750, 3, 'SECOND');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (750, 0, '01', 10);

-- 756 System Option
-- One option under its caption.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (756, '00', 0, 1, 1, 2, 1200, 350, '0', 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (756, 0, 'OPTION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (756, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (756, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (756, 0, '1');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (756, 0, '2', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (197, 756, 1, 1, 1);

-- 757 System Option List
-- Ten numbered options; caption 0 labels the print's entries.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (757, '00', 1, 1, 2, 11, 1200, 350, '0', 700, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (757, 0, 'NO'), (757, 1, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (757, 2, '1'), (757, 3, '2'), (757, 4, '3'), (757, 5, '4'), (757, 6, '5'), (757, 7, '6'), (757, 8, '7'), (757, 9, '8'), (757, 10, '9'), (757, 11, '10');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (757, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (757, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (757, 2, 'ALL');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (757, 0, '01');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (757, 0, '02', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9") VALUES (198, 757, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 751 Card Options
-- A row per card of the kind's option cards (the stored records on kinds
-- without them): cabinet and slot from 1, two options; an unset option
-- shows its column's default word. Column 3's words are ids 10 up.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (751, '00', 2, 1, 4, 1, 1200, 350, '0', 800, 800, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (751, 0, 'CAB'), (751, 1, 'SLOT'), (751, 2, 'MODE'), (751, 3, 'LEVEL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (751, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (751, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (751, 10, 'LOW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (751, 11, 'HIGH');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (751, 2, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (751, 3, 1, 'LOW');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (751, 0, '0011');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (751, 0, '0022', '000001', '010011');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (190, 751, 4, 4, 1, 1, 1, 1);

-- 7511 Station Options
-- A row per telephone of the tenant with 751's two options; unset shows
-- words 1 and 10.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (7511, '10', 2, 1, 4, 1, 1200, 350, '0', 0, 1000, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7511, 0, 'PORT'), (7511, 1, 'STATION'), (7511, 2, 'MODE'), (7511, 3, 'LEVEL'), (7511, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7511, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7511, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7511, 10, 'LOW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7511, 11, 'HIGH');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (7511, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (7511, 0, '0011');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (7511, 0, '0022', '000001', '010011');

-- 752 and 753 Card Selection Lists
-- A row per listed card, cabinet and slot from 1; word 0 in column 2 takes
-- the card off the list at the save.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (752, '00', 2, 1, 3, 1, 1200, 350, '0', 800, 800, 1200);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (753, '00', 2, 1, 3, 1, 1200, 350, '0', 800, 800, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (752, 0, 'CAB'), (752, 1, 'SLOT'), (752, 2, 'LISTED');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (753, 0, 'CAB'), (753, 1, 'SLOT'), (753, 2, 'LISTED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (752, 0, 'NO'), (752, 1, 'YES');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (753, 0, 'NO'), (753, 1, 'YES');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (752, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (752, 0, '002', '000001');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds") VALUES (753, 0, '001');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (753, 0, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (192, 752, 2, 2, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (193, 753, 2, 2, 1, 1);

-- 7531 Slot Flags
-- A row per slot record: cabinet and slot from 1, the row flag and the
-- flags of bits 0 to 7 ("Yes" set, "None" clear).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2") VALUES (7531, '00', 2, 1, 11, 1, 700, 350, '1', '5111111111111', 700, 700, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7531, 0, 'CAB'), (7531, 1, 'SLOT'), (7531, 2, 'SLOT'), (7531, 3, 'B0'), (7531, 4, 'B1'), (7531, 5, 'B2'), (7531, 6, 'B3'), (7531, 7, 'B4'), (7531, 8, 'B5'), (7531, 9, 'B6'), (7531, 10, 'B7');

-- 754 Code List
-- Read only: two codes a record, unset shown as word 0.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (754, '00', 0, 1, 2, 1, 1200, 350, '0', 1400, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (754, 0, 'FIRST'), (754, 1, 'SECOND');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (754, 0, 'NONE'), (754, 1, 'BASIC'), (754, 2, 'EXTENDED');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (195, 754, 2, 2, 1, 1);

-- 755 Flag Grid
-- Flags 1 to 24, eight a row under the flag numbers; read only. Captions 0
-- and 1 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (755, '00', 1, 2, 9, 5, 700, 350, '0', 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (755, 0, 'BLOCK'), (755, 1, 'FLAG'), (755, 2, ''), (755, 3, ''), (755, 4, ''), (755, 5, ''), (755, 6, ''), (755, 7, ''), (755, 8, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (755, 9, 'NO'), (755, 10, '1'), (755, 11, '2'), (755, 12, '3'), (755, 13, '4'), (755, 14, '5'), (755, 15, '6'), (755, 16, '7'), (755, 17, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (755, 18, '1'), (755, 19, '2'), (755, 20, '3');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (196, 755, 1, 24, 24);

-- 760 Tenant Entry List
-- Eight entries of a tenant: a name of 10 bytes and eight options. Row 0
-- heads entry, name and options; row 1 numbers the options.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (760, '10', 1, 2, 10, 10, 750, 350, '0', 700, 1400, 800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (760, 0, 'ENTRY'), (760, 1, 'NAME'), (760, 2, 'OPTION'), (760, 3, ''), (760, 4, ''), (760, 5, ''), (760, 6, ''), (760, 7, ''), (760, 8, ''), (760, 9, ''), (760, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (760, 10, ''), (760, 11, ''), (760, 12, '1'), (760, 13, '2'), (760, 14, '3'), (760, 15, '4'), (760, 16, '5'), (760, 17, '6'), (760, 18, '7'), (760, 19, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (760, 20, '0'), (760, 21, '1'), (760, 22, '2'), (760, 23, '3'), (760, 24, '4'), (760, 25, '5'), (760, 26, '6'), (760, 27, '7');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (760, 0, 'OFF'), (760, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (760, 0, '0111111111', 10);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9") VALUES (760, 0, '0022222222', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11") VALUES (200, 760, 12, 22, 1, 1, 2, 10, 1, 1, 1, 1, 1, 1, 1, 1);

-- 761 Tenant Entry List
-- Eight entries of a tenant: a type ("%" none), a value in hundredths shown
-- with its point, and a name of 10 bytes.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (761, '10', 1, 1, 4, 9, 1200, 350, '0', 800, 1200, 1000, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (761, 0, 'ENTRY'), (761, 1, 'TYPE'), (761, 2, 'VALUE'), (761, 3, 'NAME'), (761, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (761, 4, '1'), (761, 5, '2'), (761, 6, '3'), (761, 7, '4'), (761, 8, '5'), (761, 9, '6'), (761, 10, '7'), (761, 11, '8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (761, 0, 'NONE'), (761, 1, 'TAX'), (761, 2, 'SERVICE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3") VALUES (761, 0, '0121', 8, 5, 10);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (761, 0, '02', '000002');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (761, 0, '004', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (201, 761, 5, 16, 1, 1, 2, 2, 10);

-- 762 Value List
-- Entries 0 to 6 named in the fixed columns (numbers are captions 3, 5 ...
-- 15, labels 4, 6 ... 16, which also label the print); "100" for none.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (762, '00', 2, 1, 3, 8, 1200, 350, '0', 500, 1400, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (762, 0, 'NO'), (762, 1, 'ITEM'), (762, 2, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (762, 3, '0'), (762, 4, 'MON'), (762, 5, '1'), (762, 6, 'TUE'), (762, 7, '2'), (762, 8, 'WED'), (762, 9, '3'), (762, 10, 'THU'), (762, 11, '4'), (762, 12, 'FRI'), (762, 13, '5'), (762, 14, 'SAT'), (762, 15, '6'), (762, 16, 'SUN');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (762, 0, '002', 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (202, 762, 3, 4, 1, 1, 2);

-- 765 Text List
-- A hundred numbered texts of 20 bytes, the first 50 on kinds 9 to 16;
-- the fixed column's captions are the entry numbers the display writes.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (765, '00', 1, 1, 2, 101, 1200, 350, '0', 600, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (765, 0, 'NO'), (765, 1, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (765, 2, '1'), (765, 3, '2'), (765, 4, '3'), (765, 5, '4'), (765, 6, '5'), (765, 7, '6'), (765, 8, '7'), (765, 9, '8'), (765, 10, '9'), (765, 11, '10'), (765, 12, '11'), (765, 13, '12'), (765, 14, '13'), (765, 15, '14'), (765, 16, '15'), (765, 17, '16'), (765, 18, '17'), (765, 19, '18'), (765, 20, '19'), (765, 21, '20'), (765, 22, '21'), (765, 23, '22'), (765, 24, '23'), (765, 25, '24'), (765, 26, '25'), (765, 27, '26'), (765, 28, '27'), (765, 29, '28'), (765, 30, '29'), (765, 31, '30'), (765, 32, '31'), (765, 33, '32'), (765, 34, '33'), (765, 35, '34'), (765, 36, '35'), (765, 37, '36'), (765, 38, '37'), (765, 39, '38'), (765, 40, '39'), (765, 41, '40'), (765, 42, '41'), (765, 43, '42'), (765, 44, '43'), (765, 45, '44'), (765, 46, '45'), (765, 47, '46'), (765, 48, '47'), (765, 49, '48'), (765, 50, '49'), (765, 51, '50');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (765, 52, '51'), (765, 53, '52'), (765, 54, '53'), (765, 55, '54'), (765, 56, '55'), (765, 57, '56'), (765, 58, '57'), (765, 59, '58'), (765, 60, '59'), (765, 61, '60'), (765, 62, '61'), (765, 63, '62'), (765, 64, '63'), (765, 65, '64'), (765, 66, '65'), (765, 67, '66'), (765, 68, '67'), (765, 69, '68'), (765, 70, '69'), (765, 71, '70'), (765, 72, '71'), (765, 73, '72'), (765, 74, '73'), (765, 75, '74'), (765, 76, '75'), (765, 77, '76'), (765, 78, '77'), (765, 79, '78'), (765, 80, '79'), (765, 81, '80'), (765, 82, '81'), (765, 83, '82'), (765, 84, '83'), (765, 85, '84'), (765, 86, '85'), (765, 87, '86'), (765, 88, '87'), (765, 89, '88'), (765, 90, '89'), (765, 91, '90'), (765, 92, '91'), (765, 93, '92'), (765, 94, '93'), (765, 95, '94'), (765, 96, '95'), (765, 97, '96'), (765, 98, '97'), (765, 99, '98'), (765, 100, '99'), (765, 101, '100');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (765, 0, '01', 20);

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 740: a choice, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (740, 0, 0, '0');
-- 741: the station's port (0).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (741, 0, 0, '1');
-- 743: the port (0) and the two ports it refers to (1, 2).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (743, 0, 2, '111');
-- 744, 746, 747: tenant options and numbers, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (744, 0, 0, '0');
-- 745: the chosen station's port (0).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (745, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (746, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (747, 0, 0, '0');
-- 748, 749: the port (0); the value is a number or an option.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (748, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (749, 0, 0, '1');
-- 750 to 757: texts, options, cards and flags, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (750, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (751, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (752, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (753, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (754, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (755, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (756, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (757, 0, 0, '0');
-- 760, 761, 762, 765: entries, names, values and texts, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (760, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (761, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (762, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (765, 0, 0, '0');
-- 7511: the station's port (0).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (7511, 0, 0, '1');
-- 7531: slot flags, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (7531, 0, 0, '0');
