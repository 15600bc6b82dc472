-- The sheets of 500 to 515 that the families Mmc500 and Mmc510 show: tenant
-- options, system timers, port values, dialling, date and time, tone and
-- ring cadences, the week table, tenant values, the system setting, the
-- tenant pair lists, tone ports and dated periods. The transfer layouts of
-- 501, 508, 513 and 515 are in db_info_tables.sql with the other tables the
-- version-up re-creates.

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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (505, '00', 0, 1, 6, 2, 1200, 350, '0', 900, 900, 900, 1000, 900, 900);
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
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2") VALUES (511, '00', 0, 2, 3, 3, 1200, 350, '1', '5111110', 1600, 1600, 1600);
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

-- 506 Tone Cadences: one row per item_info row of 506 that applies (the
-- tone's number, its name), laid out by the selector list (excep_info kind
-- 2) and sorted by name; the tone's kind word and two on/off pairs in units
-- of 50 ms. A tone without a record shows its item_data: the kind's code in
-- one digit, then the four counts in three digits each. The counts of a
-- CONTINUOUS tone (item 1) are not edited.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6") VALUES (506, '00', 2, 1, 7, 1, 1200, 350, '0', 600, 2400, 1600, 1000, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 1, 'TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 2, 'KIND');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 3, '1ST ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 4, '1ST OFF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 5, '2ND ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 6, '2ND OFF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 10, 'ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (506, 11, 'OFF');
INSERT INTO "excep_info" ("mmc_no", "list_kind") VALUES (506, 2);
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (506, 0, 'DIAL TONE', '1020000000000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (506, 1, 'RING BACK TONE', '0020040020040');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (506, 2, 'BUSY TONE', '0010010010010');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (506, 3, 'ERROR TONE', '0005005005005');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (506, 4, 'CONFIRM TONE', '0002002002020');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (506, 5, 'DND TONE', '2010010010010');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (506, 6, 'HOLD TONE', '0002040002040');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (506, 7, 'CALL WAIT TONE', '0004004004060');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (506, 0, 'INTERRUPTED');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (506, 1, 'CONTINUOUS');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (506, 2, 'WARBLE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_3", "max_len_4", "max_len_5", "max_len_6") VALUES (506, 0, '0012222', 3, 3, 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (506, 0, '002', '000002');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5") VALUES (119, 506, 6, 6, 1, 1, 1, 1, 1, 1);

-- 507 Week Table: per tenant a row per day (rows 3 to 9, week_no row - 3,
-- under the day captions 75 to 81) and six bands of four columns each
-- (start hour and minute, end hour and minute; column c shows field c + 1),
-- the band and start or end captions merged across their columns.
-- Kinds 17 to 29 hide band 6 and name band 1 by text 9225.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0") VALUES (507, '10', 1, 3, 25, 10, 500, 350, '1', '500000000000000000000000001100000000', 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 0, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 1, 'BAND 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 2, 'BAND 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 3, 'BAND 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 4, 'BAND 1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 5, 'BAND 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 6, 'BAND 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 7, 'BAND 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 8, 'BAND 2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 9, 'BAND 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 10, 'BAND 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 11, 'BAND 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 12, 'BAND 3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 13, 'BAND 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 14, 'BAND 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 15, 'BAND 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 16, 'BAND 4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 17, 'BAND 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 18, 'BAND 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 19, 'BAND 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 20, 'BAND 5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 21, 'BAND 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 22, 'BAND 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 23, 'BAND 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 24, 'BAND 6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 25, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 26, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 27, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 28, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 29, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 30, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 31, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 32, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 33, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 34, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 35, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 36, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 37, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 38, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 39, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 40, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 41, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 42, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 43, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 44, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 45, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 46, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 47, 'START');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 48, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 49, 'END');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 50, '');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 51, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 52, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 53, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 54, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 55, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 56, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 57, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 58, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 59, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 60, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 61, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 62, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 63, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 64, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 65, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 66, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 67, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 68, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 69, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 70, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 71, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 72, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 73, 'HH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 74, 'MM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 75, 'SUN');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 76, 'MON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 77, 'TUE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 78, 'WED');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 79, 'THU');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 80, 'FRI');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 81, 'SAT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (507, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13", "max_len_14", "max_len_15", "max_len_16", "max_len_17", "max_len_18", "max_len_19", "max_len_20", "max_len_21", "max_len_22", "max_len_23", "max_len_24") VALUES (507, 0, '0222222222222222222222222', 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13", "param_14", "param_15", "param_16", "param_17", "param_18", "param_19", "param_20", "param_21", "param_22", "param_23", "param_24") VALUES (507, 0, '0222222222222222222222222', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059', '00000023', '00000059');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25") VALUES (120, 507, 26, 26, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- 510 Ring Cadences: as 506 without the kind, in units of 100 ms; the
-- item_data holds the four counts in two digits each.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (510, '00', 2, 1, 6, 1, 1200, 350, '0', 600, 2400, 1000, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (510, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (510, 1, 'RING');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (510, 2, '1ST ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (510, 3, '1ST OFF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (510, 4, '2ND ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (510, 5, '2ND OFF');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (510, 10, 'ON');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (510, 11, 'OFF');
INSERT INTO "excep_info" ("mmc_no", "list_kind") VALUES (510, 2);
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (510, 0, 'NORMAL RING', '10300000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (510, 1, 'DOUBLE RING', '04020408');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (510, 2, 'TRIPLE RING', '03020308');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (510, 3, 'SHORT RING', '05050505');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (510, 4, 'LONG RING', '20200000');
INSERT INTO "item_info" ("mmc_no", "id", "name", "item_data") VALUES (510, 5, 'DOOR RING', '02020220');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2", "max_len_3", "max_len_4", "max_len_5") VALUES (510, 0, '002222', 3, 3, 3, 3);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (123, 510, 5, 5, 1, 1, 1, 1, 1);

-- 512 Tenant Pair List: per tenant a row per entry (column 0 its number,
-- columns 1 and 2 the pair: month and day), 20 entries, 60 on kinds 5 to 8
-- and 34 to 37, and the tenant's group in the group selector (entry 200,
-- not on kinds 17 and 18). The selector offers groups 1 to 8.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "System") VALUES (512, '11', 0, 1, 3, 21, 1200, 350, '0', 800, 1200, 1200, kinds('1-4,9-33'));
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "System") VALUES (512, '11', 0, 1, 3, 61, 1200, 350, '0', 800, 1200, 1200, kinds('5-8,34-37'));
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (512, 0, 'NO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (512, 1, 'MONTH');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (512, 2, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (512, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (512, 301, 'GROUP');
INSERT INTO "excep_info" ("mmc_no", "list_kind", "list_range") VALUES (512, 0, '001008');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (512, 0, '022', 2, 2);
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2") VALUES (512, 0, '044', '0', '0');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (125, 512, 4, 4, 1, 1, 1, 1);

-- 513 Tenant Number Pairs: per tenant three pairs of hour and minute, one
-- a row under its label (captions 3 to 5).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (513, '10', 1, 1, 3, 4, 1200, 350, '0', 2000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (513, 0, 'TIME');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (513, 1, 'HOUR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (513, 2, 'MINUTE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (513, 3, 'CHECK OUT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (513, 4, 'MORNING CALL');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (513, 5, 'NIGHT AUDIT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (513, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (513, 0, '022', 2, 2);

-- 514 Tone Ports: per tenant the port that gives each of seven tones, as
-- its station number in the tenant (captions 2 to 8 name the tones); text
-- 10001 for none. The pick-list offers the music sources (line type 514).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (514, '10', 1, 1, 2, 8, 1200, 350, '0', 2400, 1600);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 0, 'TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 1, 'STATION');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 2, 'DIAL TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 3, 'RING BACK TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 4, 'BUSY TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 5, 'ERROR TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 6, 'HOLD MUSIC');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 7, 'PAGE MUSIC');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 8, 'ALARM TONE');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (514, 300, 'TENANT');
INSERT INTO "LineType" ("mmc_no", "device_count", "device_1", "device_2", "device_3") VALUES (514, 3, 12, 14, 107);
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (514, 0, '01', 4);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (514, 0, '01', '514');
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (127, 514, 3, 4, 1, 1, 2);

-- 515 Dated Periods: ten entries, column 0 the entry's number, then the
-- year (2000 and up, stored less 2000) and two pairs of month and day.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5") VALUES (515, '00', 1, 1, 6, 11, 1200, 350, '0', 800, 900, 900, 900, 900, 900);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 0, 'PERIOD');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 1, 'YEAR');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 2, 'FROM');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 3, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 4, 'TO');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 5, 'DAY');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 6, '1');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 7, '2');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 8, '3');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 9, '4');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 10, '5');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 11, '6');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 12, '7');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 13, '8');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 14, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (515, 15, '10');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5") VALUES (515, 0, '022222', 4, 2, 2, 2, 2);

-- Port fields for the conversion (conv_db): which fields hold ports, shown
-- as station numbers through the numbering plan.
-- 502 and 503: the port (0) only.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (502, 0, 0, '1');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (503, 0, 0, '1');
-- 514: the port that gives the tone (2; 2000, no port, lies outside every
-- port range).
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (514, 2, 2, '001');
-- Per tenant or for the whole system, without ports: options, timers,
-- dialling, date and time, cadences, the week table, tenant values, the
-- system setting, pair lists and dated periods.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (500, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (501, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (504, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (505, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (506, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (507, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (508, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (510, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (511, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (512, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (513, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (515, 0, 0, '0');
