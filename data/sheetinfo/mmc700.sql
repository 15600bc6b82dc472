-- The class of service, entry list and speed dial family (MMC 700 to 709,
-- 7091 and 7092).

-- 701 Class of Service Features
-- One row per feature of the page chosen, the class chosen in the tenant
-- selector (the last entry is all classes). The display sets the rows.
-- A setting is OFF or ON; the toll type takes A to H (stored 0 to 7).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (701, '11', 1, 1, 3, 1, 1200, 350, '0', 700, 2000, 1400);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (701, 0, 'ID'), (701, 1, 'FEATURE'), (701, 2, 'SETTING'), (701, 300, 'CLASS'), (701, 301, 'PAGE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 1, 'ON');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 10, 'A');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 11, 'B');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 12, 'C');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 13, 'D');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 14, 'E');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 15, 'F');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 16, 'G');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (701, 17, 'H');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_2") VALUES (701, 0, '001', 5);

-- The features, by page: Features, STN Group, TRK Group, TOXEL and the toll
-- type. Each kind group reads its own id ranges (ids below 100, 100-179,
-- 180-229, 230-245 and 248 on kinds 30 to 37; below 50 and 80-82, 94-102,
-- 111-239, then 50-79, 83-93, 103-110 and 240 on kinds 17 and 18; below
-- 100, 100-149, 150-199, 200-215 and 240 on the others). Names of at most
-- 11 characters, the width they print in.
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 0, 'AUTO CALLBK');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 1, 'BARGE IN');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 2, 'CALL FWD');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 3, 'CALL PICKUP');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 4, 'CAMP ON');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 5, 'CONFERENCE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 6, 'DND');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 7, 'HOT LINE');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 8, 'PAGING');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 9, 'CALL PARK');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 10, 'SPEED DIAL');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 11, 'TRANSFER');
INSERT INTO "item_info" ("mmc_no", "id", "name") VALUES (701, 12, 'OHVA');
INSERT INTO "item_info" ("mmc_no", "id", "name", "Version") VALUES (701, 13, 'CLIP', versions('206-'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 50, 'STN GRP 1', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 51, 'STN GRP 2', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 52, 'STN GRP 3', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 53, 'STN GRP 4', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 83, 'TRK GRP 1', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 84, 'TRK GRP 2', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 85, 'TRK GRP 3', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 103, 'TOXEL 1', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 104, 'TOXEL 2', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 105, 'TOXEL 3', kinds('17-18'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 100, 'STN GRP 1', kinds('1-16,19-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 101, 'STN GRP 2', kinds('1-16,19-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 102, 'STN GRP 3', kinds('1-16,19-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 103, 'STN GRP 4', kinds('1-16,19-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 104, 'STN GRP 5', kinds('1-16,19-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 105, 'STN GRP 6', kinds('1-16,19-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 150, 'TRK GRP 1', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 151, 'TRK GRP 2', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 152, 'TRK GRP 3', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 153, 'TRK GRP 4', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 154, 'TRK GRP 5', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 155, 'TRK GRP 6', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 180, 'TRK GRP 1', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 181, 'TRK GRP 2', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 182, 'TRK GRP 3', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 183, 'TRK GRP 4', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 184, 'TRK GRP 5', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 185, 'TRK GRP 6', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 200, 'TOXEL 1', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 201, 'TOXEL 2', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 202, 'TOXEL 3', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 203, 'TOXEL 4', kinds('1-16,19-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 230, 'TOXEL 1', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 231, 'TOXEL 2', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 232, 'TOXEL 3', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 233, 'TOXEL 4', kinds('30-37'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 240, 'TOLL TYPE', kinds('1-29'));
INSERT INTO "item_info" ("mmc_no", "id", "name", "System") VALUES (701, 248, 'TOLL TYPE', kinds('30-37'));

-- 702 Entry List with Options
-- Twenty entries: a text of up to 12 bytes (digits and X, Y, Z, E, *), and
-- twelve option words in two groups of six, captions in row 0 over the
-- groups (each group's six cells hold its caption and merge into one) and
-- in row 1 over each column.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13") VALUES (702, '00', 1, 2, 14, 22, 1200, 350, '1', '5100000000000001000000000000000000000', 500, 1500, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (702, 0, 'NO'), (702, 1, 'ENTRY'), (702, 2, 'FIRST GROUP'), (702, 3, 'FIRST GROUP'), (702, 4, 'FIRST GROUP'), (702, 5, 'FIRST GROUP'), (702, 6, 'FIRST GROUP'), (702, 7, 'FIRST GROUP'), (702, 8, 'SECOND GROUP'), (702, 9, 'SECOND GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (702, 10, 'SECOND GROUP'), (702, 11, 'SECOND GROUP'), (702, 12, 'SECOND GROUP'), (702, 13, 'SECOND GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (702, 14, 'NO'), (702, 15, 'TEXT'), (702, 16, 'B'), (702, 17, 'C'), (702, 18, 'D'), (702, 19, 'E'), (702, 20, 'F'), (702, 21, 'G'), (702, 22, 'H'), (702, 23, 'I');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (702, 24, 'J'), (702, 25, 'K'), (702, 26, 'L'), (702, 27, 'M');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (702, 28, '1'), (702, 29, '2'), (702, 30, '3'), (702, 31, '4'), (702, 32, '5'), (702, 33, '6'), (702, 34, '7'), (702, 35, '8'), (702, 36, '9'), (702, 37, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (702, 38, '11'), (702, 39, '12'), (702, 40, '13'), (702, 41, '14'), (702, 42, '15'), (702, 43, '16'), (702, 44, '17'), (702, 45, '18'), (702, 46, '19'), (702, 47, '20');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (702, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (702, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13") VALUES (702, 0, '04111111111111', 12, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13") VALUES (702, 0, '00222222222222', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');

-- 703 Entry List with Options
-- Twenty entries: a text of up to 12 bytes (digits and X, Y, Z, E, *), and
-- twelve option words in two groups of six, captions in row 0 over the
-- groups (each group's six cells hold its caption and merge into one) and
-- in row 1 over each column.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "MergeCells", "col_width_0", "col_width_1", "col_width_2", "col_width_3", "col_width_4", "col_width_5", "col_width_6", "col_width_7", "col_width_8", "col_width_9", "col_width_10", "col_width_11", "col_width_12", "col_width_13") VALUES (703, '00', 1, 2, 14, 22, 1200, 350, '1', '5100000000000001000000000000000000000', 500, 1500, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700, 700);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (703, 0, 'NO'), (703, 1, 'ENTRY'), (703, 2, 'FIRST GROUP'), (703, 3, 'FIRST GROUP'), (703, 4, 'FIRST GROUP'), (703, 5, 'FIRST GROUP'), (703, 6, 'FIRST GROUP'), (703, 7, 'FIRST GROUP'), (703, 8, 'SECOND GROUP'), (703, 9, 'SECOND GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (703, 10, 'SECOND GROUP'), (703, 11, 'SECOND GROUP'), (703, 12, 'SECOND GROUP'), (703, 13, 'SECOND GROUP');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (703, 14, 'NO'), (703, 15, 'TEXT'), (703, 16, 'B'), (703, 17, 'C'), (703, 18, 'D'), (703, 19, 'E'), (703, 20, 'F'), (703, 21, 'G'), (703, 22, 'H'), (703, 23, 'I');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (703, 24, 'J'), (703, 25, 'K'), (703, 26, 'L'), (703, 27, 'M');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (703, 28, '1'), (703, 29, '2'), (703, 30, '3'), (703, 31, '4'), (703, 32, '5'), (703, 33, '6'), (703, 34, '7'), (703, 35, '8'), (703, 36, '9'), (703, 37, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (703, 38, '11'), (703, 39, '12'), (703, 40, '13'), (703, 41, '14'), (703, 42, '15'), (703, 43, '16'), (703, 44, '17'), (703, 45, '18'), (703, 46, '19'), (703, 47, '20');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (703, 0, 'OFF');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (703, 1, 'ON');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3", "max_len_4", "max_len_5", "max_len_6", "max_len_7", "max_len_8", "max_len_9", "max_len_10", "max_len_11", "max_len_12", "max_len_13") VALUES (703, 0, '04111111111111', 12, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2", "param_3", "param_4", "param_5", "param_6", "param_7", "param_8", "param_9", "param_10", "param_11", "param_12", "param_13") VALUES (703, 0, '00222222222222', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001', '000001');

-- 704 Dial Key Words
-- The keys 0 to 9, * and # as rows, the characters X, Y and Z as columns;
-- each cell a letter word (NONE, A to Z, SPACE).
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (704, '00', 1, 1, 4, 13, 1200, 350, '0', 800, 1000, 1000, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (704, 0, 'KEY'), (704, 1, 'X'), (704, 2, 'Y'), (704, 3, 'Z');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (704, 4, '0'), (704, 5, '1'), (704, 6, '2'), (704, 7, '3'), (704, 8, '4'), (704, 9, '5'), (704, 10, '6'), (704, 11, '7'), (704, 12, '8'), (704, 13, '9');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (704, 14, '*'), (704, 15, '#');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 0, 'NONE');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 1, 'A');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 2, 'B');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 3, 'C');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 4, 'D');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 5, 'E');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 6, 'F');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 7, 'G');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 8, 'H');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 9, 'I');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 10, 'J');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 11, 'K');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 12, 'L');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 13, 'M');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 14, 'N');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 15, 'O');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 16, 'P');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 17, 'Q');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 18, 'R');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 19, 'S');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 20, 'T');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 21, 'U');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 22, 'V');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 23, 'W');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 24, 'X');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 25, 'Y');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 26, 'Z');
INSERT INTO "item_english" ("mmc_no", "text_id", "text") VALUES (704, 27, 'SPACE');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3") VALUES (704, 0, '0111', 5, 5, 5);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3") VALUES (704, 0, '0222', '000027', '000027', '000027');

-- 705 System Speed Dial
-- One row per entry of the list whose size 606 sets (the display sets the
-- rows): the name, the station number of the port dialled (offered from
-- the stations of 105), and the digits dialled after it, wide enough for
-- all 24 of them. Captions 1 and 3 label the print too.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2", "col_width_3") VALUES (705, '10', 1, 1, 4, 1, 1200, 350, '0', 700, 1500, 1000, 3000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (705, 0, 'NO'), (705, 1, 'NAME'), (705, 2, 'STATION'), (705, 3, 'DIGITS'), (705, 300, 'TENANT');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2", "max_len_3") VALUES (705, 0, '0124', 11, 4, 24);
INSERT INTO "BeforeEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (705, 0, '0010', '105');

-- 707 Authorisation Codes
-- Fifty codes of a tenant: the code (digits, 10 bytes) and its number from
-- 1. Captions 1 and 2 label the print too.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1", "col_width_2") VALUES (707, '10', 1, 1, 3, 51, 1200, 350, '0', 700, 1800, 1000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (707, 0, 'NO'), (707, 1, 'CODE'), (707, 2, 'CLASS'), (707, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (707, 3, '1'), (707, 4, '2'), (707, 5, '3'), (707, 6, '4'), (707, 7, '5'), (707, 8, '6'), (707, 9, '7'), (707, 10, '8'), (707, 11, '9'), (707, 12, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (707, 13, '11'), (707, 14, '12'), (707, 15, '13'), (707, 16, '14'), (707, 17, '15'), (707, 18, '16'), (707, 19, '17'), (707, 20, '18'), (707, 21, '19'), (707, 22, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (707, 23, '21'), (707, 24, '22'), (707, 25, '23'), (707, 26, '24'), (707, 27, '25'), (707, 28, '26'), (707, 29, '27'), (707, 30, '28'), (707, 31, '29'), (707, 32, '30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (707, 33, '31'), (707, 34, '32'), (707, 35, '33'), (707, 36, '34'), (707, 37, '35'), (707, 38, '36'), (707, 39, '37'), (707, 40, '38'), (707, 41, '39'), (707, 42, '40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (707, 43, '41'), (707, 44, '42'), (707, 45, '43'), (707, 46, '44'), (707, 47, '45'), (707, 48, '46'), (707, 49, '47'), (707, 50, '48'), (707, 51, '49'), (707, 52, '50');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1", "max_len_2") VALUES (707, 0, '022', 10, 3);

-- 708 Account Codes
-- A hundred positions of a tenant, each an account code of digits.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (708, '10', 1, 1, 2, 101, 1200, 350, '0', 700, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 0, 'NO'), (708, 1, 'CODE'), (708, 300, 'TENANT');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 2, '1'), (708, 3, '2'), (708, 4, '3'), (708, 5, '4'), (708, 6, '5'), (708, 7, '6'), (708, 8, '7'), (708, 9, '8'), (708, 10, '9'), (708, 11, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 12, '11'), (708, 13, '12'), (708, 14, '13'), (708, 15, '14'), (708, 16, '15'), (708, 17, '16'), (708, 18, '17'), (708, 19, '18'), (708, 20, '19'), (708, 21, '20');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 22, '21'), (708, 23, '22'), (708, 24, '23'), (708, 25, '24'), (708, 26, '25'), (708, 27, '26'), (708, 28, '27'), (708, 29, '28'), (708, 30, '29'), (708, 31, '30');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 32, '31'), (708, 33, '32'), (708, 34, '33'), (708, 35, '34'), (708, 36, '35'), (708, 37, '36'), (708, 38, '37'), (708, 39, '38'), (708, 40, '39'), (708, 41, '40');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 42, '41'), (708, 43, '42'), (708, 44, '43'), (708, 45, '44'), (708, 46, '45'), (708, 47, '46'), (708, 48, '47'), (708, 49, '48'), (708, 50, '49'), (708, 51, '50');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 52, '51'), (708, 53, '52'), (708, 54, '53'), (708, 55, '54'), (708, 56, '55'), (708, 57, '56'), (708, 58, '57'), (708, 59, '58'), (708, 60, '59'), (708, 61, '60');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 62, '61'), (708, 63, '62'), (708, 64, '63'), (708, 65, '64'), (708, 66, '65'), (708, 67, '66'), (708, 68, '67'), (708, 69, '68'), (708, 70, '69'), (708, 71, '70');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 72, '71'), (708, 73, '72'), (708, 74, '73'), (708, 75, '74'), (708, 76, '75'), (708, 77, '76'), (708, 78, '77'), (708, 79, '78'), (708, 80, '79'), (708, 81, '80');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 82, '81'), (708, 83, '82'), (708, 84, '83'), (708, 85, '84'), (708, 86, '85'), (708, 87, '86'), (708, 88, '87'), (708, 89, '88'), (708, 90, '89'), (708, 91, '90');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (708, 92, '91'), (708, 93, '92'), (708, 94, '93'), (708, 95, '94'), (708, 96, '95'), (708, 97, '96'), (708, 98, '97'), (708, 99, '98'), (708, 100, '99'), (708, 101, '100');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (708, 0, '02', 12);

-- 709 PBX Access List, 7091 Special List, 7092 Emergency List
-- One window: the group selector switches among the three lists of the
-- tenant. Texts of digits, # and *: 4 bytes, and 14 on 7092.
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (709, '11', 1, 1, 2, 21, 1200, 350, '0', 700, 1300);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (709, 0, 'NO'), (709, 1, 'PBX ACCESS'), (709, 300, 'TENANT'), (709, 301, 'LIST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (709, 2, '1'), (709, 3, '2'), (709, 4, '3'), (709, 5, '4'), (709, 6, '5'), (709, 7, '6'), (709, 8, '7'), (709, 9, '8'), (709, 10, '9'), (709, 11, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (709, 12, '11'), (709, 13, '12'), (709, 14, '13'), (709, 15, '14'), (709, 16, '15'), (709, 17, '16'), (709, 18, '17'), (709, 19, '18'), (709, 20, '19'), (709, 21, '20');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (709, 0, '03', 4);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (7091, '11', 1, 1, 2, 21, 1200, 350, '0', 700, 1200);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7091, 0, 'NO'), (7091, 1, 'SPECIAL'), (7091, 300, 'TENANT'), (7091, 301, 'LIST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7091, 2, '1'), (7091, 3, '2'), (7091, 4, '3'), (7091, 5, '4'), (7091, 6, '5'), (7091, 7, '6'), (7091, 8, '7'), (7091, 9, '8'), (7091, 10, '9'), (7091, 11, '10');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7091, 12, '11'), (7091, 13, '12'), (7091, 14, '13'), (7091, 15, '14'), (7091, 16, '15'), (7091, 17, '16'), (7091, 18, '17'), (7091, 19, '18'), (7091, 20, '19'), (7091, 21, '20');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (7091, 0, '03', 4);
INSERT INTO "sheet_draw" ("mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count", "row_count", "default_col_width", "default_row_height", "merge_flag", "col_width_0", "col_width_1") VALUES (7092, '11', 1, 1, 2, 11, 1200, 350, '0', 700, 2000);
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7092, 0, 'NO'), (7092, 1, 'EMERGENCY'), (7092, 300, 'TENANT'), (7092, 301, 'LIST');
INSERT INTO "mmc_text" ("mmc_no", "text_id", "text") VALUES (7092, 2, '1'), (7092, 3, '2'), (7092, 4, '3'), (7092, 5, '4'), (7092, 6, '5'), (7092, 7, '6'), (7092, 8, '7'), (7092, 9, '8'), (7092, 10, '9'), (7092, 11, '10');
INSERT INTO "KeyPressEdit" ("mmc_no", "by_row", "kinds", "max_len_1") VALUES (7092, 0, '03', 14);

-- 707 takes its number cell from 1 after a new code.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1") VALUES (707, 0, '04', '0');

-- Wire layouts: widths 1 byte, 2 word, 3 and more a text of that length.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (147, 701, 4, 4, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13") VALUES (148, 702, 14, 25, 1, 12, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13") VALUES (149, 703, 14, 25, 1, 12, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12") VALUES (150, 704, 13, 13, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (173, 705, 5, 41, 2, 2, 2, 24, 11);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (151, 707, 4, 14, 2, 1, 10, 1);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (152, 708, 3, 15, 2, 1, 12);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (112, 709, 3, 7, 1, 2, 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (113, 7091, 3, 7, 1, 2, 4);
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2") VALUES (114, 7092, 3, 17, 1, 2, 14);

-- Port fields for the conversion between system kinds (conv_db): character
-- i + 1 of the flags is "1" when field i holds a port. A table without a
-- port has first and last field 0 and the flags '0'.

-- 701 to 704: options and words, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (701, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (702, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (703, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (704, 0, 0, '0');
-- 705: the port dialled (2); the entry count (0) and the speed dial number (1)
-- are numbers.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (705, 2, 2, '001');
-- 707, 708, 709, 7091, 7092: codes and texts, no port.
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (707, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (708, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (709, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (7091, 0, 0, '0');
INSERT INTO "conv_db" ("mmc_no", "first_field", "last_field", "port_field_flags") VALUES (7092, 0, 0, '0');
