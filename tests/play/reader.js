// The screen reader in the real game: switched on in the settings, and on again after a restart.
include("lib/ear.js");
include("lib/colony.js");

waitFor("@G_Cancel");
tap("@G_Cancel");
waitFor("@G_Settings");
tap("@G_Settings");
waitFor("@G_SettingsAccessibility");
tap("@G_SettingsAccessibility");
tap("@G_SettingsEnable");
waitFor("Dialog OK Button");
tap("Dialog OK Button");
expect(listen().filter(line => line.includes("Swipe right or left")).length === 1, "the instructions are spoken once");
expect(shown("Item Frame"), "the focus has a frame");

expect(stored("Settings_SpeechSpeed") === 50 || stored("Settings_SpeechSpeed") === null, "the speech starts at its middle pace");
activate("@G_SettingsSpeechRate");
touch("up");
touch("tap", 1, 2);
expect(stored("Accessibility_Speech_Rate") === 55, "a swipe up speeds it up by 5");

spoken();
activate("@G_SettingsHowToPlay");
wait(1);
const helpRead = listen();
expect(helpRead.includes(text("@A_HowToPlay_Title")) && focused() === text("@A_HowToPlay_General"),
       "the help is read from its title and rests on its first topic, not on " + focused() + ": " + helpRead.join(" / "));
activate("@A_HowToPlay_Gestures");
activate("@A_HowToPlay_Gestures_General");
inspect("how_to_play");
goTo("Double tap, or press Enter");
touch("scrub");
expect(focused() === text("@A_HowToPlay_Gestures_General"), "the scrub goes back one page, to the topic that was left: " + focused());
key("Escape");
wait(1);
expect(focused() === text("@A_HowToPlay_Gestures"), "and back again to the topic before: " + focused());
key("Escape");
wait(1);
expect(!shown("@A_HowToPlay_Title") && !shown("Dialog OK Button"), "back closes the help, and reaches nothing behind it");
expect(focused() === text("@G_SettingsHowToPlay"), "the settings are open again at the help's button: " + focused());
key("Escape");
wait(1);
expect(focused() === text("@G_SettingsAccessibility"), "back from the reader's page leads to its button: " + focused());
key("Escape");
wait(1);

goTo("@G_Quit");
touch("scrub");
wait(1);
expect(!readingOrder().includes(text("@G_Settings")), "a dialog holds the focus");
activate(textOf("Dialog Cancel Button"));
expect(focused() === text("@G_Quit"), "and gives it back");

prepareColony({});
restart();
wait(5);
expect(!listen().some(line => line.includes("Swipe right or left")), "the instructions are not repeated");
activate("@G_Play");
waitForPlanet();
listen();
touch("tap", 2);
const told = listen().join(" ");
expect(/You have \$100,0\d\d, 10 Energy Cells/.test(told), "two fingers ask for money and energy cells: " + told);

// Past a million the sum is spoken in its word, with the currency after it.
restart();
prepareColony({money: 1234567});
restart();
wait(5);
activate("@G_Play");
waitForPlanet();
listen();
touch("tap", 2);
const toldMillions = listen().join(" ");
expect(/You have 1\.23 +million dollars, 10 Energy Cells/.test(toldMillions), "a colony's millions: " + toldMillions);

touch("tap", 3, 3);
expect(listen().includes("Screen reader off"), "three fingers switch it off");
