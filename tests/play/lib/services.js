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
