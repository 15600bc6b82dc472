-- The sheets of 420 to 499: the tenant sheets 420 and 428 and the port
-- sheets 421, 422 and 434 to 437. The port sheets have one row per port of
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7") VALUES (421, '10', 2, 2, 8, 2, 1200, 350, '0', 0, 1100, 900, 900, 900, 900, 900, 900);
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9") VALUES (422, '10', 2, 2, 10, 2, 1200, 350, '0', 0, 1100, 800, 800, 800, 800, 800, 800, 800, 800);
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8") VALUES (436, '10', 2, 1, 9, 1, 1200, 350, '0', 0, 1100, 900, 900, 900, 900, 900, 900, 900);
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
