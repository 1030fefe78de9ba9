// What every screen's inspection finds, shown on a page that holds one of each fault.
option("scene", "UIElements/Developer/LayoutFaults");
wait(0.5);

function found(faults, kind, name) {
    return faults.some((fault) => fault.includes(kind) && fault.includes(`LayoutFaults/${name}`));
}

const faults = layoutFaults();
for (const [kind, name] of [["cut off", "Squeezed"], ["runs off the screen", "Beyond"], ["overlapping", "Under"],
                            ["only 30 x 30", "Tiny"]])
    expect(found(faults, kind, name), `${name} is found ${kind}, among:\n${faults.join("\n")}`);
expect(!faults.some((fault) => /Hidden|Covering|Filled/.test(fault)), "a card over a card and a text that fits are fine");

// A text that the code fills in is tried in each language too.
const translated = translatedLayoutFaults();
expect(found(translated, "French: cut off", "Filled") && !found(translated, "Japanese: cut off", "Filled"),
       `the longer translations of a filled-in text are found, among:\n${translated.join("\n")}`);
expect(textOf("Filled") === "Earn 500 experience", "and the English text comes back");

expect(found(readerFaults(), "the reader cannot reach", "Unspoken"), "a button that the reader skips is found");
