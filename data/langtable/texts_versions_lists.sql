-- Texts of the software versions sheet.

-- The cabinet and slot words of a slot in the print file: "CAB1-SLOT4".
INSERT INTO "lang_table" ("lang_id", "english") VALUES (227, 'CAB');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (228, 'SLOT');
