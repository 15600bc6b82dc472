-- AfterEdit rows of the sheets whose family has no rows file of its own yet;
-- each moves to its family's file when the family's sheets are built.
--
-- Kind 4 names a cell for the sheet's own rule after the table without a
-- check of the table's own; its parameter is not read. Kind 2 keeps four
-- digits of minimum and four of maximum.

-- Kind 7: the table-217 pairing, with each sheet's own range.

-- Cells the sheets' own rules act on after the table.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_7", "param_8", "param_17", "param_18", "param_23", "param_24") VALUES (837, 1, '0000000440000000044000044', '0', '0', '0', '0', '0', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_7", "param_8", "param_17", "param_18") VALUES (8370, 1, '0000000440000000044', '0', '0', '0', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (840, 0, '004', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_3", "param_4", "param_7") VALUES (8372, 1, '00044004', '0', '0', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_5", "param_6", "param_7") VALUES (8450, 1, '00000444', '0', '0', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3") VALUES (8451, 1, '0444', '0', '0', '0');
