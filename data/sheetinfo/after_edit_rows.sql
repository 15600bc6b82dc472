-- AfterEdit rows of the sheets whose family has no rows file of its own yet;
-- each moves to its family's file when the family's sheets are built.
--
-- Kind 4 names a cell for the sheet's own rule after the table without a
-- check of the table's own; its parameter is not read. Kind 2 keeps four
-- digits of minimum and four of maximum.

-- Kind 7: the table-217 pairing, with each sheet's own range.

-- Cells the sheets' own rules act on after the table.
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_2") VALUES (840, 0, '004', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_5", "param_6", "param_7") VALUES (8450, 1, '00000444', '0', '0', '0');
INSERT INTO "AfterEdit" ("mmc_no", "by_row", "kinds", "param_1", "param_2", "param_3") VALUES (8451, 1, '0444', '0', '0', '0');
