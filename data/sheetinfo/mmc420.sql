-- The sheets of 420 to 499: the tenant sheets 420 and 428, the port
-- sheets 421, 422 and 434 to 437, and the device-port sheets 425, 4251,
-- 427 and 430, the entry lists 426 and 4261, the card sheets 424, 429
-- and 431, the overview 432 and the bit matrix 4331. The port sheets have one row per port of
-- their line types in the tenant chosen, the port (column 0, hidden) and the
-- station number (column 1) fixed, the values from column 2 on; the display
-- sets the rows, so their layouts hold their header rows only. The print
-- file names the ports by their tenant-1 numbers. LineType 420 is in
-- line_types.sql, where the UCD GROUP key shares it.

-- 420 Tenant Port Settings: one row per tenant, not a port sheet: the
-- tenant's station, then three two-character codes (columns 1, 4 and 7),
-- the first two each followed by a kind word (columns 2 and 5, "ANI" for
-- none) and the number of digits that kind takes (columns 3 and 6). The
-- record codec sends every two-byte field of 420 but the port as a text of
-- two characters, so the codes have width 2 here and the kinds and numbers,
-- bytes, width 1. The kind words are the ones the sheet's own after-edit
-- rule knows.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (420, '10', 0, 1, 8, 2, 1200, 350, '0', 1000, 900, 900, 900, 900, 900, 900, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 0, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 1, 'CODE 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 2, 'KIND 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 3, 'DIGITS 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 4, 'CODE 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 5, 'KIND 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 6, 'DIGITS 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 7, 'CODE 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (420, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (420, 0, 'DNIS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (420, 1, 'ANI');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0", "param_2", "param_5") VALUES (420, 0, '10200200', '420', '000001', '000001');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (420, 0, '24124124', 4, 2, 4, 2, 2, 4, 2, 2);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_5", "param_6") VALUES (420, 0, '0044044', '0', '0', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8") VALUES (84, 420, 9, 13, 2, 1, 2, 1, 1, 2, 1, 1, 2);

-- 421 Port Numbers: six numbers from 1, stored from 0, under two header
-- rows with the captions in row 1; a port without a value shows 1. The
-- small systems hide row 0 and name the first two columns DAY and NIGHT.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (421, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (421, '10', 2, 2, 8, 2, 1200, 350, '1', '51111111111', 0, 1100, 900, 900, 900, 900, 900, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 2, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 3, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 4, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 5, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 6, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 7, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 8, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 9, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 10, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 11, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 12, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 13, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 14, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 15, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (421, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (421, 0, '00222222', 3, 3, 3, 3, 3, 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (85, 421, 7, 8, 2, 1, 1, 1, 1, 1, 1);

-- 422 Port Options: eight option words under two header rows, the
-- captions in row 1; a port without a value shows the word of id 0.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (422, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9") VALUES (422, '10', 2, 2, 10, 2, 1200, 350, '1', '5111111111111', 0, 1100, 800, 800, 800, 800, 800, 800, 800, 800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 3, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 4, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 5, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 6, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 7, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 8, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 9, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 10, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 11, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 12, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 13, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 14, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 15, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 16, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 17, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 18, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 19, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (422, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (422, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (422, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9") VALUES (422, 0, '0022222222', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9") VALUES (422, 0, '0011111111', 8, 8, 8, 8, 8, 8, 8, 8);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8") VALUES (86, 422, 9, 10, 2, 1, 1, 1, 1, 1, 1, 1, 1);

-- 428 Tenant Port Pairs: per telephone of the tenant a destination
-- station of the same tenant (32767 stored for none).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (428, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (428, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (428, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (428, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (428, 2, 'DESTINATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (428, 300, 'TENANT');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (428, 0, '001', '428');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (428, 0, '002', 4);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (428, 0, '007', '428');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (94, 428, 3, 5, 2, 2, 1);

-- 434 Port Number: a number as typed, blank for none (255).
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (434, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (434, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (434, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (434, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (434, 2, 'NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (434, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (434, 0, '002', 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (104, 434, 2, 3, 2, 1);

-- 435 Port Option: an option word; word 4 stands for none (255) both
-- ways.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (435, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (435, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1500);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (435, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (435, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (435, 2, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (435, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (435, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (435, 1, 'MODE 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (435, 2, 'MODE 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (435, 3, 'MODE 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (435, 4, 'NOT USED');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (435, 0, '002', '000004');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (435, 0, '001', 10);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (105, 435, 2, 3, 2, 1);

-- 436 Special-Card Port Options: seven option words of the hybrid phones
-- of the expansion card (card 38); without such a card the sheet has no
-- rows. A port without a value shows the word of id 0; the print labels the
-- words by captions 2 to 8.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (436, 1, 39);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8") VALUES (436, '10', 2, 1, 9, 1, 1200, 350, '0', 0, 1100, 900, 900, 900, 900, 1100, 900, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 2, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 3, 'HOLD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 4, 'PAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 5, 'DND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 6, 'FORWARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 7, 'PICKUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 8, 'MONITOR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (436, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (436, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (436, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8") VALUES (436, 0, '002222222', '000001', '000001', '000001', '000001', '000001', '000001', '000001');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8") VALUES (436, 0, '001111111', 8, 8, 8, 8, 8, 8, 8);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7") VALUES (106, 436, 8, 9, 2, 1, 1, 1, 1, 1, 1, 1);

-- 437 Special-Card Port Code: a code of at most 4 bytes per port. The rows
-- are the lines, then the ports of the card slots and the DID and E&M
-- lines (lines 2 and 3 of 411), each port once, as on 416.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (437, 2, 7, 24);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (437, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (437, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (437, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (437, 2, 'CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (437, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (437, 0, '001', 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (107, 437, 2, 6, 2, 4);

-- 425 Device Port Pairs: a row per pair of ports of device 24 numbered in
-- the tenant (an even port and the next), column 0 the first port
-- (hidden), columns 1 and 2 the numbers of both; then four option words,
-- sixteen numbers, a number shown from 1 and a byte of two 4-bit codes
-- shown as two words ("UNKNOWN" code 0 and "EXTEN" code 6 in both). Each
-- default is the text the print file writes for a value that is empty.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "col_width_20") VALUES (425, '10', 3, 1, 26, 1, 900, 350, '0', 0, 900, 1000, 1000, 1000, 1000, 1000, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 2, 'PARTNER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 3, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 4, 'SIGNAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 5, 'RATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 6, 'CLASS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 7, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 8, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 9, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 10, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 11, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 12, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 13, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 14, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 15, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 16, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 17, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 18, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 19, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 20, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 21, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 22, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 23, 'HUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 24, 'CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 25, 'CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 29, 'SET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 30, 'TYPE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 31, 'LEVEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 32, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 33, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 34, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 35, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 36, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 37, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 38, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 39, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 40, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 41, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 42, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 43, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 44, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 45, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 46, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 47, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 48, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 49, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 50, 'LOW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 51, 'HIGH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (425, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 2, 'LOOP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 3, 'GROUND');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 4, 'E&M');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 5, 'DTMF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 6, 'PULSE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 9, 'RATE 0');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 10, 'RATE 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 11, 'RATE 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 12, 'RATE 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 13, 'RATE 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 19, 'CLASS 0');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 20, 'CLASS 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 21, 'CLASS 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 22, 'CLASS 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 23, 'CLASS 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 24, 'CLASS 5');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 25, 'CLASS 6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 30, 'UNKNOWN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 31, 'LINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 32, 'TRUNK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 33, 'DATA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 34, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 35, 'FAX');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 36, 'EXTEN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 40, 'UNKNOWN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 41, 'LINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 42, 'TRUNK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 43, 'DATA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 44, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 45, 'FAX');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (425, 46, 'EXTEN');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 3, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 4, 1, 'DTMF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 5, 1, 'RATE 1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 6, 1, 'CLASS 5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 7, 1, '10');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 9, 1, '20');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 10, 1, '30');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 11, 1, '100');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 14, 1, '40');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 15, 1, '20');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 16, 1, '4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 24, 1, 'TRUNK');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (425, 25, 1, 'LINE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "max_len_23", "max_len_24", "max_len_25") VALUES (425, 0, '00011112222222222222222211', 8, 8, 8, 8, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 8);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_4", "param_5", "param_6", "param_24", "param_25") VALUES (425, 0, '00022220000000000000000022', '000001', '002006', '009013', '019025', '030036', '040046');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16", "param_17", "param_18", "param_19", "param_20", "param_21", "param_22", "param_23") VALUES (425, 0, '000000022222222222222222', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00010255');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22") VALUES (90, 425, 23, 24, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 4251 Device Port Pairs: the pairs of device 32, as 425 with three
-- option words (the first two of one run) and no number shown from 1; the
-- codes' fixed words are "UNKNOWN" and "EXTERN", "EXTEN" an ordinary word.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "col_width_20") VALUES (4251, '10', 3, 1, 24, 1, 900, 350, '0', 0, 900, 1000, 1000, 1000, 1000, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 2, 'PARTNER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 3, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 4, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 5, 'RATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 6, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 7, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 8, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 9, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 10, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 11, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 12, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 13, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 14, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 15, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 16, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 17, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 18, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 19, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 20, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 21, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 22, 'CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 23, 'CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 27, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 28, 'NIGHT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 29, 'LEVEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 30, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 31, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 32, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 33, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 34, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 35, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 36, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 37, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 38, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 39, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 40, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 41, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 42, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 43, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 44, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 45, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 46, 'LOW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 47, 'HIGH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4251, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 2, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 10, 'RATE 0');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 11, 'RATE 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 12, 'RATE 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 13, 'RATE 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 14, 'RATE 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 15, 'RATE 5');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 20, 'UNKNOWN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 21, 'LINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 22, 'TRUNK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 23, 'DATA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 24, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 25, 'EXTEN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 26, 'EXTERN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 30, 'UNKNOWN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 31, 'LINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 32, 'TRUNK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 33, 'DATA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 34, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 35, 'EXTEN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4251, 36, 'EXTERN');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 3, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 4, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 5, 1, 'RATE 5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 6, 1, '10');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 8, 1, '20');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 9, 1, '30');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 10, 1, '100');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 13, 1, '40');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 14, 1, '20');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 15, 1, '4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 22, 1, 'LINE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (4251, 23, 1, 'LINE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "max_len_23") VALUES (4251, 0, '000111222222222222222211', 8, 8, 8, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 8);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_4", "param_5", "param_22", "param_23") VALUES (4251, 0, '000222000000000000000022', '000002', '000002', '010015', '020026', '030036');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16", "param_17", "param_18", "param_19", "param_20", "param_21") VALUES (4251, 0, '0000002222222222222222', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254', '00000254');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20") VALUES (71, 4251, 21, 22, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 427 Device Port Pairs (All): every pair of ports of device 24 or 32,
-- whatever the tenant, with its kind: the word of code 0 makes the pair
-- device 32 (sheet 4251), the word of code 1 device 24 (sheet 425).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (427, '10', 3, 1, 4, 1, 900, 350, '0', 0, 900, 1000, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (427, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (427, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (427, 2, 'PARTNER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (427, 3, 'KIND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (427, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (427, 0, 'EXTERN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (427, 1, 'EXTEN');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (427, 3, 1, 'EXTEN');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (427, 0, '0001', 8);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (427, 0, '0002', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (93, 427, 2, 3, 2, 1);

-- 430 Device Port Settings: a row per port of device 30 numbered in the
-- tenant, column 0 the port (hidden), column 1 its number; four option
-- words, seventeen numbers (the first shown even when 255), a number
-- shown from 1, a fifth option word and the byte of two 4-bit codes as in
-- 425. The ports of a block keep equal settings from column 4 on (its own
-- rule after the table).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "col_width_20") VALUES (430, '10', 2, 1, 27, 1, 900, 350, '0', 0, 900, 1000, 1000, 1000, 1000, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 2, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 3, 'SPEED');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 4, 'GAIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 5, 'CLASS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 6, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 7, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 8, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 9, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 10, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 11, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 12, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 13, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 14, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 15, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 16, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 17, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 18, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 19, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 20, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 21, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 22, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 23, 'HUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 24, 'SERVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 25, 'CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 26, 'CODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 29, 'SET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 30, 'DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 31, 'LEVEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 32, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 33, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 34, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 35, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 36, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 37, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 38, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 39, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 40, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 41, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 42, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 43, '11');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 44, '12');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 45, '13');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 46, '14');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 47, '15');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 48, '16');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 49, '17');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 50, 'GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 51, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 52, 'LOW');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 53, 'HIGH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (430, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 2, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 5, 'SLOW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 6, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 7, 'FAST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 8, 'BURST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 10, 'LEVEL 0');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 11, 'LEVEL 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 12, 'LEVEL 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 13, 'LEVEL 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 15, 'CLASS 0');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 16, 'CLASS 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 17, 'CLASS 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 18, 'CLASS 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 19, 'CLASS 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 20, 'CLASS 5');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 21, 'CLASS 6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 25, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 26, 'DAY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 27, 'NIGHT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 30, 'UNKNOWN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 31, 'LINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 32, 'TRUNK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 33, 'DATA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 34, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 35, 'FAX');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 36, 'EXTEN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 40, 'UNKNOWN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 41, 'LINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 42, 'TRUNK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 43, 'DATA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 44, 'VOICE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 45, 'FAX');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (430, 46, 'EXTEN');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 2, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 3, 1, 'NORMAL');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 4, 1, 'LEVEL 1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 5, 1, 'CLASS 5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 6, 1, '23');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 7, 1, '10');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 9, 1, '20');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 10, 1, '30');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 11, 1, '100');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 14, 1, '40');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 15, 1, '20');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 16, 1, '4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 24, 1, 'DAY');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 25, 1, 'TRUNK');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (430, 26, 1, 'LINE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "max_len_23", "max_len_24", "max_len_25", "max_len_26") VALUES (430, 0, '001111222222222222222222111', 8, 8, 8, 8, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 8, 8);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_24", "param_25", "param_26") VALUES (430, 0, '002222000000000000000000222', '000002', '005008', '010013', '015021', '025027', '030036', '040046');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16", "param_17", "param_18", "param_19", "param_20", "param_21", "param_22", "param_23", "param_24") VALUES (430, 0, '0000444444444444444444444', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24") VALUES (98, 430, 25, 26, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 426 Port-Pair Entry List: a row per pair of ports of device 24 or 32, the
-- entry of the group selector; column 3 the second port's device and the
-- destinations' kinds hidden (the kinds follow the numbers). A hidden kind
-- column carries its destination's caption: the preview labels each
-- destination with it.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19") VALUES (426, '11', 3, 1, 20, 1, 900, 350, '0', 0, 900, 1000, 0, 1200, 2000, 0, 900, 0, 900, 0, 900, 0, 900, 0, 900, 0, 900, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 2, 'PARTNER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 3, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 4, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 5, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 6, 'DEST 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 7, 'DEST 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 8, 'DEST 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 9, 'DEST 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 10, 'DEST 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 11, 'DEST 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 12, 'DEST 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 13, 'DEST 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 14, 'DEST 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 15, 'DEST 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 16, 'DEST 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 17, 'DEST 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 18, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 19, 'PRIVACY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (426, 301, 'ENTRY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 1, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 2, 'GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 3, 'TRUNK GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 4, 'KIND 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 5, 'PAGING');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 6, 'KIND 6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 7, 'KIND 7');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 8, 'KIND 8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 9, 'VOICE MAIL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 10, 'OPERATOR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 20, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 21, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 22, 'FORWARD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 23, 'DIRECT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 30, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 31, 'PUBLIC');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (426, 32, 'PRIVATE');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "country") VALUES (426, 0, '001002', '01000000000000000000000000000000000000000000000');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "country") VALUES (426, 0, '001008', '10111111111111111111111111111111111111111111111');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17") VALUES (91, 426, 18, 63, 2, 1, 20, 20, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1);

-- 4261 Port-Pair Entry List: a row per pair of ports of device 24, the
-- destinations numbered in tenant 1. On both lists a destination is typed
-- as a station number of up to five digits, as on the other sheets that
-- take one: a place of the key row without a length takes no key.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8") VALUES (4261, '11', 3, 1, 9, 1, 900, 350, '0', 0, 900, 1000, 1200, 2000, 900, 900, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 2, 'PARTNER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 3, 'NAME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 4, 'MESSAGE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 5, 'DEST 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 6, 'DEST 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 7, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 8, 'PRIVACY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4261, 301, 'ENTRY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4261, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4261, 1, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4261, 2, 'DIRECT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4261, 10, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4261, 11, 'PUBLIC');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4261, 12, 'PRIVATE');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "country") VALUES (4261, 0, '001002', '01000000000000000000000000000000000000000000000');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "country") VALUES (4261, 0, '001008', '10111111111111111111111111111111111111111111111');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7") VALUES (92, 4261, 8, 49, 2, 1, 20, 20, 1, 2, 2, 1);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_4", "max_len_5", "max_len_7", "max_len_9", "max_len_11", "max_len_13", "max_len_15", "max_len_17") VALUES (426, 0, '00009902020202020211', 10, 20, 5, 5, 5, 5, 5, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_7", "param_9", "param_11", "param_13", "param_15", "param_17", "param_18", "param_19") VALUES (426, 0, '00000001010101010122', '4260', '4260', '4260', '4260', '4260', '4260', '020023', '030032');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3", "max_len_4", "max_len_5", "max_len_6") VALUES (4261, 0, '000992211', 20, 20, 5, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_7", "param_8") VALUES (4261, 0, '000000022', '000002', '010012');

-- 424, 429 and 431 Card Settings: a row per installed card of the kind's
-- set, its cabinet and slot counted from 1, its name and an item word.
-- 424 marks cards (word 1 marked); 431 shows "T1" for a card without a
-- value.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (424, '00', 2, 1, 4, 1, 900, 350, '0', 900, 900, 1600, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (424, 0, 'CABINET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (424, 1, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (424, 2, 'CARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (424, 3, 'MARK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (424, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (424, 1, 'ON');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (424, 0, '0002', '000001');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (424, 0, '0001', 10);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (429, '00', 2, 1, 4, 1, 900, 350, '0', 900, 900, 1600, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (429, 0, 'CABINET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (429, 1, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (429, 2, 'CARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (429, 3, 'MODE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (429, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (429, 1, 'MODE 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (429, 2, 'MODE 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (429, 3, 'MODE 3');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (429, 0, '0002', '000003');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (429, 0, '0001', 10);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (431, '00', 2, 1, 4, 1, 900, 350, '0', 900, 900, 1600, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (431, 0, 'CABINET');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (431, 1, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (431, 2, 'CARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (431, 3, 'LINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (431, 0, 'T1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (431, 1, 'E1');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (431, 0, '0002', '000001');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (431, 0, '0001', 10);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (87, 424, 2, 2, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (97, 429, 3, 3, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (99, 431, 3, 3, 1, 1, 1);

-- 432 Port Overview, shown only: a row per record of its table, the port
-- and four values as stored and a state word (word 1 when none), under two
-- header rows, the captions of the preview in row 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (432, '00', 1, 2, 6, 2, 900, 350, '1', '511111111', 900, 900, 900, 900, 900, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 1, 'CARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 2, 'CARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 3, 'LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 4, 'LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 5, 'STATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 6, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 7, 'CAB');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 8, 'SLOT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 9, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 10, 'DEVICE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (432, 11, 'STATE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (432, 0, 'IN USE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (432, 1, 'IDLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (432, 2, 'BUSY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (432, 3, 'FAULT');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (100, 432, 6, 7, 2, 1, 1, 1, 1, 1);

-- 4331 Bit Matrix: for the number of the group selector (301 to 500, then
-- the all entry) a row per number 301 to 500 and its flag.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (4331, '01', 0, 1, 2, 201, 1200, 350, '0', 800, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4331, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4331, 1, 'FLAG');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (4331, 301, 'NUMBER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4331, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (4331, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (4331, 0, '01', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (4331, 0, '02', '000001');

-- Port fields for the conversion (conv_db): which fields hold ports, shown
-- as station numbers through the numbering plan. Field 0 of a per-port
-- table is its port, so a dropped port's records can be found.
-- 420: the tenant's station (0).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (420, 0, 0, '1');
-- 421, 422, 425, 4251, 427, 430, 432, 433, 434, 435, 436 and 437: the port
-- only (433's mask keeps ports as bits, which no field renumbering moves).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (421, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (422, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (425, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (4251, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (427, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (430, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (432, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (433, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (434, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (435, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (436, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (437, 0, 0, '1');
-- 424, 429 and 431 are kept per cabinet and slot; 4331 per number 301 to
-- 500, stored less one in field 0, which is no port: none has ports.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (424, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (429, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (431, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (4331, 0, 0, '0');
-- 426 and 4261: the port and the entry's destinations (426: 5 to 10; 4261:
-- 5, 6). A destination of kind 2 keeps a group's number counted from 0
-- rather than a port; it is flagged all the same, since groups number
-- fewer than 176 and so never meet a port range.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (426, 0, 10, '10000111111');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (4261, 0, 6, '1000011');
-- 428: the port and its destination port (1).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (428, 0, 1, '110');
