// Governing a colony by touch: the planner's moves become taps, and the guide has her way whenever she speaks.
include("lib/colony.js");
include("lib/guide.js");
include("lib/planner.js");

var SURVEY_RADIUS = 6;
// A player looks on during short waits, and puts the game away during longer ones.
var GLANCE_SECONDS = 4;
var PATIENCE_SECONDS = 10;
var ABSENCE_SECONDS = 30;

// In the order of the numbers that sector files hold.
var GOAL_TYPES = ["None", "Cash", "TaxIncome", "CashIncomePerMin", "TradeportQuest", "Explore", "BuildingsUpgraded",
    "AlientArtifact", "ProductInStorage", "ProductSold", "SalesIncome", "BuildingsCount", "BuildingsOfType", "Colonists"];
var PRODUCTS = ["None"].concat(Object.keys(RECIPES));
var BUILDINGS = ["None", "Residential", "CrystalExtractor", "Factory", "Storage", "CommercialComplex", "Farm", "OreExtractor",
    "BaseStation", "GasHarvester", "SensorArray", "GRS", "CommunityPark", "Hospital", "RoboticsCenter", "SalineFiltrationPlant",
    "TradePort", "AtmosphericProcessor"];

function goalsOf(planetId) {
    const sector = JSON.parse(JSON.parse(stored("Save_SpaceMapData")).m_CurrentSectorAsString);
    const tasks = sector.m_SpaceObjectListMaster.find(object => object.uniqueID === planetId).missionTasks;
    return Object.values(tasks).filter(task => task.TaskType)
        .map(task => ({ type: GOAL_TYPES[task.TaskType], product: PRODUCTS[task.ProductType], building: BUILDINGS[task.BuildingType],
            amount: task.Amount }));
}

function progressOn(planetId) {
    const record = JSON.parse(stored(`Save_PlanetData_LF_${planetId}`) || "{}");
    return JSON.stringify({ sold: record.m_SoldProducts, earned: record.m_EarningsFromProductSales,
        upgraded: record.m_BuildingsUpgraded });
}

function kitsHeldNow() {
    return KITS.reduce((all, kit) => Object.assign(all, { [kit.item]: itemCount(kit.item) }), {});
}

/// The trade port's open offer, how much of it the port holds and how many offers were completed, from the records.
function tradePortOn(planetId, regions) {
    const lowFrequency = JSON.parse(stored(`Save_PlanetData_LF_${planetId}`) || "{}");
    const highFrequency = JSON.parse(stored(`Save_PlanetData_HF_${planetId}`) || "{}");
    const offer = lowFrequency.m_TradeportQuest || {};
    const quest = offer.product > 0 && offer.amount > 0 ? { product: PRODUCTS[offer.product], amount: offer.amount } : null;
    const port = regions.find(region => region.building === "TradePort");
    const stock = port && (highFrequency.tD || []).find(record => record.tI === port.at[0] + 25 * port.at[1]);
    const held = quest && stock ? Math.floor(stock.p[offer.product] / 100) : 0;
    return { quest, held, completed: lowFrequency.m_TradePortQuestsCompleted || 0 };
}

function survey() {
    const regions = [];
    for (let x = BASE[0] - SURVEY_RADIUS; x <= BASE[0] + SURVEY_RADIUS; ++x) {
        for (let y = BASE[1] - SURVEY_RADIUS; y <= BASE[1] + SURVEY_RADIUS; ++y)
            regions.push(Object.assign({ at: [x, y] }, regionState(x, y)));
    }
    const record = JSON.parse(stored(`Save_PlanetData_LF_${planet().id}`) || "{}");
    const sold = (record.m_SoldProducts || []).reduce((all, count, index) => Object.assign(all, { [PRODUCTS[index]]: count }), {});
    return Object.assign({}, planet(), { regions, kits: kitsHeldNow(), upgraded: record.m_BuildingsUpgraded || 0, sold,
        earned: record.m_EarningsFromProductSales || 0, tradePort: tradePortOn(planet().id, regions) });
}

/// Each kind of building with its level, product, state and workers, for a report of where a colony got stuck.
function describeBuildings() {
    return survey().regions.filter(region => region.building !== "None")
        .map(region => `${region.building}@${region.at} L${region.level} ${region.product} ${region.status} ${region.workers}w`).join("; ");
}

function categoryOf(building) {
    const tabs = { Residential: ["Residential", "SensorArray", "CommunityPark", "Hospital", "AtmosphericProcessor"],
        Commercial: ["Storage", "CommercialComplex", "GRS", "TradePort"] };
    return Object.keys(tabs).find(tab => tabs[tab].includes(building)) || "Industrial";
}

// What is tapped for a move once its region is selected: a control, or another region.
var TAPS_FOR_MOVE = {
    explore: () => ["Explore Button"],
    build: ({ building }) => [`Category ${categoryOf(building)} Button`, `Build ${building} Button`, "Construct Button"],
    link: ({ to }) => ["Connect Button", to],
    produce: ({ building, product }) =>
        ["Button", product, "Accept Button"].map(part => `${building === "Factory" ? "Factory" : "Robotics"} Product ${part}`),
    trade: () => ["Commercial Task Button", "Commercial Task 0"],
    upgrade: ({ kit }) => ["Upgrade Button", `Upgrade ${UPGRADE_BUTTONS[kit]} Button`, "Perform Upgrade Button"],
    sell: () => ["Sell Button", "@B_Menu_SellAll"],
    deliver: () => ["@B_Menu_Deliver"],
    look: () => [],
};

var UPGRADE_BUTTONS = { UpgradeKit_Small: "Superior", UpgradeKit_Medium: "Rare", UpgradeKit_Large: "Epic" };

// Every tap that a move or the guide took.
var tapsMade = 0;

function isGuideLeading() {
    return canTap("Tutorial Button") || Boolean(arrow());
}

/// The point of a region, or null when a page of the guide, as it opens, keeps the region out of view.
function regionUnlessGuided(at) {
    try {
        return region(...at);
    } catch (failure) {
        wait(0.5);
        if (isGuideLeading())
            return null;
        throw failure;
    }
}

/// False if it had to stop: the guide has cut in, or a button is disabled for want of money.
function tapInTurn(targets) {
    return targets.every(target => {
        const isRegion = Array.isArray(target);
        const mayTap = () => !isGuideLeading() && (isRegion || canTap(target));
        if (!mayTap())
            return false;
        takeTime(0);
        if (!mayTap())
            return false;
        const aim = isRegion ? regionUnlessGuided(target) : target;
        if (!aim || isGuideLeading())
            return false;
        tap(aim);
        ++tapsMade;
        wait(0.6);
        return true;
    });
}

function closeMenu() {
    tapInTurn(["Menu Close Button"]);
}

function carryOut(move) {
    closeMenu();
    return move.kind !== "wait" && tapInTurn([move.at].concat(TAPS_FOR_MOVE[move.kind](move)));
}

function tryToTurnIn() {
    closeMenu();
    return tapInTurn(["Mission Bar", "Mission Complete Button"]);
}

function passTime(idleSeconds) {
    if (idleSeconds < PATIENCE_SECONDS)
        return wait(GLANCE_SECONDS);
    away(ABSENCE_SECONDS);
    wait(0.5);
}

/// Plays the planet until its mission is turned in, and answers with the seconds `played`, of which `waited`, the
/// `longestWait`, the `taps` and the `words` of the guide's pages and tasks. `onMove` hears every move that was made.
function governPlanet(mostSeconds, onMove = () => {}) {
    const goals = goalsOf(planet().id);
    const start = now();
    const times = { waited: 0, longestWait: 0, words: 0 };
    const tapsBefore = tapsMade;
    for (let idle = 0, lastMove = WAIT; ;) {
        const move = nextMove(survey(), goals, lastMove);
        if (now() >= start + mostSeconds) {
            expect(false, `${JSON.stringify(planet())} is completed in time; next is ${JSON.stringify(move)}, progress ` +
                `${progressOn(planet().id)}, buildings ${describeBuildings()}, on screen ${texts()}`);
        }
        const before = now();
        if (isGuideLeading()) {
            const done = followGuideOnce();
            times.words += done.words;
            tapsMade += done.taps;
            idle = 0;
        } else if (canTap("CargoBox")) {
            // The reward of a delivered offer is opened as it comes.
            tap("CargoBox");
            ++tapsMade;
            idle = 0;
        } else if (carryOut(move)) {
            onMove(move);
            lastMove = move;
            idle = 0;
        } else if (idle >= PATIENCE_SECONDS && tryToTurnIn()) {
            return Object.assign(times, { played: now() - start, taps: tapsMade - tapsBefore });
        } else {
            closeMenu();
            passTime(idle);
            // Goods that came in meanwhile may be sold, even after a sale.
            lastMove = WAIT;
            idle += now() - before;
            times.waited += now() - before;
            times.longestWait = Math.max(times.longestWait, idle);
        }
    }
}
