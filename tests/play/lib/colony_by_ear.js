// Running a colony by what is spoken alone.

var CATEGORIES = { Habitat: /^Residential/, Warehouse: /^Commercial$/, "Commercial Complex": /^Commercial$/ };
var EXTRACTORS = { Ore: "Mine", Crystals: "Crystal Extractor" };
var RECIPES = { "Construction Materials": ["Ore"] };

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
    if (hears(/^Close the menu/))
        choose(/^Close the menu/);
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

function explore(region = /^Unexplored (Empty|Ore|Crystals|Gas)/) {
    saveUp(500);
    choose(region, /^Explore$/);
    closeMenu();
    while (hears(/^Exploring/))
        wait(2);
}

/// Gives the name that the reader has for the new building.
function build(type, land = PLAIN_LAND) {
    closeMenu();
    while (!hears(land)) {
        const known = new RegExp("^Unexplored " + land.source.slice(1));
        explore(hears(known) ? known : undefined);
    }
    saveUp(800);
    choose(land, CATEGORIES[type] || /^Industrial/, new RegExp(`^${type}, \\$`));
    closeMenu();
    const name = heard(/under construction/)[0].split(",")[0];
    while (hears(/under construction/))
        wait(2);
    return name;
}

function connect(from, to) {
    closeMenu();
    choose(named(from), /^Connect$/, named(to));
    expect(!/Not connected/.test(focused()), "a link is heard at once: " + focused());
}

function store(producer) {
    const warehouse = build("Warehouse");
    connect(producer, warehouse);
    return warehouse;
}

function settle() {
    const pantry = store(build("Hydro Farm"));
    connect(pantry, build("Habitat"));
    connect(pantry, build("Habitat"));
}

function produce(product) {
    if (EXTRACTORS[product])
        return store(build(EXTRACTORS[product], named(product)));
    const supplies = RECIPES[product].map(produce);
    const factory = build("Factory");
    choose(named(factory), /^Select a product/, new RegExp("^" + product));
    supplies.forEach(supply => connect(supply, factory));
    return store(factory);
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
    } else if (product && !stores[product]) {
        stores[product] = produce(product);
    } else if (product && task === stores.lastHeard) {
        // No progress since the last absence: the warehouse is full.
        stores[product] = produce(product);
    }
    if (product)
        stores.lastHeard = task;
}

function playMission() {
    const stores = {};
    settle();
    const complex = build("Commercial Complex");
    for (let round = 0; openTasks().length > 0; ++round) {
        expect(round < 15, "the mission gets on: " + readingOrder().join(" | "));
        if (hears(/No contract/)) {
            choose(named(complex), /^Select a task/, /2 hours/);
            closeMenu();
        }
        if (hears(/100% of the housing in use, 0 idle/))
            settle();
        openTasks().forEach(task => workOn(task, stores));
        comeBackAfter(1200);
    }
    choose(/^Mission .* of /, /^Complete$/);
    waitToHear(/^Mission accomplished/);
    while (hears(/^Mission accomplished/)) {
        choose(/^OK$/);
    }
    waitToHear(/^SECTOR/);
    wait(5);
    hearGuideOut();
}
