// Working the bottom menu of a planet.

// The id of a planet on which no tutorial gives anything away.
var ORDINARY_PLANET = "SecondPlanetSector1";

// Taps, and lets the page change and the back key's wait pass.
function press(target) {
    tap(target);
    wait(0.6);
}

function pressBack() {
    key("Escape");
    wait(0.6);
}

function expectText(name, wanted) {
    const found = textOf(name);
    expect(wanted instanceof RegExp ? wanted.test(found) : found === wanted, `${name} reads "${found}", not "${wanted}"`);
}

function expectShown(...targets) {
    for (const target of targets) {
        expect(shown(target), `"${target}" is shown`);
    }
}

function expectPage(headerKey) {
    expectText("Menu Header", text(headerKey));
}

// Selects a region afresh; a tap on the selected one would go back a page.
function openRegion(x, y) {
    if (shown("Menu Close Button")) {
        press("Menu Close Button");
    }
    tapRegion(x, y);
}
