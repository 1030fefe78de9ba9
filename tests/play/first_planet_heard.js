// A new game through the first planet with the screen reader, choosing only by what is heard: the guide's tasks, the
// regions with their places, the lists and the answers. It finds the ore, builds, links, demolishes a building and
// comes back from the windows on the way, and prints how many keys that took.
include("lib/ear.js");
include("lib/heard.js");

var PLAIN_LAND = /^Empty Region/;
// Late in the mission the plain land near the base may be gone; a deposit will do.
var ANY_LAND = /^(Empty Region|Ore),/;

/// Builds on the nearest region that fits; the page that follows tells of the building site.
function build(land, category, building) {
    openNearest(land);
    const lines = choose(category, new RegExp(`^${building}, \\$`), new RegExp(`^Build ${building}$`));
    expect(lines.some(line => line.includes(`Construction Site: ${building}`)), `the new ${building} is heard under construction: ${lines.join(" / ")}`);
}

/// Links the supplier to the first receiver that fits, and hears it confirmed.
function link(supplier, receiver) {
    openNearest(supplier);
    const lines = choose(/^Connect, to a building/, receiver);
    const confirmation = heardSince.concat(lines).find(line => /^Connected to /.test(line));
    expect(confirmation && receiver.test(confirmation.replace(/^Connected to /, "")), "the link is confirmed: " + heardSince.slice(-10).join(" / "));
}

/// Going back from a window leaves the focus on what opened it.
function comeBack(opener, window) {
    goHome();
    seek(opener);
    const opened = hearGuideOut(enter());
    expect(opened.some(line => window.test(line)), `${opener} opens ${window}: ${opened.join(" / ")}`);
    const back = hearGuideOut(press("Escape"));
    expect(says(back, opener), `back from ${window} the focus is on ${opener} again: ${back.join(" / ")}`);
}

// F4 while the guide's page is open leaves the focus with her, and opens nothing underneath: once she is done, the
// arrows walk the map. This is tried on her first page after the landing.
var isLanded = false;
var hearGuideOutPlainly = hearGuideOut;
hearGuideOut = function (lines) {
    if (!isLanded || !itemOf(lines).some(isSentence))
        return hearGuideOutPlainly(lines);
    isLanded = false;
    const heard = press("F4");
    expect(!says(heard, /^Colony Base$/), "F4 under the guide's page opens no menu: " + heard.join(" / "));
    hearGuideOutPlainly(lines);
    const step = press("Up");
    expect(says(step, /, 1 up$/), "after the guide, Up walks the map from the base: " + step.join(" / "));
    return press("Down");
};

function lesson(task, play) {
    waitToHearSaid(task);
    heardSince = [];
    const before = keysPressed;
    play();
    print(`${task}: ${keysPressed - before} keys`);
}

const started = now();
wait(2);
toggleReader();
hearOut();
choose(/^Cancel$/, /^Play$/);
lesson(/fly there/, () => choose(/^Undiscovered/, /^Travel here/));
lesson(/colonise it/, () => {
    choose(/Not colonised/, /^Details/);
    isLanded = true;
    choose(/^Colonise$/);
});
lesson(/Build a Habitat/, () => build(PLAIN_LAND, /^Residential/, "Habitat"));
lesson(/Build a Hydro Farm/, () => build(PLAIN_LAND, /^Industrial/, "Hydro Farm"));
lesson(/Build a Warehouse/, () => build(PLAIN_LAND, /^Commercial$/, "Warehouse"));
lesson(/Connect the Hydro Farm/, () => link(/^Hydro Farm/, /^Warehouse/));
lesson(/Connect the Warehouse to the Habitat/, () => link(/^Warehouse/, /^Habitat/));
lesson(/Build a second Habitat/, () => build(PLAIN_LAND, /^Residential/, "Habitat"));
lesson(/Connect the Warehouse to the new/, () => link(/^Warehouse/, /^Habitat 2/));
lesson(/Build a second Hydro Farm/, () => build(PLAIN_LAND, /^Industrial/, "Hydro Farm"));
lesson(/Connect the new Hydro Farm/, () => link(/^Hydro Farm 2/, /^Warehouse/));
lesson(/Explore a new region/, () => { openNearest(/^Unexplored/); choose(/^Explore$/); });
lesson(/Explore one more region/, () => { openNearest(/^Unexplored/); choose(/^Explore$/); });
lesson(/Build a Mine/, () => build(/^Ore,/, /^Industrial/, "Mine"));
lesson(/Build a second Warehouse/, () => build(ANY_LAND, /^Commercial$/, "Warehouse"));
lesson(/Connect the Mine/, () => link(/^Mine/, /^Warehouse 2/));
lesson(/Build a Commercial Complex/, () => build(ANY_LAND, /^Commercial$/, "Commercial Complex"));
lesson(/Complex a task/, () => { openNearest(/^Commercial Complex/); choose(/^Choose a contract$/, /5 minutes/); });
lesson(/Sell the ore/, () => { openNearest(/^Warehouse 2/); choose(/^Sell$/, /^Sell all$/); });
lesson(/Upgrade a building/, () => { openNearest(/^Habitat/); choose(/^Upgrade$/, /Superior/, /^Upgrade to Superior/); });
lesson(/Upgrade a Hydro Farm/, () => { openNearest(/^Hydro Farm/); choose(/^Upgrade$/, /Superior/, /^Upgrade to Superior/); });
lesson(/Complete the mission/, () => {
    comeBack(/^Settings$/, /^Settings$/);
    openNearest(/^Mine/);
    choose(/^Demolish this building$/, /^OK$/);
    expect(heardSince.some(line => /^Mine 1 demolished$/.test(line)), "the mine is heard to go");
    goHome();
    choose(/^Mission Set up your first colony/, /^Complete$/);
});
choose(/^OK$/);
waitToHearSaid(/Fly to the next planet/);
print(JSON.stringify(keysByName));
print(`The first planet by ear: ${keysPressed} keys, ${Math.round((now() - started) / 60)} minutes of game time.`);
