// A new game through the first planet with the screen reader alone: the guide is heard, and her tasks are done by key.
include("lib/ear.js");
include("lib/guide.js");
include("lib/listener.js");

playFirstPlanetByEar();
expect(completedPlanets() === 1, "the first planet is completed");
