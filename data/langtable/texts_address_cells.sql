-- Why a save refuses an address, flag or version cell that is not of its form.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9560, 'is not an IP address: four numbers from 0 to 255 joined by dots, such as 192.168.0.10.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9561, 'is not a hardware address: twelve hexadecimal digits (0 to 9, A to F), such as 00A0C9FFEE01.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9562, 'is not a flag text: up to eight digits 0 or 1.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9563, 'is not a version: V and up to four hexadecimal digits, such as V1.05.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9568, 'is not a card version: V, a number from 0 to 15, a dot and a number from 0 to 15, such as V1.2 (V15.15 stands for none).');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9569, 'holds a character the telephone system cannot store: each character must be one byte of the language''s code page.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9760, 'is not a flag text this row can hold: eight digits 1 are the byte for no value, which the row shows blank.');
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9782, 'is a version, which this card does not keep: only the cards whose row shows a version take one, so leave the cell blank.');
