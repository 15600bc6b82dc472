-- The family of MMC 810 to 829 (print procedure 820; 810 to 819 print, and
-- every sheet of the range previews, with the 800 family).

-- 811 Single Choice, a one-shot command: one word in cell (1, 0). It always
-- opens on word 0; the save sends the chosen word's id, and the system
-- drops the link after it.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (811, '00', 0, 1, 1, 2, 1200, 350, '0', 3000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (811, 0, 'COMMAND');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (811, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (811, 1, 'SYSTEM RESTART');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (811, 2, 'DATABASE INIT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (811, 0, '1', 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (811, 0, '2', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (212, 811, 1, 1, 1);

-- 812 Country: the system's country in cell (1, 0), its words the country
-- names of items_shell.sql; its table is one of the log-in's.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (812, '00', 0, 1, 1, 2, 1200, 350, '0', 3000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (812, 0, 'COUNTRY');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (812, 0, '1', 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (812, 0, '2', '000046');

-- 816 Option List: 15 data rows, three groups of five (groups 3 to 5), a
-- byte a row packing two choices of the words 0 to 15: the low four bits in
-- column 2, the high four in column 3. Rows 4, 5 and 10 are hidden and
-- stored as 255. The group selector ("OFF", "ON") is stored in field 0;
-- on "ON" the rows keep the system's defaults and are not edited.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (816, '01', 2, 1, 4, 16, 1200, 350, '0', 1000, 800, 1600, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 2, 'FIRST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 3, 'SECOND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 4, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 5, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 6, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 7, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 8, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 9, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 10, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 11, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 12, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 13, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 14, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 15, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 16, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 17, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 18, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 19, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 20, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 21, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 22, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 23, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 24, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 25, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 26, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 27, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 28, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 29, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 30, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 31, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 32, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 33, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (816, 301, 'USE DEFAULTS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 2, 'MODE 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 3, 'MODE 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 4, 'MODE 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 5, 'MODE 5');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 6, 'MODE 6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 7, 'MODE 7');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 8, 'MODE 8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 9, 'MODE 9');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 10, 'MODE 10');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 11, 'MODE 11');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 12, 'MODE 12');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 13, 'MODE 13');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 14, 'MODE 14');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (816, 15, 'MODE 15');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 1, 2, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 1, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 2, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 2, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 3, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 3, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 4, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 4, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 5, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 5, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 6, 2, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 6, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 7, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 7, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 8, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 8, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 9, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 9, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 10, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 10, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 11, 2, 'ON');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 11, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 12, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 12, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 13, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 13, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 14, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 14, 3, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 15, 2, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (816, 15, 3, 'OFF');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (816, 0, '0011', 20, 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (816, 0, '0022', '000015', '000015');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15") VALUES (213, 816, 16, 16, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 825 Single Record: five rows in column 1, shown in the window's tenant:
-- two choices, a station (stored as its port), a text of 16 characters and
-- a third choice, the choices of one word list.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (825, '10', 1, 1, 2, 6, 1200, 350, '0', 2400, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (825, 0, 'ITEM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (825, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (825, 2, 'FIRST OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (825, 3, 'SECOND OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (825, 4, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (825, 5, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (825, 6, 'THIRD OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (825, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (825, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (825, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (825, 2, 'AUTO');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5") VALUES (825, 1, '011311', 20, 20, 5, 16, 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_5") VALUES (825, 1, '022002', '000002', '000002', '000002');

-- 826 Numbered Entry List: nine entries, a row each, of a cabinet (1 to 3)
-- and a slot (1 to 9) from 1, or "SELF" for none; without records the
-- rows show three slots of each cabinet.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (826, '00', 1, 1, 3, 10, 1200, 350, '0', 1000, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 0, 'ENTRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 1, 'CAB');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 2, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 3, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 4, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 5, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 6, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 7, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 8, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 9, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 10, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (826, 11, '9');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (826, 0, '044', 4, 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (221, 826, 3, 3, 1, 1, 1);

-- 822 Station Type: a row per station port of the kind's range with a
-- number in the window's tenant: the port, its device, the number and the
-- type word (ids 0 to 11, one per device the save gives the port).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (822, '10', 1, 1, 4, 1, 1200, 350, '0', 1000, 1000, 1200, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (822, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (822, 1, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (822, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (822, 3, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (822, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 0, 'DOOR PHONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 1, 'SINGLE LINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 2, 'SINGLE LINE CID');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 3, 'KEY PHONE 8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 4, 'KEY PHONE 12');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 5, 'DISPLAY PHONE 28');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 6, 'DISPLAY PHONE 18');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 7, 'KEY PHONE 24');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 8, 'WIRELESS PHONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 9, 'ATTENDANT CONSOLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 10, 'IP PHONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (822, 11, 'KEY PHONE 18');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (822, 0, '0001', 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (822, 0, '0002', '000011');

-- 821 Card List: a row per installed card of the kind's two families, its
-- cabinet and slot from 1 and its setting.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (821, '00', 2, 1, 3, 1, 1200, 350, '0', 1000, 1000, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (821, 0, 'CAB');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (821, 1, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (821, 2, 'MODE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (821, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (821, 1, 'LOOP START');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (821, 2, 'GROUND START');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (821, 0, '001', 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (821, 0, '002', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (216, 821, 3, 3, 1, 1, 1);

-- 810 Halt Status: the group selector's view lays the grid out itself; the
-- layout rows give the cards view's shape: twelve slots of one cabinet, or
-- of three on the kinds with three cabinets, each row captioned with its
-- cabinet and slot.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "System") VALUES (810, '01', 2, 1, 4, 37, 1200, 350, '0', 1200, 1000, 2000, 1500, kinds('5-8,34-37'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (810, '01', 2, 1, 4, 13, 1200, 350, '0', 1200, 1000, 2000, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 0, 'Cabinet No');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 1, 'Slot No');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 2, 'Card Name');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 3, 'Status');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 4, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 5, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 6, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 7, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 8, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 9, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 10, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 11, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 12, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 13, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 14, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 15, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 16, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 17, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 18, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 19, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 20, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 21, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 22, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 23, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 24, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 25, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 26, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 27, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 28, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 29, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 30, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 31, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 32, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 33, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 34, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 35, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 36, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 37, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 38, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 39, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 40, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 41, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 42, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 43, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 44, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 45, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 46, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 47, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 48, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 49, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 50, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 51, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 52, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 53, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 54, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 55, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 56, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 57, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 58, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 59, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 60, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 61, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 62, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 63, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 64, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 65, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 66, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 67, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 68, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 69, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 70, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 71, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 72, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 73, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 74, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 75, '12');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (810, 0, 'RUN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (810, 1, 'HALT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_3") VALUES (810, 0, '0101', 20, 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_3") VALUES (810, 0, '0202', '000001', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (211, 810, 3, 3, 1, 1, 1);
