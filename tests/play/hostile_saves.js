// Damaged, hostile and mistyped saves, started in the real game: nothing that can still be read is lost, what
// cannot be read is kept aside as "<key>_Damaged", and the player is told in words.
include("lib/ear.js");

const FIXTURE = "tests/fixtures/late_game_1.0.txt";
const PLAYER = "Save_PlayerData";
// The fixture's current colony, and the other one.
const COLONY = "T5Object4";
const OTHER_COLONY = "T5Object6";
const COLONY_MONEY = 129643;
const HF = "Save_PlanetData_HF_" + COLONY;
const ULF = "Save_PlanetData_ULF_" + COLONY;

function quoted(text) {
    return "'" + text.replace(/'/g, "''") + "'";
}

function setValue(key, sqlValue) {
    return `UPDATE entries SET value = ${sqlValue} WHERE key = '${key}'`;
}

function replaceIn(key, from, to) {
    return setValue(key, `replace(value, ${quoted(from)}, ${quoted(to)})`);
}

function json(key) {
    try {
        return JSON.parse(stored(key));
    } catch (error) {
        return undefined;
    }
}

// Answers the dialogs that the main menu may ask first, until the one of this header comes.
function waitForDialog(headerKey) {
    const header = text(headerKey);
    for (let dialogs = 0; dialogs < 4 && !texts().includes(header); ++dialogs) {
        waitFor("Dialog OK Button", 20);
        if (!texts().includes(header)) {
            tap(canTap("Dialog Cancel Button") ? "Dialog Cancel Button" : "Dialog OK Button");
            wait(1);
        }
    }
}

function expectTold(headerKey) {
    const header = text(headerKey);
    waitForDialog(headerKey);
    const onScreen = texts();
    expect(onScreen.includes(header), `the player is told "${header}"; on screen: ${onScreen.join(" | ")}`);
    tap("Dialog OK Button");
    wait(1);
    return onScreen;
}

function expectColoniesKept(ids) {
    const player = json(PLAYER);
    for (const id of ids) {
        expect(player.m_ActivePlanetIDs.includes(id), `${id} is still colonised: ${JSON.stringify(player.m_ActivePlanetIDs)}`);
    }
}

function putText(key, text) {
    return `INSERT OR REPLACE INTO entries (key, value) VALUES ('${key}', ${quoted(text)})`;
}

function keptAside(key, text) {
    return () => expect(stored(key + "_Damaged") === text, `${key} is kept aside, not ${stored(key + "_Damaged")}`);
}

const DEEP = "[".repeat(300) + "]".repeat(300);
// Values that the game keeps beside its records: earned rewards on their way to the service, and requests to it
// that are still unanswered.
const REWARDS = '{"m_CachedObjectsToGain":[{"rewardType":"VirtualCurrency","rewardValue":5,';
const REQUESTS = '{"m_Requests":[{"requestId":"r1",';

// Each damages the fixture's store and names what the next start must show.
const CASES = [
    { name: "the save's flag as a text", damage: [setValue("Save_HasSaveGame", "'yes'")], told: "@G_SaveRecordDamagedHeader" },
    { name: "the save's flag as 0", damage: [setValue("Save_HasSaveGame", "0")], told: "@G_SaveRecordDamagedHeader" },
    { name: "a player record cut short", damage: [setValue(PLAYER, quoted('{"m_XP":14000,"m_Avail'))], aside: '{"m_XP":14000,"m_Avail', told: "@G_SavePlayerRebuiltHeader" },
    { name: "a player record without its fields", damage: [setValue(PLAYER, "'{}'")], aside: "{}", told: "@G_SavePlayerRebuiltHeader", xp: 0 },
    { name: "a player record that is a list", damage: [setValue(PLAYER, "'[]'")], aside: "[]", told: "@G_SavePlayerRebuiltHeader", xp: 0 },
    { name: "a player record that is null", damage: [setValue(PLAYER, "'null'")], aside: "null", told: "@G_SavePlayerRebuiltHeader", xp: 0 },
    { name: "a player record stored as a number", damage: [setValue(PLAYER, "7")], aside: "7", told: "@G_SavePlayerRebuiltHeader", xp: 0 },
    { name: "a player record stored as NULL", damage: [setValue(PLAYER, "NULL")], told: "@G_SavePlayerRebuiltHeader", xp: 0 },
    { name: "a deep unknown field", damage: [replaceIn(PLAYER, '"m_XP":14000', `"m_Deep":${DEEP},"m_XP":14000`)], told: "@G_SaveRecordDamagedHeader" },
    { name: "a number beyond a float", damage: [replaceIn(HF, '"tR":0', '"tR":1e300')], told: "@G_SaveRecordDamagedHeader" },
    { name: "skill levels beyond the rules", damage: [replaceIn(PLAYER, '"m_SkillUpgrades":[2,', '"m_SkillUpgrades":[2147483647,')], told: "@G_SaveRecordDamagedHeader",
      check: () => {
          waitFor("Play");
          tap("Play");
          wait(2);
          const player = json(PLAYER);
          const points = player.m_SkillUpgrades.reduce((sum, level) => sum + level, 0) + player.m_AvailableSkillPoints;
          // The fixture's 14,000 experience is level 17, which has earned 13 skill points.
          expect(points <= 13, `the skills stay within the points that the experience earned: ${player.m_SkillUpgrades}`);
      } },
    { name: "a queue of earned rewards of bad JSON", damage: [putText("IACache_Timer", REWARDS)], told: "@G_SaveRecordDamagedHeader",
      check: keptAside("IACache_Timer", REWARDS) },
    { name: "unanswered requests of bad JSON", damage: [putText("OS_Unanswered", REQUESTS)], told: "@G_SaveRecordDamagedHeader",
      check: keptAside("OS_Unanswered", REQUESTS) },
    { name: "the reader's switch as a text", damage: [putText("Ormlyn_Enabled_State", "on")], told: "@G_SaveRecordDamagedHeader",
      check: keptAside("Ormlyn_Enabled_State", "on") },
    { name: "a setting as a text", damage: [putText("Settings_SkipTutorials", "never")], told: "@G_SaveRecordDamagedHeader",
      check: keptAside("Settings_SkipTutorials", "never") },
    { name: "a planted key in an import", extra: 'OS_Unanswered\n[{"id":"planted","function":"DEBUG_FullReset"}]\n', told: "@G_ImportForeignKeysHeader",
      check: () => expect(!String(stored("OS_Unanswered")).includes("planted"), "the planted request is not stored") },
];

// The current colony cannot be loaded: it is given up, but its records are kept, and so is every other colony.
const LOST_COLONIES = [
    { name: "a map 0 wide", damage: [replaceIn(ULF, '"m_MapSizeX":25', '"m_MapSizeX":0')] },
    { name: "a map -1 wide", damage: [replaceIn(ULF, '"m_MapSizeX":25', '"m_MapSizeX":-1')] },
    { name: "a map 1 high", damage: [replaceIn(ULF, '"m_MapSizeY":25', '"m_MapSizeY":1')] },
    { name: "a map 100000 wide", damage: [replaceIn(ULF, '"m_MapSizeX":25', '"m_MapSizeX":100000')] },
    { name: "a garbage landscape", damage: [setValue(ULF, `json_set(value, '$.m_CompressedLandscape', '#9x,,#')`)] },
    { name: "a truncated landscape", damage: [setValue(ULF, `json_set(value, '$.m_CompressedLandscape', substr(json_extract(value, '$.m_CompressedLandscape'), 1, 20))`)] },
    { name: "an unreadable ultra-low-frequency record", damage: [setValue(ULF, quoted('{"m_MapSizeX":'))], toldFirst: "@G_SaveColonyDamagedHeader" },
    { name: "a missing ultra-low-frequency record", damage: [`DELETE FROM entries WHERE key = '${ULF}'`], toldFirst: "@G_SaveColonyDamagedHeader" },
];

for (const hostile of CASES) {
    print(hostile.name);
    restart();
    option("data-dir", newFolder());
    prepareSave(FIXTURE, hostile.extra || "");
    if (hostile.damage) {
        storeSql(...hostile.damage);
    }
    expectTold(hostile.told);
    if (hostile.aside !== undefined) {
        expect(stored(PLAYER + "_Damaged") === hostile.aside, `the damaged player record is kept aside, not ${stored(PLAYER + "_Damaged")}`);
    }
    expect(json(PLAYER).m_XP === (hostile.xp ?? 14000), `the experience is ${json(PLAYER).m_XP}`);
    expectColoniesKept([COLONY, OTHER_COLONY]);
    expect(json(HF).m_Accounts[0] === COLONY_MONEY, `the colony keeps its money: ${stored(HF)}`);
    if (hostile.check) {
        hostile.check();
    }
}

// A colony's record that is missing, empty or damaged is named with the colony and what it held; what came
// before the damage is kept.
const DAMAGED_COLONY_RECORDS = [
    { name: "a money record that is missing", damage: [`DELETE FROM entries WHERE key = '${HF}'`] },
    { name: "a money record that is NULL", damage: [setValue(HF, "NULL")] },
    { name: "a money record without its fields", damage: [setValue(HF, "'{}'")] },
    { name: "a money record with a NaN", damage: [replaceIn(HF, '"tR":0', '"tR":NaN')], money: COLONY_MONEY },
    { name: "a money record cut after the money", damage: [setValue(HF, `substr(value, 1, instr(value, '"tR"') + 6)`)], money: COLONY_MONEY },
];
for (const hostile of DAMAGED_COLONY_RECORDS) {
    print(hostile.name);
    restart();
    option("data-dir", newFolder());
    prepareSave(FIXTURE);
    storeSql(...hostile.damage);
    const told = expectTold("@G_SaveColonyDamagedHeader").join(" ");
    const named = text("@G_SaveColonyDamaged").replace("XX", "Rigel Arc 39").replace("XX", text("@G_SavePartColonyMoney"));
    expect(told.includes(named), `the colony and what it lost are named: ${told}`);
    expectColoniesKept([COLONY, OTHER_COLONY]);
    if (hostile.money) {
        // Played, the colony is saved again from what was kept.
        waitFor("Play");
        tap("Play");
        wait(8);
        restart();
        expect(json(HF).m_Accounts[0] >= hostile.money, `the colony keeps its money: ${json(HF).m_Accounts}`);
    }
}

// A colony that the list names but of which no record is stored was never played: it is no colony. A planet of
// the sector is named as lost; an id of no planet, as a damaged or edited list may hold, goes without a word.
const OTHER_RECORDS = ["HF", "LF", "ULF"].map(kind => `Save_PlanetData_${kind}_${OTHER_COLONY}`);
const LISTED_WITHOUT_RECORDS = [
    { name: "a colony listed that names no planet", gone: "NoSuchPlanet",
      damage: [setValue(PLAYER, `json_remove(json_set(value, '$.m_ActivePlanetIDs[#]', 'NoSuchPlanet'), '$.m_Checksum')`)] },
    { name: "a colony whose records are all gone", gone: OTHER_COLONY, told: "@G_SavePlanetLostHeader",
      damage: OTHER_RECORDS.map(key => `DELETE FROM entries WHERE key = '${key}'`) },
];
for (const hostile of LISTED_WITHOUT_RECORDS) {
    print(hostile.name);
    restart();
    option("data-dir", newFolder());
    prepareSave(FIXTURE);
    storeSql(...hostile.damage);
    if (hostile.told) {
        expectTold(hostile.told);
    }
    waitFor("Play");
    expect(!canTap("Dialog OK Button"), "nothing else is told: " + texts().join(" | "));
    expectColoniesKept([COLONY]);
    expect(!json(PLAYER).m_ActivePlanetIDs.includes(hostile.gone), `${hostile.gone} is no colony: ${stored(PLAYER)}`);
    expect(json(PLAYER).m_XP === 14000, "the experience is kept");
}

for (const hostile of LOST_COLONIES) {
    print(hostile.name);
    restart();
    option("data-dir", newFolder());
    prepareSave(FIXTURE);
    const records = ["HF", "LF", "ULF"].map(kind => `Save_PlanetData_${kind}_${COLONY}`);
    // Each case damages the landscape as an older build, which wrote no checksum, could have stored it: the
    // landscape itself must then fail to load. A record with its checksum is caught earlier, as the cases above.
    storeSql(setValue(ULF, "CASE WHEN json_valid(value) THEN json_remove(value, '$.m_Checksum') ELSE value END"),
             ...hostile.damage);
    if (hostile.toldFirst) {
        expectTold(hostile.toldFirst);
    }
    waitFor("Play");
    const before = records.map(stored);
    allowError("seems broken");
    allowError("Error Loading compressed Landscape");
    tap("Play");
    const told = expectTold("@G_SavePlanetLostHeader");
    // The fixture's sector names the colony so.
    expect(told.includes(text("@G_SavePlanetLost").replace("XX", "Rigel Arc 39")), "the lost colony is named");
    records.forEach((key, index) => expect(stored(key + "_Damaged") === before[index], `${key} is kept aside`));
    expectColoniesKept([OTHER_COLONY]);
    expect(json(PLAYER).m_XP === 14000, "the experience is kept");
}

// A store that is there but cannot be opened: nothing is written until the player agrees to start anew.
const UNOPENABLE = [
    { name: "a folder where the store belongs", block: () => blockStoreWithFolder() },
    { name: "a store of another shape", block: () => storeSql("DROP TABLE entries", "CREATE TABLE entries (a, b, c)") },
];
for (const hostile of UNOPENABLE) {
    print(hostile.name);
    restart();
    option("data-dir", newFolder());
    prepareSave(FIXTURE);
    hostile.block();
    waitForDialog("@G_StoreUnopenableHeader");
    expect(texts().includes(text("@G_StoreUnopenable")), "the player is asked: " + texts().join(" | "));
    tap("Dialog Cancel Button");
    expect(!running(), "Cancel quits");
    waitForDialog("@G_StoreUnopenableHeader");
    expect((json(PLAYER) || {}).m_XP !== 14000, "the game plays on without the old save");
    tap("Dialog OK Button");
    wait(2);
    restart();
    waitFor("Play", 20);
    expect(!shown("@G_StoreUnopenableHeader") && stored("Save_HasSaveGame") !== undefined, "a new save has begun");
}

// The save's flag is gone, but its records are there: it is still a save, and playing on keeps it.
print("no flag beside the records");
restart();
option("data-dir", newFolder());
prepareSave(FIXTURE);
storeSql("DELETE FROM entries WHERE key = 'Save_HasSaveGame'");
waitFor("Play", 20);
tap("Play");
wait(3);
restart();
expect(json(PLAYER).m_XP === 14000 && stored("Save_HasSaveGame") === 1, `the save is kept: ${stored(PLAYER)}`);
expectColoniesKept([COLONY, OTHER_COLONY]);

// One bit turned inside a text field of a record that the game has saved: its checksum finds it, and the player
// is told which part of the save it was.
print("a bit turned in the sector");
restart();
option("data-dir", newFolder());
prepareSave(FIXTURE);
restart();
waitFor("Play", 20);
tap("Play");
wait(5);
restart();
expect(String(stored("Save_SpaceMapData")).includes('"m_Checksum":'), "a saved record carries its checksum");
storeSql(replaceIn("Save_SpaceMapData", "T5Start", "T5Rtart"));
const toldOfSector = expectTold("@G_SaveGlobalDamagedHeader").join(" ");
expect(toldOfSector.includes(text("@G_SaveGlobalDamaged").replace("XX", text("@G_SavePartSpaceMap"))),
       "the sector is named: " + toldOfSector);
expect(String(stored("Save_SpaceMapData_Damaged")).includes("T5Rtart"), "the changed record is kept aside");

// A file that SQLite can no longer read from its first page of rows: every row is salvaged from its pages, the
// file is kept aside and the player is told. A file cut to nothing is damage too, not a new game.
const PAGE = 4096;
const DAMAGED_FILES = [
    { name: "a top page that counts too many cells", damage: () => flipByte("store.sqlite", PAGE + 3), told: "@G_SaveSalvagedHeader", xp: 14000 },
    { name: "a store cut to one byte", damage: () => cutFile("store.sqlite", 1), told: "@G_SaveDamagedHeader" },
];
for (const hostile of DAMAGED_FILES) {
    print(hostile.name);
    restart();
    option("data-dir", newFolder());
    prepareSave(FIXTURE);
    hostile.damage();
    expectTold(hostile.told);
    if (hostile.xp) {
        expect(json(PLAYER).m_XP === hostile.xp, `the experience is ${json(PLAYER).m_XP}`);
        expectColoniesKept([COLONY, OTHER_COLONY]);
        expect(json(HF).m_Accounts[0] === COLONY_MONEY, `the colony keeps its money: ${stored(HF)}`);
    }
}

// A lock that no game holds does not stop the start: an empty one, as a full disk leaves it, or a folder.
for (const [name, make] of [["an empty lock", () => writeDataFile("store.lock", "")], ["a folder for a lock", () => blockWithFolder("store.lock")]]) {
    print(name);
    restart();
    option("data-dir", newFolder());
    prepareSave(FIXTURE);
    make();
    waitFor("Play", 20);
    expect(json(PLAYER).m_XP === 14000, "the save is loaded");
}

// Another game holds the folder: the window says so in the player's language, and what to do, and quits.
print("another game in the folder");
restart();
option("data-dir", newFolder());
prepareSave(FIXTURE);
storeSql("INSERT OR REPLACE INTO entries (key, value) VALUES ('Language', 'German')");
holdStoreLock(true);
waitFor("Quit Button", 20);
expect(texts().includes("Das Spiel kann nicht starten"), "the refusal is in German: " + texts().join(" | "));
expect(textOf("Start Refusal").includes(text("@G_StartRefusedFolderInUse").split("XX")[0]), "it says why and what to do");
toggleReader();
key("Home");
const heardRefusal = listen().join(" ");
expect(heardRefusal.includes("Das Spiel kann nicht starten") && heardRefusal.includes(text("@G_StartRefusedFolderInUse").split("XX")[0]),
       "the refusal is read out: " + heardRefusal);
toggleReader();
tap("Quit Button");
expect(!running(), "Quit quits");
holdStoreLock(false);
waitFor("Play", 20);
expect(json(PLAYER).m_XP === 14000, "the save is there once the other game has gone");

// By ear: the notice is read out.
restart();
option("data-dir", newFolder());
prepareSave(FIXTURE);
storeSql(setValue("Save_HasSaveGame", "'yes'"));
waitFor("Dialog OK Button", 20);
toggleReader();
key("Home");
const heard = listen().join(" ");
expect(heard.includes(text("@G_SaveRecordDamagedHeader")) && heard.includes(text("@G_SaveRecordDamaged")),
       "the notice is read out: " + heard);
