-- Network sheets (MMC 830 to 839). The LAN IP sheets hold one record each:
-- 830 shows its four addresses as rows of four octets, 8301 its settings in
-- one value column, the addresses as dotted text.

-- 830 LAN IP Settings
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4") VALUES (830, '00', 1, 1, 5, 5, 1200, 350, '0', 2000, 1000, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (830, 0, 'ADDRESS'), (830, 1, 'OCTET 1'), (830, 2, 'OCTET 2'), (830, 3, 'OCTET 3'), (830, 4, 'OCTET 4'), (830, 5, 'SYSTEM IP'), (830, 6, 'GATEWAY'), (830, 7, 'SUBNET MASK'), (830, 8, 'SERVER IP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4") VALUES (830, 0, '02222', 3, 3, 3, 3);

-- 8301 LAN IP Settings (kinds 30 to 37): rows 1 to 3 and 5 addresses, row
-- 4 a choice.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (8301, '00', 1, 1, 2, 6, 1200, 350, '0', 2000, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8301, 0, 'ITEM'), (8301, 1, 'VALUE'), (8301, 2, 'SYSTEM IP'), (8301, 3, 'GATEWAY'), (8301, 4, 'SUBNET MASK'), (8301, 5, 'IP MODE'), (8301, 6, 'PUBLIC IP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8301, 0, 'STATIC');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8301, 1, 'DHCP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_5") VALUES (8301, 1, '011111', 15, 15, 15, 15);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_4") VALUES (8301, 1, '000020', '000001');

-- 834 H.323 Options (kinds 1 to 29): one option a row in the value column,
-- row 22 a station in the tenant of the selector. Rows 16 and 21 share the
-- words from 20; the facility row is shown with the words from 35 and read
-- back and printed with those from 30, so the two pairs are the same words.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (834, '10', 1, 1, 2, 24, 1200, 350, '0', 2400, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (834, 0, 'ITEM'), (834, 1, 'VALUE'), (834, 2, 'SIGNAL TYPE'), (834, 3, 'FAST START'), (834, 4, 'PREFIX'), (834, 5, 'CALL MODE'), (834, 6, 'VOICE CODEC'), (834, 7, 'TRANSPORT'), (834, 8, 'DTMF RELAY'), (834, 9, 'FRAME SIZE'), (834, 10, 'SILENCE SUPP'), (834, 11, 'GATEKEEPER ID'), (834, 12, 'GATEKEEPER IP'), (834, 13, 'RAS PORT'), (834, 14, 'SIGNAL PORT'), (834, 15, 'RTP PORT'), (834, 16, 'TTL TIME'), (834, 17, 'EARLY H245'), (834, 18, 'VIRTUAL RBT'), (834, 19, 'NOANS TIME'), (834, 20, 'ISP TYPE'), (834, 21, 'FACILITY'), (834, 22, 'RELAY RINGBACK'), (834, 23, 'WARNING DEST'), (834, 24, 'H245 TUNNELING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (834, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 1, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 2, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 3, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 4, 'DIRECT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 5, 'GATEKEEPER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 6, 'G.711');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 7, 'G.723');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 8, 'G.729');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 9, 'TCP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 10, 'UDP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 11, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 12, 'RFC2833');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 13, 'H245 ALPHA');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 14, 'H245 SIGNAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 15, '10 MS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 16, '20 MS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 17, '30 MS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 18, '40 MS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 19, '60 MS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 20, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 21, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 25, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 26, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 30, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 31, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 35, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (834, 36, 'ENABLE');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (834, 1, 1, 'DISABLE'), (834, 2, 1, 'OFF'), (834, 3, 1, ''), (834, 4, 1, 'DIRECT'), (834, 5, 1, 'G.711'), (834, 6, 1, 'TCP'), (834, 7, 1, 'NONE'), (834, 8, 1, '20 MS'), (834, 9, 1, 'OFF'), (834, 10, 1, ''), (834, 11, 1, '0.0.0.0'), (834, 12, 1, '1719'), (834, 13, 1, '1720'), (834, 14, 1, '5000'), (834, 15, 1, '64'), (834, 16, 1, 'ON'), (834, 17, 1, 'OFF'), (834, 18, 1, '90'), (834, 19, 1, 'DISABLE'), (834, 20, 1, 'DISABLE'), (834, 21, 1, 'OFF'), (834, 22, 1, ''), (834, 23, 1, 'OFF');
-- Codes are picked from their lists; texts, the address and numbers typed.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (834, 1, '011111111111222211211121', 4);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_16", "param_17", "param_19", "param_20", "param_21", "param_23") VALUES (834, 1, '022022222200000022022202', '000001', '002003', '004005', '006008', '009010', '011014', '015019', '002003', '020021', '025026', '030031', '035036', '020021', '002003');

-- 8341 H.323 Option List (kinds 30 to 37): one option a row, texts in rows
-- 1 and 8, 16-bit numbers in rows 15 and 16. Row 9 is shown with the words
-- from 35 and read back against word 0, so word 35 is word 0. A blank row
-- stores its default: the number of the default text, else the code in its
-- option column.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (8341, '00', 1, 1, 2, 21, 1200, 350, '0', 3000, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8341, 0, 'ITEM'), (8341, 1, 'VALUE'), (8341, 2, 'GATEKEEPER ID'), (8341, 3, 'GATEKEEPER USE'), (8341, 4, 'SECURITY'), (8341, 5, 'VOICE CODEC'), (8341, 6, 'RESERVED 1'), (8341, 7, 'RESERVED 2'), (8341, 8, 'FAST START'), (8341, 9, 'H323 ID'), (8341, 10, 'GK REGISTER'), (8341, 11, 'TTL TIME'), (8341, 12, 'RESERVED 3'), (8341, 13, 'MEDIA BYPASS'), (8341, 14, 'RESERVED 4'), (8341, 15, 'H245 TUNNEL'), (8341, 16, 'SIGNAL PORT'), (8341, 17, 'RESERVED 5'), (8341, 18, 'RESERVED 6'), (8341, 19, 'RETRY COUNT'), (8341, 20, 'CALL TYPE'), (8341, 21, 'GATEWAY IP CHECK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 1, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 5, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 6, 'H.235');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 7, 'TLS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 10, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 11, 'G.711 A');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 12, 'G.711 U');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 13, 'G.729');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 20, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 21, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 25, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 26, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 30, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 31, 'YES');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 35, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 36, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 40, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 41, 'PRIMARY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 42, 'SECONDARY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 45, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8341, 46, 'EXTENDED');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (8341, 2, 1, 'DISABLE', 0), (8341, 3, 1, 'NONE', 0), (8341, 4, 1, 'AUTO', 0), (8341, 5, 1, 'OFF', 0), (8341, 6, 1, 'OFF', 0), (8341, 7, 1, 'ENABLE', 1), (8341, 9, 1, 'DISABLE', 0), (8341, 10, 1, '60', 0), (8341, 11, 1, 'NONE', 0), (8341, 12, 1, 'NO', 0), (8341, 13, 1, 'NO', 0), (8341, 14, 1, 'YES', 1), (8341, 15, 1, '1720', 0), (8341, 16, 1, '1719', 0), (8341, 17, 1, '3', 0), (8341, 18, 1, '1', 0), (8341, 19, 1, 'NORMAL', 0), (8341, 20, 1, 'NO', 0);
-- Codes are picked from their lists; texts and numbers typed.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (8341, 1, '011111111121111222211', 16);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_9", "param_11", "param_12", "param_13", "param_14", "param_19", "param_20") VALUES (8341, 1, '002222220202222000022', '000001', '005007', '010013', '020021', '025026', '000001', '035036', '040042', '030031', '030031', '030031', '045046', '030031');
-- The two-byte ports of rows 15 and 16 have a check of the sheet's own.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_15", "param_16") VALUES (8341, 1, '00000000000000044', '0', '0');

-- 835 VoIP and Fax Options (kinds 1 to 29): one option a row. The choice
-- rows 2 to 5, 10, 17 and 18 share one list of words, from 4 in files up to
-- 1.07 and from 10 after; row 19 is a byte of flags typed as eight digits.
-- A blank row stores its default: the number of the default text, else the
-- code in its option column.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (835, '00', 1, 1, 2, 21, 1200, 350, '0', 2400, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (835, 0, 'ITEM'), (835, 1, 'VALUE'), (835, 2, 'FAX CODEC'), (835, 3, 'VAD'), (835, 4, 'ECHO CANCEL'), (835, 5, 'FAX RELAY'), (835, 6, 'DTMF RELAY'), (835, 7, 'JITTER MIN'), (835, 8, 'JITTER MAX'), (835, 9, 'VOICE GAIN'), (835, 10, 'FAX GAIN'), (835, 11, 'T38 REDUNDANCY'), (835, 12, 'TX GAIN'), (835, 13, 'RX GAIN'), (835, 14, 'FRAME SIZE'), (835, 15, 'FAX RATE'), (835, 16, 'RTP TTL'), (835, 17, 'PACKET SIZE'), (835, 18, 'ECM MODE'), (835, 19, 'DTMF TYPE'), (835, 20, 'TOS FIELD'), (835, 21, 'FAX RETRY COUNT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (835, 0, 'G.711 A');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (835, 1, 'G.711 U');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (835, 2, 'G.729');
INSERT INTO "item_english" ("mmc_no", "text_id", "text", "Version") VALUES (835, 4, 'DISABLE', versions('-107'));
INSERT INTO "item_english" ("mmc_no", "text_id", "text", "Version") VALUES (835, 5, 'ENABLE', versions('-107'));
INSERT INTO "item_english" ("mmc_no", "text_id", "text", "Version") VALUES (835, 10, 'DISABLE', versions('108-'));
INSERT INTO "item_english" ("mmc_no", "text_id", "text", "Version") VALUES (835, 11, 'ENABLE', versions('108-'));
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (835, 1, 1, 'G.729', 2), (835, 2, 1, 'DISABLE', 0), (835, 3, 1, 'ENABLE', 1), (835, 4, 1, 'ENABLE', 1), (835, 5, 1, 'DISABLE', 0), (835, 6, 1, '40', 0), (835, 7, 1, '120', 0), (835, 8, 1, '0', 0), (835, 9, 1, '0', 0), (835, 10, 1, 'DISABLE', 0), (835, 11, 1, '0', 0), (835, 12, 1, '0', 0), (835, 13, 1, '20', 0), (835, 14, 1, '9600', 0), (835, 15, 1, '64', 0), (835, 16, 1, '160', 0), (835, 17, 1, 'ENABLE', 1), (835, 18, 1, 'DISABLE', 0), (835, 19, 1, '00000000', 0), (835, 20, 1, '3', 0);
-- Codes are picked from their lists; numbers typed, the flags as 0 and 1 only.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_19", "max_len_20") VALUES (835, 1, '011111222212222221142', 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 8, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5", "param_10", "param_17", "param_18", "Version") VALUES (835, 1, '022222000020000002200', '000002', '004005', '004005', '004005', '004005', '004005', '004005', '004005', versions('-107'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5", "param_10", "param_17", "param_18", "Version") VALUES (835, 1, '022222000020000002200', '000002', '010011', '010011', '010011', '010011', '010011', '010011', '010011', versions('108-'));

-- 8361 Gatekeeper Options (kinds 30 to 37): one setting a row, addresses in
-- rows 5 and 7, texts in rows 6, 8 and 9; rows 2, 3 and 13 hidden. Rows 14
-- and 16 share the words from 30. A blank code stores its default: the
-- number of the default text, else the code in its option column.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (8361, '00', 1, 1, 2, 17, 1200, 350, '0', 2400, 3000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8361, 0, 'ITEM'), (8361, 1, 'VALUE'), (8361, 2, 'GK USE'), (8361, 3, 'RESERVED 1'), (8361, 4, 'RESERVED 2'), (8361, 5, 'SECURITY'), (8361, 6, 'GK IP 1'), (8361, 7, 'GK ID 1'), (8361, 8, 'GK IP 2'), (8361, 9, 'GK ID 2'), (8361, 10, 'ALIAS'), (8361, 11, 'RAS PORT'), (8361, 12, 'REGISTER'), (8361, 13, 'DISCOVERY'), (8361, 14, 'RESERVED 3'), (8361, 15, 'KEEP ALIVE'), (8361, 16, 'TTL TIME'), (8361, 17, 'ALIAS TYPE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 1, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 5, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 6, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 10, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 11, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 15, 'MANUAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 16, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 20, 'UNICAST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 21, 'MULTICAST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 25, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 26, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 30, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 31, 'H323 ID');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8361, 32, 'E164');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option") VALUES (8361, 1, 1, 'DISABLE', 0), (8361, 2, 1, 'OFF', 0), (8361, 3, 1, 'OFF', 0), (8361, 4, 1, 'DISABLE', 0), (8361, 5, 1, '', 0), (8361, 6, 1, '', 0), (8361, 7, 1, '', 0), (8361, 8, 1, '', 0), (8361, 9, 1, '', 0), (8361, 10, 1, '1719', 0), (8361, 11, 1, 'AUTO', 1), (8361, 12, 1, 'UNICAST', 0), (8361, 13, 1, 'OFF', 0), (8361, 14, 1, 'NONE', 0), (8361, 15, 1, '30', 0), (8361, 16, 1, 'H323 ID', 1);
-- Codes are picked from their lists; addresses, texts and numbers typed.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_15") VALUES (8361, 1, '01111111112111121', 15, 34, 15, 34, 18, 5, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_11", "param_12", "param_13", "param_14", "param_16") VALUES (8361, 1, '02222000000222202', '000001', '005006', '010011', '000001', '015016', '020021', '025026', '030032', '030032');
-- The addresses of rows 5 and 7 have a check of the sheet's own.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_5", "param_7") VALUES (8361, 1, '00000404', '0', '0');

-- 838 IP Address Entries: 32 entries, the row number in column 0.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (838, '00', 1, 1, 2, 33, 1200, 350, '0', 800, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (838, 0, 'NO'), (838, 1, 'IP ADDRESS');
-- The entry numbers in column 0, as the sheet shows them.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (838, 2, '1'), (838, 3, '2'), (838, 4, '3'), (838, 5, '4'), (838, 6, '5'), (838, 7, '6'), (838, 8, '7'), (838, 9, '8'), (838, 10, '9'), (838, 11, '10'), (838, 12, '11'), (838, 13, '12'), (838, 14, '13'), (838, 15, '14'), (838, 16, '15'), (838, 17, '16'), (838, 18, '17'), (838, 19, '18'), (838, 20, '19'), (838, 21, '20'), (838, 22, '21'), (838, 23, '22'), (838, 24, '23'), (838, 25, '24'), (838, 26, '25'), (838, 27, '26'), (838, 28, '27'), (838, 29, '28'), (838, 30, '29'), (838, 31, '30'), (838, 32, '31'), (838, 33, '32');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (838, 0, '01', 15);

-- 839 Table List: 16 tables, the row number in column 0; a table without
-- a record shows 3600.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (839, '00', 1, 1, 6, 17, 1200, 350, '0', 800, 1800, 1800, 1000, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (839, 0, 'TABLE'), (839, 1, 'NAME'), (839, 2, 'DOMAIN'), (839, 3, 'TIMER'), (839, 4, 'USE'), (839, 5, 'PROTOCOL');
-- The table numbers in column 0, as the sheet shows them.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (839, 6, '1'), (839, 7, '2'), (839, 8, '3'), (839, 9, '4'), (839, 10, '5'), (839, 11, '6'), (839, 12, '7'), (839, 13, '8'), (839, 14, '9'), (839, 15, '10'), (839, 16, '11'), (839, 17, '12'), (839, 18, '13'), (839, 19, '14'), (839, 20, '15'), (839, 21, '16');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (839, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (839, 1, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (839, 10, 'UDP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (839, 11, 'TCP');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5") VALUES (839, 0, '011211', 16, 16, 5, 7, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_4", "param_5") VALUES (839, 0, '000022', '000001', '010011');

-- 831 VoIP Card Settings: one row per card, its cabinet and slot fixed;
-- columns 2 to 13 three addresses of four octets, then two numbers, the
-- VoIP number (field 31), the card type word (field 32) and the card
-- version (field 17). Each column is captioned by texts 2c and 2c + 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18") VALUES (831, '00', 2, 1, 19, 2, 900, 350, '0', 900, 900, 900, 900, 900, 900, 1000, 1000, 1000, 1000, 1500, 1500, 1500, 1500, 900, 900, 900, 1000, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (831, 0, 'CABINET'), (831, 1, 'NO'), (831, 2, 'SLOT'), (831, 3, 'NO'), (831, 4, 'CARD IP'), (831, 5, '(1)'), (831, 6, 'CARD IP'), (831, 7, '(2)'), (831, 8, 'CARD IP'), (831, 9, '(3)'), (831, 10, 'CARD IP'), (831, 11, '(4)'), (831, 12, 'GATEWAY'), (831, 13, '(1)'), (831, 14, 'GATEWAY'), (831, 15, '(2)'), (831, 16, 'GATEWAY'), (831, 17, '(3)'), (831, 18, 'GATEWAY'), (831, 19, '(4)'), (831, 20, 'SUBNET MASK'), (831, 21, '(1)'), (831, 22, 'SUBNET MASK'), (831, 23, '(2)'), (831, 24, 'SUBNET MASK'), (831, 25, '(3)'), (831, 26, 'SUBNET MASK'), (831, 27, '(4)'), (831, 28, 'JITTER'), (831, 29, 'BUF'), (831, 30, 'VOICE'), (831, 31, 'VOL'), (831, 32, 'VOIP'), (831, 33, 'NO'), (831, 34, 'CARD'), (831, 35, 'TYPE'), (831, 36, 'CARD'), (831, 37, 'VER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (831, 0, 'VOIP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (831, 1, 'LAN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (831, 2, 'MGI');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_18") VALUES (831, 0, '0022222222222222211', 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_17") VALUES (831, 0, '000000000000000002', '000002');

-- 8311 Media Gateway Card Settings (kinds 30 to 37): one row per card, its
-- cabinet and slot fixed; three addresses, a number, the version (cards 56
-- and 57 only), two choices and the public address.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9") VALUES (8311, '00', 2, 1, 10, 1, 1200, 350, '0', 900, 900, 1600, 1600, 1600, 1000, 1000, 1100, 1100, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8311, 0, 'CABINET'), (8311, 1, 'SLOT'), (8311, 2, 'CARD IP'), (8311, 3, 'GATEWAY'), (8311, 4, 'SUBNET'), (8311, 5, 'RTP PORT'), (8311, 6, 'VERSION'), (8311, 7, 'MODE'), (8311, 8, 'CODEC'), (8311, 9, 'PUBLIC IP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8311, 0, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8311, 1, 'BYPASS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8311, 10, 'G.711');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8311, 11, 'G.729');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8311, 12, 'G.723');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_9") VALUES (8311, 0, '0011121111', 15, 15, 15, 2, 6, 15);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_7", "param_8") VALUES (8311, 0, '0000000220', '000001', '010012');

-- 836 Gatekeeper Card Settings: one column per card (the display adds
-- them), its cabinet and slot in the fixed rows 0 and 1; the settings as
-- rows 2 to 13, named in column 0. Rows 8 to 11 are hidden by the display.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0") VALUES (836, '00', 1, 2, 1, 14, 2000, 350, '0', 1800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (836, 0, 'CABINET'), (836, 1, 'SLOT'), (836, 2, 'GK USE'), (836, 3, 'GK MODE'), (836, 4, 'GK IP'), (836, 5, 'GK ID'), (836, 6, 'ALIAS'), (836, 7, 'PASSWORD'), (836, 8, 'TTL'), (836, 9, 'GK IP 2'), (836, 10, 'RAS MODE'), (836, 11, 'DISCOVERY'), (836, 12, 'GK ROUTE'), (836, 13, 'GK RAS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (836, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (836, 1, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (836, 2, 'STATIC');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (836, 3, 'AUTO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (836, 4, 'UNICAST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (836, 5, 'MULTICAST');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (836, 6, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (836, 7, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9") VALUES (836, 1, '00111111211111', 15, 16, 16, 16, 3, 15);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_10", "param_11", "param_12", "param_13") VALUES (836, 1, '00220000002222', '000001', '002003', '004005', '006007', '000001', '000001');

-- What a save sends of them.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "System") VALUES (223, 830, 17, 17, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('1-29'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "System") VALUES (223, 8301, 22, 22, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kinds('30-37'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (233, 838, 6, 7, 2, 1, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (234, 839, 7, 39, 2, 1, 16, 16, 2, 1, 1);

-- 8351 Media Gateway Codec (kinds 30 to 37): one record. Files up to 2.02
-- show it as one list of 27 rows; later files as three pages the group
-- selector picks, the grid resized by the page. Labels of page 0 are row
-- r + 1, of page 1 r + 40, of page 2 r + 60. Packet times "20 ms" to
-- "80 ms" stand at 60 + their tens of milliseconds; the codec words of
-- page 0 stand at their code + 100, so 149 to 155 repeat 118 to 124.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "Version") VALUES (8351, '00', 1, 1, 2, 28, 1200, 350, '0', 3000, 2000, versions('-202'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "Version") VALUES (8351, '01', 1, 1, 2, 22, 1200, 350, '0', 3000, 2000, versions('203-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8351, 0, 'ITEM'), (8351, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8351, 301, 'TVX');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (8351, 2, 'CODEC TYPE', versions('-202')), (8351, 3, 'VAD', versions('-202')), (8351, 4, 'ECHO CANCEL', versions('-202')), (8351, 5, 'DTMF RELAY', versions('-202')), (8351, 6, 'FAX RELAY', versions('-202')), (8351, 7, 'TX GAIN', versions('-202')), (8351, 8, 'RX GAIN', versions('-202')), (8351, 9, 'MULTIFRAME CNT', versions('-202')), (8351, 10, 'RESERVED 1', versions('-202')), (8351, 11, 'JITTER BUFFER', versions('-202')), (8351, 12, 'MIN DELAY', versions('-202')), (8351, 13, 'MAX DELAY', versions('-202')), (8351, 14, 'RESERVED 2', versions('-202')), (8351, 15, 'RESERVED 3', versions('-202')), (8351, 16, 'RESERVED 4', versions('-202')), (8351, 17, 'RESERVED 5', versions('-202')), (8351, 18, 'CNG', versions('-202')), (8351, 19, 'TOS VALUE', versions('-202')), (8351, 20, 'CODEC TYPE 2', versions('-202')), (8351, 21, 'MODEM PASS', versions('-202')), (8351, 22, 'PACKET TIME 1', versions('-202')), (8351, 23, 'PACKET TIME 2', versions('-202')), (8351, 24, 'RESERVED 6', versions('-202')), (8351, 25, 'RESERVED 7', versions('-202')), (8351, 26, 'BIT FLAGS 1', versions('-202')), (8351, 27, 'BIT FLAGS 2', versions('-202')), (8351, 28, 'BIT FLAGS 3', versions('-202'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (8351, 2, 'CODEC TYPE', versions('203-')), (8351, 3, 'VAD', versions('203-')), (8351, 4, 'ECHO CANCEL', versions('203-')), (8351, 5, 'DTMF RELAY', versions('203-')), (8351, 6, 'FAX RELAY', versions('203-')), (8351, 7, 'TX GAIN', versions('203-')), (8351, 8, 'RX GAIN', versions('203-')), (8351, 9, 'MULTIFRAME CNT', versions('203-')), (8351, 10, 'RESERVED 1', versions('203-')), (8351, 11, 'JITTER BUFFER', versions('203-')), (8351, 12, 'MIN DELAY', versions('203-')), (8351, 13, 'MAX DELAY', versions('203-')), (8351, 14, 'RESERVED 2', versions('203-')), (8351, 15, 'RESERVED 3', versions('203-')), (8351, 16, 'RESERVED 4', versions('203-')), (8351, 17, 'RESERVED 5', versions('203-')), (8351, 18, 'CNG', versions('203-')), (8351, 19, 'TOS VALUE', versions('203-')), (8351, 20, 'MODEM PASS', versions('203-')), (8351, 21, 'BIT FLAGS', versions('203-')), (8351, 22, 'SILENCE LEVEL', versions('203-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (8351, 41, 'CODEC TYPE', versions('203-')), (8351, 42, 'MULTIFRAME CNT', versions('203-')), (8351, 43, 'RESERVED', versions('203-')), (8351, 44, 'BIT FLAGS', versions('203-')), (8351, 45, 'MIN DELAY', versions('203-')), (8351, 46, 'MAX DELAY', versions('203-')), (8351, 47, 'CNG', versions('203-')), (8351, 48, 'RESERVED 2', versions('203-'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text", "Version") VALUES (8351, 61, 'MULTIFRAME CNT', versions('203-')), (8351, 62, 'RESERVED', versions('203-')), (8351, 63, 'BIT FLAGS', versions('203-')), (8351, 64, 'MIN DELAY', versions('203-')), (8351, 65, 'MAX DELAY', versions('203-')), (8351, 66, 'CNG', versions('203-')), (8351, 67, 'RESERVED 2', versions('203-'));
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8351, 0, 'G.711 A-LAW'), (8351, 1, 'G.711 U-LAW'), (8351, 2, 'G.723.1'), (8351, 3, 'G.729'), (8351, 4, 'G.729A'), (8351, 10, 'OFF'), (8351, 11, 'ON'), (8351, 30, 'DISABLE'), (8351, 31, 'ENABLE'), (8351, 33, 'G.729a 20ms'), (8351, 61, '10 ms'), (8351, 62, '20 ms'), (8351, 64, '40 ms'), (8351, 66, '60 ms'), (8351, 68, '80 ms'), (8351, 116, 'G.711 10ms'), (8351, 117, 'G.711 20ms'), (8351, 118, 'G.729a 20ms'), (8351, 119, 'G.723 30ms'), (8351, 120, 'G.729a 40ms'), (8351, 121, 'G.723 60ms'), (8351, 122, 'G.729a 60ms'), (8351, 123, 'G.723 90ms'), (8351, 124, 'G.729a 70ms'), (8351, 132, 'G.711 20ms'), (8351, 149, 'G.729a 20ms'), (8351, 150, 'G.723 30ms'), (8351, 151, 'G.729a 40ms'), (8351, 152, 'G.723 60ms'), (8351, 153, 'G.729a 60ms'), (8351, 154, 'G.723 90ms'), (8351, 155, 'G.729a 70ms'), (8351, 165, 'AUTO');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option", "Version") VALUES (8351, 1, 1, 'G.711 U-LAW', 1, versions('-202')), (8351, 2, 1, 'OFF', 0, versions('-202')), (8351, 3, 1, 'OFF', 0, versions('-202')), (8351, 4, 1, 'OFF', 0, versions('-202')), (8351, 5, 1, 'OFF', 0, versions('-202')), (8351, 6, 1, '0', 0, versions('-202')), (8351, 7, 1, '0', 0, versions('-202')), (8351, 8, 1, '3', 0, versions('-202')), (8351, 9, 1, 'OFF', 0, versions('-202')), (8351, 10, 1, '6', 0, versions('-202')), (8351, 11, 1, '20', 0, versions('-202')), (8351, 12, 1, '200', 0, versions('-202')), (8351, 13, 1, '0', 0, versions('-202')), (8351, 14, 1, '0', 0, versions('-202')), (8351, 15, 1, '0', 0, versions('-202')), (8351, 16, 1, 'OFF', 0, versions('-202')), (8351, 17, 1, 'ON', 1, versions('-202')), (8351, 18, 1, '5', 0, versions('-202')), (8351, 19, 1, 'G.729A', 4, versions('-202')), (8351, 20, 1, 'DISABLE', 0, versions('-202')), (8351, 21, 1, '20 ms', 2, versions('-202')), (8351, 22, 1, '20 ms', 2, versions('-202')), (8351, 23, 1, 'DISABLE', 0, versions('-202')), (8351, 24, 1, 'DISABLE', 0, versions('-202')), (8351, 25, 1, '00000', 0, versions('-202')), (8351, 26, 1, '00000', 0, versions('-202')), (8351, 27, 1, '00000', 0, versions('-202'));
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text", "option", "Version") VALUES (8351, 1, 1, 'G.711 U-LAW', 1, versions('203-')), (8351, 2, 1, 'OFF', 0, versions('203-')), (8351, 3, 1, 'OFF', 0, versions('203-')), (8351, 4, 1, 'OFF', 0, versions('203-')), (8351, 5, 1, 'OFF', 0, versions('203-')), (8351, 6, 1, '0', 0, versions('203-')), (8351, 7, 1, '0', 0, versions('203-')), (8351, 8, 1, '3', 0, versions('203-')), (8351, 9, 1, 'OFF', 0, versions('203-')), (8351, 10, 1, '6', 0, versions('203-')), (8351, 11, 1, '20', 0, versions('203-')), (8351, 12, 1, '200', 0, versions('203-')), (8351, 13, 1, '0', 0, versions('203-')), (8351, 14, 1, '0', 0, versions('203-')), (8351, 15, 1, '0', 0, versions('203-')), (8351, 16, 1, 'OFF', 0, versions('203-')), (8351, 17, 1, 'ON', 1, versions('203-')), (8351, 18, 1, '5', 0, versions('203-')), (8351, 19, 1, 'ENABLE', 1, versions('203-')), (8351, 20, 1, '00000000', 0, versions('203-')), (8351, 21, 1, '0', 0, versions('203-')), (8351, 41, 1, 'G.729A', 4, versions('203-')), (8351, 45, 1, '20', 0, versions('203-')), (8351, 46, 1, '200', 0, versions('203-')), (8351, 47, 1, 'OFF', 0, versions('203-')), (8351, 64, 1, '20', 0, versions('203-')), (8351, 65, 1, '200', 0, versions('203-')), (8351, 66, 1, 'OFF', 0, versions('203-'));
-- 837 SIP Settings: the SIP option record (item 0) in rows 1 to 20 and 28,
-- the server record (item 2) in rows 21 to 27; rows 1 to 4, 16, 18, 22 and
-- 24 to 27 are kept out of sight.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (837, '00', 1, 1, 2, 29, 1200, 350, '0', 2400, 2400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (837, 0, 'ITEM'), (837, 1, 'VALUE'), (837, 2, 'SIP NAME'), (837, 3, 'SIP MODE'), (837, 4, 'SIP TYPE'), (837, 5, 'SIP USE'), (837, 6, 'TRANSPORT'), (837, 7, 'DOMAIN NAME'), (837, 8, 'SIP PORT'), (837, 9, 'RTP PORT'), (837, 10, 'REG TIMER'), (837, 11, 'SESSION TIMER'), (837, 12, 'RETRY COUNT'), (837, 13, 'INVITE TIMER'), (837, 14, 'EXPIRE TIME'), (837, 15, 'MIN SESSION'), (837, 16, 'MAX SESSION'), (837, 17, 'RESERVED 1'), (837, 18, 'REGISTER PORT'), (837, 19, 'RESERVED 2'), (837, 20, 'RETRY TIME'), (837, 21, 'DTMF MODE'), (837, 22, 'PROXY USE'), (837, 23, 'RESERVED 3'), (837, 24, 'PROXY IP'), (837, 25, 'RESERVED 4'), (837, 26, 'RESERVED 5'), (837, 27, 'RESERVED 6'), (837, 28, 'RESERVED 7'), (837, 29, 'SESSION REFRESH');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 1, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 10, 'UDP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 11, 'TCP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 20, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 21, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 25, 'UDP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 26, 'TCP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 27, 'TLS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 30, 'INBAND');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 31, 'RFC2833');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 35, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 36, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 40, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 41, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 45, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 46, 'YES');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 50, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 51, 'YES');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 55, 'UAC');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (837, 56, 'UAS');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (837, 1, 1, ''), (837, 2, 1, 'DISABLE'), (837, 3, 1, 'UDP'), (837, 4, 1, 'OFF'), (837, 5, 1, 'UDP'), (837, 6, 1, ''), (837, 7, 1, '5060'), (837, 8, 1, ''), (837, 9, 1, '60'), (837, 10, 1, '90'), (837, 11, 1, '3'), (837, 12, 1, ''), (837, 13, 1, ''), (837, 14, 1, ''), (837, 15, 1, ''), (837, 16, 1, '4'), (837, 17, 1, ''), (837, 18, 1, ''), (837, 19, 1, ''), (837, 20, 1, 'INBAND'), (837, 21, 1, 'DISABLE'), (837, 22, 1, 'OFF'), (837, 23, 1, ''), (837, 24, 1, ''), (837, 25, 1, 'NO'), (837, 26, 1, 'NO'), (837, 27, 1, ''), (837, 28, 1, 'UAC');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_23", "max_len_24", "max_len_27", "max_len_28") VALUES (837, 1, '01111112222222222222111111111', 14, 3, 18, 5, 5, 3, 3, 3, 5, 5, 5, 5, 3, 5, 5, 3, 7, 7, 15, 15, 15, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_20", "param_21", "param_22", "param_25", "param_26", "param_28") VALUES (837, 1, '00222200000000000000222002202', '000001', '010011', '020021', '025027', '030031', '035036', '040041', '045046', '050051', '055056');
-- Rows 7, 8, 17 and 18 take ports, 23 and 24 addresses, by the sheet's own rule.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_7", "param_8", "param_17", "param_18", "param_23", "param_24") VALUES (837, 1, '0000000440000000044000044', '0', '0', '0', '0', '0', '0');

-- 8370 SIP Option Pages: one record of table 837 a page, chosen by the
-- group selector; the layout is the largest page, the SIP options. A page
-- without its record shows the defaults of every row, so the defaults of
-- rows 1 to 7 are blank or words the server page's lists hold too.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (8370, '01', 1, 1, 2, 21, 1200, 350, '0', 2400, 4800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8370, 0, 'ITEM'), (8370, 1, 'VALUE'), (8370, 2, 'SIP NAME'), (8370, 3, 'SIP MODE'), (8370, 4, 'SIP TYPE'), (8370, 5, 'SIP USE'), (8370, 6, 'TRANSPORT'), (8370, 7, 'DOMAIN NAME'), (8370, 8, 'SIP PORT'), (8370, 9, 'RTP PORT'), (8370, 10, 'REG TIMER'), (8370, 11, 'SESSION TIMER'), (8370, 12, 'RETRY COUNT'), (8370, 13, 'INVITE TIMER'), (8370, 14, 'EXPIRE TIME'), (8370, 15, 'MIN SESSION'), (8370, 16, 'MAX SESSION'), (8370, 17, 'RESERVED 1'), (8370, 18, 'REGISTER PORT'), (8370, 19, 'RESERVED 2'), (8370, 20, 'RETRY TIME'), (8370, 21, 'DTMF MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8370, 301, 'PAGE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 1, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 5, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 6, 'ENABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 10, 'UDP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 11, 'TCP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 15, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 16, 'PRIMARY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 17, 'SECONDARY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 20, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 21, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 25, 'UDP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 26, 'TCP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 27, 'TLS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 30, 'INBAND');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8370, 31, 'RFC2833');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (8370, 1, 1, ''), (8370, 2, 1, 'DISABLE'), (8370, 3, 1, ''), (8370, 4, 1, ''), (8370, 5, 1, 'UDP'), (8370, 6, 1, ''), (8370, 7, 1, ''), (8370, 8, 1, ''), (8370, 9, 1, '60'), (8370, 10, 1, '90'), (8370, 11, 1, '3'), (8370, 12, 1, '32'), (8370, 13, 1, ''), (8370, 14, 1, ''), (8370, 15, 1, '0'), (8370, 16, 1, '4'), (8370, 17, 1, ''), (8370, 18, 1, ''), (8370, 19, 1, ''), (8370, 20, 1, 'INBAND');
-- The keys of each page by its own number, 8370 + the page's index: the
-- SIP options, the server options and the URI pages; rows a page does not
-- have take none. The lists offer the words of the window, 8370.
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20") VALUES (8370, 1, '011111122222222222221', 14, 7, 3, 3, 3, 18, 5, 5, 3, 3, 3, 3, 5, 5, 3, 3, 5, 5, 3, 7);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_20") VALUES (8370, 1, '002222000000000000002', '000001', '010011', '020021', '025027', '030031');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (8371, 1, '01', 64);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (8372, 1, '01111111', 7, 7, 15, 15, 3, 9, 15);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_5", "param_6") VALUES (8372, 1, '0220022', '000001', '005006', '010011', '015017');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (8373, 1, '01', 64);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (8374, 1, '01', 64);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (8375, 1, '01', 64);
-- Each page by its own number: ports on the SIP options, addresses on the
-- server options.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_7", "param_8", "param_17", "param_18") VALUES (8370, 1, '0000000440000000044', '0', '0', '0', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_4", "param_7") VALUES (8372, 1, '00044004', '0', '0', '0');

-- 832 VoIP Tables (kinds 1 to 29): 16 tables, the table number in column 0
-- (from 0, as the records key them); column 1 stands for field 1, which
-- the system keeps, and is out of sight. Tables 0 to 9 and 10 on show
-- different defaults. Column 9 is a word from 1.08, a number before.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9") VALUES (832, '00', 1, 1, 10, 17, 1300, 350, '0', 800, 0, 1300, 1300, 1300, 1300, 1300, 1300, 1300, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (832, 0, 'TABLE'), (832, 1, 'RESERVED'), (832, 2, 'PREFIX'), (832, 3, 'DELETE CNT'), (832, 4, 'MIN LENGTH'), (832, 5, 'INSERT'), (832, 6, 'MAX LENGTH'), (832, 7, 'TIMEOUT'), (832, 8, 'ROUTE'), (832, 9, 'GK USE');
-- The table numbers in column 0, as the sheet shows them.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (832, 10, '0'), (832, 11, '1'), (832, 12, '2'), (832, 13, '3'), (832, 14, '4'), (832, 15, '5'), (832, 16, '6'), (832, 17, '7'), (832, 18, '8'), (832, 19, '9'), (832, 20, '10'), (832, 21, '11'), (832, 22, '12'), (832, 23, '13'), (832, 24, '14'), (832, 25, '15');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (832, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (832, 1, 'ENABLE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8") VALUES (832, 0, '0012212221', 8, 3, 3, 8, 3, 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_9", "Version") VALUES (832, 0, '0000000002', '000001', versions('108-'));

-- 8321 VoIP In/Out Tables (kinds 30 to 37): 16 tables of the direction the
-- group selector picks ("Out", "In"); two texts, five numbers and a word.
-- The display hides columns 5 to 8 on "In" and column 6 on "Out".
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8") VALUES (8321, '01', 1, 1, 9, 17, 1100, 350, '0', 800, 1600, 1600, 1100, 1100, 1100, 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8321, 0, 'TABLE'), (8321, 1, 'NAME'), (8321, 2, 'PREFIX'), (8321, 3, 'DELETE'), (8321, 4, 'MIN LEN'), (8321, 5, 'MAX LEN'), (8321, 6, 'TIMER'), (8321, 7, 'ROUTE'), (8321, 8, 'GK USE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8321, 301, 'DIRECTION');
-- The table numbers in column 0, as the sheet shows them.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (8321, 9, '0'), (8321, 10, '1'), (8321, 11, '2'), (8321, 12, '3'), (8321, 13, '4'), (8321, 14, '5'), (8321, 15, '6'), (8321, 16, '7'), (8321, 17, '8'), (8321, 18, '9'), (8321, 19, '10'), (8321, 20, '11'), (8321, 21, '12'), (8321, 22, '13'), (8321, 23, '14'), (8321, 24, '15');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8321, 0, 'DISABLE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (8321, 1, 'ENABLE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7") VALUES (8321, 0, '011222221', 12, 12, 3, 3, 3, 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_8") VALUES (8321, 0, '000000002', '000001');

-- 833 IP Address Tables: the entries of the table the group selector picks,
-- tables 0 to 30, 0 to 62 on kinds 30 to 37 (the selector's position is the
-- table number); 16 entries a table, the entry number in column 0 and the
-- four octets in columns 1 to 4.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4") VALUES (833, '01', 1, 1, 5, 17, 1000, 350, '0', 800, 1000, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (833, 0, 'ENTRY'), (833, 1, 'OCTET 1'), (833, 2, 'OCTET 2'), (833, 3, 'OCTET 3'), (833, 4, 'OCTET 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (833, 301, 'TABLE');
-- The entry numbers in column 0, as the sheet shows them.
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (833, 5, '0'), (833, 6, '1'), (833, 7, '2'), (833, 8, '3'), (833, 9, '4'), (833, 10, '5'), (833, 11, '6'), (833, 12, '7'), (833, 13, '8'), (833, 14, '9'), (833, 15, '10'), (833, 16, '11'), (833, 17, '12'), (833, 18, '13'), (833, 19, '14'), (833, 20, '15');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (833, 0, '000030', kinds('1-29'));
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range", "System") VALUES (833, 0, '000062', kinds('30-37'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4") VALUES (833, 0, '02222', 3, 3, 3, 3);

-- What a save of them sends: 832 with its two texts of 8; 8321 its key,
-- direction, two texts of 12 and six bytes; 833 table, entry and octets.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "System") VALUES (225, 8321, 10, 33, 2, 1, 12, 12, 1, 1, 1, 1, 1, 1, kinds('30-37'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (226, 833, 6, 7, 1, 2, 1, 1, 1, 1);

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 830 to 839 and their sub-sheets: addresses, options, texts and network
-- numbers (UDP and TCP ports are no station ports); only 834 holds a port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (830, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8301, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (831, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8311, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (832, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8321, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (833, 0, 0, '0');
-- 834: the warning destination (24).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (834, 24, 24, '0000000000000000000000001');
-- 8341: no port (834's warning destination has no place in it).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8341, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (835, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8351, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (836, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (8361, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (837, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (838, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (839, 0, 0, '0');
