// Killing the game where something is at stake. Each stage plays up to such a moment, kills the game at a random
// instant of it, and checks what the next start finds. It answers whether the moment has been got through.
include("lib/progression.js");
include("lib/space.js");

function Killer(seed) {
    let state = seed * 7919;
    const share = () => (state = (state * 48271) % 2147483647) / 2147483647;

    // Lets some seconds of the game pass, and then some milliseconds of real time, which end within a frame.
    function killAfter(leastSeconds, mostSeconds) {
        wait(leastSeconds + share() * (mostSeconds - leastSeconds));
        killDuring(share() * share() * 150, "wait", 30);
    }

    function playOn() {
        pressPlay();
        for (const end = now() + 90; !planet().playing && !shipLocation(); wait(0.5))
            expect(now() < end, "the game can be played again");
        wait(3);
        // A ship that arrives after a jump takes input once it has entered the sector.
        for (const end = now() + 10; controls().length === 0; wait(0.5))
            expect(now() < end, "some control can be used");
    }

    // The rewards that the store holds for the game service: asked first after a kill, it tells whether the kill
    // caught a reward on its way there.
    function rewardsOnTheirWay() {
        return (JSON.parse(stored("IACache_Timer") || "{}").m_CachedObjectsToGain || []).length +
            (JSON.parse(stored("OS_Unanswered") || "{}").m_Requests || []).length;
    }

    // Whatever the instant of the kill, a reward arrives once if its step was saved, and not at all if it was not.
    function expectRewardOnce(isEarned, cells, wasOnItsWay) {
        const FIRST_CELLS = 10;
        if (wasOnItsWay)
            print("The kill caught a reward on its way to the game service.");
        for (const end = now() + 60; rewardsOnTheirWay() > 0; wait(1))
            expect(now() < end, "the rewards on their way reach the game service");
        wait(3);
        const received = energyCells() - FIRST_CELLS;
        expect(received === (isEarned ? cells : 0), `${received} cells arrived, for a reward of ${isEarned ? cells : 0}`);
    }

    const PLANET = FIRST_SECTOR[0], EXIT = "ExitWormholeSector1";
    const stages = {
        landing: {
            prepare: () => prepareSpace({ at: PLANET, discovered: [PLANET] }),
            play() {
                openInfo(PLANET);
                press("@S_Colonize");
                killAfter(0, 16);
                allowError("seems broken");
                playOn();
                expect(planet().playing ? planet().buildings === 1 : shipLocation() === PLANET, "a base, or the ship in orbit");
                return planet().playing;
            },
        },
        award: {
            prepare: () => prepareColony({
                completedPlanets: 1, rings: 3, tasks: { Task1: { TaskType: "Cash", Amount: 500 } },
                rewards: { m_Reward1: { m_RewardType: "VirtualCurrency", m_RewardValue: 3 } },
            }),
            play() {
                press("Mission Bar");
                press("Mission Complete Button");
                wait(1);
                key("Escape");
                press("AwardOk");
                killAfter(0.3, 0.55);
                const wasOnItsWay = rewardsOnTheirWay() > 0;
                playOn();
                const isDone = !planet().playing;
                expect(completedPlanets() === (isDone ? 2 : 1), "the planet is either there or counted");
                expect((saved("Player").m_XP > 0) === isDone, "the experience comes with the completion");
                expectRewardOnce(isDone, 3, wasOnItsWay);
                return isDone;
            },
        },
        jump: {
            prepare: () => prepareSpace({ at: EXIT, completed: FIRST_SECTOR, discovered: [EXIT] }),
            play() {
                openInfo(EXIT);
                tap("Jump");
                waitFor("@S_NextSector", 30);
                tap("@S_NextSector");
                killAfter(1.7, 2);
                const wasOnItsWay = rewardsOnTheirWay() > 0;
                playOn();
                const isDone = mapRecord().m_CurrentSectorIndex === 1;
                expect(shipLocation() === (isDone ? "StartWormholeSector2" : EXIT), "the ship is at one end of the wormhole");
                expectRewardOnce(isDone, 25, wasOnItsWay);
                return isDone;
            },
        },
        catchUp: {
            prepare: () => prepareColony({ grown: 20 }),
            play() {
                const before = planet();
                away(20000);
                killAfter(0, 3);
                playOn();
                const after = planet();
                expect(after.buildings === before.buildings && after.money > before.money, "the colony has worked on");
                return true;
            },
        },
        restore: {
            prepare() {
                preparePlayer({ player: { m_XP: 1000 } });
                prepareColony({ money: 4321 });
                prepareBackup();
                prepareColony({ money: 1 });
                preparePlayer({ player: { m_XP: 0 } });
            },
            play() {
                waitFor("@G_LoadFromCloudHeader", 70);
                waitFor("Dialog OK Button");
                killDuring(share() * share() * 600, "tap", "Dialog OK Button");
                wait(4);
                if (canTap("Dialog OK Button"))
                    press("Dialog OK Button");
                playOn();
                const isDone = saved("Player").m_XP === 1000;
                expect(planet().money === (isDone ? 4321 : 1), "the backup is restored whole or not at all");
                if (!isDone)
                    waitFor("@G_LoadFromCloudHeader", 70);
                return isDone;
            },
        },
    };

    this.stages = Object.keys(stages);

    // Kills the game `count` times in a stage, which begins anew whenever it has been got through.
    this.kill = (name, count) => {
        const stage = stages[name];
        for (let isOver = true; count > 0; --count) {
            if (isOver) {
                restart();
                option("data-dir", newFolder());
                reachMainMenu();
                stage.prepare();
                restart();
                playOn();
            }
            isOver = stage.play();
            print(`Killed in ${name}, ${isOver ? "after" : "before"} the save.`);
        }
    };
}
