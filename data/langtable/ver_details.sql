-- Change notes of the version history window, one row per note: nindex is the
-- version's place in the window's list (0 = V1.04 ... 28 = V3.04), bindex the
-- section (1 new tables and items, 2 changed fields and data). They record what
-- each database version changed in a configuration file. There are no Korean
-- notes yet: the Korean column repeats the English note, so that a Korean user
-- still reads something.
-- The database versions V1.31 and V1.32 have no entry of their own in the list,
-- so their changes are not shown; database version V3.02 stands under the first
-- V3.02 release. A version that brought no change to the files has no notes.

-- V1.04
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 1, 'MMC 224: new table', 'MMC 224: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 1, 'MMC 515: new table', 'MMC 515: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 1, 'MMC 751: new table', 'MMC 751: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 1, 'MMC 753: new table', 'MMC 753: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 1, 'MMC 825: new table', 'MMC 825: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 2, 'MMC 508: table layout changed', 'MMC 508: table layout changed');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 2, 'MMC 513: new fields [Check In Hour] and [Check In Min]', 'MMC 513: new fields [Check In Hour] and [Check In Min]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 2, 'MMC 725: new fields [Hotel Page Feed] and [Hotel Start Line]', 'MMC 725: new fields [Hotel Page Feed] and [Hotel Start Line]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (0, 2, 'MMC 860: new fields [SM Hour] and [SM Min]', 'MMC 860: new fields [SM Hour] and [SM Min]');

-- V1.05
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (1, 1, 'MMC 108: new table', 'MMC 108: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (1, 1, 'MMC 409: new table', 'MMC 409: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (1, 1, 'MMC 210: new item [PERI UCD SIO]', 'MMC 210: new item [PERI UCD SIO]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (1, 1, 'MMC 210: new item [No Staff Code] (hotel, not USA)', 'MMC 210: new item [No Staff Code] (hotel, not USA)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (1, 1, 'MMC 501: new timer [BOOKING INT TIME] (Korea only)', 'MMC 501: new timer [BOOKING INT TIME] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (1, 1, 'MMC 501: new timer [BOOKING DET TIME] (Korea only)', 'MMC 501: new timer [BOOKING DET TIME] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (1, 2, 'MMC 750: table layout changed', 'MMC 750: table layout changed');

-- V1.06
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (2, 2, 'MMC 601: new field [Group Busy]', 'MMC 601: new field [Group Busy]');

-- V1.07
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 210: new item [AUTO CLEANED] (hotel, not USA)', 'MMC 210: new item [AUTO CLEANED] (hotel, not USA)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 210: new item [REDIAL REVIEW]', 'MMC 210: new item [REDIAL REVIEW]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 210: new item [TEMP RB TONE] (Korea, 500 systems)', 'MMC 210: new item [TEMP RB TONE] (Korea, 500 systems)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 210: new item [BUSY FWD GROUP] (Korea only)', 'MMC 210: new item [BUSY FWD GROUP] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 501: new timer [BOOTH TIME OUT] (hotel, not USA)', 'MMC 501: new timer [BOOTH TIME OUT] (hotel, not USA)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 501: new timer [BOOKING DELAY TIME] (Korea only)', 'MMC 501: new timer [BOOKING DELAY TIME] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 501: new timer [TEMP RBACK TONE] (Korea only)', 'MMC 501: new timer [TEMP RBACK TONE] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 724: special ports 1157, 1158 and 1159 added, without station numbers (Quillon 500)', 'MMC 724: special ports 1157, 1158 and 1159 added, without station numbers (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 1, 'MMC 718: new table', 'MMC 718: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (3, 2, 'MMC 607: new field [UCD AGENT] (500 systems)', 'MMC 607: new field [UCD AGENT] (500 systems)');

-- V1.20
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (5, 1, 'MMC 501: new timer [TSW CONN. DELAY TIME] (Korea only)', 'MMC 501: new timer [TSW CONN. DELAY TIME] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (5, 2, 'MMC 832: new field [GK USE]', 'MMC 832: new field [GK USE]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (5, 2, 'MMC 834: new fields [EARLY_H245], [VIRTUAL_RBT], [NOANS_TIME], [ISP_TYPE] and [FACILITY]', 'MMC 834: new fields [EARLY_H245], [VIRTUAL_RBT], [NOANS_TIME], [ISP_TYPE] and [FACILITY]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (5, 2, 'MMC 835: new fields [ECM_MODE] and [DTMF_TYPE]', 'MMC 835: new fields [ECM_MODE] and [DTMF_TYPE]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (5, 2, 'MMC 836: new fields [GK_ROUTE] and [GK_RAS]', 'MMC 836: new fields [GK_ROUTE] and [GK_RAS]');

-- V1.21
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (6, 1, 'MMC 829: new table', 'MMC 829: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (6, 1, 'MMC 210: new item [ISDN KEY FAC] (not Korea, not USA)', 'MMC 210: new item [ISDN KEY FAC] (not Korea, not USA)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (6, 2, 'MMC 316: new field [FORWARD OPTION]', 'MMC 316: new field [FORWARD OPTION]');

-- V1.22
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (7, 1, 'MMC 210: new item [PROG.2 ALERT]', 'MMC 210: new item [PROG.2 ALERT]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (7, 2, 'MMC 601: new field [Group Camp]', 'MMC 601: new field [Group Camp]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (7, 2, 'MMC 725: new fields [Dial View Count] and [DID Number/Name]', 'MMC 725: new fields [Dial View Count] and [DID Number/Name]');

-- V1.23
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (8, 2, 'MMC 834: new fields [RELAY RINGBACK] and [WARNING DEST]', 'MMC 834: new fields [RELAY RINGBACK] and [WARNING DEST]');

-- V2.01
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 1, 'MMC 616: new table (Quillon 500)', 'MMC 616: new table (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 1, 'MMC 838: new table; earlier entries are not kept and start from the defaults (Quillon 500)', 'MMC 838: new table; earlier entries are not kept and start from the defaults (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 110: new field [STN NO RING] (Korea only)', 'MMC 110: new field [STN NO RING] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 300: new fields [USE INS DGT] and [CONF RELAY] (Korea only)', 'MMC 300: new fields [USE INS DGT] and [CONF RELAY] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 717: new field [IND DGT] (Korea only)', 'MMC 717: new field [IND DGT] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 433: table layout changed (Quillon 500)', 'MMC 433: table layout changed (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 820: new field [IP TYPE] (Quillon 500)', 'MMC 820: new field [IP TYPE] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 830: new fields [IP Change] and [PUBLIC IP] (Quillon 500)', 'MMC 830: new fields [IP Change] and [PUBLIC IP] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 831: new field [PUBLIC IP] (Quillon 500)', 'MMC 831: new field [PUBLIC IP] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 840: new field [DSP TYPE] (Quillon 500)', 'MMC 840: new field [DSP TYPE] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 902: new field [TVX Status Check Time] (Quillon 500)', 'MMC 902: new field [TVX Status Check Time] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 834: new field [Allow GateWay IP Check] (Quillon 500)', 'MMC 834: new field [Allow GateWay IP Check] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (10, 2, 'MMC 841: new field [Real IP]', 'MMC 841: new field [Real IP]');

-- V2.02
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (11, 1, 'MMC 899: new table', 'MMC 899: new table');

-- V2.04
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (13, 2, 'MMC 719: texts numbered above 9 are removed', 'MMC 719: texts numbered above 9 are removed');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (13, 2, 'MMC 835: table layout changed', 'MMC 835: table layout changed');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (13, 2, 'MMC 860: new field [VMS_MBX_DOWN]', 'MMC 860: new field [VMS_MBX_DOWN]');

-- V2.06
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 1, 'MMC 822: new table', 'MMC 822: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 1, 'MMC 417: new table (Kelt100/500)', 'MMC 417: new table (Kelt100/500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 1, 'MMC 765: new table (Kelt100/500)', 'MMC 765: new table (Kelt100/500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 1, 'MMC 210: new items [ORIGINAL DIALING LOG], [TIE TRANSFER RECALL] and [VOIP REAL RINGBACK] (Quillon 500)', 'MMC 210: new items [ORIGINAL DIALING LOG], [TIE TRANSFER RECALL] and [VOIP REAL RINGBACK] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 1, 'MMC 501: new timer [VOIP RE-ROUTE TIME] (Quillon 500)', 'MMC 501: new timer [VOIP RE-ROUTE TIME] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 400: new field [REPEAT CLIP] (Quillon 500)', 'MMC 400: new field [REPEAT CLIP] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 725: new fields [BZF_REGIST] and [SET_RELOCATE] (Quillon 500)', 'MMC 725: new fields [BZF_REGIST] and [SET_RELOCATE] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 835: new fields (Quillon 500)', 'MMC 835: new fields (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 840: new fields (Quillon 500)', 'MMC 840: new fields (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 841: new fields (Quillon 500)', 'MMC 841: new fields (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 860: new field [Auto TODC] (Quillon 500)', 'MMC 860: new field [Auto TODC] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 119: new field [DID Display] (Kelt100/500, UK)', 'MMC 119: new field [DID Display] (Kelt100/500, UK)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 601: new field [GROUP AUTO ANSWER] (Kelt100/500)', 'MMC 601: new field [GROUP AUTO ANSWER] (Kelt100/500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 714: new field [PRIORITY] (Kelt100/500)', 'MMC 714: new field [PRIORITY] (Kelt100/500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 834: new field [H.245 TUNNELING] (Kelt100/500)', 'MMC 834: new field [H.245 TUNNELING] (Kelt100/500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 835: new fields [TOS FIELD] and [FAX RETRY COUNT] (Kelt100/500)', 'MMC 835: new fields [TOS FIELD] and [FAX RETRY COUNT] (Kelt100/500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (15, 2, 'MMC 120: new field [SCREEN MODE] (Quillon 500)', 'MMC 120: new field [SCREEN MODE] (Quillon 500)');

-- V2.08
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (17, 1, 'MMC 210: new item [GROUP RING SYNC] (Korea, Quillon 500)', 'MMC 210: new item [GROUP RING SYNC] (Korea, Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (17, 2, 'MMC 110: new field [2LINE LCD ENBLOCK] (Quillon 500)', 'MMC 110: new field [2LINE LCD ENBLOCK] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (17, 2, 'MMC 860: new fields [PROGRAM_BUSY] and [2LINE LCD ENBLOCK] (Quillon 500)', 'MMC 860: new fields [PROGRAM_BUSY] and [2LINE LCD ENBLOCK] (Quillon 500)');

-- V2.09
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (18, 2, 'MMC 824: new field [STATION DISPLAY] (Quillon 500, Kelt500)', 'MMC 824: new field [STATION DISPLAY] (Quillon 500, Kelt500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (18, 2, 'MMC 841: new field [TVX ALIVE TIME] (Quillon 500)', 'MMC 841: new field [TVX ALIVE TIME] (Quillon 500)');

-- V2.10
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (19, 1, 'MMC 210: new items [CO-CO TM ALL] and [SMDRFG IE/RE] (Korea, Quillon 500)', 'MMC 210: new items [CO-CO TM ALL] and [SMDRFG IE/RE] (Korea, Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (19, 1, 'MMC 501: new timers [LONG KEY DETECT] and [LONG KEY REPEAT] (Korea, Quillon 500)', 'MMC 501: new timers [LONG KEY DETECT] and [LONG KEY REPEAT] (Korea, Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (19, 2, 'MMC 120: new field [STATION DISPLAY] (Quillon 500)', 'MMC 120: new field [STATION DISPLAY] (Quillon 500)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (19, 2, 'MMC 210: new field [AUTO SYS RET] (Orbel-408i)', 'MMC 210: new field [AUTO SYS RET] (Orbel-408i)');

-- V2.12
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (21, 1, 'MMC 501: new timers [LONG KEY DETECT] and [LONG KEY REPEAT] (Kelt 100)', 'MMC 501: new timers [LONG KEY DETECT] and [LONG KEY REPEAT] (Kelt 100)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (21, 2, 'MMC 607: new field [PRIO INC] (Kelt 100)', 'MMC 607: new field [PRIO INC] (Kelt 100)');

-- V2.13
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (22, 2, 'MMC 841: new fields [BZF Tx Gain/MIC] and [BZF Rx Gain/SPKR] (Quillon 500)', 'MMC 841: new fields [BZF Tx Gain/MIC] and [BZF Rx Gain/SPKR] (Quillon 500)');

-- V3.00
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (23, 1, 'MMC 210: item [CO-CO TM ALL] on every system and tenant', 'MMC 210: item [CO-CO TM ALL] on every system and tenant');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (23, 1, 'MMC 501: timers [LONG KEY DETECT] and [LONG KEY REPEAT] on every system and tenant', 'MMC 501: timers [LONG KEY DETECT] and [LONG KEY REPEAT] on every system and tenant');

-- V3.01
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (24, 1, 'MMC 210: new items [SMDR LOG ALL] and [NO ITEM COST] (Italy, Greece)', 'MMC 210: new items [SMDR LOG ALL] and [NO ITEM COST] (Italy, Greece)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (24, 2, 'MMC 100: new field [DND Status]', 'MMC 100: new field [DND Status]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (24, 2, 'MMC 300: new field [Nocost Print]', 'MMC 300: new field [Nocost Print]');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (24, 2, 'MMC 705, 722, 723: speed dial numbers lowered by 450 (500L systems: files older than V2.06, or USA)', 'MMC 705, 722, 723: speed dial numbers lowered by 450 (500L systems: files older than V2.06, or USA)');

-- V3.02 (2004-07-27)
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (25, 1, 'MMC 210: new item [LAN PER CHK] (Korea only)', 'MMC 210: new item [LAN PER CHK] (Korea only)');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (25, 2, 'MMC 100: [DND Status] field renewed, set to its default', 'MMC 100: [DND Status] field renewed, set to its default');

-- V3.03
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (27, 1, 'MMC 324: new table', 'MMC 324: new table');
INSERT INTO "ver_details" ("nindex", "bindex", "note_english", "note_korean") VALUES (27, 1, 'MMC 210: new items [SLI2 PRS USE] and [USE HOOK OFF ERROR TONE] (Korea only)', 'MMC 210: new items [SLI2 PRS USE] and [USE HOOK OFF ERROR TONE] (Korea only)');
