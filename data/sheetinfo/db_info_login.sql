-- Wire layouts of the messages of the log-in: its reply (the identity record,
-- table 20000), the tables fetched right after it, and the tables the log-in
-- reads the country, passcode and version from. Widths: 0 not sent, 1 byte,
-- 2 word, 3 and more text.

-- Identity of the connected system: kind, system version, country, passcode,
-- lock-out limit, software version. Its field count comes from the reply.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7") VALUES (254, 20000, 8, 11, 1, 1, 1, 1, 4, 1, 1, 1);

-- The first tables fetched after the log-in.
-- Card layout; the slot flag travels from 2.09 on.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "Version") VALUES (144, 999, 3, 3, 1, 1, 1, versions('-208'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "Version") VALUES (144, 999, 4, 4, 1, 1, 1, 1, versions('209-'));
-- Ports of the card layout.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4") VALUES (145, 9991, 5, 6, 2, 1, 1, 1, 1);
-- Numbering plan: the device is not sent; the codec completes it from 9991.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3") VALUES (118, 724, 4, 10, 2, 0, 4, 4);
-- Station groups: the tail grows with the version, and from 2.06 only kinds up
-- to 16 send the last two bytes. Kinds 17 and 18 keep their groups in 6011.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "System", "Version") VALUES (163, 601, 57, 116, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 11, 1, kinds('1-16,19-37'), versions('-105'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "System", "Version") VALUES (163, 601, 59, 118, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 11, 1, 1, 1, kinds('1-16,19-37'), versions('106-205'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "w59", "w60", "System", "Version") VALUES (163, 601, 61, 120, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 11, 1, 1, 1, 1, 1, kinds('1-16'), versions('206-'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57", "w58", "System", "Version") VALUES (163, 601, 59, 118, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 11, 1, 1, 1, kinds('19-37'), versions('206-'));
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "System") VALUES (163, 6011, 16, 35, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 11, kinds('17-18'));
-- Paired ports.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (18, 217, 2, 4, 2, 2);
-- Card and slot status, all bytes.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15", "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29", "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43", "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55") VALUES (130, 850, 56, 56, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- Tables the log-in reads.
-- Country.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (135, 812, 1, 1, 1);
-- System passcode.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0") VALUES (129, 801, 1, 4, 4);
-- Tenant passcodes.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1") VALUES (96, 201, 2, 5, 1, 4);
-- Software versions; the prefix (field 7) travels as a one-character text.
INSERT INTO "db_info" ("msg_id", "mmc_no", "fields_cnt", "record_size", "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7") VALUES (121, 727, 8, 8, 1, 1, 1, 1, 1, 1, 1, 1);
