-- The family of MMC 850 and above (850 to 899, 8511, and the numbers no
-- other family takes). The status sheets are filled from the telephone
-- system; 860 and 902 are one record each, edited on the sheet.

-- 852 Alarm List: a row per entry in table order, the 1-based entry in
-- column 0, the ring and the recall ring as words 0 to 4 (both columns the
-- same ids), the name and the message as typed; the display writes the
-- entry cells, their captions are blank.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4") VALUES (852, '00', 1, 1, 5, 2, 1200, 350, '0', 900, 1500, 1500, 1800, 2600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (852, 0, 'ENTRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (852, 1, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (852, 2, 'RECALL RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (852, 3, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (852, 4, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (852, 5, '');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (852, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (852, 1, 'RING 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (852, 2, 'RING 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (852, 3, 'RING 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (852, 4, 'MELODY');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2") VALUES (852, 0, '022', '000004', '000004');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4") VALUES (852, 0, '01111', 6, 6, 12, 16);

-- 853 State List: the ports or entries of the type chosen in the group
-- selector (the type names, words 0 to 8; types 0 to 3 and 8 are ports,
-- 4 to 7 entries) with state 0 or 1: the port or 0-based entry in column 0,
-- the station or the 1-based entry in column 1, the state as word 10 or 11
-- in column 2 (word 12, state 2, is printed only); the display writes the
-- port cells, their caption is blank.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (853, '01', 1, 1, 3, 2, 1200, 350, '0', 900, 1500, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (853, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (853, 1, 'STN NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (853, 2, 'STATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (853, 3, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (853, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (853, 301, 'TYPE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 0, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 1, 'TRUNK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 2, 'DOOR PHONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 3, 'ALARM PORT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 4, 'SPEED DIAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 5, 'PAGE ZONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 6, 'CALL GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 7, 'HUNT GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 8, 'VOICE MAIL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 10, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 11, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (853, 12, 'SYSTEM');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range") VALUES (853, 3, '000008');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (853, 0, '002', '010011');

-- 854 Time List: ten times, one record per row by position; the label in
-- column 0 (captions 3 to 12, which the print takes for the records in
-- order), the hour in column 1 and the minute in column 2, two digits each.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (854, '00', 1, 1, 3, 11, 1200, 350, '0', 1800, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 0, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 1, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 2, 'MINUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 3, 'TIME 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 4, 'TIME 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 5, 'TIME 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 6, 'TIME 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 7, 'TIME 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 8, 'TIME 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 9, 'TIME 7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 10, 'TIME 8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 11, 'TIME 9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (854, 12, 'TIME 10');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (854, 0, '022', 2, 2);
-- A new hour starts its minute again at 0.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (854, 0, '04', '0');

-- 860 System Options: an option per row, its name in column 0 (caption
-- r + 1 in row r, so the print's captions 2 to 9 are fields 0 to 7), its
-- value in column 1. Row r is field r - 1, rows 26 and 27 fields 26 and
-- 27; field 25 has no row. The words go by id offset: rows 1, 2 and 9 to
-- 24 ids 0 and 1, row 3 ids 10 to 12, row 5 ids 5 to 7, rows 4, 6 and 25 to
-- 27 ids 15 and 16 (row 6 the hotel mode). Rows 7 and 8 are the hour and
-- minute of the system message. The display hides the rows named
-- "Reserved", rows 2, 7 and 8 on kinds 9 to 29, and the hotel mode on the
-- kinds without hotel features.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (860, '00', 1, 1, 2, 28, 1200, 350, '0', 3600, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 0, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 2, 'AUTO DAYLIGHT SAVING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 3, 'PRIVATE LINE DISPLAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 4, 'DATE FORMAT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 5, 'DND OVERRIDE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 6, 'RING VOLUME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 7, 'HOTEL MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 8, 'SYSTEM MSG HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 9, 'SYSTEM MSG MINUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 10, 'VMS MAILBOX DOWN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 11, 'Reserved');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 12, 'CALLER ID ON LCD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 13, 'MUSIC ON TRANSFER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 14, 'AUTO REDIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 15, 'Reserved');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 16, 'CAMP ON RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 17, 'TRUNK TO TRUNK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 18, 'EXTERNAL PAGE TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 19, 'LCR ENABLE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 20, 'ACCOUNT CODE FORCE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 21, 'Reserved');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 22, 'DOOR PHONE CHIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 23, 'ALARM REPORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 24, 'Reserved');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 25, 'TONE DETECTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 26, 'AUTO TIME OF DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 27, 'PROGRAM BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (860, 28, 'LCD 2 LINE ENBLOCK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 5, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 6, 'HIGH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 7, 'LOW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 10, 'DD/MM/YY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 11, 'MM/DD/YY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 12, 'YY/MM/DD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 15, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (860, 16, 'ENABLE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "max_len_23", "max_len_24", "max_len_25", "max_len_26", "max_len_27") VALUES (860, 1, '0111111221111111111111111111', 20, 20, 20, 20, 20, 20, 2, 2, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5", "param_6") VALUES (860, 1, '0222222', '000001', '000001', '010012', '015016', '005007', '015016');

-- 8511 Two-Row Choice, an on-line command sheet: two rows without a
-- header, the choice in column 1. It opens on word 1 in both rows; the
-- save sends the two ids as one record of two bytes.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (8511, '00', 1, 0, 2, 2, 1200, 350, '0', 2400, 1800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8511, 0, 'FIRST CHOICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8511, 1, 'SECOND CHOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8511, 1, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8511, 2, 'MANUAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8511, 3, 'LOCAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8511, 4, 'REMOTE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (8511, 0, '01', 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (8511, 0, '02', '001004');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (245, 8511, 2, 2, 1, 1);

-- 902 Time Settings: nine times in seconds, row r field r - 1, the label
-- in column 0 (captions 2 to 10, which the print takes too). Row 9, the
-- status check time, came with 2.01.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (902, '00', 1, 1, 2, 10, 1200, 350, '0', 3000, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 0, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 2, 'RING TIMEOUT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 3, 'HOLD RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 4, 'TRANSFER RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 5, 'CAMP ON RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 6, 'PARK RECALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 7, 'PAGE TIMEOUT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 8, 'DOOR OPEN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 9, 'ALARM REPEAT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (902, 10, 'TVX STATUS CHECK');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (902, 0, '02', 5);

-- 990 Memory Dump, shown only: the system sends 256 bytes as eight records
-- of a start address and 32 bytes, two rows of 16 bytes each, so the
-- layout holds sixteen rows (the display adds rows for more). Column 0 is
-- the row's address, columns 1 to 16 the bytes at offsets 0 to F; the
-- address cells have blank captions, the display writes them.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16") VALUES (990, '00', 1, 1, 17, 17, 450, 350, '0', 1200, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 0, 'ADDRESS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 1, '0');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 2, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 3, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 4, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 5, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 6, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 7, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 8, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 9, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 10, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 11, 'A');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 12, 'B');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 13, 'C');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 14, 'D');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 15, 'E');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 16, 'F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 17, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 18, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 19, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 20, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 21, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 22, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 23, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 24, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 25, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 26, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 27, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 28, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 29, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 30, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 31, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (990, 32, '');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64") VALUES (237, 990, 65, 70, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 999 Card Layout: a row per slot of the cabinet chosen in the group
-- selector (cabinets 1 to 3, only the first on the one-cabinet kinds), the
-- slot's number or board name in column 0, its card in column 1 and from
-- 2.09 on the slot flag in column 2 (shown on-line only, offered unset on
-- every display; ON sets it for the system); the slot captions are the
-- numbers the display writes itself. The port grid beside it lists
-- the ports of the card of the slot chosen. The sheet offers the cards of
-- its slots in column 1 itself.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (999, '01', 1, 1, 3, 13, 1200, 350, '0', 1200, 2000, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 0, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 1, 'CARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 2, 'SLOT FLAG');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 3, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 4, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 5, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 6, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 7, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 8, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 9, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 10, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 11, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 12, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 13, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 14, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (999, 301, 'CABINET');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (999, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (999, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2") VALUES (999, 0, '022', '000001', '000001');

-- 850 Card and Slot Status, shown only: the system's record of bytes. Rows
-- 1 to 26 are its system values by position (row r position r - 1), their
-- group in column 0 and item in column 1 (captions 3 + 2(r - 1) and
-- 4 + 2(r - 1); the print takes its headings and captions from the same
-- ids); the 72 rows below take the GUZ and QUNAV cards of the layout, two
-- rows for a GUZ card in every slot. Rows 1 to 8 are port counts, 12 the
-- mask of the alarm units, 13, 17, 21, 22 and 26 flags, the others cards.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (850, '00', 2, 1, 3, 99, 1200, 350, '0', 900, 900, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 0, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 1, 'ITEM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 2, 'STATUS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 3, 'CAB1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 4, 'STN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 5, 'CAB1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 6, 'TRK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 7, 'CAB2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 8, 'STN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 9, 'CAB2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 10, 'TRK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 11, 'CAB3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 12, 'STN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 13, 'CAB3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 14, 'TRK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 15, 'TOTAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 16, 'STN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 17, 'TOTAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 18, 'TRK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 19, 'CAB1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 20, 'MP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 21, 'CAB1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 22, 'OPT1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 23, 'CAB1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 24, 'OPT2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 25, 'CAB1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 26, 'UNITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 27, 'LINK1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 28, 'ALARM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 29, 'CAB2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 30, 'MP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 31, 'CAB2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 32, 'OPT1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 33, 'CAB2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 34, 'OPT2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 35, 'CAB3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 36, 'LINK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 37, 'CAB3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 38, 'MP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 39, 'CAB3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 40, 'OPT1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 41, 'CAB3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 42, 'OPT2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 43, 'LINK2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 44, 'ALARM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 45, 'EXP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 46, 'LINK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 47, 'EXP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 48, 'MP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 49, 'EXP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 50, 'OPT1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 51, 'EXP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 52, 'OPT2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 53, 'LINK3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 54, 'ALARM');
-- The card rows are labelled by the display: blank captions.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 55, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 56, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 57, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 58, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 59, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 60, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 61, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 62, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 63, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 64, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 65, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 66, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 67, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 68, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 69, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 70, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 71, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 72, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 73, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 74, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 75, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 76, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 77, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 78, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 79, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 80, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 81, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 82, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 83, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 84, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 85, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 86, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 87, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 88, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 89, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 90, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 91, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 92, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 93, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 94, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 95, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 96, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 97, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 98, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 99, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 100, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 101, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 102, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 103, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 104, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 105, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 106, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 107, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 108, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 109, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 110, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 111, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 112, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 113, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 114, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 115, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 116, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 117, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 118, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 119, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 120, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 121, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 122, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 123, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 124, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 125, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 126, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 127, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 128, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 129, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 130, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 131, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 132, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 133, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 134, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 135, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 136, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 137, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 138, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 139, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 140, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 141, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 142, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 143, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 144, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 145, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 146, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 147, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 148, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 149, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 150, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 151, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 152, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 153, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 154, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 155, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 156, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 157, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 158, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 159, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 160, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 161, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 162, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 163, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 164, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 165, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 166, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 167, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 168, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 169, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 170, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 171, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 172, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 173, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 174, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 175, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 176, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 177, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 178, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 179, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 180, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 181, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 182, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 183, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 184, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 185, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 186, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 187, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 188, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 189, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 190, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 191, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 192, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 193, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 194, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 195, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 196, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 197, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (850, 198, '');

-- 859 Card Versions, shown only: 20 rows in groups of five, the slot in
-- column 0, the board in column 1 (caption 5 + 3(r - 1), which the print
-- takes too), the card in column 2 and the version in column 3 (caption 3).
-- Rows 3 to 5 of each group are the option slots whose card the system
-- names; row 6 the second processor the kinds 5 to 8 and 34 to 37 lack.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (859, '00', 3, 1, 4, 21, 1200, 350, '0', 700, 1800, 1500, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 0, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 1, 'BOARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 2, 'CARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 3, 'VERSION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 4, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 5, 'MAIN CPU');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 6, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 7, 'M');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 8, 'BOOT ROM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 9, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 10, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 11, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 12, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 13, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 14, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 15, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 16, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 17, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 18, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 19, 'M');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 20, 'SUB CPU');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 21, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 22, 'M');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 23, 'SUB BOOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 24, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 25, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 26, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 27, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 28, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 29, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 30, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 31, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 32, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 33, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 34, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 35, 'EXP 1 CPU');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 36, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 37, 'E');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 38, 'EXP 1 BOOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 39, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 40, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 41, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 42, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 43, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 44, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 45, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 46, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 47, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 48, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 49, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 50, 'EXP 2 CPU');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 51, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 52, 'E');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 53, 'EXP 2 BOOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 54, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 55, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 56, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 57, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 58, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 59, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 60, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 61, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 62, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (859, 63, '');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39") VALUES (250, 859, 40, 40, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 851 System Entry List, shown only: a row per entry the system holds, the
-- entry number in column 0 and the fields as stored in columns 1 to 5
-- (the header's captions 1 to 5, which the print takes too). The layout
-- has no data row: the display adds one per record.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (851, '00', 1, 1, 6, 1, 1200, 350, '0', 800, 1700, 1700, 1200, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (851, 0, 'ENTRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (851, 1, 'TEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (851, 2, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (851, 3, 'CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (851, 4, 'KIND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (851, 5, 'STATUS');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (244, 851, 6, 51, 1, 12, 12, 8, 10, 8);

-- 856 Port Time Stamps, shown only: a row per entry, its number in column
-- 0, the port's station number in column 1, then the two stamps of month,
-- day, hour and minute in columns 2 to 5 and 6 to 9 (captions 2 and 6
-- name them in the print too).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9") VALUES (856, '00', 1, 1, 10, 1, 1200, 350, '0', 800, 1200, 1350, 1100, 1100, 1100, 1350, 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 0, 'ENTRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 2, 'IN MONTH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 3, 'IN DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 4, 'IN HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 5, 'IN MIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 6, 'OUT MONTH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 7, 'OUT DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 8, 'OUT HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (856, 9, 'OUT MIN');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9") VALUES (249, 856, 10, 11, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 997 Event Log: the restart log (group 0) and the software exception log
-- (group 1), an entry per row. Column 1 is the clear word (ids 0 and 1),
-- the only one written back; column 4 the event word (id code + 10);
-- columns 6 to 21 eight data bytes each, 32 characters. Caption 2c + r
-- heads column c in header row r; row 1 of the data columns shows the
-- range of four-bit values it holds.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (997, '01', 1, 2, 22, 2, 3400, 350, '0', 700, 1100, 1300, 1100, 2800, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 1, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 2, 'CLEAR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 3, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 4, 'DATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 5, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 6, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 7, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 8, 'EVENT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 9, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 10, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 11, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 12, 'DATA');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 13, '00 ~ 0F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 14, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 15, '10 ~ 1F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 16, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 17, '20 ~ 2F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 18, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 19, '30 ~ 3F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 20, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 21, '40 ~ 4F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 22, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 23, '50 ~ 5F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 24, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 25, '60 ~ 6F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 26, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 27, '70 ~ 7F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 28, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 29, '80 ~ 8F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 30, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 31, '90 ~ 9F');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 32, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 33, 'A0 ~ AF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 34, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 35, 'B0 ~ BF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 36, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 37, 'C0 ~ CF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 38, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 39, 'D0 ~ DF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 40, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 41, 'E0 ~ EF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 42, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 43, 'F0 ~ FF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (997, 301, 'LOG');
-- The event words: codes 0 to 4 the causes of a restart, 16 to 19 the
-- software exceptions.
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 0, 'KEEP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 1, 'CLEAR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 10, 'POWER ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 11, 'WATCHDOG RESET');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 12, 'MANUAL RESET');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 13, 'REMOTE RESET');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 14, 'SOFTWARE RESET');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 26, 'ADDRESS ERROR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 27, 'ILLEGAL INSTRUCTION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 28, 'DIVIDE BY ZERO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (997, 29, 'STACK OVERFLOW');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (997, 0, '0100000000000000000000', 20);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (997, 0, '0200000000000000000000', '000001');

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 8511, 851, 852, 854, 859: choices, entries, alarms, times and cards, no
-- port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8511, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (851, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (852, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (854, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (859, 0, 0, '0');
-- 850: card and slot states, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (850, 0, 0, '0');
-- 853: the port (0) of a station, trunk, door phone, alarm port or voice mail;
-- for a speed dial, page zone or group it holds the entry from 0, which is
-- renumbered too where it lies in the range of the moved ports.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (853, 0, 0, '1');
-- 856: the port (0).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (856, 0, 0, '1');
-- 860, 899, 902, 990, 997: options, times, dumps and logs, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (860, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (899, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (902, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (990, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (997, 0, 0, '0');
-- 999 and 9991, the card layout and its port list: rebuilt by the
-- conversion's own steps, never renumbered by these rows. 999 is kept per
-- cabinet and slot; 9991's port (0) is a port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (999, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (9991, 0, 0, '1');
-- 20000, the connected system's identity: kind, versions, country, passcode.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (20000, 0, 0, '0');
