// From space to the planet, the research lab and the hangar and back, again and again, with a picture drawn at
// each visit when the game renders.
include("lib/colony.js");
include("lib/space.js");

function expectNoGrowthInRoundTrips(count) {
    const PLANET = FIRST_SECTOR[3], STATION = "SpaceStationSector1";

    function leaveBy(button) {
        press(button);
        waitFor("SpaceMap Ship Button");
        wait(1);
        drawPicture();
    }

    function roundTrip() {
        leaveBy("Back To Space Button");
        press("SpaceMap Research Button");
        waitFor("ResearchBack");
        drawPicture();
        leaveBy("ResearchBack");
        travelTo(STATION);
        openInfo(STATION);
        waitFor("Hangar Back Button");
        drawPicture();
        leaveBy("Hangar Back Button");
        travelTo(PLANET);
        openInfo(PLANET);
        press("@G_Continue");
        waitForPlanet();
        wait(5);
        drawPicture();
        sounds(); // the driver keeps their names until it is asked
        return footprint();
    }

    prepareSpace({ at: PLANET, completed: FIRST_SECTOR.slice(0, 3), discovered: [PLANET, STATION] });
    startOnPlanet({ id: PLANET, completedPlanets: 3 });

    // The first trips fill the caches.
    roundTrip();
    const first = roundTrip();
    for (let trip = 1; trip <= count; ++trip) {
        const { bytes, objects, textures } = roundTrip();
        const grown = Object.keys(objects).filter(kind => objects[kind] - (first.objects[kind] || 0) >= count);
        print(`Trip ${trip}: ${Math.round(bytes / 1024)} KiB on the heap, ${Math.round((bytes - first.bytes) / 1024)} more than at first; ${textures} textures of pictures, ${first.textures} at first.`);
        expect(trip < count || grown.length === 0, "no kind of object piles up: " + grown.map(kind => `${kind} ${first.objects[kind]} to ${objects[kind]}`));
        expect(trip < count || textures - first.textures < count, `no texture of a picture piles up: ${first.textures} to ${textures}`);
    }
}
