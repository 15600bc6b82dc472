-- Network sheets (MMC 830 to 839). The LAN IP sheets hold one record each:
-- 830 shows its four addresses as rows of four octets, 8301 its settings in
-- one value column, the addresses as dotted text.

-- 830 LAN IP Settings
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4") VALUES (830, '00', 1, 1, 5, 5, 1200, 350, '0', 2000, 1000, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (830, 0, 'ADDRESS'), (830, 1, 'OCTET 1'), (830, 2, 'OCTET 2'), (830, 3, 'OCTET 3'), (830, 4, 'OCTET 4'), (830, 5, 'SYSTEM IP'), (830, 6, 'GATEWAY'), (830, 7, 'SUBNET MASK'), (830, 8, 'SERVER IP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4") VALUES (830, 0, '02222', 3, 3, 3, 3);

-- 8301 LAN IP Settings (kinds 30 to 37): rows 1 to 3 and 5 addresses, row
-- 4 a choice.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (8301, '00', 1, 1, 2, 6, 1200, 350, '0', 2000, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8301, 0, 'ITEM'), (8301, 1, 'VALUE'), (8301, 2, 'SYSTEM IP'), (8301, 3, 'GATEWAY'), (8301, 4, 'SUBNET MASK'), (8301, 5, 'IP MODE'), (8301, 6, 'PUBLIC IP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8301, 0, 'STATIC');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8301, 1, 'DHCP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_5") VALUES (8301, 1, '011101', 15, 15, 15, 15);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_4") VALUES (8301, 1, '000020', '000001');

-- 838 IP Address Entries: 32 entries, the row number in column 0.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (838, '00', 1, 1, 2, 33, 1200, 350, '0', 800, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (838, 0, 'NO'), (838, 1, 'IP ADDRESS');
-- The entry numbers in column 0, as the sheet shows them.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (838, 2, '1'), (838, 3, '2'), (838, 4, '3'), (838, 5, '4'), (838, 6, '5'), (838, 7, '6'), (838, 8, '7'), (838, 9, '8'), (838, 10, '9'), (838, 11, '10'), (838, 12, '11'), (838, 13, '12'), (838, 14, '13'), (838, 15, '14'), (838, 16, '15'), (838, 17, '16'), (838, 18, '17'), (838, 19, '18'), (838, 20, '19'), (838, 21, '20'), (838, 22, '21'), (838, 23, '22'), (838, 24, '23'), (838, 25, '24'), (838, 26, '25'), (838, 27, '26'), (838, 28, '27'), (838, 29, '28'), (838, 30, '29'), (838, 31, '30'), (838, 32, '31'), (838, 33, '32');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (838, 0, '01', 15);

-- 839 Table List: 16 tables, the row number in column 0; a table without
-- a record shows 3600.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (839, '00', 1, 1, 6, 17, 1200, 350, '0', 800, 1800, 1800, 1000, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (839, 0, 'TABLE'), (839, 1, 'NAME'), (839, 2, 'DOMAIN'), (839, 3, 'TIMER'), (839, 4, 'USE'), (839, 5, 'PROTOCOL');
-- The table numbers in column 0, as the sheet shows them.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (839, 6, '1'), (839, 7, '2'), (839, 8, '3'), (839, 9, '4'), (839, 10, '5'), (839, 11, '6'), (839, 12, '7'), (839, 13, '8'), (839, 14, '9'), (839, 15, '10'), (839, 16, '11'), (839, 17, '12'), (839, 18, '13'), (839, 19, '14'), (839, 20, '15'), (839, 21, '16');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (839, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (839, 1, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (839, 10, 'UDP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (839, 11, 'TCP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3") VALUES (839, 0, '011200', 16, 16, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_4", "param_5") VALUES (839, 0, '000022', '000001', '010011');

-- What a save sends of them.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "System") VALUES (223, 830, 17, 17, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('1-29'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "System") VALUES (223, 8301, 22, 22, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('30-37'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (233, 838, 6, 7, 2, 1, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (234, 839, 7, 39, 2, 1, 16, 16, 2, 1, 1);
