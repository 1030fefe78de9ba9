// Running a colony by what is spoken alone.

var CATEGORIES = { Habitat: /^Residential/, Warehouse: /^Commercial$/, "Commercial Complex": /^Commercial$/ };
var EXTRACTORS = { Ore: "Mine", Crystals: "Crystal Extractor", Gas: "Gas Harvester" };
var RECIPES = { "Construction Materials": ["Ore"], "Computer Parts": ["Ore", "Crystals"], "Quantum Batteries": ["Crystals", "Gas"] };
var UNEXPLORED = /^Unexplored (Empty|Ore|Crystals|Gas)/;
var ARROWS = ["Up", "Down", "Left", "Right"];

function numberIn(line, pattern) {
    return Number(line.match(pattern)[1].replace(/,/g, ""));
}

function money() {
    return numberIn(heard(/^Money/)[0], /\$([\d,]+)/);
}

function named(name) {
    return new RegExp(`^${name}(,|$)`);
}

function closeMenu() {
    // The page may change while the reader walks to its button, as when a drone comes back: then it walks again.
    for (let tries = 0; hears(/^Close the menu/); ++tries) {
        try {
            choose(/^Close the menu/);
        } catch (failure) {
            if (tries > 2)
                throw failure;
        }
    }
}

function comeBackAfter(seconds) {
    away(seconds);
    wait(3);
    if (hears(/^Welcome back/))
        choose(/^No, thanks/);
    waitToHear(/^Colony Base/);
}

function saveUp(price) {
    for (let rounds = 0; money() < price; ++rounds) {
        expect(rounds < 10, `the colony comes to have $${price}`);
        closeMenu();
        comeBackAfter(600);
    }
}

/// The guide may speak up on the way, and then the walk starts over.
function walkTo(building, walk) {
    for (let tries = 0; ; ++tries) {
        hearGuideOut();
        try {
            goTo(building);
            walk.forEach(arrow => key(arrow));
        } catch (failure) {
            if (!isGuideSpeaking() || tries > 3)
                throw failure;
        }
        if (!isGuideSpeaking())
            return;
    }
}

/// The map is walked with the arrow keys, from region to neighbouring region. This looks around a building, nearest first,
/// and stays on the first region that fits `land`; buildings that do not stand that close may be beyond each other's reach.
function lookAround(building, land, steps = 3) {
    let walks = [[]];
    for (let step = 1; step <= steps; ++step) {
        walks = walks.reduce((longer, walk) => longer.concat(ARROWS.map(arrow => walk.concat(arrow))), []);
        for (const walk of walks) {
            walkTo(building, walk);
            if (land.test(focused()))
                return true;
        }
    }
    return false;
}

/// Finds land that fits, next to the building when one is named, and opens its menu. The guide may close the menu as she
/// speaks up; then it is opened again.
function openLand(land, near, page) {
    for (let tries = 0; !hears(page); ++tries) {
        expect(tries < 3, `the menu of ${land} stays open`);
        closeMenu();
        if (near && lookAround(near, land))
            activateAndHear();
        else
            choose(land);
    }
}

function explore(region = UNEXPLORED, near = undefined) {
    saveUp(500);
    // The guide may close the menu as she speaks, without a page to read: then the land is opened again.
    for (let tries = 0; ; ++tries) {
        openLand(near || hears(region) ? region : UNEXPLORED, near, /^Explore$/);
        try {
            choose(/^Explore$/);
            break;
        } catch (failure) {
            if (tries > 2 || hears(/^Explore$/))
                throw failure;
        }
    }
    closeMenu();
    while (hears(/^Exploring/))
        wait(2);
}

/// Gives the name that the reader has for the new building. Near another building, a few regions are explored around it if
/// need be; beyond that the building goes up wherever there is land for it.
function build(type, land = PLAIN_LAND, near = undefined) {
    const known = new RegExp("^Unexplored " + land.source.slice(1));
    let isNear = near && lookAround(near, land);
    for (let tries = 0; near && tries < 4 && !isNear; ++tries) {
        explore(lookAround(near, known) ? known : UNEXPLORED, near);
        isNear = lookAround(near, land);
    }
    for (closeMenu(); !hears(land); closeMenu())
        explore(hears(known) ? known : UNEXPLORED);
    saveUp(800);
    // The guide may close the menu as she speaks, without a page to read: then the land is opened again.
    for (let tries = 0; ; ++tries) {
        openLand(land, isNear ? near : undefined, /^What would you like to build/);
        try {
            choose(CATEGORIES[type] || /^Industrial/, new RegExp(`^${type}, \\$`), new RegExp(`^Build ${type}`));
            break;
        } catch (failure) {
            if (tries > 2 || hears(/^What would you like to build/))
                throw failure;
        }
    }
    closeMenu();
    const name = heard(/under construction/)[0].split(",")[0];
    while (hears(/under construction/))
        wait(2);
    return name;
}

/// False when the receiver is not among the buildings in reach.
function connect(from, to) {
    closeMenu();
    choose(named(from), /^Connect,/);
    if (!hears(named(to))) {
        choose(/^Close$/);
        return false;
    }
    choose(named(to));
    expect(!/Not connected/.test(focused()), "a link is heard at once: " + focused());
    return true;
}

function store(producer) {
    const warehouse = build("Warehouse", PLAIN_LAND, named(producer));
    expect(connect(producer, warehouse), `${producer} reaches ${warehouse}, which was built next to it`);
    return warehouse;
}

function house(pantry) {
    const home = build("Habitat", PLAIN_LAND, named(pantry));
    expect(connect(pantry, home), `${pantry} reaches ${home}, which was built next to it`);
}

function settle() {
    const pantry = store(build("Hydro Farm"));
    house(pantry);
    house(pantry);
}

function produce(product) {
    if (EXTRACTORS[product])
        return store(build(EXTRACTORS[product], named(product)));
    const supplies = RECIPES[product].map(produce);
    const factory = build("Factory", PLAIN_LAND, named(supplies[0]));
    choose(named(factory), /^Select a product/, new RegExp("^" + product));
    RECIPES[product].forEach((ingredient, index) => {
        if (!connect(supplies[index], factory))
            supplyFrom(ingredient, factory);
    });
    return store(factory);
}

var kitsUsed = 0;

/// Puts an upgrade kit from the cargo into the building, when there is one; the page tells how many are held.
function upgradeWithKit(building) {
    closeMenu();
    choose(building, /^Upgrade(?! a )/);
    const [offer] = heard(/^Upgrade this building to .*, [1-9][\d,]* in your cargo/);
    if (offer) {
        goTo(new RegExp("^" + offer.split(",")[0]));
        key("Return");
        wait(1);
        expect(/^Upgrade to /.test(focused()), "the level leads to the Upgrade button, not to " + focused());
        spoken();
        key("Return");
        const said = [];
        for (const end = now() + 20; !said.some(line => /^Building upgraded/.test(line)); said.push(...spoken())) {
            expect(now() < end, `the new level is announced, after ${offer}: ${said.join(" / ")}`);
            wait(1);
        }
        ++kitsUsed;
    }
    closeMenu();
}

function sellAll(warehouse) {
    closeMenu();
    choose(named(warehouse), /^Sell$/);
    if (numberIn(heard(/^In store/)[0], /(\d[\d,]*)/) > 0)
        choose(/^Sell all$/);
    closeMenu();
}

/// A store that is too far away is replaced by an extractor and a store next to the factory.
function supplyFrom(ingredient, factory) {
    const extractor = build(EXTRACTORS[ingredient], named(ingredient), named(factory));
    const warehouse = store(extractor);
    expect(connect(warehouse, factory), `${warehouse} reaches ${factory}`);
}

/// The mission's tasks that are not done, as the bar at the foot of the screen tells them.
function openTasks() {
    const bar = heard(/^Mission .* of /)[0].replace(/^Mission /, "").replace(/(\d),(\d)/g, "$1$2");
    return bar.match(/\S.*?, \$?\d+ of \$?\d+,?/g).filter(task => numberIn(task, /(\d+) of/) < numberIn(task, /of \$?(\d+)/));
}

function workOn(task, stores) {
    const product = Object.keys(EXTRACTORS).concat(Object.keys(RECIPES)).find(name => task.includes(name));
    if (/^House/.test(task)) {
        settle();
    } else if (/^Explore/.test(task)) {
        for (let count = numberIn(task, /(\d+) of/); count < numberIn(task, /of (\d+)/); ++count)
            explore();
    } else if (product && /^Sell/.test(task) && stores[product]) {
        sellAll(stores[product]);
    } else if (product && !stores[product]) {
        stores[product] = produce(product);
    } else if (product && task === stores.lastHeard) {
        // No progress since the last absence: the warehouse is full.
        stores[product] = produce(product);
    }
    if (product)
        stores.lastHeard = task;
}

/// A task may slip back between the bar's word and the press of Complete: colonists leave a house that goes hungry.
function turnIn() {
    closeMenu();
    choose(/^Mission .* of /, /^Complete$/);
    for (const end = now() + 10; now() < end && !hears(/^Mission accomplished/);)
        wait(1);
    closeMenu();
    return hears(/^Mission accomplished/);
}

function playMission() {
    const stores = {};
    settle();
    upgradeWithKit(/^Hydro Farm/);
    const complex = build("Commercial Complex");
    for (let round = 0; !(openTasks().length === 0 && turnIn()); ++round) {
        expect(round < 15, "the mission gets on: " + readingOrder().join(" | "));
        if (hears(/No contract/)) {
            choose(named(complex), /^Choose a contract/, /2 hours/);
            closeMenu();
        }
        if (hears(/100% of the housing in use, 0 idle/))
            settle();
        openTasks().forEach(task => workOn(task, stores));
        comeBackAfter(1200);
    }
    while (hears(/^Mission accomplished/)) {
        choose(/^OK$/);
    }
    waitToHear(/^SECTOR/);
    wait(5);
    hearGuideOut();
}
