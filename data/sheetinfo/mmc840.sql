-- IP phone and wireless LAN sheets (MMC 840 to 849). The port sheets 840
-- and 846 have a row per IP station port (device 65) of the tenant: port,
-- station number, then a column per value; their header captions 2 on
-- label the print and the preview.

-- 840 IP Phone Port Registration
-- Nine columns to 2.05; from 2.06 on two more choices, the flags, the
-- signalling and media ports and the phone's version.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "Version") VALUES (840, '10', 2, 1, 9, 1, 1200, 350, '0', 0, 1000, 1600, 1700, 1500, 1100, 1300, 1300, 1100, versions('-205'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "Version") VALUES (840, '10', 2, 1, 15, 1, 1200, 350, '0', 0, 1000, 1600, 1700, 1500, 1100, 1300, 1300, 1100, 1100, 1100, 1200, 1100, 1100, 1300, versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (840, 0, 'PORT'), (840, 1, 'STATION'), (840, 2, 'IP ADDRESS'), (840, 3, 'MAC ADDRESS'), (840, 4, 'PHONE NAME'), (840, 5, 'PASSCODE'), (840, 6, 'PHONE TYPE'), (840, 7, 'AUTH MODE'), (840, 8, 'DSP TYPE'), (840, 9, 'CODEC 1'), (840, 10, 'CODEC 2'), (840, 11, 'OPTIONS'), (840, 12, 'SIG PORT'), (840, 13, 'RTP PORT'), (840, 14, 'VERSION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (840, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 0, 'STANDARD');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 1, 'DELUXE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 2, 'SOFT PHONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 10, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 11, 'ID');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 12, 'ID+PASS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 20, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 21, 'DSP 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 22, 'DSP 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 30, 'G.711 A');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 31, 'G.711 U');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 32, 'G.729');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (840, 33, 'G.723');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (840, 1, 65);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "Version") VALUES (840, 0, '001441111', 15, 12, 16, 8, 12, 12, 12, versions('-205'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "Version") VALUES (840, 0, '001441111112221', 15, 12, 16, 8, 12, 12, 12, 12, 12, 8, 5, 5, 6, versions('206-'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_6", "param_7", "param_8", "Version") VALUES (840, 0, '000000222', '000002', '010012', '020022', versions('-205'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_6", "param_7", "param_8", "param_9", "param_10", "Version") VALUES (840, 0, '00000022222', '000002', '010012', '020022', '030033', '030033', versions('206-'));

-- 845 Wireless LAN, shown as page 8450 (the QRN card, group 0) and page
-- 8451 (base stations PZK 1 to 8). Row r is captioned by entry r + 1;
-- rows 3, 4, 8 and 13 of 8450 are kept hidden by the display.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (8450, '01', 1, 1, 2, 14, 1200, 350, '0', 2600, 2400);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (8451, '01', 1, 1, 2, 7, 1200, 350, '0', 2600, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8450, 0, 'ITEM'), (8450, 1, 'VALUE'), (8450, 2, 'NETWORK ID'), (8450, 3, 'AREA CODE'), (8450, 4, 'REGION'), (8450, 5, 'SERVICE NAME'), (8450, 6, 'IP ADDRESS'), (8450, 7, 'SUBNET MASK'), (8450, 8, 'GATEWAY'), (8450, 9, 'ACCESS KEY'), (8450, 10, 'RATE 1'), (8450, 11, 'RATE 2'), (8450, 12, 'RATE 3'), (8450, 13, 'RATE 4'), (8450, 14, 'FLAGS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8450, 301, 'UNIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8451, 0, 'ITEM'), (8451, 1, 'VALUE'), (8451, 2, 'IP ADDRESS'), (8451, 3, 'SUBNET MASK'), (8451, 4, 'GATEWAY'), (8451, 5, 'MAC ADDRESS'), (8451, 6, 'LOCATION'), (8451, 7, 'CHANNEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8451, 301, 'UNIT');
-- The region (row 3) from id 0; the rates (rows 9 to 12) from id 20,
-- stored less 20; id 40 is a rate with no value (stored 255).
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 0, 'EUROPE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 1, 'AMERICA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 2, 'ASIA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 20, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 21, '1 MBPS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 22, '2 MBPS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 23, '5.5 MBPS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 24, '11 MBPS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8450, 40, 'NONE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8") VALUES (8450, 1, '01111444111110', 6, 5, 16, 15, 15, 15, 8);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6") VALUES (8451, 1, '0444112', 15, 15, 15, 12, 20, 2);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_9", "param_10", "param_11", "param_12") VALUES (8450, 1, '00020000022220', '000002', '020040', '020040', '020040', '020040');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55") VALUES (238, 845, 56, 56, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 846 IP and MAC Registration
-- Numbers A and B show counting from 1; a port without a state shows the
-- word of text 10000.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14") VALUES (846, '10', 2, 1, 15, 1, 1200, 350, '0', 0, 1000, 900, 1000, 800, 1050, 900, 800, 1600, 1700, 1300, 1300, 1300, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (846, 0, 'PORT'), (846, 1, 'STATION'), (846, 2, 'ENABLE'), (846, 3, 'IP MODE'), (846, 4, 'SLOT'), (846, 5, 'CHANNEL'), (846, 6, 'NAT'), (846, 7, 'AREA'), (846, 8, 'IP ADDRESS'), (846, 9, 'MAC ADDRESS'), (846, 10, 'NAME'), (846, 11, 'LOCATION'), (846, 12, 'MEMO'), (846, 13, 'SERIAL NO'), (846, 14, 'STATE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (846, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 10, 'STATIC');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 11, 'DHCP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 20, 'OFFLINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 21, 'ONLINE');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (846, 1, 65);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14") VALUES (846, 0, '001122121111121', 10, 10, 3, 3, 10, 3, 15, 12, 16, 16, 16, 10, 10);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_6", "param_14") VALUES (846, 0, '002200200000002', '000001', '010011', '000001', '020021');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24") VALUES (239, 846, 25, 71, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16, 16, 16, 1, 1, 1, 1, 1);

-- 841 IP Phone Options
-- One record shown a row per option. To 2.05 one caption column and rows
-- 1 to 17 (the rows captioned Reserved hidden); from 2.06 two caption
-- columns and the options of 2.06 (rows 1 to 87), the alive time of 2.09
-- (row 88) and, on kinds 30 to 37 from 2.13, the gain levels (rows 89 to
-- 112). Files of other kinds keep fields 0 to 47 at 2.13, so their layout
-- stops at row 88.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "Version") VALUES (841, '00', 1, 1, 2, 18, 1200, 350, '0', 2600, 1800, versions('-205'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "Version") VALUES (841, '00', 2, 1, 3, 88, 1200, 350, '0', 1400, 1800, 1600, versions('206-208'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "Version") VALUES (841, '00', 2, 1, 3, 89, 1200, 350, '0', 1400, 1800, 1600, versions('209-212'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "System", "Version") VALUES (841, '00', 2, 1, 3, 113, 1200, 350, '0', 1400, 1800, 1600, kinds('30-37'), versions('213-'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "System", "Version") VALUES (841, '00', 2, 1, 3, 89, 1200, 350, '0', 1400, 1800, 1600, kinds('1-29'), versions('213-'));
-- To 2.05 row r is captioned by entry r + 1; entries 2 to 6 and 12 to 18 label the print.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 0, 'ITEM', versions('-205')), (841, 1, 'VALUE', versions('-205')), (841, 2, 'BOOT VERSION', versions('-205')), (841, 3, 'APP VERSION', versions('-205')), (841, 4, 'DSP VERSION', versions('-205')), (841, 5, 'KEY VERSION', versions('-205')), (841, 6, 'LCD VERSION', versions('-205')), (841, 7, 'Reserved', versions('-205'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 8, 'Reserved', versions('-205')), (841, 9, 'Reserved', versions('-205')), (841, 10, 'Reserved', versions('-205')), (841, 11, 'Reserved', versions('-205')), (841, 12, 'SERVER IP ADDRESS', versions('-205')), (841, 13, 'CODEC', versions('-205')), (841, 14, 'VOICE FRAMES', versions('-205')), (841, 15, 'MODEL CODE 1', versions('-205'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 16, 'MODEL CODE 2', versions('-205')), (841, 17, 'DHCP', versions('-205')), (841, 18, 'VLAN', versions('-205'));
-- From 2.06 row r is captioned by entries 2r + 1 and 2r + 2.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 0, 'GROUP', versions('206-')), (841, 1, 'ITEM', versions('206-')), (841, 2, 'VALUE', versions('206-')), (841, 3, 'VERSION', versions('206-')), (841, 4, 'BOOT', versions('206-')), (841, 5, 'VERSION', versions('206-')), (841, 6, 'APPLICATION', versions('206-')), (841, 7, 'VERSION', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 8, 'DSP', versions('206-')), (841, 9, 'VERSION', versions('206-')), (841, 10, 'KEY MODULE', versions('206-')), (841, 11, 'VERSION', versions('206-')), (841, 12, 'LCD', versions('206-')), (841, 13, 'VERSION', versions('206-')), (841, 14, 'BUILD NO', versions('206-')), (841, 15, 'VERSION', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 16, 'Reserved', versions('206-')), (841, 17, 'VERSION', versions('206-')), (841, 18, 'Reserved', versions('206-')), (841, 19, 'VERSION', versions('206-')), (841, 20, 'Reserved', versions('206-')), (841, 21, 'VERSION', versions('206-')), (841, 22, 'Reserved', versions('206-')), (841, 23, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 24, 'Reserved', versions('206-')), (841, 25, 'Reserved', versions('206-')), (841, 26, 'Reserved', versions('206-')), (841, 27, 'Reserved', versions('206-')), (841, 28, 'Reserved', versions('206-')), (841, 29, 'Reserved', versions('206-')), (841, 30, 'Reserved', versions('206-')), (841, 31, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 32, 'Reserved', versions('206-')), (841, 33, 'Reserved', versions('206-')), (841, 34, 'Reserved', versions('206-')), (841, 35, 'Reserved', versions('206-')), (841, 36, 'Reserved', versions('206-')), (841, 37, 'Reserved', versions('206-')), (841, 38, 'Reserved', versions('206-')), (841, 39, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 40, 'Reserved', versions('206-')), (841, 41, 'Reserved', versions('206-')), (841, 42, 'Reserved', versions('206-')), (841, 43, 'SERVER', versions('206-')), (841, 44, 'IP ADDRESS', versions('206-')), (841, 45, 'Reserved', versions('206-')), (841, 46, 'Reserved', versions('206-')), (841, 47, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 48, 'Reserved', versions('206-')), (841, 49, 'Reserved', versions('206-')), (841, 50, 'Reserved', versions('206-')), (841, 51, 'Reserved', versions('206-')), (841, 52, 'Reserved', versions('206-')), (841, 53, 'Reserved', versions('206-')), (841, 54, 'Reserved', versions('206-')), (841, 55, 'VOICE', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 56, 'CODEC', versions('206-')), (841, 57, 'PHONE', versions('206-')), (841, 58, 'MODEL CODE 1', versions('206-')), (841, 59, 'Reserved', versions('206-')), (841, 60, 'Reserved', versions('206-')), (841, 61, 'Reserved', versions('206-')), (841, 62, 'Reserved', versions('206-')), (841, 63, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 64, 'Reserved', versions('206-')), (841, 65, 'Reserved', versions('206-')), (841, 66, 'Reserved', versions('206-')), (841, 67, 'Reserved', versions('206-')), (841, 68, 'Reserved', versions('206-')), (841, 69, 'PHONE', versions('206-')), (841, 70, 'MODEL CODE 2', versions('206-')), (841, 71, 'VOICE', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 72, 'FRAMES', versions('206-')), (841, 73, 'Reserved', versions('206-')), (841, 74, 'Reserved', versions('206-')), (841, 75, 'Reserved', versions('206-')), (841, 76, 'Reserved', versions('206-')), (841, 77, 'Reserved', versions('206-')), (841, 78, 'Reserved', versions('206-')), (841, 79, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 80, 'Reserved', versions('206-')), (841, 81, 'Reserved', versions('206-')), (841, 82, 'Reserved', versions('206-')), (841, 83, 'NETWORK', versions('206-')), (841, 84, 'DHCP', versions('206-')), (841, 85, 'NETWORK', versions('206-')), (841, 86, 'VLAN', versions('206-')), (841, 87, 'TIMER', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 88, 'KEEP ALIVE', versions('206-')), (841, 89, 'Reserved', versions('206-')), (841, 90, 'Reserved', versions('206-')), (841, 91, 'Reserved', versions('206-')), (841, 92, 'Reserved', versions('206-')), (841, 93, 'Reserved', versions('206-')), (841, 94, 'Reserved', versions('206-')), (841, 95, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 96, 'Reserved', versions('206-')), (841, 97, 'Reserved', versions('206-')), (841, 98, 'Reserved', versions('206-')), (841, 99, 'AUDIO', versions('206-')), (841, 100, 'JITTER BUFFER', versions('206-')), (841, 101, 'AUDIO', versions('206-')), (841, 102, 'ECHO CANCEL', versions('206-')), (841, 103, 'PHONE', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 104, 'OPTION FLAGS', versions('206-')), (841, 105, 'DISPLAY', versions('206-')), (841, 106, 'LANGUAGE', versions('206-')), (841, 107, 'Reserved', versions('206-')), (841, 108, 'Reserved', versions('206-')), (841, 109, 'Reserved', versions('206-')), (841, 110, 'Reserved', versions('206-')), (841, 111, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 112, 'Reserved', versions('206-')), (841, 113, 'Reserved', versions('206-')), (841, 114, 'Reserved', versions('206-')), (841, 115, 'Reserved', versions('206-')), (841, 116, 'Reserved', versions('206-')), (841, 117, 'TX GAIN', versions('206-')), (841, 118, 'LEVEL 1', versions('206-')), (841, 119, 'TX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 120, 'LEVEL 2', versions('206-')), (841, 121, 'TX GAIN', versions('206-')), (841, 122, 'LEVEL 3', versions('206-')), (841, 123, 'TX GAIN', versions('206-')), (841, 124, 'LEVEL 4', versions('206-')), (841, 125, 'TX GAIN', versions('206-')), (841, 126, 'LEVEL 5', versions('206-')), (841, 127, 'TX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 128, 'LEVEL 6', versions('206-')), (841, 129, 'TX GAIN', versions('206-')), (841, 130, 'LEVEL 7', versions('206-')), (841, 131, 'TX GAIN', versions('206-')), (841, 132, 'LEVEL 8', versions('206-')), (841, 133, 'Reserved', versions('206-')), (841, 134, 'Reserved', versions('206-')), (841, 135, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 136, 'Reserved', versions('206-')), (841, 137, 'Reserved', versions('206-')), (841, 138, 'Reserved', versions('206-')), (841, 139, 'Reserved', versions('206-')), (841, 140, 'Reserved', versions('206-')), (841, 141, 'Reserved', versions('206-')), (841, 142, 'Reserved', versions('206-')), (841, 143, 'RX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 144, 'LEVEL 1', versions('206-')), (841, 145, 'RX GAIN', versions('206-')), (841, 146, 'LEVEL 2', versions('206-')), (841, 147, 'RX GAIN', versions('206-')), (841, 148, 'LEVEL 3', versions('206-')), (841, 149, 'RX GAIN', versions('206-')), (841, 150, 'LEVEL 4', versions('206-')), (841, 151, 'RX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 152, 'LEVEL 5', versions('206-')), (841, 153, 'RX GAIN', versions('206-')), (841, 154, 'LEVEL 6', versions('206-')), (841, 155, 'RX GAIN', versions('206-')), (841, 156, 'LEVEL 7', versions('206-')), (841, 157, 'RX GAIN', versions('206-')), (841, 158, 'LEVEL 8', versions('206-')), (841, 159, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 160, 'Reserved', versions('206-')), (841, 161, 'Reserved', versions('206-')), (841, 162, 'Reserved', versions('206-')), (841, 163, 'Reserved', versions('206-')), (841, 164, 'Reserved', versions('206-')), (841, 165, 'Reserved', versions('206-')), (841, 166, 'Reserved', versions('206-')), (841, 167, 'Reserved', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 168, 'Reserved', versions('206-')), (841, 169, 'DISPLAY', versions('206-')), (841, 170, 'DATE FORMAT', versions('206-')), (841, 171, 'SAVER', versions('206-')), (841, 172, 'HOUR', versions('206-')), (841, 173, 'SAVER', versions('206-')), (841, 174, 'MINUTE', versions('206-')), (841, 175, 'RING', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 176, 'VOLUME', versions('206-')), (841, 177, 'TVX', versions('206-')), (841, 178, 'ALIVE TIME', versions('206-')), (841, 179, 'BZF TX GAIN', versions('206-')), (841, 180, 'MIC 1', versions('206-')), (841, 181, 'BZF TX GAIN', versions('206-')), (841, 182, 'MIC 2', versions('206-')), (841, 183, 'BZF TX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 184, 'MIC 3', versions('206-')), (841, 185, 'BZF TX GAIN', versions('206-')), (841, 186, 'MIC 4', versions('206-')), (841, 187, 'BZF TX GAIN', versions('206-')), (841, 188, 'MIC 5', versions('206-')), (841, 189, 'BZF TX GAIN', versions('206-')), (841, 190, 'MIC 6', versions('206-')), (841, 191, 'BZF TX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 192, 'MIC 7', versions('206-')), (841, 193, 'BZF TX GAIN', versions('206-')), (841, 194, 'MIC 8', versions('206-')), (841, 195, 'BZF RX GAIN', versions('206-')), (841, 196, 'SPKR 1', versions('206-')), (841, 197, 'BZF RX GAIN', versions('206-')), (841, 198, 'SPKR 2', versions('206-')), (841, 199, 'BZF RX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 200, 'SPKR 3', versions('206-')), (841, 201, 'BZF RX GAIN', versions('206-')), (841, 202, 'SPKR 4', versions('206-')), (841, 203, 'BZF RX GAIN', versions('206-')), (841, 204, 'SPKR 5', versions('206-')), (841, 205, 'BZF RX GAIN', versions('206-')), (841, 206, 'SPKR 6', versions('206-')), (841, 207, 'BZF RX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 208, 'SPKR 7', versions('206-')), (841, 209, 'BZF RX GAIN', versions('206-')), (841, 210, 'SPKR 8', versions('206-')), (841, 211, 'BZF RX GAIN', versions('206-')), (841, 212, 'SPKR 9', versions('206-')), (841, 213, 'BZF RX GAIN', versions('206-')), (841, 214, 'SPKR 10', versions('206-')), (841, 215, 'BZF RX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 216, 'SPKR 11', versions('206-')), (841, 217, 'BZF RX GAIN', versions('206-')), (841, 218, 'SPKR 12', versions('206-')), (841, 219, 'BZF RX GAIN', versions('206-')), (841, 220, 'SPKR 13', versions('206-')), (841, 221, 'BZF RX GAIN', versions('206-')), (841, 222, 'SPKR 14', versions('206-')), (841, 223, 'BZF RX GAIN', versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (841, 224, 'SPKR 15', versions('206-')), (841, 225, 'BZF RX GAIN', versions('206-')), (841, 226, 'SPKR 16', versions('206-'));
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 10, 'G.711 A');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 11, 'G.711 U');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 12, 'G.729');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 20, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 21, 'LEVEL 1');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 22, 'LEVEL 2');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 23, 'LEVEL 3');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 24, 'LEVEL 4');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 25, 'LEVEL 5');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 26, 'LEVEL 6');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 27, 'LEVEL 7');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 28, 'LEVEL 8');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 29, 'LEVEL 9');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 40, 'ENGLISH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 41, 'LOCAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 50, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 51, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 60, 'DD/MM/YY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 61, 'MM/DD/YY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (841, 62, 'YY/MM/DD');
-- To 2.05 the rows take versions (V, digits, "."), the address, digits and
-- texts of 8; the three choices pick from their lists. From 2.06 the
-- sheet window rules the rows itself.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_13", "max_len_14", "max_len_15", "Version") VALUES (841, 1, '044444444444121111', 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 15, 3, 8, 8, versions('-205'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_12", "param_16", "param_17", "Version") VALUES (841, 1, '000000000000200022', '010012', '000001', '000001', versions('-205'));
-- Row 11 of 2.05 is the address the sheet's own rule checks after the table.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_11") VALUES (841, 1, '000000000004', '0');

-- 847 Coloured Item List: eight items in columns 1 to 8, each with its
-- state in row 1 ("None" or RED) and its colour in row 2; the group
-- selector (GREEN, RED) is the colour of the whole list, saved with it.
-- The sheet window gives the two rows fixed pick lists of their own.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8") VALUES (847, '01', 1, 1, 9, 3, 1200, 350, '0', 1400, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (847, 0, 'ITEM'), (847, 1, '1'), (847, 2, '2'), (847, 3, '3'), (847, 4, '4'), (847, 5, '5'), (847, 6, '6'), (847, 7, '7'), (847, 8, '8'), (847, 9, 'STATE'), (847, 10, 'COLOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (847, 301, 'LIST COLOUR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (847, 0, 'GREEN'), (847, 1, 'RED');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (847, 1, '011', 8, 8);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17") VALUES (240, 847, 18, 18, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 848 Address List: 32 entries, each a word and an IP address; the address
-- is typed as twelve digits and shown dotted.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (848, '00', 1, 1, 3, 33, 1200, 350, '0', 800, 1000, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (848, 0, 'NO'), (848, 1, 'TYPE'), (848, 2, 'IP ADDRESS');
-- The entry numbers in column 0, as the sheet shows them.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (848, 3, '1'), (848, 4, '2'), (848, 5, '3'), (848, 6, '4'), (848, 7, '5'), (848, 8, '6'), (848, 9, '7'), (848, 10, '8'), (848, 11, '9'), (848, 12, '10'), (848, 13, '11'), (848, 14, '12'), (848, 15, '13'), (848, 16, '14'), (848, 17, '15'), (848, 18, '16'), (848, 19, '17'), (848, 20, '18'), (848, 21, '19'), (848, 22, '20'), (848, 23, '21'), (848, 24, '22'), (848, 25, '23'), (848, 26, '24'), (848, 27, '25'), (848, 28, '26'), (848, 29, '27'), (848, 30, '28'), (848, 31, '29'), (848, 32, '30'), (848, 33, '31'), (848, 34, '32');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (848, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (848, 1, 'GATEWAY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (848, 2, 'DNS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (848, 3, 'NTP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (848, 4, 'SIP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (848, 0, '011', 7, 15);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (848, 0, '020', '000004');

-- 8480 Address Lists: the group selector chooses the IP list (100 entries,
-- as 848) or the MAC list (40 entries, shown only); the display sets the
-- rows and the widths of columns 1 to 3.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (8480, '01', 1, 1, 4, 101, 1200, 350, '0', 800, 1000, 2000, 0);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8480, 0, 'NO'), (8480, 1, 'TYPE'), (8480, 2, 'IP ADDRESS'), (8480, 3, 'MAC ADDRESS');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8480, 301, 'LIST');
-- The entry numbers in column 0 of the longer list.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8480, 4, '1'), (8480, 5, '2'), (8480, 6, '3'), (8480, 7, '4'), (8480, 8, '5'), (8480, 9, '6'), (8480, 10, '7'), (8480, 11, '8'), (8480, 12, '9'), (8480, 13, '10'), (8480, 14, '11'), (8480, 15, '12'), (8480, 16, '13'), (8480, 17, '14'), (8480, 18, '15'), (8480, 19, '16'), (8480, 20, '17'), (8480, 21, '18'), (8480, 22, '19'), (8480, 23, '20'), (8480, 24, '21'), (8480, 25, '22'), (8480, 26, '23'), (8480, 27, '24'), (8480, 28, '25'), (8480, 29, '26'), (8480, 30, '27'), (8480, 31, '28'), (8480, 32, '29'), (8480, 33, '30'), (8480, 34, '31'), (8480, 35, '32'), (8480, 36, '33'), (8480, 37, '34'), (8480, 38, '35'), (8480, 39, '36'), (8480, 40, '37'), (8480, 41, '38'), (8480, 42, '39'), (8480, 43, '40'), (8480, 44, '41'), (8480, 45, '42'), (8480, 46, '43'), (8480, 47, '44'), (8480, 48, '45'), (8480, 49, '46'), (8480, 50, '47'), (8480, 51, '48'), (8480, 52, '49'), (8480, 53, '50'), (8480, 54, '51'), (8480, 55, '52'), (8480, 56, '53'), (8480, 57, '54'), (8480, 58, '55'), (8480, 59, '56'), (8480, 60, '57'), (8480, 61, '58'), (8480, 62, '59'), (8480, 63, '60'), (8480, 64, '61'), (8480, 65, '62'), (8480, 66, '63'), (8480, 67, '64'), (8480, 68, '65'), (8480, 69, '66'), (8480, 70, '67'), (8480, 71, '68'), (8480, 72, '69'), (8480, 73, '70'), (8480, 74, '71'), (8480, 75, '72'), (8480, 76, '73'), (8480, 77, '74'), (8480, 78, '75'), (8480, 79, '76'), (8480, 80, '77'), (8480, 81, '78'), (8480, 82, '79'), (8480, 83, '80'), (8480, 84, '81'), (8480, 85, '82'), (8480, 86, '83'), (8480, 87, '84'), (8480, 88, '85'), (8480, 89, '86'), (8480, 90, '87'), (8480, 91, '88'), (8480, 92, '89'), (8480, 93, '90'), (8480, 94, '91'), (8480, 95, '92'), (8480, 96, '93'), (8480, 97, '94'), (8480, 98, '95'), (8480, 99, '96'), (8480, 100, '97'), (8480, 101, '98'), (8480, 102, '99'), (8480, 103, '100');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8480, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8480, 1, 'GW');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8480, 2, 'DNS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8480, 3, 'NTP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8480, 4, 'SIP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (8480, 0, '0110', 5, 15);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (8480, 0, '0200', '000004');

-- 849 Per-Port Flags: the QRN card's row (port 0) first, then the wireless
-- phones of the tenant; captions of two lines, entries 2c and 2c + 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "row_height_0", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (849, '10', 2, 1, 4, 1, 1200, 350, '0', 600, 0, 1000, 1200, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (849, 0, 'PORT'), (849, 1, 'NO'), (849, 2, 'STATION'), (849, 3, 'NUMBER'), (849, 4, 'QRN'), (849, 5, 'SETTING'), (849, 6, 'PHONE'), (849, 7, 'ALERT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (849, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (849, 0, 'RING');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (849, 1, 'VIBRATE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (849, 2, 'SILENT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (849, 10, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (849, 11, 'ON');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (849, 1, 55);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3") VALUES (849, 0, '0011', 3, 7);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3") VALUES (849, 0, '0022', '010011', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (243, 849, 3, 4, 2, 1, 1);

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 840, 846: the IP station's port (0).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (840, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (846, 0, 0, '1');
-- 841, 845, 847, 848, 8480: options, addresses and colours, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (841, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (845, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (847, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (848, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8480, 0, 0, '0');
-- 849: the port (0; 0 the wireless LAN card).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (849, 0, 0, '1');
