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
