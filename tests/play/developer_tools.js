// The developer tools are out of reach unless the configuration asks for them, and then they work.
include("lib/colony.js");
include("lib/ear.js");

waitFor("@G_Cancel");
tap("@G_Cancel");
startOnPlanet();
tapRegion(12, 12);
expect(texts().some((t) => /\n1 Building\n/.test(t)), "the base alone is one building, not one buildings");
key("Escape");
key("F12");
wait(0.5);
expect(!shown("Developer tools"), "a player cannot open them");

option("config", "tests/play/lib/developer-config.json");
restart();
continuePlanet();
key("F12");
waitFor("Mass explore", 1);
wait(0.5);
screenshot("build/screenshots/developer_tools.png");
expect(!canTap("Next sector"), "sectors cannot be jumped from a planet");

for (const [typed, button, money] of [["7000", "Set", 7000], ["12x", "Add", 7000], ["500", "Take", 6500]]) {
    tap("Developer Cash Field");
    type(typed);
    key("Return");
    tap(button);
    expect(Math.abs(planet().money - money) < 10, `${button} ${typed} leaves ${money}, not ${planet().money}`);
}

slide("Developer Level Slider", 0.1);
expect(Math.abs(Number(textOf("Developer Level")) - 20) <= 1, "the slider sets the level");

tap("Display info");
tap("Toggle the input inspector");
wait(0.1);
expect(shown("~Touch Count: 0"), "the inspector reports");
tap("Toggle the log");
expect(shown("Log Lines"), "the log is shown");

tap("Reset");
tap("Developer Reset Account");
waitFor("~The account on the service was reset", 5);

tap("Reset everything");
waitFor("@G_Cancel");
expect(shown("@G_RecoverPlayerAccount_Header"), "the game starts as a fresh installation");
expect(shown("Log Lines"), "and the log outlives the reload");

tap("@G_Cancel");
preparePlayer({ general: { m_InitialShipJumpedIn: 1 } });
kill();
waitFor("@G_Play");
tap("@G_Play");
waitFor("SpaceMap Settings Button");
key("F12");
waitFor("Ten sectors on");
tap("Ten sectors on");
waitFor("Jump to the next sector", 30);
tap("Jump to the next sector");
waitFor("SpaceMap Settings Button", 30);
expect(shown("Sector 11") || shown("SECTOR 11"), "the ship has come ten sectors on");

// A service started without its developer functions keeps the account, and the tools say so, shown and spoken.
option("config", "tests/play/lib/developer-config-plain-service.json");
restart();
waitFor("@G_Play");
tap("@G_Play");
waitFor("SpaceMap Settings Button");
key("F12");
waitFor("Ten sectors on");
tap("Reset");
toggleReader();
goTo("Reset the account on the service");
key("Return");
const heard = listen().join(" ");
expect(heard.includes("started without its developer functions"), "the refusal is spoken: " + heard);
expect(shown("~started without its developer functions"), "and shown");
