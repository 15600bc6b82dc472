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
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (810, 301, 'HALT');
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
-- 820 Entry List: entries 0 to 19, a value of 12 characters each; a save
-- moves the filled entries up.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (820, '00', 1, 1, 2, 21, 1200, 350, '0', 1200, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 0, 'ENTRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 2, 'DFLT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 3, 'NO.1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 4, 'NO.2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 5, 'NO.3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 6, 'NO.4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 7, 'NO.5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 8, 'NO.6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 9, 'NO.7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 10, 'NO.8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 11, 'NO.9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 12, 'NO.10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 13, 'NO.11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 14, 'NO.12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 15, 'NO.13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 16, 'NO.14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 17, 'NO.15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 18, 'NO.16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 19, 'NO.17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 20, 'NO.18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (820, 21, 'NO.19');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (820, 0, '01', 12);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "System") VALUES (214, 820, 3, 16, 12, 2, 2, kinds('1-29'));

-- 8201 Entry List with Addresses: entries 0 to 49, a value and six IP
-- addresses each.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (8201, '00', 1, 1, 8, 51, 1200, 350, '0', 1200, 2000, 1800, 1800, 1800, 1800, 1800, 1800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 0, 'ENTRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 1, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 2, 'ADDRESS 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 3, 'ADDRESS 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 4, 'ADDRESS 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 5, 'ADDRESS 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 6, 'ADDRESS 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 7, 'ADDRESS 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 8, 'DFLT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 9, 'NO.1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 10, 'NO.2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 11, 'NO.3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 12, 'NO.4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 13, 'NO.5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 14, 'NO.6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 15, 'NO.7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 16, 'NO.8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 17, 'NO.9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 18, 'NO.10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 19, 'NO.11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 20, 'NO.12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 21, 'NO.13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 22, 'NO.14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 23, 'NO.15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 24, 'NO.16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 25, 'NO.17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 26, 'NO.18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 27, 'NO.19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 28, 'NO.20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 29, 'NO.21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 30, 'NO.22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 31, 'NO.23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 32, 'NO.24');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 33, 'NO.25');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 34, 'NO.26');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 35, 'NO.27');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 36, 'NO.28');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 37, 'NO.29');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 38, 'NO.30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 39, 'NO.31');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 40, 'NO.32');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 41, 'NO.33');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 42, 'NO.34');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 43, 'NO.35');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 44, 'NO.36');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 45, 'NO.37');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 46, 'NO.38');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 47, 'NO.39');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 48, 'NO.40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 49, 'NO.41');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 50, 'NO.42');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 51, 'NO.43');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 52, 'NO.44');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 53, 'NO.45');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 54, 'NO.46');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 55, 'NO.47');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 56, 'NO.48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8201, 57, 'NO.49');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (8201, 0, '01444444', 12, 15, 15, 15, 15, 15, 15);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "System") VALUES (214, 8201, 27, 40, 12, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('30-37'));

-- 8202 Entry List with Address: entries 0 to 49, a value, an IP address and
-- the address's use.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (8202, '00', 1, 1, 4, 51, 1200, 350, '0', 1200, 2000, 1800, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 0, 'ENTRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 1, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 2, 'ADDRESS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 3, 'USE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 4, 'DFLT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 5, 'NO.1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 6, 'NO.2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 7, 'NO.3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 8, 'NO.4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 9, 'NO.5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 10, 'NO.6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 11, 'NO.7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 12, 'NO.8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 13, 'NO.9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 14, 'NO.10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 15, 'NO.11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 16, 'NO.12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 17, 'NO.13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 18, 'NO.14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 19, 'NO.15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 20, 'NO.16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 21, 'NO.17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 22, 'NO.18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 23, 'NO.19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 24, 'NO.20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 25, 'NO.21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 26, 'NO.22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 27, 'NO.23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 28, 'NO.24');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 29, 'NO.25');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 30, 'NO.26');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 31, 'NO.27');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 32, 'NO.28');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 33, 'NO.29');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 34, 'NO.30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 35, 'NO.31');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 36, 'NO.32');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 37, 'NO.33');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 38, 'NO.34');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 39, 'NO.35');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 40, 'NO.36');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 41, 'NO.37');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 42, 'NO.38');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 43, 'NO.39');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 44, 'NO.40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 45, 'NO.41');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 46, 'NO.42');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 47, 'NO.43');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 48, 'NO.44');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 49, 'NO.45');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 50, 'NO.46');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 51, 'NO.47');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 52, 'NO.48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8202, 53, 'NO.49');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8202, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8202, 1, 'PRIMARY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8202, 2, 'BACKUP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3") VALUES (8202, 0, '0141', 12, 15, 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (8202, 0, '0002', '000002');

-- 829 Printer Port: the group selector lists the printer ports 19 to 22;
-- eighteen rows in column 1, choices from blocks of ten words, numbers and
-- the printer's IP address; row r's caption is text id r + 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (829, '01', 1, 1, 2, 19, 1200, 350, '0', 2800, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 0, 'ITEM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 2, 'PORT USE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 3, 'INTERFACE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 4, 'PROTOCOL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 5, 'IP ADDRESS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 6, 'TCP PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 7, 'TIMEOUT (SEC)');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 8, 'FORM FEED');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 9, 'PAGE LENGTH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 10, 'LEFT MARGIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 11, 'HEADER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 12, 'BAUD RATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 13, 'DATA BITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 14, 'PARITY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 15, 'FOOTER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 16, 'STOP BITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 17, 'FLOW CONTROL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 18, 'CHARACTER SET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 19, 'IDLE TIME (MIN)');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (829, 301, 'PRINTER PORT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 1, 'RAW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 2, 'LPR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 3, 'TELNET');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 10, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 11, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 12, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 20, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 21, 'YES');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 30, '1200');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 31, '2400');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 32, '4800');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 33, '9600');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 34, '19200');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 40, '7');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 41, '8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 50, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 51, 'ODD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 52, 'EVEN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 60, '1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 61, '2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 70, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 71, 'XON/XOFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 72, 'RTS/CTS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 80, 'ASCII');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 81, 'LATIN-1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 119, 'PRINTER 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 120, 'PRINTER 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 121, 'PRINTER 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (829, 122, 'PRINTER 4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 1, 1, 'AUTO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 2, 1, 'NONE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 3, 1, 'NONE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 4, 1, '');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 5, 1, '9100');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 6, 1, '30');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 7, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 8, 1, '66');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 9, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 10, 1, 'NO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 11, 1, '9600');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 12, 1, '8');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 13, 1, 'NONE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 14, 1, 'NO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 15, 1, '1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 16, 1, 'NONE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 17, 1, 'ASCII');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (829, 18, 1, '60');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range") VALUES (829, 0, '019022');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_4", "max_len_5", "max_len_6", "max_len_8", "max_len_9", "max_len_18") VALUES (829, 1, '0111422122111111112', 15, 5, 5, 3, 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_7", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16", "param_17") VALUES (829, 1, '0222000200222222220', '010012', '000003', '000003', '010012', '020021', '030034', '040041', '050052', '020021', '060061', '070072', '080081');

-- 823 Class-of-Service Items: the group selector's classes 1 to 30, then
-- all classes at once; a row per item shown, its number in column 0, its
-- name in column 1 (row r's two captions are text ids 2r + 1 and 2r + 2)
-- and its value in column 2. The sheet shows the choice items 0 to 23
-- (words 10 up) and the items 48 to 51 and 53 (item 50 a choice of the
-- words 0 up, the others numbers); the items 24 to 47 and 52 are reserved.
-- The print lists the same items from item_info.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (823, '01', 2, 1, 3, 30, 1200, 350, '0', 800, 3400, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 1, 'ITEM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 2, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 3, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 4, 'TRUNK ACCESS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 5, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 6, 'CALL FORWARD ALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 7, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 8, 'CALL FORWARD BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 9, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 10, 'CALL FORWARD NO ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 11, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 12, 'CALL FORWARD EXTERNAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 13, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 14, 'CALL PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 15, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 16, 'CONFERENCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 17, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 18, 'CAMP ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 19, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 20, 'CALL BACK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 21, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 22, 'DO NOT DISTURB');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 23, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 24, 'PAGING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 25, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 26, 'CALL PARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 27, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 28, 'OVERRIDE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 29, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 30, 'BARGE IN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 31, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 32, 'PRIVACY RELEASE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 33, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 34, 'DIRECTED PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 35, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 36, 'AUTO ANSWER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 37, '17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 38, 'SPEED DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 39, '18');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 40, 'LAST NUMBER REDIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 41, '19');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 42, 'HOT LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 43, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 44, 'ACCOUNT CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 45, '21');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 46, 'WAKE UP CALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 47, '22');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 48, 'MESSAGE WAITING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 49, '23');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 50, 'TOLL OVERRIDE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 51, '48');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 52, 'TOLL LEVEL DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 53, '49');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 54, 'TOLL LEVEL NIGHT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 55, '50');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 56, 'RING PRIORITY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 57, '51');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 58, 'CALL DURATION LIMIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 59, '53');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 60, 'OUTGOING LINE LIMIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (823, 301, 'CLASS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (823, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (823, 1, 'LOW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (823, 2, 'MIDDLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (823, 3, 'HIGH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (823, 10, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (823, 11, 'ENABLE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (823, 48, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (823, 49, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (823, 50, 1, 'NONE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (823, 51, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (823, 52, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (823, 53, 1, '0');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 0, 'TRUNK ACCESS');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 1, 'CALL FORWARD ALL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 2, 'CALL FORWARD BUSY');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 3, 'CALL FORWARD NO ANSWER');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 4, 'CALL FORWARD EXTERNAL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 5, 'CALL PICKUP');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 6, 'CONFERENCE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 7, 'CAMP ON');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 8, 'CALL BACK');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 9, 'DO NOT DISTURB');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 10, 'PAGING');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 11, 'CALL PARK');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 12, 'OVERRIDE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 13, 'BARGE IN');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 14, 'PRIVACY RELEASE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 15, 'DIRECTED PICKUP');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 16, 'AUTO ANSWER');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 17, 'SPEED DIAL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 18, 'LAST NUMBER REDIAL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 19, 'HOT LINE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 20, 'ACCOUNT CODE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 21, 'WAKE UP CALL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 22, 'MESSAGE WAITING');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 23, 'TOLL OVERRIDE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 48, 'TOLL LEVEL DAY');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 49, 'TOLL LEVEL NIGHT');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 50, 'RING PRIORITY');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 51, 'CALL DURATION LIMIT');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (823, 53, 'OUTGOING LINE LIMIT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (823, 0, '001', 20);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54") VALUES (218, 823, 55, 55, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 824 Port Entry List: sixteen entries, a row each, for the ports from the
-- kind's base + 1 on: the port's station number in the window's tenant
-- (shown only), a name of 8 bytes, a choice, the station number's digits
-- and the name's shown length, and the station display choice; both
-- choices of the words 0 up. Row r's captions are text ids 2r + 5 (the
-- entry) and 2r + 6 (the station column, filled when the sheet is shown).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6") VALUES (824, '10', 2, 1, 7, 17, 1200, 350, '0', 800, 1200, 1400, 1200, 1000, 1000, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 0, 'ENTRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 2, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 3, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 4, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 5, 'LENGTH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 6, 'DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 7, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 8, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 9, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 10, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 11, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 12, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 13, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 14, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 15, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 16, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 17, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 18, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 19, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 20, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 21, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 22, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 23, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 24, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 25, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 26, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 27, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 28, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 29, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 30, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 31, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 32, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 33, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 34, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 35, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 36, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 37, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 38, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (824, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (824, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (824, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6") VALUES (824, 0, '0011221', 8, 20, 1, 2, 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_6") VALUES (824, 0, '0002002', '000001', '000001');

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 810, 811, 816, 821, 823, 826: states, options, cards, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (810, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (811, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (816, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (821, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (823, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (826, 0, 0, '0');
-- 820, 8201, 8202: entry values and addresses, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (820, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8201, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8202, 0, 0, '0');
-- 822: the port (0); field 2 is not the sheet's and stays.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (822, 0, 0, '1');
-- 824: entries counted from the kind's base, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (824, 0, 0, '0');
-- 825: the station's port (2); field 5 is not the sheet's and stays.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (825, 2, 2, '001');
-- 812: the country, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (812, 0, 0, '0');
-- 829: printer ports 19 to 22 and TCP numbers, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (829, 0, 0, '0');
