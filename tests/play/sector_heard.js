// The campaign's first sector from the first frame with the screen reader, choosing only by what is heard, as
// first_planet_heard.js does: the first planet, then the hangar, the flight on, the second landing, the shop, the
// second planet's mission to its award, the research lab, and the third planet's mission, each planned from its goals
// as the mission line says them and from the regions as the map reads them. No key may be answered by silence. It
// prints how many keys that took.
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
