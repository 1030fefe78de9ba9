// Random taps, drags, back keys, turns, absences, restarts and kills must never crash the game, log an error or
// leave the player stuck: from a new game, and from a grown colony.
include("lib/monkey.js");
include("lib/colony.js");
include("lib/guide.js");

new Monkey(seed * 7919).play(400);

restart();
option("data-dir", newFolder());
startOnPlanet({ grown: 60 });
new Monkey(seed * 104729).play(600);
