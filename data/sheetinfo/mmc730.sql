-- The list and card/port setting family (MMC 730 to 739). 738 and 739
-- have no sheet. The print labels of each sheet are its header captions.

-- 730 Tenant Entry List
-- Twenty entries of a tenant: digits (and X, Y, Z, E, *) of up to 10 bytes
-- and a class from 1. Captions 1 and 2 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (730, '10', 1, 1, 3, 21, 1200, 350, '0', 700, 1600, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (730, 0, 'NO'), (730, 1, 'DIGITS'), (730, 2, 'CLASS'), (730, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (730, 3, '1'), (730, 4, '2'), (730, 5, '3'), (730, 6, '4'), (730, 7, '5'), (730, 8, '6'), (730, 9, '7'), (730, 10, '8'), (730, 11, '9'), (730, 12, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (730, 13, '11'), (730, 14, '12'), (730, 15, '13'), (730, 16, '14'), (730, 17, '15'), (730, 18, '16'), (730, 19, '17'), (730, 20, '18'), (730, 21, '19'), (730, 22, '20');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (730, 0, '042', 10, 3);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (730, 0, '002', '00010064');

-- 731 Card List
-- A row per listed card (the display sets the rows): cabinet and slot from
-- 1, the card's name, and whether it stays listed.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (731, '00', 2, 1, 4, 1, 1200, 350, '0', 800, 800, 800, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (731, 0, 'CAB'), (731, 1, 'SLOT'), (731, 2, 'CARD'), (731, 3, 'LISTED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (731, 0, 'NO');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (731, 1, 'YES');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3") VALUES (731, 0, '0001', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_3") VALUES (731, 0, '0002', '000001');

-- 732 Tenant Entry Tables
-- Twelve tables of a tenant (the group selector), twenty entries each: a
-- code of up to 4 bytes, the target's kind and the target (a station or
-- group number, a P number, or B, C, D). The kinds are the type words the
-- destination check gives a number's device; B, C and D stand as
-- themselves. Captions 1, 3 and 301 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (732, '11', 1, 1, 4, 21, 1200, 350, '0', 700, 1000, 1400, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (732, 0, 'NO'), (732, 1, 'CODE'), (732, 2, 'KIND'), (732, 3, 'TARGET'), (732, 300, 'TENANT'), (732, 301, 'TABLE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (732, 4, '1'), (732, 5, '2'), (732, 6, '3'), (732, 7, '4'), (732, 8, '5'), (732, 9, '6'), (732, 10, '7'), (732, 11, '8'), (732, 12, '9'), (732, 13, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (732, 14, '11'), (732, 15, '12'), (732, 16, '13'), (732, 17, '14'), (732, 18, '15'), (732, 19, '16'), (732, 20, '17'), (732, 21, '18'), (732, 22, '19'), (732, 23, '20');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 1, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 2, 'GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 4, 'B');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 6, 'P NUMBER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 7, 'C');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 8, 'D');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 9, 'VOICE MAIL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 10, 'OPERATOR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 11, 'NET LINK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (732, 12, 'NET GROUP');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range") VALUES (732, 0, '001012');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3") VALUES (732, 0, '0314', 4, 10, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (732, 0, '0020', '001012');

-- 733 Tenant Plans
-- Twelve plans of a tenant: the plan value, six items, a lead value, four
-- destinations (a value, the target's kind in a hidden column, and the
-- target: a station or group number or a P number), two plain values, the
-- plan option, an extra value and a tail value. Captions run over the two
-- header rows, C(c) in row 0 and C(c + 26) in row 1; the print's labels
-- are among them. The kinds are 732's words; the options are words from 20.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14", "col_width_15", "col_width_16", "col_width_17", "col_width_18", "col_width_19", "col_width_20") VALUES (733, '10', 1, 2, 26, 14, 1200, 350, '1', '51111111111111111111111111111000000000000', 600, 800, 800, 800, 800, 800, 800, 800, 800, 800, 0, 900, 800, 0, 900, 800, 0, 900, 800, 0, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (733, 0, 'PLAN'), (733, 1, 'DIAL'), (733, 2, 'ITEM'), (733, 3, 'ITEM'), (733, 4, 'ITEM'), (733, 5, 'ITEM'), (733, 6, 'ITEM'), (733, 7, 'ITEM'), (733, 8, 'LEAD'), (733, 9, 'DEST 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (733, 10, 'DEST 1'), (733, 11, 'DEST 1'), (733, 12, 'DEST 2'), (733, 13, 'DEST 2'), (733, 14, 'DEST 2'), (733, 15, 'DEST 3'), (733, 16, 'DEST 3'), (733, 17, 'DEST 3'), (733, 18, 'DEST 4'), (733, 19, 'DEST 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (733, 20, 'DEST 4'), (733, 21, 'OTHER'), (733, 22, 'PLAN'), (733, 23, 'OTHER'), (733, 24, 'OTHER'), (733, 25, 'TAIL'), (733, 26, 'NO'), (733, 27, 'VALUE'), (733, 28, '1'), (733, 29, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (733, 30, '3'), (733, 31, '4'), (733, 32, '5'), (733, 33, '6'), (733, 34, 'VALUE'), (733, 35, 'VALUE'), (733, 36, 'KIND'), (733, 37, 'TARGET'), (733, 38, 'VALUE'), (733, 39, 'KIND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (733, 40, 'TARGET'), (733, 41, 'VALUE'), (733, 42, 'KIND'), (733, 43, 'TARGET'), (733, 44, 'VALUE'), (733, 45, 'KIND'), (733, 46, 'TARGET'), (733, 47, 'VALUE 1'), (733, 48, 'OPTION'), (733, 49, 'EXTRA');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (733, 50, 'VALUE 2'), (733, 51, 'VALUE'), (733, 300, 'TENANT');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 1, 'STATION');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 2, 'GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 6, 'P NUMBER');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 9, 'VOICE MAIL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 10, 'OPERATOR');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 11, 'NET LINK');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 12, 'NET GROUP');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 20, 'NORMAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 21, 'PRIORITY');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 22, 'ALTERNATE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (733, 23, 'BLOCKED');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (733, 22, 1, 'NORMAL');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_11", "max_len_12", "max_len_14", "max_len_15", "max_len_17", "max_len_18", "max_len_20", "max_len_21", "max_len_23", "max_len_24", "max_len_25") VALUES (733, 0, '02222222220420420420421222', 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 2, 5, 2, 5, 2, 5, 2, 2, 2, 2);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_10", "param_13", "param_16", "param_19", "param_22") VALUES (733, 0, '00000000002002002002002000', '001012', '001012', '001012', '001012', '020023');

-- 734 Tenant Table List
-- Ten tables of a tenant, each of up to five members from 1; the number
-- column is fixed and its caption spans the two header rows.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (734, '10', 1, 2, 6, 12, 1200, 350, '1', '5111111110000000000', 700, 800, 800, 800, 800, 800);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (734, 0, 'TABLE'), (734, 1, 'MEMBER'), (734, 2, 'MEMBER'), (734, 3, 'MEMBER'), (734, 4, 'MEMBER'), (734, 5, 'MEMBER'), (734, 6, 'NO'), (734, 7, '1'), (734, 8, '2'), (734, 9, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (734, 10, '4'), (734, 11, '5'), (734, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5") VALUES (734, 0, '022222', 2, 2, 2, 2, 2);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5") VALUES (734, 0, '022222', '00010099', '00010099', '00010099', '00010099', '00010099');

-- 735 Tenant Station Settings
-- A row per station of the tenant (its line types, then its type-3
-- station groups; the display sets the rows), the port hidden, and the
-- station's setting from 1.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (735, '10', 2, 1, 3, 1, 1200, 350, '0', 0, 1100, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (735, 0, 'PORT'), (735, 1, 'STATION'), (735, 2, 'SETTING'), (735, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (735, 0, '002', 2);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (735, 0, '002', '00010099');

-- 736 Card Settings
-- A row per card of the kind's type whose probe port carries device 15
-- (the display sets the rows): cabinet and slot from 1, and the setting.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (736, '00', 2, 1, 3, 1, 1200, 350, '0', 800, 800, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (736, 0, 'CAB'), (736, 1, 'SLOT'), (736, 2, 'SETTING');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (736, 0, '002', 2);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (736, 0, '002', '00010016');

-- 737 Card Gain Steps
-- A row per card of the kind's type: two gain steps, numbers from 1 on the
-- kinds 1-16 and 30-37 of country 1, gain words elsewhere (a card without
-- a record shows +0.0 db). Captions 2 and 3 label the print.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (737, '00', 2, 1, 4, 1, 1200, 350, '0', 800, 800, 1300, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (737, 0, 'CAB'), (737, 1, 'SLOT'), (737, 2, 'TX GAIN'), (737, 3, 'RX GAIN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 0, '+0.0 db');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 1, '+1.5 db');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 2, '+3.0 db');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 3, '+4.5 db');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 4, '+6.0 db');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 5, '-1.5 db');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 6, '-3.0 db');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 7, '-4.5 db');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (737, 8, '-6.0 db');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "country", "System") VALUES (737, 0, '0022', 2, 2, '01000000000000000000000000000000000000000000000', kinds('1-16,30-37'));
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "country", "System") VALUES (737, 0, '0022', '00010009', '00010009', '01000000000000000000000000000000000000000000000', kinds('1-16,30-37'));
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "country") VALUES (737, 0, '0011', '10111111111111111111111111111111111111111111111');
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "country") VALUES (737, 0, '0022', '000008', '000008', '10111111111111111111111111111111111111111111111');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "country", "System") VALUES (737, 0, '0011', '01000000000000000000000000000000000000000000000', kinds('17-29'));
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "country", "System") VALUES (737, 0, '0022', '000008', '000008', '01000000000000000000000000000000000000000000000', kinds('17-29'));

-- Wire layouts: 730 entry, tenant, text, setting; 731 cabinet, slot; 732
-- tenant, table, entry, code, kind, target; 733 tenant, plan and its 25
-- values; 734 tenant, table, five members; 735 port, tenant, setting; 736
-- and 737 cabinet, slot and their values.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (171, 730, 4, 15, 2, 2, 10, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (172, 731, 2, 2, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (174, 732, 6, 12, 2, 1, 2, 4, 1, 2);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26") VALUES (175, 733, 27, 32, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6") VALUES (176, 734, 7, 8, 2, 1, 1, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (177, 735, 3, 5, 2, 2, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (178, 736, 3, 3, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (179, 737, 4, 4, 1, 1, 1, 1);

-- 735: the stations a tenant's settings are kept for: every telephone.
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3", "device_4", "device_5", "device_6", "device_7", "device_8", "device_9", "device_10", "device_11") VALUES (735, 11, 0, 1, 25, 26, 39, 47, 49, 50, 51, 53, 54);

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 730, 731: entry texts, cards, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (730, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (731, 0, 0, '0');
-- 732: the target (5): a port, a group counted from the group base or a P
-- number from 0, both below the port numbers.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (732, 5, 5, '000001');
-- 733: the targets of destinations 1 to 4 (12, 15, 18, 21), as in 732.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (733, 12, 21, '0000000000001001001001');
-- 734: members are numbers, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (734, 0, 0, '0');
-- 735: the station's or station group's port (0).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (735, 0, 0, '1');
-- 736, 737: cards, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (736, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (737, 0, 0, '0');
