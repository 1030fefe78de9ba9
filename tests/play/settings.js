// The settings: every page, what is kept across a restart, and the ways out of a game.
include("lib/colony.js");
include("lib/ear.js");
include("lib/services.js");

function onPage(name, steps) {
    press("@G_Settings" + name);
    inspect("settings-" + name.toLowerCase());
    steps();
    press("@G_SettingsAllPages");
}

reachMainMenu();
openSettings();
inspect("settings");
onPage("Audio", () => {
    slide("Effects Volume", 0.25);
    slide("Music Volume", 0.75);
    press("@G_SettingsMute");
    press("@G_Settings60FPS");
});
onPage("Game", () => ["Tutorials", "NotifyResearch", "NotifyDailyReward", "NotifyProduction"].forEach(name => press("@G_Settings" + name)));
onPage("Language", () => press("English"));
onPage("Information", () => expect(!shown("@G_SettingsChat"), "a link without an address is not shown"));
onPage("Account", () => {
    expect(textOf("Player ID Value") === stored("BackendID"), "the player's id");
    press("@G_SettingsCopy");
    press("Dialog OK Button");

    // The first backup is made without a question, and dated and levelled; one that would replace a backup
    // asks first.
    expectShown("@G_CloudSaveNone");
    press("Cloud Backup Button");
    expectShown("@G_CloudSaveSoon");
    wait(15);
    press("@G_SettingsAllPages");
    press("@G_SettingsAccount");
    const lastBackup = "~" + text("@G_CloudSaveHeld").split("DD")[0];
    expect(shown(lastBackup + "3/1/27") && shown("~player level 1."), "the last backup: " + texts().join(" | "));
    press("Cloud Backup Button");
    expectShown("@G_CloudSaveConfirm");
    press("Dialog Cancel Button");
    expect(shown(lastBackup) && !shown("@G_CloudSaveConfirm"), "cancelling leaves the backup alone");
    press("Cloud Backup Button");
    press("Dialog OK Button");
    expectShown("@G_CloudSaveSoon");
});
press("@G_SettingsGame");
key("Escape");
wait(1);
expect(shown("@G_SettingsAudio") && !shown("@G_SettingsAllPages"), "back from a page leads to the list of pages");
press("@G_SettingsPrivacy");
inspect("consent");
press("@G_ConsentDeny");
closeWindow();

kill();
reachMainMenu();
expect(stored("AdConsent_OptOut") === 1, "the consent answer is kept");
expect(stored("Settings_SkipTutorials") === 1 && stored("Settings_MuteAudio") === 1, "the switches are kept");
openSettings("@G_SettingsAudio");
expect(Math.abs(read("Effects Volume", "value") - 0.25) < 0.02 && Math.abs(read("Music Volume", "value") - 0.75) < 0.02, "the volumes are kept");
expect(read("Mute", "checked") && read("High Frame Rate", "checked"), "the page shows them");
press("@G_SettingsAllPages");

// The screen reader asks before it takes over, and leads to its own instructions.
press("@G_SettingsAccessibility");
press("@G_SettingsEnable");
press("Dialog OK Button");
inspect("settings-accessibility");
activate("@G_SettingsSpeechRate");
touch("up");
touch("tap", 1, 2);
expect(stored("Accessibility_Speech_Rate") > 50, "the speech is faster");
activate("@G_SettingsDisable");
press("@G_SettingsHowToPlay");
expect(!shown("@G_SettingsScreenReader"), "the instructions take the settings' place");
wait(1);
key("Escape");
wait(1);
expect(!shown("@A_HowToPlay_Title") && shown("@G_SettingsScreenReader"), "back closes the instructions and opens the reader's page again");
closeWindow();
expect(canTap("Play"), "and nothing else");

openSettings("@G_SettingsAudio");
if (shown("@G_SettingsPortrait")) {
    press("@G_SettingsPortrait");
    press("@G_SettingsLandscape");
    expectShown("@G_SettingsPortrait");
}
closeWindow();

// On a planet the way out is to abandon it; in space it is the main menu.
startOnPlanet();
press("Settings Button");
press("@G_AbandonPlanet");
press("Dialog OK Button");
waitFor("SpaceMap Settings Button", 40);
expect(JSON.parse(stored("Save_PlayerData")).m_ActivePlanetIDs.length === 0, "the colony is gone");
press("SpaceMap Settings Button");
press("@G_MainMenu");
waitFor("Play");
