// Every window and page that a colony offers is opened and left again with the screen reader, choosing only by what
// is heard: going back must say the control that opened what was left, so that a listener knows where they are.
// It prints how many keys the round took.
include("lib/colony.js");
include("lib/ear.js");
include("lib/heard.js");

startOnPlanet({
    id: "FirstPlanetSector1", scenery: false,
    regions: [
        { at: [12, 13], building: "Residential", content: 20 },
        { at: [12, 11], building: "Storage", product: "Food", content: 20, links: [[12, 13]] },
    ],
});
toggleReader();
hearOut();

/// Opens what `opener` names and hears `window` in it; back, the focus is on `opener` again, or on `returnsTo`.
function visitAndReturn(opener, window, returnsTo = opener) {
    seek(opener);
    // What a window says first may be a long sentence; it is no page of the guide's.
    const opened = enter();
    expect(opened.some(line => window.test(line)), `${opener} opens ${window}: ${opened.join(" / ")}`);
    const back = hearGuideOut(press("Escape"));
    expect(returnsTo.test(focusOf(back)), `back from ${window} the focus is on ${returnsTo}: ${back.join(" / ")}`);
    return back;
}

/// The windows and pages that a control of the menu of the region nearest `region` opens.
function menuRound(region, visits) {
    openNearest(region);
    for (const [opener, window, returnsTo] of visits)
        visitAndReturn(opener, window, returnsTo);
}

const before = keysPressed;
menuRound(/^Colony Base/, [
    [/^Mission Progress/, /^Mission Progress$/],
    [/^Research, /, /^Research$/],
    [/^Storage$/, /^Sell goods$/],
    [/^Cargo$/, /^Cargo$/],
    [/^Planet$/, /^Tropical$/],
    [/^Help for this page$/, /^Colony Base$/],
]);
hearGuideOut(press("Escape"));
menuRound(/^Habitat 1/, [
    [/^Details$/, /^Housing in the Colony$/],
    [/^Upgrade$/, /^Upgrade Building$/],
    [/^Boost this building$/, /^Boost$/],
    [/^Help for this page$/, /^Habitat$/],
]);
hearGuideOut(press("Escape"));
// Back from the list of a link's targets, the focus is on the button that opened it, in the warehouse's menu.
menuRound(/^Warehouse 1/, [[/^Connect/, /^Outgoing connections$/]]);

// The settings, each of their pages, and the help for playing by ear with one of its topics.
goHome();
seek(/^Settings$/);
hearGuideOut(enter());
// Each page of the settings puts the focus on its first control.
for (const [opener, window] of [
         [/^Sound and display$/, /^Sound effects$/],
         [/^Game$/, /^Notify me when$/],
         [/^Account$/, /^Cloud backup$/],
         [/^Language$/, /^\d+ of \d+(, selected)?$/],
         [/^Information$/, /^All settings$/],
         [/^Privacy options$/, /^Your privacy$/]])
    visitAndReturn(opener, window);
seek(/^Accessibility$/);
hearGuideOut(enter());
seek(/^How to play$/);
hearGuideOut(enter());
visitAndReturn(/^The game$/, /^The game$/);
// The help takes the whole screen; back from it, the settings are open again at their button.
let back = press("Escape");
expect(/^How to play$/.test(focusOf(back)), "back from the help for playing by ear, the focus is on its button: " + back.join(" / "));
back = press("Escape");
expect(/^Accessibility$/.test(focusOf(back)), "back from the reader's settings, the focus is on their button: " + back.join(" / "));
back = press("Escape");
expect(/^Settings$/.test(focusOf(back)), "back from the settings, the focus is on their button: " + back.join(" / "));
print(JSON.stringify(keysByName));
print(`Every window of a colony and back by ear: ${keysPressed - before} keys.`);
