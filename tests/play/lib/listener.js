// Playing by what is spoken alone: nothing here reads the game's state or knows where things are on the screen.

var PLAIN_LAND = /^Empty Region/;

function heard(words) {
    hearGuideOut();
    return readingOrder().filter(line => words.test(line));
}

function hears(words) {
    return heard(words).length > 0;
}

/// The guide's page stands beside the screen, first in the reading order: her words and a button.
function isGuideSpeaking() {
    const order = readingOrder();
    return order.length >= 2 && /^(Next|Close)$/.test(order[1]) && order[0].length > 30;
}

/// Her message is heard as it comes, and Escape puts it away wherever the focus is.
function hearGuideOut() {
    while (isGuideSpeaking()) {
        wait(2);
        key("Escape");
        wait(0.6);
    }
}

function waitToHear(words, seconds = 90) {
    for (const end = now() + seconds; !hears(words); wait(0.5))
        expect(now() < end, `the reader comes to offer ${words} among ${readingOrder().join(" | ")}`);
}

/// Whatever is activated must answer aloud.
function activateAndHear() {
    const chosen = focused();
    spoken();
    key("Return");
    // A screen that loads says so at once, and is read when it is there.
    const said = [];
    for (const end = now() + 30; said.every(line => /^Loading\./.test(line)); said.push(...spoken())) {
        expect(now() < end, `something is said after "${chosen}", on "${focused()}" among ${readingOrder().join(" | ")}`);
        wait(0.6);
    }
}

/// The guide may speak up at any moment, and may close the menu as she does: then the player starts over.
function choose(...wordsInTurn) {
    waitToHear(wordsInTurn[0]);
    for (let step = 0; step < wordsInTurn.length;) {
        try {
            goTo(wordsInTurn[step]);
        } catch (failure) {
            if (!isGuideSpeaking())
                throw failure;
        }
        if (isGuideSpeaking()) {
            hearGuideOut();
            if (!hears(/^Close the menu/) && !hears(wordsInTurn[step]))
                step = 0;
        } else {
            activateAndHear();
            ++step;
        }
    }
}

/// From the main menu to the map after the first planet, by the guide's tasks.
function playFirstPlanetByEar() {
    const lessons = [
        [/fly there/, /undiscovered|unknown/i, /travel/i],
        [/colonise it/, /not colonised/i, /^Details/, /^Colonise$/i],
        [/Build a Habitat/, PLAIN_LAND, /^Residential/, /^Habitat/, /^Build Habitat/],
        [/Build a Hydro Farm/, PLAIN_LAND, /^Industrial/, /^Hydro Farm/, /^Build Hydro Farm/],
        [/Build a Warehouse/, PLAIN_LAND, /^Commercial/, /^Warehouse/, /^Build Warehouse/],
        [/Connect the Hydro Farm/, /^Hydro Farm/, /^Connect,/, /^Warehouse/],
        [/Connect the Warehouse to the Habitat/, /^Warehouse/, /^Connect,/, /^Habitat/],
        [/Build a second Habitat/, PLAIN_LAND, /^Residential/, /^Habitat/, /^Build Habitat/],
        [/Connect the Warehouse to the new/, /^Warehouse/, /^Connect,/, /^Habitat\D*2/],
        [/Build a second Hydro Farm/, PLAIN_LAND, /^Industrial/, /^Hydro Farm/, /^Build Hydro Farm/],
        [/Connect the new Hydro Farm/, /^Hydro Farm\D*2/, /^Connect,/, /^Warehouse/],
        [/Explore a new region/, /^Unexplored/, /^Explore$/],
        [/Explore one more region/, /^Unexplored/, /^Explore$/],
        [/Build a Mine/, /^Ore/, /^Industrial/, /^Mine/, /^Build Mine/],
        [/Build a second Warehouse/, /^(Empty Region|Ore)/, /^Commercial/, /^Warehouse/, /^Build Warehouse/],
        [/Connect the Mine/, /^Mine/, /^Connect,/, /^Warehouse\D*2/],
        [/Build a Commercial Complex/, /^(Empty Region|Ore)/, /^Commercial/, /^Commercial Complex/, /^Build Commercial Complex/],
        [/Complex a task/, /^Commercial Complex/, /^Choose a contract$/, /5 minutes/],
        [/Sell the ore/, /^Warehouse\D*2/, /^Sell$/, /^Sell all$/],
        [/Upgrade a building/, /^Habitat/, /^Upgrade(?! a )/, /Superior/, /^Upgrade to Superior/],
        [/Upgrade a Hydro Farm/, /^Hydro Farm/, /^Upgrade(?! a )/, /Superior/, /^Upgrade to Superior/],
        [/Complete the mission/, /Set up your first colony/, /^Complete$/],
    ];

    wait(2);
    toggleReader();
    wait(1);
    choose(/^Cancel$/, /^Play$/);
    for (const [task, ...choices] of lessons) {
        waitToHear(task);
        choose(...choices);
    }
    choose(/^OK$/);
    waitToHear(/Fly to the next planet/);
}
