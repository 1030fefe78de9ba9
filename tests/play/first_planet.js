// A new game, from the main menu to the first completed planet, by following the guide alone.
include("lib/guide.js");
include("lib/ear.js");

pressPlay();
const start = now();
// Where the next region to explore is out of sight, the map brings it into view before the arrow points at it, so
// that the player never aims at a map that is still moving.
const targetOfArrow = () => (arrow() ? read("TutorialHighlightArrow", "targetName") : "");
followGuide(() => taskLine() === text("@T_ExploreAgain_Task") && targetOfArrow() === "Unexplored Region");
const aimedAt = arrow();
wait(1.5);
expect(isSteady(aimedAt, arrow()), `the arrow's target stays put, but moved from ${aimedAt} to ${arrow()}`);
followGuide(() => completedPlanets() === 1 && shown("Sector Name"));
expect(sounds().includes("tutorial_done"), "finished tasks are ticked off");
print(`The first planet took ${Math.round(now() - start)} s.`);

// Back in space the guide leads on to the next planet. Its task line keeps clear of the buttons and of the planet
// that its arrow points at, at every size.
followGuide(() => taskLine() === text("@T_Onward_Task"));
inspect("space_onward");
