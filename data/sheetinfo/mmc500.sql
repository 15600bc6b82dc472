-- The sheets of 500 to 511 that the family Mmc500 and Mmc510 show: tenant
-- options, system timers, port values, dialling, date and time, tenant
-- values and the system setting. 501's and 508's transfer layouts are in
-- db_info_tables.sql with the other tables the version-up re-creates.

-- 500 Tenant Options: the tenant's record on its side, field k in data row
-- k under the caption of text id k + 1; a field without a value shows an
-- empty row, and the empty rows at the end are cut. A tenant without a
-- record shows the defaults of its rows.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (500, '10', 1, 1, 2, 10, 1200, 350, '0', 2600, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 0, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 1, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 2, 'RING COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 3, 'HOLD COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 4, 'PAGE COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 5, 'CAMP COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 6, 'RETRY COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 7, 'GROUP COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 8, 'LINE COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 9, 'TRANSFER COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 10, 'RECALL COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (500, 300, 'TENANT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 1, 1, '3');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 2, 1, '2');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 3, 1, '1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 4, 1, '4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 5, 1, '3');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 6, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 7, 1, '2');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 8, 1, '1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (500, 9, 1, '3');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (500, 0, '02', 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9") VALUES (108, 500, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 501 System Timers: one row per item_info row of 501 that applies (the
-- timer's number, its name), laid out by the selector list (excep_info kind
-- 2) and sorted by name; the value column holds the timer's value, or its
-- default (item_data) when it has none. Timer 51 is the link's inactivity
-- limit in ticks of 58 s.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (501, '10', 2, 1, 3, 1, 1200, 350, '0', 600, 3000, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (501, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (501, 1, 'TIMER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (501, 2, 'VALUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (501, 300, 'TENANT');
INSERT INTO "excep_info" ("mmc_no", "list_kind") VALUES (501, 2);
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 0, 'ALARM RING TIME', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 1, 'ATTENDANT RECALL', '3');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 2, 'AUTO ANSWER DELAY', '0');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 4, 'BUSY TONE TIME', '3');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 5, 'CALL PARK RECALL', '60');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 6, 'CALLBACK RING TIME', '4');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 7, 'CAMP ON RECALL', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 8, 'CO RING TIMEOUT', '45');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 9, 'CONFERENCE TIMEOUT', '60');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 11, 'BOOTH TIME OUT', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 12, 'DIAL TONE TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 13, 'DOOR OPEN TIME', '3');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 14, 'DTMF ON TIME', '1');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 15, 'DTMF OFF TIME', '1');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 18, 'FLASH TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 20, 'FIRST DIGIT TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 22, 'HOLD RECALL', '6');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 23, 'HOT LINE DELAY', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 25, 'INTER DIGIT TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 26, 'MESSAGE WAIT RING', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 27, 'NO ANSWER FORWARD', '15');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 28, 'PAGE TIMEOUT', '20');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 29, 'PAUSE TIME', '3');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 30, 'PULSE MAKE TIME', '4');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 31, 'RECALL RING TIME', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 33, 'RING BACK TIME', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 34, 'SMDR START TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 35, 'SMDR DELAY TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 36, 'TONE DETECT TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 37, 'TRANSFER RECALL', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 38, 'TRUNK GUARD TIME', '2');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 39, 'TRUNK RELEASE TIME', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 40, 'UCD RING TIME', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 41, 'UCD WAIT TIME', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 42, 'VOICE MAIL DELAY', '4');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 43, 'WAKE UP RING TIME', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 44, 'WAKE UP RETRY', '3');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 45, 'WAKE UP INTERVAL', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 46, 'DOOR RING TIME', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 47, 'EXTERNAL PAGE TIME', '20');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 48, 'LOCK OUT TIME', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 49, 'OFF HOOK ALARM', '3');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 51, 'PC LOCK OUT TIME', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 52, 'CONF WARN TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 53, 'CALL DURATION', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 59, 'DISA ANSWER TIME', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 61, 'OPERATOR RECALL', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 62, 'PARK RING TIME', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 65, 'KEY BEEP TIME', '0');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 66, 'LAMP FLASH TIME', '0');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 67, 'MUTE DELAY TIME', '5');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 69, 'BOOKING INT TIME', '2');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 70, 'BOOKING DET TIME', '3');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 71, 'BOOKING DELAY TIME', '2');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 72, 'TEMP RBACK TONE', '10');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 73, 'LONG KEY DETECT', '60');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 74, 'LONG KEY REPEAT', '30');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 75, 'LONG KEY DETECT 2', '60');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (501, 76, 'VOIP RE-ROUTE TIME', '5');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (501, 0, '002', 3);

-- 502 Port Values: per line five numbers (columns 2 to 6, field c - 1)
-- under captions c and c + 7; a line without a value shows the column's
-- default, and a blank cell saves it.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6") VALUES (502, '10', 2, 1, 7, 1, 1200, 350, '0', 0, 1100, 1200, 1200, 1200, 1200, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 2, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 3, 'DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 4, 'FLASH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 5, 'PAUSE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 6, 'GUARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 9, 'OFF TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 10, 'DELAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 11, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 12, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 13, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (502, 300, 'TENANT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (502, 2, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (502, 3, 1, '10');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (502, 4, 1, '8');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (502, 5, 1, '3');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (502, 6, 1, '2');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2") VALUES (502, 2, 7, 24);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6") VALUES (502, 0, '0022222', 3, 3, 3, 3, 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (109, 502, 6, 7, 2, 1, 1, 1, 1, 1);

-- 503 Port Values: per line thirteen numbers (columns 2 to 14, field c - 1)
-- under captions 2c and 2c + 1. On kinds 17 and 18 columns 13 and 14 hold
-- fields 11 and 12 and column 12 is hidden (column 10 too in country 1).
-- From 3.01 a line of the devices 7, 9, 10, 11, 23, 36 and 48 without a
-- value in column 4 shows option 2's default, the others option 1's.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13", "col_width_14") VALUES (503, '10', 2, 1, 15, 1, 1200, 350, '0', 0, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 0, 'PORT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 1, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 2, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 3, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 4, 'RX');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 5, 'GAIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 6, 'TX');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 7, 'GAIN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 8, 'LINE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 9, 'LENGTH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 10, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 11, 'DETECT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 12, 'BUSY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 13, 'DETECT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 14, 'CPT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 15, 'LEVEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 16, 'DTMF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 17, 'LEVEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 18, 'DIAL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 19, 'DELAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 20, 'METER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 21, 'LEVEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 22, 'ECHO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 23, 'CANCEL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 24, 'LOOP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 25, 'DETECT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 26, 'RELEASE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 27, 'GUARD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 28, 'SEIZE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 29, 'DELAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (503, 300, 'TENANT');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 2, 1, '4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 3, 1, '4');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 4, 1, '1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 5, 1, '3');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 6, 1, '5');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 7, 1, '2');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 8, 1, '3');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 9, 1, '2');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 10, 1, '2');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 11, 1, '1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 12, 1, '1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 13, 1, '3');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "default_text") VALUES (503, 14, 1, '2');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "option", "default_text") VALUES (503, 4, 1, 1, '0');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "mmc_field_other", "option", "default_text") VALUES (503, 4, 1, 2, '2');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3") VALUES (503, 3, 7, 9, 24);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14") VALUES (503, 0, '002222222222222', 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13") VALUES (110, 503, 14, 15, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 504 Dialling: one record, the dial number (33 when none) and the dialling
-- kind's word ("10 pps", code 0, when none).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (504, '00', 0, 1, 2, 2, 1200, 350, '0', 1600, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (504, 0, 'DIAL NUMBER');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (504, 1, 'DIAL TYPE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (504, 0, '10 pps');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (504, 1, '20 pps');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (504, 2, 'DTMF');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0") VALUES (504, 0, '21', 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (504, 0, '02', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (115, 504, 2, 2, 1, 1);

-- 505 Date and Time: one record, year (less 2000; the pick-list counts from
-- 2000), month, day, weekday (the word of 0 Sunday to 6 Saturday), hour and
-- minute. A file without a record shows the PC's clock.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (505, '00', 0, 1, 6, 2, 1200, 350, '0', 900, 900, 900, 900, 900, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (505, 0, 'YEAR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (505, 1, 'MONTH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (505, 2, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (505, 3, 'WEEKDAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (505, 4, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (505, 5, 'MINUTE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (505, 0, 'SUN');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (505, 1, 'MON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (505, 2, 'TUE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (505, 3, 'WED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (505, 4, 'THU');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (505, 5, 'FRI');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (505, 6, 'SAT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0", "max_len_1", "max_len_2", "max_len_4", "max_len_5") VALUES (505, 0, '222122', 4, 2, 2, 2, 2);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0", "param_3") VALUES (505, 0, '300200', '000099', '000006');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (116, 505, 6, 6, 1, 1, 1, 1, 1, 1);

-- 508 Tenant Values: per tenant one data row, column 0 field 2 and column 1
-- field 1, both 100 when they have none.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (508, '10', 0, 1, 2, 2, 1200, 350, '0', 1600, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (508, 0, 'HOLD TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (508, 1, 'RECALL TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (508, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_0", "max_len_1") VALUES (508, 0, '22', 5, 3);

-- 511 System Setting: one record, an option word (code 0 when none) and two
-- numbers (10 when none) under two caption rows; the numbers are not edited
-- while the option is OFF.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (511, '00', 0, 2, 3, 3, 1200, 350, '0', 1600, 1600, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (511, 0, 'OPTION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (511, 1, 'RETRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (511, 2, 'RETRY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (511, 3, 'MODE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (511, 4, 'COUNT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (511, 5, 'INTERVAL');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (511, 0, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (511, 1, 'OFF');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (511, 0, '122', 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_0") VALUES (511, 0, '200', '000001');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (124, 511, 3, 3, 1, 1, 1);
