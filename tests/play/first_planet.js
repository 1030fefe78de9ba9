// A new game, from the main menu to the first completed planet, by following the guide alone.
include("lib/guide.js");
include("lib/ear.js");

pressPlay();
const start = now();
followGuide(() => completedPlanets() === 1 && shown("Sector Name"));
expect(sounds().includes("tutorial_done"), "finished tasks are ticked off");
print(`The first planet took ${Math.round(now() - start)} s.`);

// Back in space the guide leads on to the next planet. Its task line keeps clear of the buttons and of the planet
// that its arrow points at, at every size.
followGuide(() => taskLine() === text("@T_Onward_Task"));
inspect("space_onward");
