// A new game, from the main menu to the first completed planet, by following the guide alone.
include("lib/guide.js");

pressPlay();
const start = now();
followGuide(() => completedPlanets() === 1 && shown("Sector Name"));
expect(sounds().includes("tutorial_done"), "finished tasks are ticked off");
print(`The first planet took ${Math.round(now() - start)} s.`);
