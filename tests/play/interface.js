// The main menu, its dialogs, the back key, turning the device, and the way into the game.
include("lib/ear.js");
include("lib/colony.js");

function waitUntil(time) {
    wait(time - now());
}

function selectFarm() {
    if (!regionState(12, 11).selected)
        tapRegion(12, 11);
}

function back() {
    key("Escape");
    wait(0.6);
}

// A fresh installation asks once about an earlier account, while the menu comes in behind the question.
wait(0.1);
expect(!shown("@G_RecoverPlayerAccount_Header") && sounds().includes("01_MainMenu"), "the music comes first");
waitUntil(0.5);
expect(shown("@G_RecoverPlayerAccount_Header") && shown("Blur"), "the recovery question opens over a blur");
tap("@G_Cancel");
for (const [time, part] of [[1.5, "Logo"], [3, "Logo Text"], [4, "Version"]]) {
    waitUntil(time - 0.2);
    expect(!shown(part) && !shown("@G_Play"), `${part} and the buttons wait`);
    waitUntil(time + 0.3);
    expect(shown(part), `${part} is there after ${time} s`);
}
expect(/^\d+\.\d+\.\d+ \(\d+\)$/.test(textOf("Version")), "the version has its code");
toggleReader();
expect(readingOrder().includes(text("@A_Version") + " " + textOf("Version")),
       "the reader says that the number is the version: " + readingOrder().join(" | "));
toggleReader();
inspect("main_menu");

// Back asks before quitting, and is taken once in half a second.
key("Escape");
wait(0.2);
key("Escape");
wait(0.5);
expect(shown("@G_ReallyQuit") && shown("Blur") && !canTap("@G_Play"), "a second press during the wait is lost");
inspect("quit_dialog");
expect(read("Dialog Frame", "minimumHeight") === Math.trunc(read("Dialog", "height") / 3.75), "the portrait height");
resize(1280, 720);
inspect("quit_dialog_landscape");
expect(read("Dialog Frame", "minimumHeight") === Math.trunc(read("Dialog", "height") / 2.75), "the landscape height");
back();
expect(!shown("@G_ReallyQuit") && !shown("Blur"), "back closes the question without quitting");
inspect("main_menu_landscape");

// A window slides up over the blur and keeps the screen from being touched.
sounds();
tap("@G_Settings");
waitFor("Window Close Button", 1);
expect(sounds().includes("window_opening") && shown("Blur") && !canTap("@G_Play"), "the settings cover the menu");
resize(540, 960);
wait(0.5);
tap("Window Close Button");
waitFor("@G_Play", 1);
expect(sounds().includes("window_closing") && !shown("Blur"), "and leave it as it was");

// Play shows the loading picture for at least a second and a half, and then the space map.
tap("@G_Play");
wait(0.2);
// What was on the screen never shows through the art: the ground covers it at once, and the art comes up on it.
expect(read("Loading Picture", "opacity") === 1, "the loading picture hides the menu at once");
wait(1);
const tips = Array.from({ length: 14 }, (_, index) => text(`@L_LoadingScreenHint_${index}`));
expect(tips.includes(textOf("Loading Tip")) && /^\d+$/.test(textOf("Loading Percentage")), "a tip and a percentage");
screenshot("build/screenshots/loading.png");
key("Escape");
wait(0.1);
expect(shown("Loading Picture") && !shown("Dialog"), "loading swallows the back key");
wait(4);
expect(!shown("Loading Picture") && sounds().includes("02_SpaceMap"), "the space map follows");

// The menu comes in faster on a later visit.
option("data-dir", newFolder());
restart();
waitFor("@G_Cancel");
inspect("recovery_question");
tap("@G_Cancel");
preparePlayer({ general: { m_InitialShipJumpedIn: 1 } });
kill();
waitFor("@G_Play");
tap("@G_Play");
wait(0.5);
const firstTip = textOf("Loading Tip");
waitFor("SpaceMap Settings Button");
wait(1);
key("Escape");
for (const end = now() + 5; !shown("Logo"); wait(0.1))
    expect(now() < end, "back leads from the space map to the menu");
wait(1.2);
expect(canTap("@G_Play") && shown("Logo Text"), "the menu is complete a second after its logo");
tap("@G_Play");
wait(0.5);
expect(textOf("Loading Tip") !== firstTip, `the next loading has another tip than "${firstTip}"`);
waitFor("SpaceMap Settings Button");

restart();
wait(1);
expect(!shown("Dialog"), "the recovery question never returns");

// A player with a colony plays on there.
option("data-dir", newFolder());
restart();
waitFor("@G_Cancel");
inspect("recovery_question");
tap("@G_Cancel");
startOnPlanet({
    regions: [{ at: [12, 11], building: "Farm", deposit: "Ore" }, { at: [13, 12], building: "Storage" }]
});

// On the planet, a window keeps taps from the regions, and back closes the window and the bottom menu.
tap("Settings Button");
wait(0.6);
tap([270, 150]);
wait(0.5);
expect(!canTap("Settings Button") && !shown("Menu Close Button"), "the planet takes no taps under a window");
back();
tapRegion(12, 12);
tap("Base Planet Button");
expect(shown("~Food output: +"), "the dialog tells the climate's bonus");
inspect("climate_dialog");
back();
expect(!shown("Dialog") && regionState(12, 12).selected, "back takes the dialog first");
back();
expect(!regionState(12, 12).selected, "and then the bottom menu");

selectFarm();
tap("Resource Button");
expect(shown("This region is rich in Ore.") && shown("Build a Mine here to dig it up."), "the dialog names the deposit");
inspect("deposit_dialog");
tap("@G_OK");

// Linking two buildings is announced, and so is parting them.
tap("Connect Button");
wait(1);
tapRegion(13, 12);
expect(shown("@B_BuildingConnected"), "the link is announced");
screenshot("build/screenshots/BuildingConnected.png");
wait(2);
tap("Connect Button");
wait(0.5);
expect(shown("@B_BuildingDisconnected") && !shown("@B_BuildingConnected"), "and so is its end");
screenshot("build/screenshots/BuildingDisconnected.png");

prepareItems("UpgradeKitMedium", 1);
wait(2);
selectFarm();
for (const button of ["Upgrade Button", "Upgrade Rare Button", "Perform Upgrade Button"]) {
    waitFor(button);
    tap(button);
}
for (const end = now() + 10; !shown("@B_NewBuildingLevel"); wait(0.1))
    expect(now() < end, "the upgrade is announced");
expect(!shown("RARE"), "its level comes half a second later");
wait(0.8);
expect(shown("RARE"), "in capitals");
screenshot("build/screenshots/BuildingUpgraded.png");

// The screen reader finds its way through the menu and the dialog.
restart();
waitFor("@G_Play");
toggleReader();
listen();
activate("@G_Quit");
expect(listen().join(" ").includes(text("@G_ReallyQuit")), "the dialog reads itself out");
activate("@G_Cancel");
goTo("@G_Play");
