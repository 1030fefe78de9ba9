// Starting a script on a planet.

// Waits until the planet has landed or loaded and takes input.
function waitForPlanet(seconds = 60) {
    const end = now() + seconds;
    while (!planet().playing) {
        expect(now() < end, "the planet is ready to be played");
        wait(0.5);
    }
    wait(2.5);
}

// From the main menu to the current planet.
function continuePlanet() {
    waitFor("Play");
    tap("Play");
    waitForPlanet();
}

// Writes a colony into the data folder and plays on from there. The plan is a ColonyPlan
// (tools/colony/ColonyPlan.h); without one the base has just landed. For example:
//     startOnPlanet({ climate: "Ice", grown: 100 });
//     startOnPlanet({ regions: [{ at: [12, 13], building: "Farm", content: 25, links: [[13, 13]] }, ...] });
function startOnPlanet(plan = {}) {
    prepareColony(plan);
    restart();
    continuePlanet();
}

// From a first start to the moment when the base begins its descent onto a new planet, which is
// generated from these PlanetGenerationParams.
function startLanding(params = {}) {
    waitFor("Cancel");
    tap("Cancel");
    prepareLanding(params);
    waitFor("Play");
    tap("Play");
    for (const end = now() + 20; !sounds().includes("spaceship_landing"); wait(0.1))
        expect(now() < end, "the landing begins");
}

function tapRegion(x, y) {
    tap(region(x, y));
    wait(0.5);
}
