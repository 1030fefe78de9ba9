// Playing with the screen reader, and the checks that every screen must pass.

function toggleReader() {
    key("Shift+Meta+A");
    wait(0.3);
}

/// Everything said from now until the voice has been quiet for a while: no new line for `quietSeconds`.
function listen(quietSeconds = 2) {
    let heard = spoken();
    for (let quiet = 0; quiet < quietSeconds;) {
        wait(1);
        const more = spoken();
        heard = heard.concat(more);
        // A long sentence takes longer than the pause that ends listening.
        quiet = more.length > 0 || speaking() ? 0 : quiet + 1;
    }
    return heard;
}

/// Steps through the page by key until the focused element's text holds `words`, a text, a key or a pattern.
function goTo(words) {
    const wanted = typeof words === "string" && words.startsWith("@") ? text(words) : words;
    const isFound = () => wanted instanceof RegExp ? wanted.test(focused()) : focused().toLowerCase().includes(wanted.toLowerCase());
    const order = readingOrder();
    const search = () => {
        for (const step of ["PgDown", "PgUp"]) {
            for (let count = 0; count <= order.length && !isFound(); ++count)
                key(step);
        }
    };
    search();
    // A page of a menu ends where it ends: the group keys lead on to the rest of the screen.
    for (const group of ["Tab", "Shift+Tab"]) {
        for (let count = 0; count < order.length && !isFound(); ++count) {
            const before = focused();
            key(group);
            if (focused() === before)
                break;
            search();
        }
    }
    expect(isFound(), `the reader reaches "${wanted}" among ${order.join(" | ")}`);
}

function activate(words) {
    goTo(words);
    key("Return");
    wait(0.6);
}

/// The sizes that every screen is made for: a narrow phone, a wide one, and a phone on its side.
const SCREEN_SIZES = [[360, 780], [540, 960], [1280, 720]];

/// Nothing on the screen is cut off or too small, in any language and at each of `sizes`, and the reader gets to
/// all of it. With --render it also leaves a picture of each size. The screen is left at the size it had.
function inspect(name, sizes = SCREEN_SIZES) {
    const [width, height] = screenSize();
    const faults = [];
    for (const [w, h] of sizes) {
        resize(w, h);
        wait(0.5);
        screenshot(`build/screenshots/${name}-${w}.png`);
        const found = layoutFaults().concat(readerFaults(), translatedLayoutFaults(), guideFaults());
        faults.push(...found.map((fault) => `${w} x ${h}: ${fault}`));
    }
    resize(width, height);
    expect(faults.length === 0, `${name} has no faults, but:\n    ${faults.join("\n    ")}`);
}
