// Playing by what is heard alone. Every decision rests on the lines that spoken() returned: nothing here reads the
// screen, the reader's order, object names or the game's state. Every key is counted.

var keysPressed = 0;
/// Everything heard since it was last emptied, so that a task spoken at any moment is not missed.
var heardSince = [];

var HINT = /^(button|toggle|slider|text field|drop-down|unavailable$|Press |Activate it|Double tap|Swipe|tab\b|choice \d)/;
/// The guide's message is news that begins with her name; the focus stays where it was.
var GUIDE = new RegExp(`^${text("@T_GuideName")}: `);

/// Everything said until the voice has been quiet for a while, long enough for a long sentence to end.
function hearOut() {
    const lines = listen(4);
    heardSince.push(...lines);
    isGuideOpen = isGuideOpen || lines.some(isGuide);
    return lines;
}

/// Her message was heard and not yet put away.
var isGuideOpen = false;

var keysByName = {};

function press(name) {
    ++keysPressed;
    keysByName[name] = (keysByName[name] || 0) + 1;
    key(name);
    lastHeard = hearOut();
    return lastHeard;
}

/// What the focus came to: the words before the kind of control and its hint.
function itemOf(lines) {
    return lines.filter(line => !HINT.test(line));
}

// A choice of several says its place among them, and whether it is the one chosen.
var KIND = /^(button|toggle|slider|text field|drop-down|unavailable|choice \d+ of \d+(, chosen)?)$/;

/// A long reading has pauses longer than a listener waits for: this listens on until its control is heard.
function hearToTheEnd(lines) {
    for (const end = now() + 30; !lines.some(line => KIND.test(line)) && now() < end;)
        lines = lines.concat(hearOut());
    return lines;
}

/// A page read whole as it opened, rather than one item that a move came to.
function isWholeReading(lines) {
    return itemOf(lines).filter(line => !isGuide(line)).length > 2;
}

/// Where the focus is after these lines. It is read in full, with its hint; a page that opens is read whole and ends on
/// the control that has the focus; news may come before or after it.
function focusOf(lines) {
    lines = lines.filter(line => !isGuide(line));
    const isHint = line => HINT.test(line) && !KIND.test(line);
    for (let index = lines.length - 1; index > 0; --index) {
        if (!isHint(lines[index]))
            continue;
        let item = index - 1;
        while (item > 0 && KIND.test(lines[item]))
            --item;
        if (!HINT.test(lines[item]))
            return lines[item];
    }
    for (let index = lines.length - 2; index >= 0; --index) {
        if (KIND.test(lines[index + 1]) && !HINT.test(lines[index]))
            return lines[index];
    }
    const items = itemOf(lines);
    return isWholeReading(lines) ? items[items.length - 1] : items[0];
}

function says(lines, words) {
    return itemOf(lines).slice(0, 2).some(line => words.test(line));
}

function isGuide(line) {
    return GUIDE.test(line);
}

/// The guide speaks up unasked, her whole message at once, whenever it comes; Escape puts it away from wherever the
/// focus is, and the focus is heard again.
function hearGuideOut(lines = []) {
    for (let messages = 0; isGuideOpen; ++messages) {
        expect(messages < 12, "the guide comes to an end, after " + lines.join(" / "));
        isGuideOpen = false;
        lines = press("Escape");
        expect(lines.length > 0, "Escape on the guide's message is answered");
    }
    return lines;
}

/// Waits to hear the words; now and then Home reads the page over, as a player would who has heard nothing new.
function waitToHearSaid(words, seconds = 120) {
    let nextReading = now() + 5;
    for (const end = now() + seconds; !heardSince.some(line => words.test(line));) {
        expect(now() < end, `${words} is heard, among: ${heardSince.slice(-12).join(" / ")}`);
        hearGuideOut(hearOut());
        if (now() > nextReading && !heardSince.some(line => words.test(line))) {
            hearGuideOut(press("Home"));
            nextReading = now() + 20;
        }
        wait(0.5);
    }
}

/// The page as Home last read it, to tell which way a choice lies.
var pageRead = [];

function isBefore(words, item) {
    const target = pageRead.findIndex(line => words.test(line));
    const here = pageRead.indexOf(item);
    return target >= 0 && here >= 0 && target < here;
}

/// Steps through the page until the focus says `words`, the way that the last reading of the page suggests, and back
/// the other way when the end repeats itself.
function seek(words, limit = 80) {
    const start = focusOf(lastHeard);
    // On a page that has just opened the focus is on its first control, and what there is to choose lies after it.
    const isUp = !isWholeReading(lastHeard) && isBefore(words, start);
    const steps = isUp ? ["PgUp", "PgDown"] : ["PgDown", "PgUp"];
    for (let tries = 0; tries < 3; ++tries) {
        for (const step of steps) {
            let last = null;
            for (let count = 0; count < limit; ++count) {
                const lines = press(step);
                if (says(lines, words))
                    return lines;
                // The guide's words come after what the focus came to.
                const items = itemOf(lines);
                if (isGuideOpen) {
                    lastHeard = hearGuideOut(lines);
                    if (says(lastHeard, words))
                        return lastHeard;
                    break;
                }
                // At the end of the page the focus stays, with no more than a click.
                if (!items[0] || items[0] === last)
                    break;
                last = items[0];
            }
        }
    }
    throw new Error(`the reader comes to ${words}; last heard: ${heardSince.slice(-6).join(" / ")}`);
}

/// Activates what the focus is on, and answers what is said after it. Silence is a fault.
function enter() {
    let lines = press("Return");
    // A screen that loads says so at once, and is read when it is there.
    for (const end = now() + 30; lines.every(line => /^Loading\./.test(line)) && now() < end; wait(0.5))
        lines = lines.concat(hearOut());
    expect(lines.length > 0, "something is said after Enter");
    lastHeard = lines;
    return lines;
}

/// What was last heard of the focus, so that a choice that is already under it costs no key.
var lastHeard = [];

function choose(...wordsInTurn) {
    let lines = lastHeard;
    for (const words of wordsInTurn) {
        // The focus is on a control when its name was followed by the control's kind.
        const focus = focusOf(lines);
        const isOnIt = focus !== undefined && words.test(focus);
        if (!isOnIt)
            seek(words);
        lines = hearGuideOut(enter());
    }
    return lines;
}

// On a planet's map every region ends with where it lies from the base, in presses of the arrows.
var PLACE = /(?:, (\d+) (right|left))?(?:, (\d+) (up|down))?$/;

function placeOf(line) {
    const [, across, sideways, along, upwards] = line.match(PLACE);
    return [(sideways === "left" ? -1 : 1) * Number(across || 0), (upwards === "down" ? -1 : 1) * Number(along || 0)];
}

/// The map as Home reads it: every region with its place.
function readMap() {
    const lines = press("Home");
    hearGuideOut(lines);
    pageRead = itemOf(lines);
    return lines.filter(line => /^Colony Base|, \d+ (right|left|up|down)$/.test(line));
}

/// The region nearest the base whose words fit, as Home reads them.
function nearest(words) {
    const found = readMap().filter(line => words.test(line));
    expect(found.length > 0, `the map holds ${words}`);
    const steps = ([x, y]) => Math.abs(x) + Math.abs(y);
    return found.sort((a, b) => steps(placeOf(a)) - steps(placeOf(b)))[0];
}

/// Walks from the base to the place of `line`, column first and then along the column, or the other way round where
/// the edge of the known land is in the way.
function walkTo(line) {
    const [x, y] = placeOf(line);
    // A building's state may change on the way: its name is what identifies it.
    const name = line.replace(PLACE, "").split(", ")[0];
    const across = Array(Math.abs(x)).fill(x > 0 ? "Right" : "Left");
    const along = Array(Math.abs(y)).fill(y > 0 ? "Up" : "Down");
    for (const walk of [across.concat(along), along.concat(across)]) {
        goHome();
        let lines = [];
        for (const arrow of walk) {
            lines = press(arrow);
            if (says(lines, /^Edge of the map$/))
                break;
        }
        if (walk.length === 0 || says(lines, new RegExp(`^${escaped(name)}(,|$)`)))
            return;
    }
    throw new Error(`the arrows lead to ${line}`);
}

function escaped(text) {
    return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/// F4 puts the focus on the base, from the map or from a region's menu, and opens nothing.
function goHome() {
    for (let tries = 0; tries < 6; ++tries) {
        const lines = hearGuideOut(press("F4"));
        expect(!says(lines, /^Colony Base$/), "F4 opens no menu: " + lines.join(" / "));
        if (says(lines, /^Colony Base, /))
            return;
        // A window was open: it closes.
        hearGuideOut(press("Escape"));
    }
    throw new Error("F4 leads home; last heard: " + heardSince.slice(-6).join(" / "));
}

/// Opens the menu of the nearest region that fits.
function openNearest(words) {
    walkTo(nearest(words));
    return hearGuideOut(enter());
}
