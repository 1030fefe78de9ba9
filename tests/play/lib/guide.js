// Playing as the guide says: reading her pages and tapping what the arrow points at. Nothing here knows the game.

function arrow() {
    return read("TutorialHighlightArrow", "aim");
}

function taskLine() {
    return shown("Tutorial Task") ? textOf("Tutorial Task") : "";
}

function tutorialProgress() {
    const progress = JSON.parse(stored("Pellarin_TutorialProgress_Starstead_2") || "{}");
    return `${progress.m_LastTimelineIndex}.${progress.m_ActiveTutorialStep}`;
}

function pressPlay() {
    for (let waited = 0; waited < 20 && !canTap("@G_Play"); ++waited) {
        if (canTap("Dialog Cancel Button"))
            tap("Dialog Cancel Button");
        wait(0.5);
    }
    tap("@G_Play");
}

/// Turns one page or taps the arrow's target, if there is either, and lets the screen settle.
function followGuideOnce() {
    const before = arrow();
    wait(0.4);
    const aim = arrow();
    if (canTap("Tutorial Button"))
        tap("Tutorial Button");
    else if (before && aim && Math.hypot(aim[0] - before[0], aim[1] - before[1]) < 8)
        tap(aim);
}

/// Follows the guide until `isDone`. `onStep` hears each new step of the timeline.
function followGuide(isDone, onStep = () => {}) {
    let step = tutorialProgress();
    let patience = 0;
    while (!isDone()) {
        followGuideOnce();
        if (step !== tutorialProgress()) {
            step = tutorialProgress();
            patience = 0;
            onStep(step);
        }
        expect(++patience < 300, `step ${step} ("${taskLine()}") comes to an end; the arrow is at ${arrow()}`);
    }
}

function completedPlanets() {
    return JSON.parse(stored("Save_PlayerData") || "{}").m_CompletedPlanets;
}

// The dialog tutorials, which have a pointer of their own.

function readPages() {
    waitFor("Tutorial Button", 30);
    while (canTap("Tutorial Button")) {
        tap("Tutorial Button");
        wait(0.4);
    }
}

function followPointer(isDone) {
    for (let taps = 0; !isDone(); ++taps) {
        wait(1.5);
        const aim = read("HelpArrow", "aim");
        expect(aim && taps < 8, "the pointer leads on");
        tap(aim);
        wait(0.5);
    }
}

function completedDialogs() {
    return JSON.parse(stored("Save_TutorialData")).cTuts;
}
