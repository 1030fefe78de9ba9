// Playing with the screen reader, and the checks that every screen must pass.

function toggleReader() {
    key("Shift+Meta+A");
    wait(0.3);
}

/// Everything said from now until the voice has been quiet for a while.
function listen() {
    let heard = spoken();
    for (let quiet = 0; quiet < 2;) {
        wait(1);
        const more = spoken();
        heard = heard.concat(more);
        quiet = more.length > 0 ? 0 : quiet + 1;
    }
    return heard;
}

/// Steps through the page by key until the focused element's text holds `words`, a text, a key or a pattern.
function goTo(words) {
    const wanted = typeof words === "string" && words.startsWith("@") ? text(words) : words;
    const isFound = () => wanted instanceof RegExp ? wanted.test(focused()) : focused().toLowerCase().includes(wanted.toLowerCase());
    const order = readingOrder();
    for (const step of ["PgDown", "PgUp"]) {
        for (let count = 0; count <= order.length && !isFound(); ++count)
            key(step);
    }
    expect(isFound(), `the reader reaches "${wanted}" among ${order.join(" | ")}`);
}

function activate(words) {
    goTo(words);
    key("Return");
    wait(0.6);
}

/// Nothing on the screen is cut off or too small, in any language, and the reader gets to all of it. With --render it also
/// leaves a picture.
function inspect(name) {
    wait(0.5);
    screenshot(`build/screenshots/${name}.png`);
    const faults = layoutFaults().concat(readerFaults(), translatedLayoutFaults());
    expect(faults.length === 0, `${name} has no faults, but:\n    ${faults.join("\n    ")}`);
}
