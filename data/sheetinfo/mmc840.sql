-- IP phone and wireless LAN sheets (MMC 840 to 849). The port sheets 840
-- and 846 have a row per IP station port (device 65) of the tenant: port,
-- station number, then a column per value; their header captions 2 on
-- label the print and the preview.

-- 840 IP Phone Port Registration
-- Nine columns to 2.05; from 2.06 on two more choices, the flags, the
-- signalling and media ports and the phone's version.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "Version") VALUES (840, '10', 2, 1, 9, 1, 1200, 350, '0', 0, 1000, 1600, 1700, 1500, 1100, 1300, 1200, 1100, versions('-205'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "Version") VALUES (840, '10', 2, 1, 15, 1, 1200, 350, '0', 0, 1000, 1600, 1700, 1500, 1100, 1300, 1200, 1100, 1100, 1100, 1200, 1100, 1100, 1300, versions('206-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (840, 0, 'PORT'), (840, 1, 'STATION'), (840, 2, 'IP ADDRESS'), (840, 3, 'MAC ADDRESS'), (840, 4, 'PHONE NAME'), (840, 5, 'PASSCODE'), (840, 6, 'PHONE TYPE'), (840, 7, 'AUTH MODE'), (840, 8, 'DSP TYPE'), (840, 9, 'CODEC 1'), (840, 10, 'CODEC 2'), (840, 11, 'OPTIONS'), (840, 12, 'SIG PORT'), (840, 13, 'RTP PORT'), (840, 14, 'VERSION');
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
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "Version") VALUES (840, 0, '001441000', 15, 12, 16, 8, versions('-205'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "Version") VALUES (840, 0, '001441000022221', 15, 12, 16, 8, 8, 5, 5, 6, versions('206-'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_6", "param_7", "param_8", "Version") VALUES (840, 0, '000000222', '000002', '010012', '020022', versions('-205'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_6", "param_7", "param_8", "param_9", "param_10", "Version") VALUES (840, 0, '00000022222', '000002', '010012', '020022', '030033', '030033', versions('206-'));

-- 846 IP and MAC Registration
-- Numbers A and B show counting from 1; a port without a state shows the
-- word of text 10000.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14") VALUES (846, '10', 2, 1, 15, 1, 1200, 350, '0', 0, 1000, 900, 1000, 800, 1050, 900, 800, 1600, 1700, 1300, 1300, 1300, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (846, 0, 'PORT'), (846, 1, 'STATION'), (846, 2, 'ENABLE'), (846, 3, 'IP MODE'), (846, 4, 'SLOT'), (846, 5, 'CHANNEL'), (846, 6, 'NAT'), (846, 7, 'AREA'), (846, 8, 'IP ADDRESS'), (846, 9, 'MAC ADDRESS'), (846, 10, 'NAME'), (846, 11, 'LOCATION'), (846, 12, 'MEMO'), (846, 13, 'SERIAL NO'), (846, 14, 'STATE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 10, 'STATIC');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 11, 'DHCP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 20, 'OFFLINE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (846, 21, 'ONLINE');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1") VALUES (846, 1, 65);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_4", "max_len_5", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13") VALUES (846, 0, '000220211111120', 3, 3, 3, 15, 12, 16, 16, 16, 10);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_6", "param_14") VALUES (846, 0, '002200200000002', '000001', '010011', '000001', '020021');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24") VALUES (239, 846, 25, 71, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16, 16, 16, 1, 1, 1, 1, 1);
