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
    const before = heardSince.length;
    const lines = choose(category, new RegExp(`^${building}, \\$`), new RegExp(`^Build ${building}$`));
    const since = heardSince.slice(before);
    expect(since.some(line => line.includes(`Construction Site: ${building}`)), `the new ${building} is heard under construction: ${since.join(" / ")}`);
    lastHeard = since.concat(hearOut());
    staysOnMap(10);
}

/// Explores the nearest unexplored region, and waits for the drone on the map.
function explore() {
    openNearest(/^Unexplored/);
    choose(/^Explore$/);
    staysOnMap(40);
}

var ON_MAP = /, \d+ (up|down|left|right)$|^Colony Base, |^Edge of the map$/;

/// Back on the map after a build or an exploration, the focus stays where the player is while the work is done and
/// the guide gives the next task: the arrows walk on from there.
function staysOnMap(seconds) {
    const fresh = [];
    for (const end = now() + seconds; now() < end;)
        fresh.push(...hearOut());
    const waited = lastHeard.concat(hearGuideOut(fresh));
    // The menu closes by itself once the guide's task is done, and the region is heard; else the player closes it.
    if (!waited.some(line => ON_MAP.test(line))) {
        const closed = choose(/^Close the menu$/);
        expect(ON_MAP.test(focusOf(closed)), "closing the menu leads back to the map: " + closed.join(" / "));
    }
    for (const arrow of ["Right", "Left"]) {
        const lines = hearGuideOut(press(arrow));
        expect(ON_MAP.test(focusOf(lines)), `after the work, ${arrow} walks the map: ${lines.join(" / ")}`);
    }
}

/// Links the supplier to the first receiver that fits, and hears it confirmed.
function link(supplier, receiver) {
    const before = heardSince.length;
    openNearest(supplier);
    const lines = choose(/^Connect, to a building/, receiver);
    const confirmation = heardSince.slice(before).concat(lines).find(line => /^Connected to /.test(line));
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

// While the guide's message stands open after the landing, the keys still go to the map: F4 puts the focus on the
// base, opening no menu, and Up walks on from there.
var isLanded = false;
var hearGuideOutPlainly = hearGuideOut;
hearGuideOut = function (lines) {
    if (!isLanded || !isGuideOpen)
        return hearGuideOutPlainly(lines);
    isLanded = false;
    const home = press("F4");
    expect(says(home, /^Colony Base, /), "F4 beside the guide's message goes to the base, and opens no menu: " + home.join(" / "));
    const step = press("Up");
    expect(says(step, /, 1 up$/), "beside the guide's message, Up walks the map from the base: " + step.join(" / "));
    return hearGuideOutPlainly(lines);
};

function lesson(task, play) {
    waitToHearSaid(task);
    heardSince = [];
    const before = keysPressed;
    play();
    print(`${task}: ${keysPressed - before} keys`);
}

var award = [];

const started = now();
wait(2);
toggleReader();
hearOut();
choose(/^Cancel$/, /^Play$/);
// At the start the wormhole's own reading says that the ship is there; no news says it once more.
waitToHearSaid(/fly there/);
const repeated = heardSince.filter(line => /your colony ship is here$/.test(line) &&
                                           heardSince.some(other => other.endsWith(" " + line)));
expect(repeated.length === 0, "the ship's place is said once at the start: " + heardSince.join(" / "));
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
lesson(/Explore a new region/, explore);
lesson(/Explore one more region/, explore);
lesson(/Build a Mine/, () => build(/^Ore,/, /^Industrial/, "Mine"));
lesson(/Build a second Warehouse/, () => build(ANY_LAND, /^Commercial$/, "Warehouse"));
lesson(/Connect the Mine/, () => link(/^Mine/, /^Warehouse 2/));
lesson(/Build a Commercial Complex/, () => build(ANY_LAND, /^Commercial$/, "Commercial Complex"));
lesson(/Complex a task/, () => {
    openNearest(/^Commercial Complex/);
    const chosen = choose(/^Choose a contract$/, /5 minutes/);
    const left = new RegExp(`^${text("@B_Menu_Task1")}, \\d+ minutes? \\d+ seconds? remaining$`);
    expect(chosen.some(line => left.test(line)), "the time left names its contract: " + chosen.join(" / "));
});
lesson(/Sell the ore/, () => { openNearest(/^Warehouse 2/); choose(/^Sell$/, /^Sell all$/); });
lesson(/Upgrade a building/, () => { openNearest(/^Habitat/); choose(/^Upgrade$/, /Superior/, /^Upgrade to Superior/); });
lesson(/Upgrade a Hydro Farm/, () => { openNearest(/^Hydro Farm/); choose(/^Upgrade$/, /Superior/, /^Upgrade to Superior/); });
lesson(/Complete the mission/, () => {
    comeBack(/^Settings$/, /^Settings$/);
    openNearest(/^Mine/);
    choose(/^Demolish this building$/, /^OK$/);
    expect(heardSince.some(line => /^Mine 1 demolished$/.test(line)), "the mine is heard to go");
    goHome();
    award = hearToTheEnd(choose(/^Mission Set up your first colony/, /^Complete$/));
});
// The award is read whole at once, every reward with it, and ends on its button; Escape reads it again.
print("The award: " + award.join(" / "));
expect(award.includes("Mission accomplished!") && award.some(line => /XP/.test(line)) &&
       award.some(line => /^(Level up|Level \d)/.test(line)) && focusOf(award) === "OK",
       "the award is heard whole, ending on OK: " + award.join(" / "));
expect(award.some(line => /Mission rewards: /.test(line)), "the rewards beside the new building are heard: " + award.join(" / "));
const again = hearToTheEnd(press("Escape"));
expect(again.includes("Mission accomplished!") && focusOf(again) === "OK", "Escape on the award reads it again: " + again.join(" / "));
choose(/^OK$/);
waitToHearSaid(/Fly to the next planet/);
print(JSON.stringify(keysByName));
print(`The first planet by ear: ${keysPressed} keys, ${Math.round((now() - started) / 60)} minutes of game time.`);
