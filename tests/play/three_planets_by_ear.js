// The first three planets from a new game, by key and with the screen reader alone. Every choice rests on what is spoken.
include("lib/ear.js");
include("lib/listener.js");
include("lib/colony_by_ear.js");

function act(action) {
    choose(/your colony ship is here/, action);
}

function flyOn() {
    const [here] = heard(/your colony ship is here/);
    choose(/^Undiscovered/, /^Travel here/);
    waitToHear(new RegExp(`^(?!${here}).*your colony ship is here`));
    wait(3);
    hearGuideOut();
    return heard(/your colony ship is here/)[0];
}

function land() {
    act(/^Details/);
    choose(/^Colonize/);
    waitToHear(/^Colony Base/);
    wait(3);
}

function research() {
    choose(/^Research/);
    choose(/can be researched/);
    waitToHear(/^Active research project/);
    choose(/^Back$/);
    waitToHear(/^SECTOR/);
}

function colonize() {
    land();
    playMission();
    expect(/Colonized|Undiscovered/.test(readingOrder()[0]), "no task of the guide is left: " + readingOrder()[0]);
}

playFirstPlanetByEar();
flyOn();
colonize();
research();
flyOn();
colonize();
expect(/^Asteroid Field/.test(flyOn()), "the asteroid field is next");
expect(/Not colonized/.test(flyOn()), "and beyond it the fourth planet");
expect(heard(/, Colonized/).length === 3, "three planets are told as colonized");
