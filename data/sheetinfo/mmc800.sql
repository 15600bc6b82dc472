-- System passcode, MMC access, card port tenants, card options and the
-- system option (MMC 800 to 809). Captions 300 and 301 label the tenant
-- and group selectors, which the previews print.

-- 801 System Passcode
-- One cell of four characters, shown masked; never printed.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (801, '00', 0, 1, 1, 2, 1200, 350, '0', 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (801, 0, 'SYSTEM PASSCODE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (801, 0, '1', 4);

-- 802 MMC Access Table
-- A row per MMC of the chosen hundred: its number and the access word of
-- the chosen tenant.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (802, '11', 1, 1, 2, 1, 1200, 350, '0', 1000, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (802, 0, 'MMC'), (802, 1, 'ACCESS'), (802, 300, 'TENANT'), (802, 301, 'MMC GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (802, 0, 'CLOSED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (802, 1, 'OPEN');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range") VALUES (802, 0, '001009');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (802, 0, '01', 10);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (802, 0, '02', '000001');

-- 803 Card Port Tenants
-- A row per port of the card in the chosen cabinet and slot: the port
-- (from 1), the card's name and the port's tenant (from 1).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (803, '11', 2, 1, 3, 1, 1200, 350, '0', 700, 1600, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (803, 0, 'PORT'), (803, 1, 'CARD'), (803, 2, 'TENANT'), (803, 300, 'CABINET'), (803, 301, 'SLOT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (803, 0, '002', 1);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (803, 0, '002', '00010002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (205, 803, 4, 5, 2, 1, 1, 1);

-- 808 Card Options
-- A row per card of the served type: cabinet and slot (from 1), then two
-- options, the first from item 0 and the second from item 2.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (808, '00', 2, 1, 4, 1, 1200, 350, '0', 800, 800, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (808, 0, 'CAB'), (808, 1, 'SLOT'), (808, 2, 'CLOCK'), (808, 3, 'LINE CODE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (808, 0, 'SLAVE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (808, 1, 'MASTER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (808, 2, 'HDB3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (808, 3, 'AMI');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (808, 2, 1, 'SLAVE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (808, 3, 1, 'HDB3');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (808, 0, '0011', 10, 10);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (808, 0, '0022', '000001', '002003');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (209, 808, 4, 4, 1, 1, 1, 1);

-- 809 System Option
-- One option word; an unset option shows item 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (809, '00', 0, 1, 1, 2, 1200, 350, '0', 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (809, 0, 'DIAL MODE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (809, 0, 'PULSE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (809, 1, 'TONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (809, 2, 'BOTH');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (809, 0, '1', 10);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (809, 0, '2', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (210, 809, 1, 2, 2);
