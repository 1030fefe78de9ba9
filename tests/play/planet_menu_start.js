// With the screen reader a region's page opens on the same control whatever the region shows besides: a deposit's
// chip above the page is read, but the focus rests on the page's own first control, so that counted keys hold.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

startOnPlanet({
    completedPlanets: 1, scenery: false,
    regions: [
        { at: [12, 13], deposit: "Ore" },
        { at: [12, 11], building: "OreExtractor" },
        { at: [13, 12], building: "Farm" },
    ],
});
toggleReader();
wait(2);

/// Opens the region that the arrows from the base lead to, and hears its page to the end.
function openFrom(arrows) {
    goTo(/^Colony Base/);
    arrows.forEach(arrow => key(arrow));
    wait(0.3);
    const region = focused();
    spoken();
    key("Return");
    const heard = listen();
    const page = { region, focus: focused(), heard };
    activate("@A_Menu_Close");
    return page;
}

const PAGES = [
    // A region to build on opens on the first kind of building, with or without ore.
    { arrows: ["Left"], region: /^Empty Region/, focus: text("@B_Category_Residential") },
    { arrows: ["Up"], region: /^Ore/, focus: text("@B_Category_Residential") },
    // Two producers open on the same control, whether the region holds a deposit or not.
    { arrows: ["Right"], region: new RegExp("^" + text("@B_Farm_Name")), focus: text("@A_Menu_Details") },
    { arrows: ["Down"], region: new RegExp("^" + text("@B_Mine_Name")), focus: text("@A_Menu_Details") },
];
for (const wanted of PAGES) {
    const page = openFrom(wanted.arrows);
    expect(wanted.region.test(page.region), `the arrows lead to ${wanted.region}, not to ${page.region}`);
    expect(page.focus === wanted.focus,
           `the page of ${page.region} opens on "${wanted.focus}", not on "${page.focus}": ${page.heard.join(" / ")}`);
    const read = page.heard.filter(line => !/^(button|Press |Activate it|Double tap)/.test(line));
    expect(read[read.length - 1] === page.focus, `its reading ends where the focus rests: ${page.heard.join(" / ")}`);
}
