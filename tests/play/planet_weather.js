// Rain hangs in front of a tropical planet and snow in front of an icy one, once however often the planet is
// entered; leaving it takes the weather away, and other climates have none.
include("lib/colony.js");
include("lib/menu.js");
include("lib/space.js");

function expectWeather(rain, snow, where) {
    const { objects } = footprint();
    const found = [objects.RainControl || 0, objects.Weather || 0];
    expect(found[0] === rain && found[1] === snow,
           `${where}: ${rain} rain and ${snow} snow effects, not ${found[0]} and ${found[1]}`);
}

const PLANET = FIRST_SECTOR[3];
prepareSpace({ at: PLANET, completed: FIRST_SECTOR.slice(0, 3), discovered: [PLANET] });
startOnPlanet({ id: PLANET, completedPlanets: 3, climate: "Tropical" });
expectWeather(1, 0, "on a tropical planet");
for (let visit = 2; visit <= 3; ++visit) {
    press("Back To Space Button");
    waitFor("SpaceMap Ship Button");
    wait(1);
    expectWeather(0, 0, "in space");
    openInfo(PLANET);
    press("@G_Continue");
    waitForPlanet();
    expectWeather(1, 0, `on the tropical planet, visit ${visit}`);
}

for (const [climate, rain, snow] of [["Ice", 0, 1], ["Desert", 0, 0], ["Volcano", 0, 0]]) {
    restart();
    startOnPlanet({ id: ORDINARY_PLANET, climate, completedPlanets: 4 });
    expectWeather(rain, snow, `on a planet of climate ${climate}`);
}
