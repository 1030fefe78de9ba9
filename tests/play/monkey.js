// Random taps, drags, back keys, turns, absences, restarts and kills must never crash the game, log an error or
// leave the player stuck: from a new game, from a grown colony, and from the late-game save of an older version.
include("lib/monkey.js");
include("lib/colony.js");
include("lib/guide.js");

new Monkey(seed * 7919).play(400);

restart();
option("data-dir", newFolder());
startOnPlanet({ grown: 60 });
new Monkey(seed * 104729).play(600);

restart();
option("data-dir", newFolder());
prepareSave("tests/fixtures/late_game_1.0.txt");
restart();
new Monkey(seed * 15485863).play(400);
