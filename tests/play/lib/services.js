// The main menu, the settings and adverts, as the scripts about the game service and its windows need them.

function press(target) {
    waitFor(target);
    tap(target);
    wait(0.4);
}

function closeWindow() {
    press("Window Close Button");
}

// A first start asks whether the player has played before.
function reachMainMenu() {
    wait(1);
    if (shown("Dialog Cancel Button"))
        press("Dialog Cancel Button");
}

function openSettings(page) {
    press("@G_Settings");
    if (page)
        press(page);
}

function watchAdvert() {
    press("@G_AdvertCollect");
    wait(1);
}

function expectCells(amount, why) {
    expect(energyCells() === amount, `${amount} energy cells ${why}, not ${energyCells()}`);
}

function expectShown(target) {
    expect(shown(target), `"${target}" on screen`);
}

// Lands on a prepared colony with the whole HUD earned and the tutorials switched off. It needs colony.js.
function startQuietly(plan) {
    reachMainMenu();
    openSettings("@G_SettingsGame");
    press("@G_SettingsTutorials");
    closeWindow();
    startOnPlanet(Object.assign({ completedPlanets: 5 }, plan));
}

// The statements that make the service's stored file `name` hold `expression`, for dataSql on the service's own
// file; in `expression`, STORED_TEXT is what the file holds now, as text. The files' contents are kept beside the
// service's file, in pieces of a megabyte (a game's backup is one), and each row keeps the size of its own.
var STORED_TEXT = "CAST(bytes AS TEXT)";

function storedFileSql(expression, name = "CloudSave") {
    const named = `(SELECT content_id FROM files WHERE name = '${name}')`;
    return [
        "ATTACH DATABASE (SELECT file FROM pragma_database_list WHERE name = 'main') || '.contents' AS kept",
        `UPDATE kept.pieces SET bytes = CAST(${expression} AS BLOB) WHERE content = ${named}`,
        `UPDATE files SET size = (SELECT sum(length(bytes)) FROM kept.pieces WHERE content = files.content_id)` +
            ` WHERE name = '${name}'`,
    ];
}
