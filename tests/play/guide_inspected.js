// Everything that the guide points at on the first two planets, seen at each size that screens are made for: its
// arrow and task line lie over no text and no control but the target, the task line over neither the arrow nor
// what it points at, the hint that asks for a building to supply over nothing that the player must tap, and her
// card over no window or menu that the player opened.
include("lib/second_planet.js");

const SIZES = [[360, 780], [540, 960], [1280, 720]];
const faults = [];
let looked = 0;

function lookAt(target) {
    const [width, height] = screenSize();
    for (const [w, h] of SIZES) {
        resize(w, h);
        wait(0.5);
        screenshot(`build/screenshots/guide-${looked}-${w}.png`);
        faults.push(...guideFaults().map(fault => `${looked}: ${target} ("${taskLine()}") at ${w} x ${h}: ${fault}`));
    }
    resize(width, height);
    wait(0.5);
    ++looked;
}

/// Follows the guide, and looks at each target that its arrow comes to once it rests there.
function followAndLook(isDone) {
    let lastLooked = "";
    let patience = 0;
    while (!isDone()) {
        // Her card, over whatever the player has open.
        const page = canTap("Tutorial Button") ? textOf("Tutorial Text") : "";
        if (page && page !== lastLooked) {
            lookAt(`her page "${page.slice(0, 30)}"`);
            lastLooked = page;
        }
        const target = read("TutorialHighlightArrow", "targetName");
        const aim = arrow();
        if (aim && target && target !== lastLooked) {
            wait(0.5);
            if (isSteady(aim, arrow())) {
                lookAt(target);
                lastLooked = target;
            }
        }
        followGuideOnce();
        expect(++patience < 3000, `the guide comes to an end; the arrow is at ${arrow()}`);
    }
}

pressPlay();
followAndLook(() => completedPlanets() === 1 && shown("Sector Name"));
followAndLook(() => taskLine() === text("@T_Onward_Task"));
// On the second planet she sets tasks and points only at what is new; the script builds the rest.
followAndLook(() => tutorialProgress() === "3.1");
playSecondPlanetLessons(words => followAndLook(() => taskLine().includes(words)),
                        { onPicking: () => lookAt("the building to supply") });
print(`${looked} targets looked at`);
expect(faults.length === 0, `the guide covers nothing:\n    ${faults.join("\n    ")}`);
