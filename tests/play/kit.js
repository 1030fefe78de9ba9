// Every control of the kit answers real input.
option("scene", "Gallery");

expect(texts().includes("Plain, bold, green, red and <i>escaped</i> text that is long enough to wrap."), "codes vanish, tags stay");
screenshot("build/screenshots/kit.png");

tap("Primary");
expect(shown("Pressed") && sounds().includes("button_click_01"), "a tap presses the button, with its sound");
expect(!canTap("Disabled"), "a disabled button cannot be tapped");

slide("Slider", 0.75);
expect(shown("Slider at 75"), "the slider follows the finger");

tap("Field");
type("Ada");
key("Return");
expect(shown("Hello Ada"), "the field takes what is typed");

tap("First");
expect(!canTap("Primary"), "the open list covers the page");
screenshot("build/screenshots/kit_list.png");
tap("Third");
expect(shown("Third") && !shown("Second"), "choosing closes the list");

resize(1280, 720);
expect(!canTap("Last"), "the last row is out of view");
scrollTo("Last");
tap("Last");
screenshot("build/screenshots/kit_landscape.png");
scrollTo("Reached the end");
