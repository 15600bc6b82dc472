-- The station group family (MMC 600 to 609, 6000, 6011, 6031). The group
-- sheets 601 and 6011 show one group a column (the groups are the ports of
-- device 102 numbered in the tenant) and one field a row: row 0 the group
-- number and row 1 its station number (the two fixed rows), then the name,
-- the type and option words, two numbers, a station and the members. The
-- display writes the member captions (text 8004 and the member's number);
-- the layout's own are only what the sheet shows before it is filled.

-- 601 Station Groups (every kind but 17 and 18): rows 9 to 11 the codes the
-- later database versions added (the display hides what a kind or version
-- has not), rows 12 to 31 unused and hidden, rows 32 to 79 members 1 to 48.
-- Item words: the group types 0 to 9 (2 a UCD group, listed by MMC 607),
-- the options from 10, the codes of rows 9 to 11 from 20.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (601, '10', 1, 2, 1, 80, 1600, 300, '0', 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 2, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 3, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 4, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 5, 'RING COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 6, 'NEXT TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 7, 'OVERFLOW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 8, 'PRIORITY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 9, 'GROUP BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 10, 'GROUP CAMP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (601, 11, 'AUTO ANSWER', kinds('1-29'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "System") VALUES (601, 11, 'GROUP CAMP', kinds('30-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 12, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 13, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 14, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 15, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 16, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 17, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 18, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 19, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 20, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 21, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 22, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 23, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 24, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 25, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 26, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 27, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 28, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 29, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 30, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 31, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 32, 'MEMBER 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 33, 'MEMBER 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 34, 'MEMBER 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 35, 'MEMBER 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 36, 'MEMBER 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 37, 'MEMBER 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 38, 'MEMBER 7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 39, 'MEMBER 8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 40, 'MEMBER 9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 41, 'MEMBER 10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 42, 'MEMBER 11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 43, 'MEMBER 12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 44, 'MEMBER 13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 45, 'MEMBER 14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 46, 'MEMBER 15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 47, 'MEMBER 16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 48, 'MEMBER 17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 49, 'MEMBER 18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 50, 'MEMBER 19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 51, 'MEMBER 20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 52, 'MEMBER 21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 53, 'MEMBER 22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 54, 'MEMBER 23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 55, 'MEMBER 24');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 56, 'MEMBER 25');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 57, 'MEMBER 26');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 58, 'MEMBER 27');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 59, 'MEMBER 28');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 60, 'MEMBER 29');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 61, 'MEMBER 30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 62, 'MEMBER 31');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 63, 'MEMBER 32');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 64, 'MEMBER 33');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 65, 'MEMBER 34');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 66, 'MEMBER 35');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 67, 'MEMBER 36');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 68, 'MEMBER 37');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 69, 'MEMBER 38');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 70, 'MEMBER 39');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 71, 'MEMBER 40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 72, 'MEMBER 41');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 73, 'MEMBER 42');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 74, 'MEMBER 43');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 75, 'MEMBER 44');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 76, 'MEMBER 45');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 77, 'MEMBER 46');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 78, 'MEMBER 47');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 79, 'MEMBER 48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (601, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 0, 'SEQUENTIAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 1, 'DISTRIBUTE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 2, 'UCD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 3, 'RING ALL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 4, 'VM/AA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 5, 'OPERATOR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 6, 'PAGING');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 10, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 11, 'NEXT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 12, 'OVERFLOW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 20, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (601, 21, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (601, 3, 1, 'SEQUENTIAL');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (601, 4, 1, 'NO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (601, 5, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (601, 6, 1, '35');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_32", "max_len_33", "max_len_34", "max_len_35", "max_len_36", "max_len_37", "max_len_38", "max_len_39", "max_len_40", "max_len_41", "max_len_42", "max_len_43", "max_len_44", "max_len_45", "max_len_46", "max_len_47", "max_len_48", "max_len_49", "max_len_50", "max_len_51", "max_len_52", "max_len_53", "max_len_54", "max_len_55", "max_len_56", "max_len_57", "max_len_58", "max_len_59", "max_len_60", "max_len_61", "max_len_62", "max_len_63", "max_len_64", "max_len_65", "max_len_66", "max_len_67", "max_len_68", "max_len_69", "max_len_70", "max_len_71", "max_len_72", "max_len_73", "max_len_74", "max_len_75", "max_len_76", "max_len_77", "max_len_78", "max_len_79") VALUES (601, 1, '00111222211100000000000000000000222222222222222222222222222222222222222222222222', 11, 12, 12, 3, 3, 4, 3, 12, 12, 12, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_4", "param_9", "param_10", "param_11") VALUES (601, 1, '000220000222', '000009', '010019', '020021', '020021', '020021');
-- Row 6 of a UCD group holds 11 to 250: the sheet's own rule after the table.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_6") VALUES (601, 1, '0000004', '0');

-- 6011 Station Groups (kinds 17 and 18): the same column a group on 16 rows,
-- members 1 to 8 in rows 8 to 15; no row depends on the kind or version.
-- Its defaults are item words (type 0, or 4 for group 3; option 10) and
-- the texts "0" and "35"; its rules run before the table.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (6011, '10', 1, 2, 1, 16, 1600, 300, '0', 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 2, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 3, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 4, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 5, 'RING COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 6, 'NEXT TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 7, 'OVERFLOW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 8, 'MEMBER 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 9, 'MEMBER 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 10, 'MEMBER 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 11, 'MEMBER 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 12, 'MEMBER 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 13, 'MEMBER 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 14, 'MEMBER 7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 15, 'MEMBER 8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6011, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6011, 0, 'SEQUENTIAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6011, 1, 'DISTRIBUTE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6011, 2, 'UCD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6011, 3, 'RING ALL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6011, 4, 'VM/AA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6011, 10, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6011, 11, 'NEXT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6011, 12, 'OVERFLOW');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15") VALUES (6011, 1, '0011222222222222', 11, 12, 12, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_4") VALUES (6011, 1, '00022', '000004', '010012');

-- 600 Station List: six stations a tenant in column 1 (kinds 17 and 18 show
-- two, the day and the night one, and their labels are the display's).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (600, '10', 1, 1, 2, 7, 1600, 300, '0', 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 2, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 3, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 4, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 5, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 6, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 7, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (600, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (600, 0, '02', 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (131, 600, 7, 13, 2, 2, 2, 2, 2, 2, 1);

-- 6000 Station Group 0: one value column headed by the group's station
-- number; rows 1 to 4 the option word, two numbers and a station, rows 5 to
-- 20 members 1 to 16 (the display writes their captions). The print labels
-- its lines with captions 0 and 2 to 5.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (6000, '00', 1, 1, 2, 21, 1600, 300, '0', 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 3, 'RING COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 4, 'NEXT TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 5, 'OVERFLOW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 6, 'MEMBER 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 7, 'MEMBER 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 8, 'MEMBER 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 9, 'MEMBER 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 10, 'MEMBER 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 11, 'MEMBER 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 12, 'MEMBER 7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 13, 'MEMBER 8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 14, 'MEMBER 9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 15, 'MEMBER 10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 16, 'MEMBER 11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 17, 'MEMBER 12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 18, 'MEMBER 13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 19, 'MEMBER 14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 20, 'MEMBER 15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6000, 21, 'MEMBER 16');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6000, 0, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6000, 1, 'NEXT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6000, 2, 'OVERFLOW');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (6000, 2, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (6000, 3, 1, '35');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20") VALUES (6000, 1, '012222222222222222222', 12, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (6000, 1, '02', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "Version") VALUES (15, 6000, 57, 116, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 11, 1, versions('-105'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "Version") VALUES (15, 6000, 58, 117, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 11, 1, 1, versions('106-121'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "Version") VALUES (15, 6000, 59, 118, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 11, 1, 1, 1, versions('122-'));

-- 603 Device Groups: a group a column (the ports of device 103 numbered in
-- the tenant), row 2 its option word, rows 3 to 101 members 1 to 99. Its
-- cell rule runs before the table.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (603, '10', 1, 2, 1, 102, 1600, 300, '0', 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 3, 'MEMBER 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 4, 'MEMBER 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 5, 'MEMBER 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 6, 'MEMBER 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 7, 'MEMBER 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 8, 'MEMBER 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 9, 'MEMBER 7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 10, 'MEMBER 8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 11, 'MEMBER 9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 12, 'MEMBER 10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 13, 'MEMBER 11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 14, 'MEMBER 12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 15, 'MEMBER 13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 16, 'MEMBER 14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 17, 'MEMBER 15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 18, 'MEMBER 16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 19, 'MEMBER 17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 20, 'MEMBER 18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 21, 'MEMBER 19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 22, 'MEMBER 20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 23, 'MEMBER 21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 24, 'MEMBER 22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 25, 'MEMBER 23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 26, 'MEMBER 24');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 27, 'MEMBER 25');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 28, 'MEMBER 26');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 29, 'MEMBER 27');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 30, 'MEMBER 28');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 31, 'MEMBER 29');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 32, 'MEMBER 30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 33, 'MEMBER 31');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 34, 'MEMBER 32');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 35, 'MEMBER 33');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 36, 'MEMBER 34');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 37, 'MEMBER 35');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 38, 'MEMBER 36');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 39, 'MEMBER 37');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 40, 'MEMBER 38');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 41, 'MEMBER 39');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 42, 'MEMBER 40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 43, 'MEMBER 41');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 44, 'MEMBER 42');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 45, 'MEMBER 43');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 46, 'MEMBER 44');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 47, 'MEMBER 45');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 48, 'MEMBER 46');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 49, 'MEMBER 47');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 50, 'MEMBER 48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 51, 'MEMBER 49');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 52, 'MEMBER 50');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 53, 'MEMBER 51');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 54, 'MEMBER 52');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 55, 'MEMBER 53');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 56, 'MEMBER 54');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 57, 'MEMBER 55');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 58, 'MEMBER 56');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 59, 'MEMBER 57');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 60, 'MEMBER 58');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 61, 'MEMBER 59');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 62, 'MEMBER 60');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 63, 'MEMBER 61');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 64, 'MEMBER 62');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 65, 'MEMBER 63');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 66, 'MEMBER 64');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 67, 'MEMBER 65');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 68, 'MEMBER 66');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 69, 'MEMBER 67');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 70, 'MEMBER 68');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 71, 'MEMBER 69');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 72, 'MEMBER 70');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 73, 'MEMBER 71');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 74, 'MEMBER 72');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 75, 'MEMBER 73');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 76, 'MEMBER 74');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 77, 'MEMBER 75');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 78, 'MEMBER 76');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 79, 'MEMBER 77');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 80, 'MEMBER 78');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 81, 'MEMBER 79');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 82, 'MEMBER 80');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 83, 'MEMBER 81');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 84, 'MEMBER 82');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 85, 'MEMBER 83');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 86, 'MEMBER 84');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 87, 'MEMBER 85');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 88, 'MEMBER 86');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 89, 'MEMBER 87');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 90, 'MEMBER 88');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 91, 'MEMBER 89');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 92, 'MEMBER 90');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 93, 'MEMBER 91');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 94, 'MEMBER 92');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 95, 'MEMBER 93');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 96, 'MEMBER 94');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 97, 'MEMBER 95');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 98, 'MEMBER 96');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 99, 'MEMBER 97');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 100, 'MEMBER 98');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 101, 'MEMBER 99');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (603, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (603, 0, 'SEQUENTIAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (603, 1, 'DISTRIBUTE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (603, 2, 'RING ALL');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "max_len_23", "max_len_24", "max_len_25", "max_len_26", "max_len_27", "max_len_28", "max_len_29", "max_len_30", "max_len_31", "max_len_32", "max_len_33", "max_len_34", "max_len_35", "max_len_36", "max_len_37", "max_len_38", "max_len_39", "max_len_40", "max_len_41", "max_len_42", "max_len_43", "max_len_44", "max_len_45", "max_len_46", "max_len_47", "max_len_48", "max_len_49", "max_len_50", "max_len_51", "max_len_52", "max_len_53", "max_len_54", "max_len_55", "max_len_56", "max_len_57", "max_len_58", "max_len_59", "max_len_60", "max_len_61", "max_len_62", "max_len_63", "max_len_64", "max_len_65", "max_len_66", "max_len_67", "max_len_68", "max_len_69", "max_len_70", "max_len_71", "max_len_72", "max_len_73", "max_len_74", "max_len_75", "max_len_76", "max_len_77", "max_len_78", "max_len_79", "max_len_80", "max_len_81", "max_len_82", "max_len_83", "max_len_84", "max_len_85", "max_len_86", "max_len_87", "max_len_88", "max_len_89", "max_len_90", "max_len_91", "max_len_92", "max_len_93", "max_len_94", "max_len_95", "max_len_96", "max_len_97", "max_len_98", "max_len_99", "max_len_100", "max_len_101") VALUES (603, 1, '001222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222', 12, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (603, 1, '002', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75", "w76", "w77", "w78", "w79", "w80", "w81", "w82", "w83", "w84", "w85", "w86", "w87", "w88", "w89", "w90", "w91", "w92", "w93", "w94", "w95", "w96", "w97", "w98", "w99", "w100", "w101", "w102") VALUES (132, 603, 103, 202, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1);

-- 6031 Device Group Members: the groups of 603 with four members from port
-- 48 on every kind; the display hides the group row.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (6031, '10', 1, 2, 1, 7, 1600, 300, '0', 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6031, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6031, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6031, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6031, 3, 'MEMBER 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6031, 4, 'MEMBER 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6031, 5, 'MEMBER 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6031, 6, 'MEMBER 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (6031, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6031, 0, 'SEQUENTIAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (6031, 1, 'DISTRIBUTE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6") VALUES (6031, 1, '0012222', 12, 4, 4, 4, 4);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (6031, 1, '002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (133, 6031, 7, 11, 1, 1, 2, 2, 2, 2, 1);

-- 604 Internal Page Zones: zones 0 to 4 as columns (the display writes
-- their numbers into row 1), members 1 to 99 as rows. Kinds 17 and 18 send
-- four members a zone. A value stands once in its column: the sheet's own
-- rule after the table.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0") VALUES (604, '10', 1, 2, 6, 101, 1600, 300, '1', '511111111000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000', 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 0, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 1, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 2, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 3, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 4, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 5, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 6, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 7, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 8, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 9, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 10, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 11, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 12, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 13, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 14, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 15, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 16, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 17, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 18, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 19, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 20, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 21, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 22, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 23, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 24, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 25, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 26, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 27, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 28, '17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 29, '18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 30, '19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 31, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 32, '21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 33, '22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 34, '23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 35, '24');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 36, '25');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 37, '26');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 38, '27');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 39, '28');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 40, '29');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 41, '30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 42, '31');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 43, '32');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 44, '33');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 45, '34');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 46, '35');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 47, '36');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 48, '37');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 49, '38');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 50, '39');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 51, '40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 52, '41');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 53, '42');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 54, '43');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 55, '44');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 56, '45');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 57, '46');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 58, '47');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 59, '48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 60, '49');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 61, '50');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 62, '51');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 63, '52');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 64, '53');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 65, '54');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 66, '55');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 67, '56');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 68, '57');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 69, '58');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 70, '59');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 71, '60');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 72, '61');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 73, '62');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 74, '63');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 75, '64');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 76, '65');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 77, '66');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 78, '67');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 79, '68');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 80, '69');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 81, '70');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 82, '71');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 83, '72');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 84, '73');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 85, '74');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 86, '75');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 87, '76');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 88, '77');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 89, '78');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 90, '79');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 91, '80');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 92, '81');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 93, '82');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 94, '83');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 95, '84');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 96, '85');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 97, '86');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 98, '87');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 99, '88');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 100, '89');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 101, '90');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 102, '91');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 103, '92');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 104, '93');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 105, '94');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 106, '95');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 107, '96');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 108, '97');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 109, '98');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 110, '99');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (604, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5") VALUES (604, 0, '022222', 4, 4, 4, 4, 4);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5") VALUES (604, 0, '044444', '0', '0', '0', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "System") VALUES (134, 604, 6, 10, 1, 1, 2, 2, 2, 2, kinds('17-18'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75", "w76", "w77", "w78", "w79", "w80", "w81", "w82", "w83", "w84", "w85", "w86", "w87", "w88", "w89", "w90", "w91", "w92", "w93", "w94", "w95", "w96", "w97", "w98", "w99", "w100", "System") VALUES (134, 604, 101, 200, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, kinds('1-16,19-37'));

-- 605 External Page Zones: zones 5 to 8 in columns 1 to 4, their numbers in
-- row 1, which the save reads; members 1 to 8 as rows.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0") VALUES (605, '10', 1, 2, 5, 10, 1600, 300, '1', '5111111100000000', 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 0, 'MEMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 1, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 2, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 3, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 4, 'ZONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 5, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 6, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 7, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 8, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 9, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 10, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 11, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 12, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 13, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 14, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 15, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 16, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 17, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (605, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4") VALUES (605, 0, '02222', 4, 4, 4, 4);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4") VALUES (605, 0, '04444', '0', '0', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9") VALUES (136, 605, 10, 18, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2);

-- 606 Speed Dial Allocation: a row per telephone and voice mail port (the
-- column of its device hidden), its blocks of ten speed-dial entries; the
-- group selector holds the system list's blocks (caption 301), from the
-- range of excep_info.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (606, '11', 2, 1, 4, 1, 1200, 300, '0', 0, 1400, 0, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (606, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (606, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (606, 2, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (606, 3, 'BLOCKS OF 10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (606, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (606, 301, 'SYSTEM SPEED');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11", "device_12") VALUES (606, 12, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54, 101);
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (606, 0, '000050', kinds('1-16,19-37'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (606, 0, '000030', kinds('17-18'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (606, 0, '0002', 1);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (606, 0, '0003', '000005');

-- 608 and 609 Port Numbers: a row per telephone (609 only where the
-- program module, card 41, is fitted: its display asks the card layout),
-- the port's number in column 2.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (608, '10', 2, 1, 3, 1, 1200, 300, '0', 0, 1400, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (608, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (608, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (608, 2, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (608, 300, 'TENANT');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (608, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (608, 0, '002', 2);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (609, '10', 2, 1, 3, 1, 1200, 300, '0', 0, 1400, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (609, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (609, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (609, 2, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (609, 300, 'TENANT');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (609, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (609, 0, '002', 2);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (138, 608, 2, 3, 2, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (139, 609, 2, 3, 2, 1);

-- 607 UCD Groups: a row per station group of type 2 (the group and its
-- station the fixed columns), a setting a column; the two header rows
-- take captions 2 x column and 2 x column + 1, which the print pairs as
-- its labels. Item words: the destination kinds 1 (a station), 2 (a
-- station group) and 6 (a P code), the options from 20.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_7", "col_width_13", "col_width_20") VALUES (607, '10', 2, 2, 23, 2, 1100, 300, '1', '51111111111111111111111111', 800, 1000, 1200, 1300, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 3, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 4, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 5, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 6, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 7, 'WRAP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 8, 'RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 9, 'COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 10, 'EXIT KEY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 11, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 12, 'DEST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 13, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 14, 'OVERFLOW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 15, 'DEST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 16, 'CALLS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 17, 'MAX');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 18, 'WAIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 19, 'MAX');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 20, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 21, 'RETRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 22, 'AUTO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 23, 'LOGOUT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 24, 'AGENT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 25, 'ALERT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 26, 'NIGHT DEST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 27, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 28, 'PLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 29, 'MSG1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 30, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 31, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 32, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 33, 'MINUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 34, 'PLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 35, 'MSG2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 36, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 37, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 38, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 39, 'MINUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 40, 'UCD AGENT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 41, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 42, 'BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 43, 'NEXT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 44, 'PRIO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 45, 'INC');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (607, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (607, 1, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (607, 2, 'GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (607, 6, 'P CODE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (607, 20, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (607, 21, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (607, 22, 'REPEAT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 2, 1, '61');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 3, 1, '62');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 4, 1, '99');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 5, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 6, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 7, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 8, 1, '10');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 9, 1, '10');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 10, 1, '10');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 11, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 12, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 13, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 14, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 15, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 16, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 17, 1, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 18, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 19, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 20, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 21, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (607, 22, 1, '0');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_13", "max_len_15", "max_len_16", "max_len_18", "max_len_19", "max_len_22") VALUES (607, 0, '00222314222112122122112', 2, 2, 2, 1, 4, 3, 2, 3, 4, 2, 2, 2, 2, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_6", "param_7", "param_11", "param_12", "param_13", "param_14", "param_17", "param_20", "param_21") VALUES (607, 0, '00000021000221200200220', '001006', '607', '020021', '020021', '607', '020022', '020022', '020021', '020021');

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 600: the six stations of a tenant (0-5).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (600, 0, 5, '111111');
-- 6000: as 601, the station (6) and the members (7-54); the sheet shows
-- members 1 to 16.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (6000, 6, 54, '0000001111111111111111111111111111111111111111111111111');
-- 6011: the station (6) and members 1 to 8 (7-14).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (6011, 6, 14, '000000111111111');
-- 601: the station (6) and members (7-54); the conversion takes 6 to 54
-- whatever the row says.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (601, 6, 54, '0000001111111111111111111111111111111111111111111111111');
-- 603: members 1 to 99 (2-100); the conversion takes 2 to 100 whatever the row
-- says.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (603, 2, 100, '00111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
-- 6031: members 1 to 4 (2-5).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (6031, 2, 5, '001111');
-- 604: members 1 to 99 (2-100); the conversion takes 2 to 100 whatever the row
-- says.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (604, 2, 100, '00111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111');
-- 605: members 1 to 8 (2-9).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (605, 2, 9, '0011111111');
-- 606: the port (0). The common record's 999 lies outside the ranges a 500M
-- file renumbers; the conversion of a 500L file to kinds 30 to 37 makes it
-- 9999 first, and 9999 lies outside every range.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (606, 0, 0, '1');
-- 607: the destination (6) and the second destination (13, 2000 the common
-- port). A group destination is kept counted from the group base and a P code
-- from 0, both below the port numbers.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (607, 6, 13, '00000010000001');
-- 608, 609: the port (0); the value is a number.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (608, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (609, 0, 0, '1');
