// The first planet again, with the game quit and started anew at every step of the lessons.
include("lib/guide.js");

pressPlay();
followGuide(() => completedPlanets() === 1 && shown("Sector Name"), () => {
    restart(1);
    pressPlay();
});

restart();
pressPlay();
waitFor("Tutorial Button");
expect(textOf("Tutorial Text").includes("One world settled"), "the lessons go on where they were");
