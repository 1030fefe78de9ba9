// A landing that is cut short never leaves the player without a screen to play on.
include("lib/colony.js");

function expectSpace(why) {
    wait(8);
    expect(!planet().playing && canTap("SpaceMap Settings Button"), why);
}

startLanding();
away(60);
expectSpace("going away during the landing leads back to space");

option("data-dir", newFolder());
restart();
startLanding();
wait(1);
kill();
allowError("seems broken");
waitFor("Play");
tap("Play");
expectSpace("a planet that was never saved is given up");
