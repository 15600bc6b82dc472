-- The entry list, number and text lists, message list, system texts and
-- system text list (MMC 710 to 719, 7131).

-- 710 Tenant Entry List
-- Twenty entries of a tenant: a text of up to 10 bytes and two numbers;
-- column 2 counts at least the text's characters (its own rule), column 3
-- is shown from 1 but on kinds 17 and 18. Captions 1 to 3 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (710, '10', 1, 1, 4, 21, 1200, 350, '0', 700, 1500, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (710, 0, 'NO'), (710, 1, 'TEXT'), (710, 2, 'LENGTH'), (710, 3, 'INDEX'), (710, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (710, 4, '1'), (710, 5, '2'), (710, 6, '3'), (710, 7, '4'), (710, 8, '5'), (710, 9, '6'), (710, 10, '7'), (710, 11, '8'), (710, 12, '9'), (710, 13, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (710, 14, '11'), (710, 15, '12'), (710, 16, '13'), (710, 17, '14'), (710, 18, '15'), (710, 19, '16'), (710, 20, '17'), (710, 21, '18'), (710, 22, '19'), (710, 23, '20');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3") VALUES (710, 0, '0122', 10, 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "System") VALUES (710, 0, '0003', '001016', kinds('1-16,19-37'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "System") VALUES (710, 0, '0003', '000015', kinds('17-18'));
-- Column 1 goes to the sheet's own rule; column 2 holds 0 to 254, the
-- maximum its own rule reuses.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2") VALUES (710, 0, '042', '0', '00000254');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (153, 710, 5, 16, 2, 2, 10, 1, 1);

-- 711 Weekly Time Table
-- Seven week rows of four time bands each: hour, minute and a value shown
-- from 1. Row 0 names the bands (ids 1, 4, 7, 10, each repeated over its
-- three columns, which merge into one cell), row 1 the three columns of
-- each band (ids 14 to 25, the value's 16, 19, 22, 25), and ids 26 to 32
-- the week rows. A typed hour is 0 to 23 and a minute 0 to 59; a new hour
-- clears the minute beside it (the sheet's own rule after the table).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12") VALUES (711, '10', 1, 2, 13, 9, 600, 350, '1', '50000000000000100000000', 1000, 500, 500, 700, 500, 500, 700, 500, 500, 700, 500, 500, 700);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (711, 0, 'DAY'), (711, 1, 'TIME 1'), (711, 4, 'TIME 2'), (711, 7, 'TIME 3'), (711, 10, 'TIME 4'), (711, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (711, 2, 'TIME 1'), (711, 3, 'TIME 1'), (711, 5, 'TIME 2'), (711, 6, 'TIME 2'), (711, 8, 'TIME 3'), (711, 9, 'TIME 3'), (711, 11, 'TIME 4'), (711, 12, 'TIME 4'), (711, 13, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (711, 14, 'HH'), (711, 15, 'MM'), (711, 16, 'RING'), (711, 17, 'HH'), (711, 18, 'MM'), (711, 19, 'RING'), (711, 20, 'HH'), (711, 21, 'MM'), (711, 22, 'RING'), (711, 23, 'HH'), (711, 24, 'MM'), (711, 25, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (711, 26, 'SUN'), (711, 27, 'MON'), (711, 28, 'TUE'), (711, 29, 'WED'), (711, 30, 'THU'), (711, 31, 'FRI'), (711, 32, 'SAT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12") VALUES (711, 0, '0222222222222', 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_4", "param_5", "param_7", "param_8", "param_10", "param_11") VALUES (711, 0, '0330330330330', '000023', '000059', '000023', '000059', '000023', '000059', '000023', '000059');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_4", "param_5", "param_7", "param_8", "param_10", "param_11") VALUES (711, 0, '02202202202', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (154, 711, 6, 9, 2, 2, 2, 1, 1, 1);

-- 712 Route Table
-- Four zones of a tenant's route (the group selector, 16 or 32 routes by
-- kind), eight classes of a destination station and a value shown from 1.
-- Row 0 names the classes, row 2 the columns of each (ids 35 and 36 also
-- label the print), ids 51 to 54 the zones; the other header cells are
-- blank.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16") VALUES (712, '11', 1, 3, 17, 7, 600, 350, '0', 700, 800, 500, 800, 500, 800, 500, 800, 500, 800, 500, 800, 500, 800, 500, 800, 500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (712, 0, 'ZONE'), (712, 1, 'CLASS 1'), (712, 3, 'CLASS 2'), (712, 5, 'CLASS 3'), (712, 7, 'CLASS 4'), (712, 9, 'CLASS 5'), (712, 11, 'CLASS 6'), (712, 13, 'CLASS 7'), (712, 15, 'CLASS 8'), (712, 300, 'TENANT'), (712, 301, 'ROUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (712, 2, ''), (712, 4, ''), (712, 6, ''), (712, 8, ''), (712, 10, ''), (712, 12, ''), (712, 14, ''), (712, 16, ''), (712, 17, ''), (712, 18, ''), (712, 19, ''), (712, 20, ''), (712, 21, ''), (712, 22, ''), (712, 23, ''), (712, 24, ''), (712, 25, ''), (712, 26, ''), (712, 27, ''), (712, 28, ''), (712, 29, ''), (712, 30, ''), (712, 31, ''), (712, 32, ''), (712, 33, ''), (712, 34, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (712, 51, '1'), (712, 52, '2'), (712, 53, '3'), (712, 54, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (712, 35, 'DEST'), (712, 36, 'VAL'), (712, 37, 'DEST'), (712, 38, 'VAL'), (712, 39, 'DEST'), (712, 40, 'VAL'), (712, 41, 'DEST'), (712, 42, 'VAL'), (712, 43, 'DEST'), (712, 44, 'VAL'), (712, 45, 'DEST'), (712, 46, 'VAL'), (712, 47, 'DEST'), (712, 48, 'VAL'), (712, 49, 'DEST'), (712, 50, 'VAL');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (712, 0, '001032', kinds('5-8,30-37'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (712, 0, '001016', kinds('1-4,9-29'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16") VALUES (712, 0, '02222222222222222', 5, 3, 5, 3, 5, 3, 5, 3, 5, 3, 5, 3, 5, 3, 5, 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (155, 712, 6, 10, 2, 1, 2, 2, 2, 1);

-- 713 and 7131 Number and Text Lists
-- Twenty entries of a tenant each: a number and two texts of up to 14
-- bytes, 30 in country 13. The first text takes digits, #, * and P.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (713, '10', 1, 1, 4, 21, 1200, 350, '0', 700, 1200, 2400, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (713, 0, 'NO'), (713, 1, 'D NUMBER'), (713, 2, 'I TEXT'), (713, 3, 'A TEXT'), (713, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (713, 4, '1'), (713, 5, '2'), (713, 6, '3'), (713, 7, '4'), (713, 8, '5'), (713, 9, '6'), (713, 10, '7'), (713, 11, '8'), (713, 12, '9'), (713, 13, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (713, 14, '11'), (713, 15, '12'), (713, 16, '13'), (713, 17, '14'), (713, 18, '15'), (713, 19, '16'), (713, 20, '17'), (713, 21, '18'), (713, 22, '19'), (713, 23, '20');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "country") VALUES (713, 0, '0241', 3, 14, 14, '11111111111110111111111111111111111111111111111');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "country") VALUES (713, 0, '0241', 3, 30, 30, '00000000000001000000000000000000000000000000000');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "country") VALUES (156, 713, 5, 33, 2, 2, 1, 14, 14, '11111111111110111111111111111111111111111111111');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "country") VALUES (156, 713, 5, 65, 2, 2, 1, 30, 30, '00000000000001000000000000000000000000000000000');
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (7131, '10', 1, 1, 4, 21, 1200, 350, '0', 700, 1200, 2400, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7131, 0, 'NO'), (7131, 1, 'D NUMBER'), (7131, 2, 'I TEXT'), (7131, 3, 'A TEXT'), (7131, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7131, 4, '1'), (7131, 5, '2'), (7131, 6, '3'), (7131, 7, '4'), (7131, 8, '5'), (7131, 9, '6'), (7131, 10, '7'), (7131, 11, '8'), (7131, 12, '9'), (7131, 13, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7131, 14, '11'), (7131, 15, '12'), (7131, 16, '13'), (7131, 17, '14'), (7131, 18, '15'), (7131, 19, '16'), (7131, 20, '17'), (7131, 21, '18'), (7131, 22, '19'), (7131, 23, '20');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "country") VALUES (7131, 0, '0241', 3, 14, 14, '11111111111110111111111111111111111111111111111');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "country") VALUES (7131, 0, '0241', 3, 30, 30, '00000000000001000000000000000000000000000000000');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "country") VALUES (157, 7131, 5, 33, 2, 2, 1, 14, 14, '11111111111110111111111111111111111111111111111');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "country") VALUES (157, 7131, 5, 65, 2, 2, 1, 30, 30, '00000000000001000000000000000000000000000000000');

-- 714 DID Translation Table
-- Up to 999 entries of a tenant, the print's three-digit key: incoming
-- digits of 16 bytes, six destinations each with the word of its kind in
-- the hidden column before it, a name of 11 bytes, an option (words from
-- 19), an extra destination and three numbers. The kind words of codes 4
-- and 8 are the letters a destination shows without a port. Captions 1 and
-- 14 to 18 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19") VALUES (714, '10', 1, 1, 20, 1000, 1000, 350, '0', 600, 1600, 0, 800, 0, 800, 0, 800, 0, 800, 0, 800, 0, 800, 1300, 1000, 1000, 800, 1000, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (714, 0, 'NO'), (714, 1, 'DIGITS'), (714, 2, 'TYPE 1'), (714, 3, 'DEST 1'), (714, 4, 'TYPE 2'), (714, 5, 'DEST 2'), (714, 6, 'TYPE 3'), (714, 7, 'DEST 3'), (714, 8, 'TYPE 4'), (714, 9, 'DEST 4'), (714, 10, 'TYPE 5'), (714, 11, 'DEST 5'), (714, 12, 'TYPE 6'), (714, 13, 'DEST 6'), (714, 14, 'NAME'), (714, 15, 'OPTION'), (714, 16, 'EXTRA'), (714, 17, 'DELETE'), (714, 18, 'MAX CALL'), (714, 19, 'PRIORITY'), (714, 300, 'TENANT');
-- The row labels 1 to 999, but for id 300, the tenant selector's caption
-- (the display writes every row's number again).
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) SELECT 714, 19 + i, CAST(i AS TEXT) FROM n WHERE 19 + i <> 300;
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (714, 1, 'STATION'), (714, 2, 'STN GROUP'), (714, 3, 'TRK GROUP'), (714, 4, 'B'), (714, 5, 'PAGING'), (714, 8, 'D'), (714, 9, 'VM PORT'), (714, 10, 'SPECIAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (714, 19, 'NORMAL'), (714, 20, 'FORWARD'), (714, 21, 'BUSY'), (714, 22, 'DND');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_3", "max_len_5", "max_len_7", "max_len_9", "max_len_11", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19") VALUES (714, 0, '03010101010101111222', 16, 5, 5, 5, 5, 5, 5, 11, 10, 10, 2, 2, 1);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_5", "param_7", "param_9", "param_11", "param_13", "param_15", "param_16", "param_17", "param_18", "param_19") VALUES (714, 0, '00010101010101021333', '714', '714', '714', '714', '714', '714', '019022', '714', '000016', '000099', '001008');

-- 7141 DID Translation List
-- A hundred entries of a tenant: a code of 16 bytes, two destinations in
-- tenant 1's numbers (or the letter B), a name of 11 bytes, an option word
-- (stored by its id from 0) and a number. Captions 1 to 6 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6") VALUES (7141, '10', 1, 1, 7, 101, 1000, 350, '0', 600, 1600, 900, 900, 1300, 1100, 800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7141, 0, 'NO'), (7141, 1, 'CODE'), (7141, 2, 'DEST 1'), (7141, 3, 'DEST 2'), (7141, 4, 'NAME'), (7141, 5, 'OPTION'), (7141, 6, 'VALUE'), (7141, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) SELECT 7141, 6 + i, CAST(i AS TEXT) FROM n;
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (7141, 0, 'NORMAL'), (7141, 1, 'FORWARD'), (7141, 2, 'BUSY'), (7141, 3, 'DND');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6") VALUES (7141, 0, '0311112', 16, 5, 5, 11, 10, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_5", "param_6") VALUES (7141, 0, '0011023', '714', '714', '000003', '000254');
-- Column 1 and column 6 go to the sheet's own rules after the table.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_6") VALUES (7141, 0, '0400004', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7") VALUES (159, 7141, 8, 37, 2, 2, 1, 16, 2, 2, 1, 11);

-- 715 Message List
-- Thirty messages of a tenant, texts of up to 16 bytes (9 from message 26
-- on, the sheet's own rule before the table). A message without a record
-- shows its default below (field n, other index 1); 115 and 1151 read the
-- same defaults by their number alone.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (715, '10', 1, 1, 2, 31, 1200, 350, '0', 700, 2200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (715, 0, 'NO'), (715, 1, 'MESSAGE'), (715, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (715, 2, '1'), (715, 3, '2'), (715, 4, '3'), (715, 5, '4'), (715, 6, '5'), (715, 7, '6'), (715, 8, '7'), (715, 9, '8'), (715, 10, '9'), (715, 11, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (715, 12, '11'), (715, 13, '12'), (715, 14, '13'), (715, 15, '14'), (715, 16, '15'), (715, 17, '16'), (715, 18, '17'), (715, 19, '18'), (715, 20, '19'), (715, 21, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (715, 22, '21'), (715, 23, '22'), (715, 24, '23'), (715, 25, '24'), (715, 26, '25'), (715, 27, '26'), (715, 28, '27'), (715, 29, '28'), (715, 30, '29'), (715, 31, '30');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (715, 0, '01', 16);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 1, 1, 'IN A MEETING');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 2, 1, 'OUT TO LUNCH');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 3, 1, 'ON VACATION');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 4, 1, 'OUT OF OFFICE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 5, 1, 'BACK AT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 6, 1, 'CALL ME');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 7, 1, 'IN CONFERENCE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 8, 1, 'GONE HOME');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 9, 1, 'ON BUSINESS TRIP');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 10, 1, 'DO NOT DISTURB');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 11, 1, 'AT THE DESK');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 12, 1, 'IN THE LAB');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 13, 1, 'ON THE PHONE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 14, 1, 'WITH A CUSTOMER');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 15, 1, 'IN TRAINING');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 16, 1, 'AT RECEPTION');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 17, 1, 'IN THE WAREHOUSE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 18, 1, 'ON SITE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 19, 1, 'WORKING AT HOME');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 20, 1, 'ON A BREAK');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 21, 1, 'SEE ASSISTANT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 22, 1, 'CALL MOBILE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 23, 1, 'LEAVE A MESSAGE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 24, 1, 'BACK TOMORROW');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 25, 1, 'BACK NEXT WEEK');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 26, 1, 'AWAY');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 27, 1, 'BUSY');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 28, 1, 'SICK');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 29, 1, 'HOLIDAY');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (715, 30, 1, 'OPERATOR');

-- 716 Codes and PINs
-- Four pages of a tenant, the group selector (caption 301) listing their
-- titles (item words 0 to 3): the display lays out each page itself. The
-- option words are 10 and 11, the Use PIN words 20 to 23 (20 "None"); the
-- PIN page lists the tenant's telephones. The code's width is our choice
-- (14 bytes, the print's width for the short codes).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (716, '11', 1, 1, 3, 2, 1100, 350, '0', 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (716, 0, ''), (716, 1, ''), (716, 2, ''), (716, 3, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (716, 300, 'TENANT'), (716, 301, 'PAGE');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range") VALUES (716, 3, '000003');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (716, 0, 'CCC OPTION'), (716, 1, 'CCC CODE'), (716, 2, 'SHORT CODE'), (716, 3, 'STATION PIN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (716, 10, 'NO'), (716, 11, 'YES');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (716, 20, 'None'), (716, 21, 'PIN 1'), (716, 22, 'PIN 2'), (716, 23, 'ALL');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (716, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (716, 0, '022', 14, 1);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2") VALUES (716, 0, '022', '010011', '020023');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (160, 716, 6, 21, 2, 1, 2, 1, 14, 1);

-- 717 System Texts
-- One record for the system, field k in row k + 1; row 3 only for Korea
-- (the display hides it elsewhere). Caption 1 names the values and
-- captions 2 and 3 the first two rows in the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (717, '00', 1, 1, 2, 4, 1200, 350, '0', 2000, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (717, 0, 'ITEM'), (717, 1, 'CODE'), (717, 2, 'PREFIX 1'), (717, 3, 'PREFIX 2'), (717, 4, 'IND DGT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (717, 0, '02', 5);

-- 718 Station Entry List
-- Twenty entries of a tenant: a station number of the tenant and a text.
-- The text's width is our choice: 12 bytes, what the preview gives it (the
-- edit rule cuts a typed text to 4). Captions 1 and 2 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (718, '10', 1, 1, 3, 21, 1200, 350, '0', 700, 1200, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (718, 0, 'NO'), (718, 1, 'STATION'), (718, 2, 'TEXT'), (718, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (718, 3, '1'), (718, 4, '2'), (718, 5, '3'), (718, 6, '4'), (718, 7, '5'), (718, 8, '6'), (718, 9, '7'), (718, 10, '8'), (718, 11, '9'), (718, 12, '10'), (718, 13, '11'), (718, 14, '12'), (718, 15, '13'), (718, 16, '14'), (718, 17, '15'), (718, 18, '16'), (718, 19, '17'), (718, 20, '18'), (718, 21, '19'), (718, 22, '20');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (718, 0, '021', 5, 12);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (162, 718, 5, 20, 2, 2, 12, 2, 2);

-- 719 System Text List
-- Ten texts for the whole system, of up to 19 bytes: the width the print
-- gives them.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (719, '00', 1, 1, 2, 11, 1200, 350, '0', 700, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (719, 0, 'NO'), (719, 1, 'TEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (719, 2, '1'), (719, 3, '2'), (719, 4, '3'), (719, 5, '4'), (719, 6, '5'), (719, 7, '6'), (719, 8, '7'), (719, 9, '8'), (719, 10, '9'), (719, 11, '10');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (719, 0, '01', 19);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (164, 719, 3, 21, 1, 1, 19);

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 710, 711: texts, numbers and times, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (710, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (711, 0, 0, '0');
-- 712: the destination port (4).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (712, 4, 4, '00001');
-- 713, 7131: a number and texts, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (713, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (7131, 0, 0, '0');
-- 714: the extra destination (4, 2000 the common port) and destinations 1 to 6
-- (5-10). A station or trunk group destination is kept counted from its group
-- base, below the port numbers; B and D keep 32767.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (714, 4, 10, '00001111111');
-- 7141: the two destinations (4, 5; 137 the letter B, below the ports).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (7141, 4, 5, '000011');
-- 715: message texts, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (715, 0, 0, '0');
-- 716: the port of a PIN (2, page 3; 32767 on the other pages).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (716, 2, 2, '001');
-- 717: numbers as typed, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (717, 0, 0, '0');
-- 718: the entry's port (1).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (718, 1, 1, '01');
-- 719: texts, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (719, 0, 0, '0');
