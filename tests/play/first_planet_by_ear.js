// A new game through the first planet with the screen reader alone: the guide is heard, and her tasks are done by key.
include("lib/ear.js");
include("lib/guide.js");

function hears(words) {
    return readingOrder().some(line => words.test(line));
}

function waitToHear(words, seconds = 90) {
    for (const end = now() + seconds; !hears(words); wait(0.5)) {
        expect(now() < end, `the reader comes to offer ${words} among ${readingOrder().join(" | ")}`);
        if (shown("Tutorial Text")) {
            wait(0.5);
            expect(focused().length > 30, "a page is read as it opens, but the reader is on " + focused());
            activate(/^(Next|Close)$/);
        }
    }
}

function choose(...wordsInTurn) {
    for (const words of wordsInTurn) {
        activate(words);
        wait(1);
    }
}

const PLAIN_LAND = /^Empty Region/;
const LESSONS = [
    [/fly there/, /undiscovered|unknown/i, /travel/i],
    [/colonize it/, /not colonized/i, /^Details/, /^Colonize$/i],
    [/Build a Habitat/, PLAIN_LAND, /^Residential/, /^Habitat/],
    [/Build a Hydro Farm/, PLAIN_LAND, /^Industrial/, /^Hydro Farm/],
    [/Build a Warehouse/, PLAIN_LAND, /^Commercial/, /^Warehouse/],
    [/Connect the Hydro Farm/, /^Hydro Farm/, /^Connect$/, /^Warehouse/],
    [/Connect the Warehouse/, /^Warehouse/, /^Connect$/, /^Habitat/],
    [/Build a Mine/, /^Ore/, /^Industrial/, /^Mine/],
    [/Build a second Warehouse/, PLAIN_LAND, /^Commercial/, /^Warehouse/],
    [/Connect the Mine/, /^Mine/, /^Connect$/, /^Warehouse\D*2/],
    [/Explore a new region/, /^Unexplored Empty/, /^Explore$/],
    [/Build a Commercial Complex/, PLAIN_LAND, /^Commercial/, /^Commercial Complex/],
    [/Complex a task/, /^Commercial Complex/, /^(?!Give).*task/i, /5 minutes/],
    [/Upgrade a building/, /^Habitat/, /^Upgrade(?! a )/, /Superior/],
    [/Complete the mission/, /Set up your first colony/, /^Complete$/],
];

wait(2);
toggleReader();
wait(1);
choose(/^Cancel$/, /^Play$/);
for (const [task, ...choices] of LESSONS) {
    waitToHear(task);
    choose(...choices);
}
waitToHear(/^OK$/);
activate(/^OK$/);
waitToHear(/Fly to the next planet/);
expect(completedPlanets() === 1, "the first planet is completed");
