// The first start follows the system's language, the settings switch at once, and the first planet can be played
// in Japanese.
include("lib/guide.js");
include("lib/ear.js");
include("lib/colony.js");

option("locale", "ja_JP");
pressPlay();
expect(text("@G_Play") !== "Play", "a Japanese system starts in Japanese");
followGuide(() => completedPlanets() === 1 && shown("Sector Name"), () => {
    // A step that begins beneath the loading picture is looked at once the player sees it.
    for (let waited = 0; waited < 20 && texts().includes(text("@G_Loading")); ++waited)
        wait(0.5);
    const faults = layoutFaults();
    expect(faults.length === 0, faults.join("; "));
});

restart();
waitFor("@G_Settings");
tap("@G_Settings");
waitFor("@G_SettingsLanguage");
tap("@G_SettingsLanguage");
wait(0.5);
screenshot("build/screenshots/languages.png");
scrollTo("Italiano");
tap("Italiano");
expect(shown("Lingua"), "the window's texts change at once");
toggleReader();
expect(listen().some(line => line.startsWith("Lettore di schermo")), "the screen reader follows");
toggleReader();

prepareColony({});
restart();
pressPlay();
waitForPlanet();
expect(shown("~100.0"), "numbers are grouped as the language does it");
