// The campaign's first sector from the first frame with the screen reader, choosing only by what is heard, as
// first_planet_heard.js does: the first planet, then the hangar, the flight on, the second landing, the shop, the
// second planet's mission to its award, the research lab, the third planet's, an asteroid field prospected on the
// way, the fourth and fifth planets' missions and the jump to the next sector; each mission planned from its goals as
// the mission line says them and from the regions as the map reads them. No key may be answered by silence. It
// prints how many keys each planet took.
include("first_planet_heard.js");

// From here on every key must be answered aloud.
var pressQuietly = press;
press = function (name) {
    const lines = pressQuietly(name);
    expect(lines.length > 0, `${name} is answered, after ${heardSince.slice(-4).join(" / ")}`);
    return lines;
};

/// Whatever a control opens is read whole and ends on its first control; back, the focus is on the control again.
function visit(opener, opened) {
    const heardOpening = hearToTheEnd(choose(opener));
    expect(heardOpening.some(line => opened.test(line)), `${opener} opens ${opened}: ${heardOpening.join(" / ")}`);
    const back = hearGuideOut(press("Escape"));
    expect(opener.test(focusOf(back)), `back from ${opened}, the focus is on ${opener}: ${back.join(" / ")}`);
    return heardOpening;
}

function seconds(offer) {
    return Number(offer.match(/(\d+) seconds?/)[1]);
}

const sectorStarted = keysPressed;
lesson(/Fly to the next planet/, () => {
    visit(/^Active ship/, /Galaxy Standard/);
    // The flight is offered at the same time however often the offer is heard.
    choose(/^Undiscovered/);
    const offer = focusOf(seek(/^Travel here/));
    seek(/^Undiscovered|^Back$|^Close$/);
    const again = focusOf(seek(/^Travel here/));
    expect(seconds(offer) === seconds(again), `the same flight takes the same time: ${offer} / ${again}`);
    enter();
});
lesson(/colonise it|your colony ship is here/, () => {
    waitToHearSaid(/Not colonised, your colony ship is here/);
    choose(/Not colonised/, /^Details/);
    const before = heardSince.length;
    choose(/^Colonise$/);
    waitToHearSaid(/^Colony Base, /);
    // While the base lands, the landing is heard, and then where the player is.
    const landing = heardSince.slice(before);
    const descent = landing.indexOf(text("@A_LandingDescent"));
    const touchdown = landing.indexOf(text("@A_LandingTouchdown"));
    const arrival = landing.findIndex(line => /^Colony Base, /.test(line));
    expect(descent >= 0 && descent < touchdown && touchdown < arrival, "the landing is heard as it goes: " + landing.join(" / "));
});
include("lib/mission_heard.js");
lesson(/./, () => {
    visit(/^Shop$/, /energy cells/i);
    playMissionByEar();
});
print(`The sector by ear, as far as the second planet's award: ${keysPressed} keys, ${keysPressed - sectorStarted} after the first planet.`);

// Between the planets the research lab takes a task: the player hears what can be researched and starts it.
lesson(/your colony ship is here/, () => {
    hearGuideOut(press("Home"));
    hearToTheEnd(choose(/^Research/));
    const started = hearToTheEnd(choose(/can be researched/));
    expect(started.some(line => /^Active research project: /.test(line)), "the research is heard to start: " + started.join(" / "));
    const back = hearToTheEnd(choose(/^Back$/));
    expect(/^Research, /.test(focusOf(back)), "back from the lab, the focus is on the button that led there: " + back.join(" / "));
    const space = hearGuideOut(press("Home"));
    expect(space.some(line => /^Research, (?!NO RESEARCH)/.test(line)), "back in space, the research is heard running: " + space.join(" / "));
});
lesson(/./, () => {
    choose(/^Undiscovered/, /^Travel here/);
    waitToHearSaid(/Not colonised, your colony ship is here/);
    choose(/Not colonised/, /^Details/);
    choose(/^Colonise$/);
    waitToHearSaid(/^Colony Base, /);
    playMissionByEar();
});
print(`The sector by ear, as far as the third planet's award: ${keysPressed} keys, ${keysPressed - sectorStarted} after the first planet.`);


/// How far an object lies from the ship, as its reading says; one out of reach says no lanes.
function lanesOf(line) {
    const lanes = line.match(/(\d+) lanes? from your ship/);
    return lanes ? Number(lanes[1]) : Infinity;
}

/// Flies to the nearest object that the map reads as not yet known and that the ship can reach, and gives what the
/// map then says of the object where the ship is.
function flyToNearestUnknown() {
    const space = hearGuideOut(press("Home"));
    pageRead = itemOf(space);
    const unknown = space.filter(line => /^Undiscovered space object, /.test(line));
    const outOfReach = text("@S_OutOfReach");
    expect(unknown.every(line => lanesOf(line) < Infinity || line.endsWith(outOfReach)),
           "each object not yet known says how far it lies, or that it is out of reach: " + unknown.join(" / "));
    const [nearest] = unknown.filter(line => !line.endsWith(outOfReach)).sort((one, other) => lanesOf(one) - lanesOf(other));
    expect(nearest, "the map holds an object not yet known in reach: " + space.join(" / "));
    heardSince = [];
    const offer = choose(new RegExp(`^${escaped(nearest)}$`));
    expect(!offer.includes(text("@A_CannotReach")), "an object read as in reach is reached: " + offer.join(" / "));
    choose(/^Travel here/);
    waitToHearSaid(/your colony ship is here/);
    const here = hearGuideOut(press("Home")).find(line => /your colony ship is here$/.test(line));
    expect(here && !/^Undiscovered/.test(here), "the map says what the ship has come to: " + heardSince.join(" / "));
    return here;
}

/// An asteroid field that the ship has come to is prospected: each rock is burnt open and what it held is heard, and
/// the field's list of finds leads back to space.
function prospectByEar() {
    const notProspected = new RegExp(`${escaped(text("@A_NotProspected"))}, your colony ship is here$`);
    const window = hearToTheEnd(choose(notProspected, /^Prospect$/));
    expect(window.some(line => /^Charging the beam takes \d+ /.test(line)), "the field's window says what the beam costs: " + window.join(" / "));
    const beam = hearToTheEnd(choose(new RegExp(`^${escaped(text("@A_AsteroidFieldProspectButton"))}$`)));
    const finds = [];
    for (let rock = 1; beam.concat(heardSince).some(line => line === `Asteroid ${rock}`) && rock <= 8; ++rock)
        finds.push(...hearToTheEnd(choose(new RegExp(`^Asteroid ${rock}$`))).filter(line => /^You found: /.test(line)));
    expect(finds.length > 0, "each find is heard: " + heardSince.slice(-12).join(" / "));
    choose(new RegExp(`^${escaped(text("@S_BackToSpace"))}$`));
}

// On to the sector's other planets: the ship goes to the nearest object not yet known, prospects an asteroid field
// that it comes to, and colonises each planet found and plays its mission, until it comes to the wormhole out.
var isWormhole = here => new RegExp(`^${text("@S_Wormhole")} `).test(here);
var here = flyToNearestUnknown();
for (let planet = 4; !isWormhole(here); here = flyToNearestUnknown()) {
    if (here.includes(text("@A_NotProspected"))) {
        prospectByEar();
    } else if (/Not colonised, your colony ship is here$/.test(here)) {
        const before = keysPressed;
        choose(/Not colonised, your colony ship is here$/, /^Details/);
        choose(/^Colonise$/);
        waitToHearSaid(/^Colony Base, /);
        playMissionByEar();
        print(`Planet ${planet++} by ear: ${keysPressed - before} keys; the sector so far ${keysPressed} keys, ${keysPressed - sectorStarted} after the first planet.`);
    }
}

// With the planets done the wormhole out opens: the ship flies there, its window says what opened it, and the jump
// is heard at once; the sector's end is read through to its button, and that leads to the next sector.
lesson(/./, () => {
    const window = hearToTheEnd(choose(/your colony ship is here$/, /^Hyperjump$/));
    expect(window.some(line => /^(\d+) of \1 Planets/.test(line)), "the wormhole's window says that it is open: " + window.join(" / "));
    const ending = hearToTheEnd(choose(/^Hyperjump$/).concat(hearOut()));
    const next = text("@S_NextSector");
    expect(ending[0] === text("@A_HyperjumpStarted") && ending.some(line => line.startsWith(text("@S_PlanetsCompleted") + ", ")) &&
           focusOf(ending) === next, "the jump is heard, and the sector's end through to its button: " + ending.join(" / "));
    heardSince = [];
    choose(new RegExp(`^${escaped(next)}$`));
    waitToHearSaid(/your colony ship is here/);
});
print(`The sector by ear, to the jump: ${keysPressed} keys, ${keysPressed - sectorStarted} after the first planet.`);
