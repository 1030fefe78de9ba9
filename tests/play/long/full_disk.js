// A full disk loses nothing: the game plays on a disk that has no room left, tells the player that it cannot save,
// quits on it, and once there is room again starts with all that was saved before. It needs a data folder on a
// small file system of its own (see docs/testing.md).
include("../lib/colony.js");
include("../lib/services.js");

function allowFullDisk() {
    allowError("could not be saved");
    allowError("The service's database failed");
    allowError("Error logging in");
}

// Fills the file system that holds the data folder, as far as it takes.
function fillDisk() {
    const MEGABYTE = "x".repeat(1 << 20);
    try {
        writeDataFile("filler", MEGABYTE.repeat(64));
    } catch (error) {
        print("the disk is full: " + error);
    }
}

startQuietly({ money: 5000, grown: 100 });
wait(20);
const before = planet().money;
fillDisk();
allowFullDisk();
waitFor("@G_SaveFailedHeader", 30);
tap("Dialog OK Button");
continuePlanet();
allowFullDisk();
wait(60);
expect(planet().money > before, "the colony plays on a full disk");

writeDataFile("filler", "");
continuePlanet();
wait(3);
expect(planet().money >= before, `what was saved before the disk filled is there: ${planet().money} against ${before}`);
