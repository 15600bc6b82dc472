-- The preview of the tenant plans: the label of a plan's six items.
INSERT INTO "lang_table" ("lang_id", "english") VALUES (9227, 'PLAN ITEMS');
