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

-- 804 Input/Output Ports
-- A row per port (three, five with card 41 on kinds 1 to 8): its use and
-- seven settings; option words by column band (use 0, parity 40, data bits
-- 43, baud rate 55, stop bits 59, flow control 70). "Varnik" marks the
-- port this program logs in on.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (804, '00', 1, 1, 9, 6, 1100, 350, '0', 700, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (804, 0, 'PORT'), (804, 1, 'PORT'), (804, 2, 'PARITY'), (804, 3, 'DATA'), (804, 4, 'BAUD'), (804, 5, 'STOP'), (804, 6, 'PAGE'), (804, 7, 'FLOW'), (804, 8, 'TIME'), (804, 9, 'NO'), (804, 10, 'USE'), (804, 11, 'BIT'), (804, 12, 'BITS'), (804, 13, 'RATE'), (804, 14, 'BITS'), (804, 15, 'LINES'), (804, 16, 'CONTROL'), (804, 17, 'OUT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 1, 'SMDR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 2, 'PRINTER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 30, 'Varnik');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 40, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 41, 'ODD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 42, 'EVEN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 48, '5');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 49, '6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 50, '7');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 51, '8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 55, '1200');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 56, '2400');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 57, '4800');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 58, '9600');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 60, '1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 61, '2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 70, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (804, 71, 'XON/XOFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (804, 1, 1, 'SMDR', 1), (804, 2, 1, 'NONE', 1), (804, 3, 1, '8', 1), (804, 4, 1, '9600', 1), (804, 5, 1, '1', 1), (804, 6, 1, '66', 1), (804, 7, 1, 'NONE', 1), (804, 8, 1, '0', 1);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (804, 1, 1, 'NONE', 2), (804, 2, 1, 'NONE', 2), (804, 3, 1, '8', 2), (804, 4, 1, '9600', 2), (804, 5, 1, '1', 2), (804, 6, 1, '66', 2), (804, 7, 1, 'NONE', 2), (804, 8, 1, '0', 2);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (804, 1, 1, 'NONE', 3), (804, 2, 1, 'NONE', 3), (804, 3, 1, '8', 3), (804, 4, 1, '9600', 3), (804, 5, 1, '1', 3), (804, 6, 1, '66', 3), (804, 7, 1, 'NONE', 3), (804, 8, 1, '0', 3);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (804, 1, 1, 'NONE', 4), (804, 2, 1, 'NONE', 4), (804, 3, 1, '8', 4), (804, 4, 1, '9600', 4), (804, 5, 1, '1', 4), (804, 6, 1, '66', 4), (804, 7, 1, 'NONE', 4), (804, 8, 1, '0', 4);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (804, 1, 1, 'NONE', 5), (804, 2, 1, 'NONE', 5), (804, 3, 1, '8', 5), (804, 4, 1, '9600', 5), (804, 5, 1, '1', 5), (804, 6, 1, '66', 5), (804, 7, 1, 'NONE', 5), (804, 8, 1, '0', 5);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8") VALUES (804, 0, '011111212', 10, 10, 10, 10, 10, 3, 10, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5", "param_7") VALUES (804, 0, '022222020', '000002', '040042', '048051', '055058', '060061', '070071');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8") VALUES (206, 804, 9, 10, 1, 1, 1, 1, 1, 1, 1, 1, 2);

-- 805 Settings Record
-- 76 one-byte settings, a row each: eight groups of eight options (words
-- of codes 0 to 7), eight digits, a digit, two options and a last digit.
-- Captions in reading order: row r, column c is caption 2r + c + 1. The
-- eighth setting of every group is "Reserved" and hidden.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (805, '00', 2, 1, 3, 77, 1200, 350, '0', 900, 2000, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 0, 'GROUP'), (805, 1, 'SETTING'), (805, 2, 'VALUE'), (805, 3, 'TONE'), (805, 4, 'T1'), (805, 5, 'TONE'), (805, 6, 'T2'), (805, 7, 'TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 8, 'T3'), (805, 9, 'TONE'), (805, 10, 'T4'), (805, 11, 'TONE'), (805, 12, 'T5'), (805, 13, 'TONE'), (805, 14, 'T6'), (805, 15, 'TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 16, 'T7'), (805, 17, 'TONE'), (805, 18, 'Reserved'), (805, 19, 'RING'), (805, 20, 'T1'), (805, 21, 'RING'), (805, 22, 'T2'), (805, 23, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 24, 'T3'), (805, 25, 'RING'), (805, 26, 'T4'), (805, 27, 'RING'), (805, 28, 'T5'), (805, 29, 'RING'), (805, 30, 'T6'), (805, 31, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 32, 'T7'), (805, 33, 'RING'), (805, 34, 'Reserved'), (805, 35, 'DIAL'), (805, 36, 'T1'), (805, 37, 'DIAL'), (805, 38, 'T2'), (805, 39, 'DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 40, 'T3'), (805, 41, 'DIAL'), (805, 42, 'T4'), (805, 43, 'DIAL'), (805, 44, 'T5'), (805, 45, 'DIAL'), (805, 46, 'T6'), (805, 47, 'DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 48, 'T7'), (805, 49, 'DIAL'), (805, 50, 'Reserved'), (805, 51, 'HOLD'), (805, 52, 'T1'), (805, 53, 'HOLD'), (805, 54, 'T2'), (805, 55, 'HOLD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 56, 'T3'), (805, 57, 'HOLD'), (805, 58, 'T4'), (805, 59, 'HOLD'), (805, 60, 'T5'), (805, 61, 'HOLD'), (805, 62, 'T6'), (805, 63, 'HOLD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 64, 'T7'), (805, 65, 'HOLD'), (805, 66, 'Reserved'), (805, 67, 'XFER'), (805, 68, 'T1'), (805, 69, 'XFER'), (805, 70, 'T2'), (805, 71, 'XFER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 72, 'T3'), (805, 73, 'XFER'), (805, 74, 'T4'), (805, 75, 'XFER'), (805, 76, 'T5'), (805, 77, 'XFER'), (805, 78, 'T6'), (805, 79, 'XFER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 80, 'T7'), (805, 81, 'XFER'), (805, 82, 'Reserved'), (805, 83, 'CONF'), (805, 84, 'T1'), (805, 85, 'CONF'), (805, 86, 'T2'), (805, 87, 'CONF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 88, 'T3'), (805, 89, 'CONF'), (805, 90, 'T4'), (805, 91, 'CONF'), (805, 92, 'T5'), (805, 93, 'CONF'), (805, 94, 'T6'), (805, 95, 'CONF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 96, 'T7'), (805, 97, 'CONF'), (805, 98, 'Reserved'), (805, 99, 'PARK'), (805, 100, 'T1'), (805, 101, 'PARK'), (805, 102, 'T2'), (805, 103, 'PARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 104, 'T3'), (805, 105, 'PARK'), (805, 106, 'T4'), (805, 107, 'PARK'), (805, 108, 'T5'), (805, 109, 'PARK'), (805, 110, 'T6'), (805, 111, 'PARK');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 112, 'T7'), (805, 113, 'PARK'), (805, 114, 'Reserved'), (805, 115, 'MISC'), (805, 116, 'T1'), (805, 117, 'MISC'), (805, 118, 'T2'), (805, 119, 'MISC');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 120, 'T3'), (805, 121, 'MISC'), (805, 122, 'T4'), (805, 123, 'MISC'), (805, 124, 'T5'), (805, 125, 'MISC'), (805, 126, 'T6'), (805, 127, 'MISC');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 128, 'T7'), (805, 129, 'MISC'), (805, 130, 'Reserved'), (805, 131, 'DGT'), (805, 132, 'DIGIT 0'), (805, 133, 'DGT'), (805, 134, 'DIGIT 1'), (805, 135, 'DGT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 136, 'DIGIT 2'), (805, 137, 'DGT'), (805, 138, 'DIGIT 3'), (805, 139, 'DGT'), (805, 140, 'DIGIT 4'), (805, 141, 'DGT'), (805, 142, 'DIGIT 5'), (805, 143, 'DGT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 144, 'DIGIT 6'), (805, 145, 'DGT'), (805, 146, 'DIGIT 7'), (805, 147, 'FLASH'), (805, 148, 'TIME'), (805, 149, 'HOLD'), (805, 150, 'MUSIC'), (805, 151, 'BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (805, 152, 'TONE'), (805, 153, 'PAD'), (805, 154, 'LEVEL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (805, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (805, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (805, 2, 'LOW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (805, 3, 'HIGH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (805, 4, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (805, 5, 'MANUAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (805, 6, 'FAST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (805, 7, 'SLOW');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 1, 1, 'OFF'), (805, 2, 1, 'OFF'), (805, 3, 1, 'OFF'), (805, 4, 1, 'OFF'), (805, 5, 1, 'OFF'), (805, 6, 1, 'OFF'), (805, 7, 1, 'OFF'), (805, 8, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 9, 1, 'OFF'), (805, 10, 1, 'OFF'), (805, 11, 1, 'OFF'), (805, 12, 1, 'OFF'), (805, 13, 1, 'OFF'), (805, 14, 1, 'OFF'), (805, 15, 1, 'OFF'), (805, 16, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 17, 1, 'OFF'), (805, 18, 1, 'OFF'), (805, 19, 1, 'OFF'), (805, 20, 1, 'OFF'), (805, 21, 1, 'OFF'), (805, 22, 1, 'OFF'), (805, 23, 1, 'OFF'), (805, 24, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 25, 1, 'OFF'), (805, 26, 1, 'OFF'), (805, 27, 1, 'OFF'), (805, 28, 1, 'OFF'), (805, 29, 1, 'OFF'), (805, 30, 1, 'OFF'), (805, 31, 1, 'OFF'), (805, 32, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 33, 1, 'OFF'), (805, 34, 1, 'OFF'), (805, 35, 1, 'OFF'), (805, 36, 1, 'OFF'), (805, 37, 1, 'OFF'), (805, 38, 1, 'OFF'), (805, 39, 1, 'OFF'), (805, 40, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 41, 1, 'OFF'), (805, 42, 1, 'OFF'), (805, 43, 1, 'OFF'), (805, 44, 1, 'OFF'), (805, 45, 1, 'OFF'), (805, 46, 1, 'OFF'), (805, 47, 1, 'OFF'), (805, 48, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 49, 1, 'OFF'), (805, 50, 1, 'OFF'), (805, 51, 1, 'OFF'), (805, 52, 1, 'OFF'), (805, 53, 1, 'OFF'), (805, 54, 1, 'OFF'), (805, 55, 1, 'OFF'), (805, 56, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 57, 1, 'OFF'), (805, 58, 1, 'OFF'), (805, 59, 1, 'OFF'), (805, 60, 1, 'OFF'), (805, 61, 1, 'OFF'), (805, 62, 1, 'OFF'), (805, 63, 1, 'OFF'), (805, 64, 1, 'OFF');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 65, 1, '0'), (805, 66, 1, '0'), (805, 67, 1, '0'), (805, 68, 1, '0'), (805, 69, 1, '0'), (805, 70, 1, '0'), (805, 71, 1, '0'), (805, 72, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (805, 73, 1, '5'), (805, 74, 1, 'ON'), (805, 75, 1, 'OFF'), (805, 76, 1, '3');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (805, 0, '001', 10);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "w61", "w62", "w63", "w64", "w65", "w66", "w67", "w68", "w69", "w70", "w71", "w72", "w73", "w74", "w75") VALUES (207, 805, 76, 76, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 807 and 8071 Type and FX Tables
-- A column per type record (row 0 its hidden number, captioned "NO"; row 1
-- its title), a row per value; the FX record in the second grid, captions
-- 40 to 47.
-- Captions in reading order: the titles of types k are 13 + k (807) and
-- 16 + k (8071), the value names 24 to 33 (807) and 30 to 39 (8071).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11") VALUES (807, '01', 1, 2, 12, 12, 900, 350, '1', '5111111111111110000000000', 1400, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (807, 12, 'VALUE'), (807, 13, 'TYPE 1'), (807, 14, 'TYPE 2'), (807, 15, 'TYPE 3'), (807, 16, 'TYPE 4'), (807, 17, 'TYPE 5'), (807, 18, 'TYPE 6'), (807, 19, 'TYPE 7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (807, 20, 'TYPE 8'), (807, 21, 'TYPE 9'), (807, 22, 'TYPE 10'), (807, 23, 'TYPE 11'), (807, 24, 'DIGITS'), (807, 25, 'PAUSE'), (807, 26, 'FLASH'), (807, 27, 'TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (807, 28, 'MARK'), (807, 29, 'SPACE'), (807, 30, 'GUARD'), (807, 31, 'RETRY'), (807, 32, 'DELAY'), (807, 33, 'LEVEL'), (807, 40, 'FX DIGITS'), (807, 41, 'FX PAUSE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (807, 42, 'FX FLASH'), (807, 43, 'FX TONE'), (807, 44, 'FX MARK'), (807, 45, 'FX SPACE'), (807, 46, 'FX GUARD'), (807, 47, 'FX RETRY'), (807, 301, 'PART');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (807, 0, 'NO'), (807, 1, 'NO'), (807, 2, 'NO'), (807, 3, 'NO'), (807, 4, 'NO'), (807, 5, 'NO'), (807, 6, 'NO'), (807, 7, 'NO'), (807, 8, 'NO'), (807, 9, 'NO'), (807, 10, 'NO'), (807, 11, 'NO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (807, 1, 1, '4', 1), (807, 2, 1, '2', 1), (807, 3, 1, '6', 1), (807, 4, 1, '1', 1), (807, 5, 1, '3', 1), (807, 6, 1, '3', 1), (807, 7, 1, '2', 1), (807, 8, 1, '3', 1), (807, 9, 1, '5', 1), (807, 10, 1, '8', 1);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (807, 1, 1, '8', 2), (807, 2, 1, '2', 2), (807, 3, 1, '6', 2), (807, 4, 1, '1', 2), (807, 5, 1, '3', 2), (807, 6, 1, '3', 2), (807, 7, 1, '2', 2), (807, 8, 1, '3', 2);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11") VALUES (807, 1, '002222222222', 3, 3, 3, 3, 3, 3, 3, 3, 3, 3);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14") VALUES (8071, '01', 1, 2, 15, 12, 900, 350, '1', '5111111111111111110000000000', 1400, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8071, 15, 'VALUE'), (8071, 16, 'TYPE 1'), (8071, 17, 'TYPE 2'), (8071, 18, 'TYPE 3'), (8071, 19, 'TYPE 4'), (8071, 20, 'TYPE 5'), (8071, 21, 'TYPE 6'), (8071, 22, 'TYPE 7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8071, 23, 'TYPE 8'), (8071, 24, 'TYPE 9'), (8071, 25, 'TYPE 10'), (8071, 26, 'TYPE 11'), (8071, 27, 'TYPE 12'), (8071, 28, 'TYPE 13'), (8071, 29, 'TYPE 14'), (8071, 30, 'DIGITS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8071, 31, 'PAUSE'), (8071, 32, 'FLASH'), (8071, 33, 'TONE'), (8071, 34, 'MARK'), (8071, 35, 'SPACE'), (8071, 36, 'GUARD'), (8071, 37, 'RETRY'), (8071, 38, 'DELAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8071, 39, 'LEVEL'), (8071, 40, 'FX DIGITS'), (8071, 41, 'FX PAUSE'), (8071, 42, 'FX FLASH'), (8071, 43, 'FX TONE'), (8071, 44, 'FX MARK'), (8071, 45, 'FX SPACE'), (8071, 46, 'FX GUARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8071, 47, 'FX RETRY'), (8071, 301, 'PART');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8071, 0, 'NO'), (8071, 1, 'NO'), (8071, 2, 'NO'), (8071, 3, 'NO'), (8071, 4, 'NO'), (8071, 5, 'NO'), (8071, 6, 'NO'), (8071, 7, 'NO'), (8071, 8, 'NO'), (8071, 9, 'NO'), (8071, 10, 'NO'), (8071, 11, 'NO'), (8071, 12, 'NO'), (8071, 13, 'NO'), (8071, 14, 'NO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (8071, 1, 1, '4', 1), (8071, 2, 1, '2', 1), (8071, 3, 1, '6', 1), (8071, 4, 1, '1', 1), (8071, 5, 1, '3', 1), (8071, 6, 1, '3', 1), (8071, 7, 1, '2', 1), (8071, 8, 1, '3', 1), (8071, 9, 1, '5', 1), (8071, 10, 1, '8', 1);
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (8071, 1, 1, '8', 2), (8071, 2, 1, '2', 2), (8071, 3, 1, '6', 2), (8071, 4, 1, '1', 2), (8071, 5, 1, '3', 2), (8071, 6, 1, '3', 2), (8071, 7, 1, '2', 2), (8071, 8, 1, '3', 2);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11") VALUES (8071, 1, '002222222222', 3, 3, 3, 3, 3, 3, 3, 3, 3, 3);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (807, 1, '004', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_11") VALUES (8071, 1, '004000000004', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "System", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10") VALUES (208, 807, kinds('1-29'), 11, 11, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "System", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10") VALUES (208, 8071, kinds('30-37'), 11, 11, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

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

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 801, 802: passcode and MMC access, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (801, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (802, 0, 0, '0');
-- 803: a card's ports by their place on the card (a byte), no port number.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (803, 0, 0, '0');
-- 804, 805, 807, 8071, 808, 809: settings, options and cards, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (804, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (805, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (807, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8071, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (808, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (809, 0, 0, '0');
