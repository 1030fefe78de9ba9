// A cloud backup that cannot be restored changes nothing, says so, and is not offered again until it changes; a
// sound one is restored whole.
include("lib/services.js");

const FIXTURE = "tests/fixtures/late_game_1.0.txt";
const SAVE_DATA = `json_extract(${STORED_TEXT}, '$.saveData')`;

function onFile(expression) {
    return storedFileSql(expression);
}

function withSaveData(expression) {
    return onFile(`json_set(${STORED_TEXT}, '$.saveData', ${expression})`);
}

function experience() {
    return JSON.parse(stored("Save_PlayerData")).m_XP;
}

// Leaves the game on a fresh start whose player finds a backup that is further on, damaged so. A sound one is
// offered; one that cannot be restored is not, and the player is told.
function findBackup(damage) {
    restart();
    option("data-dir", newFolder());
    prepareSave(FIXTURE);
    prepareBackup();
    preparePlayer({ player: { m_XP: 0, m_SkillUpgrades: [], m_AvailableSkillPoints: 0 } });
    // The next start compares the backup with the save anew.
    restart();
    if (damage) {
        dataSql("backend.db", ...damage);
    }
    reachMainMenu();
    // The colony looks for a backup every few seconds.
    press("Play");
    waitFor(damage ? "@G_RestoreFailedHeader" : "@G_LoadFromCloudHeader", 70);
}

const CASES = [
    { name: "a wrong checksum", damage: withSaveData(`${SAVE_DATA} || '7'`) },
    { name: "a truncated text", damage: withSaveData(`substr(${SAVE_DATA}, 1, length(${SAVE_DATA}) / 2)`) },
    { name: "an unscrambled text", damage: withSaveData(`'Save_PlayerData' || char(10) || '{"m_XP":99}' || char(10)`) },
    // The checksum of an empty text.
    { name: "only a checksum", damage: withSaveData("'???371857150'") },
    { name: "a number for the save", damage: withSaveData("5") },
    { name: "a file that is no JSON", damage: onFile("'not json'") },
];

for (const hostile of CASES) {
    print(hostile.name);
    findBackup(hostile.damage);
    expect(texts().includes(text("@G_RestoreFailed")), "the player is told: " + texts().join(" | "));
    tap("Dialog OK Button");
    expect(experience() === 0 && JSON.parse(stored("Save_PlayerData")).m_ActivePlanetIDs.length === 2,
           "the local save is as it was");
    expect(stored("CloudSaveWasLoaded") !== 1, "no restore is reported");
    for (const end = now() + 90; now() < end; wait(3)) {
        expect(!shown("@G_LoadFromCloudHeader"), "the same backup is not offered again");
    }
}

print("a sound backup");
findBackup();
tap("Dialog OK Button");
for (const end = now() + 30; experience() !== 14000; wait(1)) {
    expect(now() < end, "the backup is restored");
}
waitFor("@G_CloudSave", 20);
expect(JSON.parse(stored("Save_PlanetData_HF_T5Object4")).m_Accounts[0] === 129643, "the colony is restored whole");
