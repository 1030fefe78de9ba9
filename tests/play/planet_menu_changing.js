// A region's page that changes while the player is on it, as when the drone comes back: the new page is read whole,
// and the focus stays on the control that the player was on, where the new page has it too.
include("lib/colony.js");
include("lib/ear.js");

startOnPlanet({
    scenery: false,
    regions: [
        { at: [12, 13], terrain: "Lake", explored: false },
        { at: [13, 12], explored: false },
    ],
});
toggleReader();
listen();

const CASES = [
    // The region, the control that the player goes to while the drone is out, and the page that it comes back to.
    [/^Unexplored Lake/, "@A_Menu_Close", "@G_Lake"],
    [/^Unexplored Empty Region/, "@G_Back", "@G_EmptyRegionHeader"],
];
for (const [region, control, page] of CASES) {
    activate(region);
    activate(/^Explore$/);
    goTo(control);
    spoken();
    for (const end = now() + 30; !shown(page); wait(0.5))
        expect(now() < end, `the region becomes ${text(page)}`);
    const heard = listen();
    expect(heard.includes(text(page)), `the new page is read: ${heard.join(" / ")}`);
    expect(focused() === text(control), `the focus stays on ${text(control)}: ${focused()}, after ${heard.join(" / ")}`);
    expect(heard.filter(line => line === text(control)).length === 1 && heard.indexOf(text(control)) > heard.indexOf(text(page)),
           `the reading ends on it: ${heard.join(" / ")}`);
    key("F4");
    wait(1);
}
