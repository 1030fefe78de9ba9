// Killed during a landing, an award, a jump, a catch-up or a restore, the game starts again playable, with all that
// it had flushed and no reward twice. Other seeds pick other moments.
include("lib/kills.js");

const killer = new Killer(seed);
for (const stage of killer.stages)
    killer.kill(stage, 2);
