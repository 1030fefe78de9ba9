// Deciding what a colony needs next. Nothing here touches the game: `nextMove` looks at a survey and answers with a
// move, which a script carries out by touch or by ear.
//
// A survey is { explored, buildings, upgraded, sold, earned, kits, tradePort, regions }: `kits` counts the upgrade kits
// held by item name, `upgraded` the upgrades made on this planet, `sold` the goods sold by name, `earned` what sales
// brought in, `tradePort` the open offer ({ product, amount } or null) with the goods that the port `held` of it and the
// offers `completed`, and each region is a `regionState` with its cell as `at`. Goals are a mission's tasks with names in
// place of numbers: { type, product, building, amount }. The moves are:
//     { kind: "explore", at }            { kind: "build", at, building }     { kind: "link", at, to }
//     { kind: "produce", at, building, product }      { kind: "trade", at }      { kind: "sell", at }
//     { kind: "upgrade", at, kit }       { kind: "deliver", at }    { kind: "look", at }       { kind: "wait" }

var BASE = [12, 12];
var LINK_RANGE = 4;
var STORAGE_PORTS = 4;
var STORAGE_CAPACITY = 50;
// Of 50: fumes from next door take some away.
var BEDS_PER_HOUSE = 45;
var WORKERS_PER_BUILDING = 25;
var MOUTHS_PER_FARM = 75;
var FARMS_PER_PANTRY = 2;
var EXPLORATIONS_AT_ONCE = 2;
// Beyond this, new colonists would mostly work the farms that feed them.
var MOST_WORKERS = 175;
var SMALLEST_SALE = 20;
var REGIONS_AT_LANDING = 7;

var RECIPES = {
    Food: { maker: "Farm" },
    Ore: { maker: "OreExtractor", deposit: "Ore" },
    Crystals: { maker: "CrystalExtractor", deposit: "Crystals" },
    Gas: { maker: "GasHarvester", deposit: "Gas" },
    ConstructionMaterials: { maker: "Factory", from: ["Ore"] },
    ComputerParts: { maker: "Factory", from: ["Ore", "Crystals"] },
    QuantumBatteries: { maker: "Factory", from: ["Crystals", "Gas"] },
    Robots: { maker: "RoboticsCenter", from: ["ConstructionMaterials", "ComputerParts"] },
    FusionEngines: { maker: "RoboticsCenter", from: ["ConstructionMaterials", "QuantumBatteries"] },
};

/// Steps between two cells of the hex grid, whose even columns are shifted by half a cell.
function stepsBetween([x1, y1], [x2, y2]) {
    const halfRow = (x, y) => 2 * y + (x % 2 === 0 ? 1 : 0);
    const across = Math.abs(x1 - x2);
    return across + Math.max(0, (Math.abs(halfRow(x1, y1) - halfRow(x2, y2)) - across) / 2);
}

function nearest(regions, to) {
    const cost = region => stepsBetween(region.at, to) + 1.1 * stepsBetween(region.at, BASE);
    return regions.reduce((best, region) => !best || cost(region) < cost(best) ? region : best, null);
}

function buildingsOf(colony, building, product) {
    return colony.regions.filter(region => region.building === building && (!product || region.product === product));
}

function suppliersOf(colony, receiver) {
    return colony.regions.filter(region => (region.links || []).some(at => stepsBetween(at, receiver.at) === 0));
}

function isReady(region) {
    return region.state !== "UnderConstruction";
}

/// Waiting is a move too: it keeps the money for what comes next.
var WAIT = { kind: "wait" };

function explore(colony, near = BASE) {
    const unknown = nearest(colony.regions.filter(region => region.explorable), near);
    const underWay = colony.regions.filter(region => region.state === "InExploration").length;
    return unknown && underWay < EXPLORATIONS_AT_ONCE ? { kind: "explore", at: unknown.at } : WAIT;
}

/// Builds on the nearest free region, or explores for one. Deposits are kept for their extractors, unless no land is
/// left to explore within reach; a storage or a factory, which a supply chain cannot do without, takes a deposit sooner
/// than wait.
function build(colony, building, { deposit = "None", near = BASE } = {}) {
    const free = colony.regions.filter(region => region.state === "Explored" && region.terrain === "Normal" &&
        region.building === "None" && stepsBetween(region.at, near) <= LINK_RANGE);
    const mayTakeDeposit = building === "Storage" || building === "Factory" || building === "RoboticsCenter" ||
        !colony.regions.some(region => region.explorable && region.terrain === "Normal" && stepsBetween(region.at, near) <= LINK_RANGE);
    const site = nearest(free.filter(region => region.deposit === deposit), near) ||
        (deposit === "None" && mayTakeDeposit ? nearest(free, near) : null);
    if (site)
        return { kind: "build", at: site.at, building };
    // Out of reach, land that is already explored is taken before land that is not.
    const further = colony.regions.filter(region => region.state === "Explored" && region.terrain === "Normal" &&
        region.building === "None" && region.deposit === deposit);
    const unknown = colony.regions.filter(region => region.explorable);
    const closest = regions => regions.reduce((best, region) => Math.min(best, stepsBetween(region.at, near)), Infinity);
    const sooner = nearest(further, near);
    return sooner && closest(further) <= closest(unknown) ? { kind: "build", at: sooner.at, building } : explore(colony, near);
}

function buildUpTo(colony, count, building, options) {
    return buildingsOf(colony, building).length < count ? build(colony, building, options) : null;
}

function link(from, to) {
    return isReady(from) && isReady(to) ? { kind: "link", at: from.at, to: to.at } : WAIT;
}

function storagesNear(colony, region, product) {
    return buildingsOf(colony, "Storage", product).filter(storage => stepsBetween(storage.at, region.at) <= LINK_RANGE);
}

/// Gives a producer a storage of its own; farms share theirs.
function deliver(colony, producer) {
    if (producer.links.length > 0)
        return null;
    const pantries = producer.building === "Farm" ? storagesNear(colony, producer, "Food") : [];
    const storage = pantries.find(pantry => suppliersOf(colony, pantry).length < FARMS_PER_PANTRY) ||
        nearest(storagesNear(colony, producer, "None"), producer.at);
    return storage ? link(producer, storage) : build(colony, "Storage", { near: producer.at });
}

function consumersServedBy(colony, storage) {
    if (storage.product !== "Food")
        return STORAGE_PORTS;
    const mouths = suppliersOf(colony, storage).reduce((sum, farm) => sum + MOUTHS_PER_FARM * (farm.level + 1) / 2, 0);
    return Math.min(STORAGE_PORTS, Math.floor(mouths / BEDS_PER_HOUSE));
}

/// Links the consumer to the least used storage of the product, or has more of the product made nearby.
function supply(colony, consumer, product) {
    if (suppliersOf(colony, consumer).some(storage => storage.product === product))
        return null;
    const storage = storagesNear(colony, consumer, product).filter(candidate => candidate.links.length < consumersServedBy(colony, candidate))
        .sort((one, other) => one.links.length - other.links.length)[0];
    return storage ? link(storage, consumer) : addMaker(colony, product, consumer.at);
}

function addMaker(colony, product, near) {
    const { maker, deposit, from } = RECIPES[product];
    const unused = buildingsOf(colony, maker, "None")[0];
    if (!unused)
        return (from && buildInReachOf(colony, maker, from)) || build(colony, maker, { deposit, near });
    return isReady(unused) ? { kind: "produce", at: unused.at, building: maker, product } : WAIT;
}

/// Storages of the product that can take one more consumer.
function servingStorages(colony, product) {
    return buildingsOf(colony, "Storage", product).filter(storage => storage.links.length < consumersServedBy(colony, storage));
}

/// Builds a maker within reach of a storage of each of its ingredients, or explores for such a site, so that it joins
/// the chain that is there: a maker out of reach would need a chain of its own, and the workers for it. Null when no
/// site can ever be in reach of them all.
function buildInReachOf(colony, maker, ingredients) {
    const hubs = ingredients.map(ingredient => servingStorages(colony, ingredient));
    const inReach = region => hubs.every(storages => storages.some(storage => stepsBetween(storage.at, region.at) <= LINK_RANGE));
    const free = colony.regions.filter(region => region.state === "Explored" && region.terrain === "Normal" &&
        region.building === "None" && inReach(region));
    const unknown = colony.regions.filter(region => region.explorable && region.terrain === "Normal" && inReach(region));
    const site = nearest(free.filter(region => region.deposit === "None"), BASE) || (unknown.length === 0 ? nearest(free, BASE) : null);
    if (site)
        return { kind: "build", at: site.at, building: maker };
    const underWay = colony.regions.filter(region => region.state === "InExploration").length;
    if (unknown.length === 0)
        return null;
    return underWay < EXPLORATIONS_AT_ONCE ? { kind: "explore", at: nearest(unknown, BASE).at } : WAIT;
}

function firstMove(items, decide) {
    return items.reduce((move, item) => move || decide(item), null);
}

/// Has `count` buildings make the product, each with its ingredients and its storage.
function make(colony, product, count = 1) {
    const { maker, from = [] } = RECIPES[product];
    const makers = buildingsOf(colony, maker, from.length > 0 ? product : undefined);
    return firstMove(from, ingredient => make(colony, ingredient)) ||
        firstMove(makers, producer => firstMove(from, ingredient => supply(colony, producer, ingredient)) || deliver(colony, producer)) ||
        (makers.length < count ? addMaker(colony, product) : null);
}

function house(colony, colonists) {
    return make(colony, "Food") ||
        firstMove(buildingsOf(colony, "Residential"), home => supply(colony, home, "Food")) ||
        buildUpTo(colony, colonists / BEDS_PER_HOUSE, "Residential");
}

function jobsOf(colony) {
    const workplaces = Object.values(RECIPES).map(recipe => recipe.maker).concat("CommercialComplex");
    return WORKERS_PER_BUILDING * colony.regions.filter(region => workplaces.includes(region.building)).length;
}

function keepTrading(colony) {
    const idle = buildingsOf(colony, "CommercialComplex").find(shop => isReady(shop) && shop.status === "NoCommercialTaskAssigned");
    return idle ? { kind: "trade", at: idle.at } : null;
}

function sell(colony, product, least) {
    const storage = buildingsOf(colony, "Storage", product).find(candidate => candidate.stock >= least);
    return storage ? { kind: "sell", at: storage.at } : null;
}

// Each kit lifts a building straight to its level, from any level below it.
var KITS = [
    { item: "UpgradeKit_Small", level: 2 },
    { item: "UpgradeKit_Medium", level: 3 },
    { item: "UpgradeKit_Large", level: 4 },
];
// Where a kit does the most good first; a base station and a trade port take none.
var UPGRADED_FIRST = ["Farm", "Residential", "Factory", "RoboticsCenter", "OreExtractor", "CrystalExtractor", "GasHarvester",
    "CommercialComplex", "Storage"];
// A player who knows that later missions ask for upgrades keeps the kits for them.
var KITS_FOR_FARMS = true;

function kitsHeld(colony) {
    return KITS.reduce((sum, kit) => sum + (colony.kits[kit.item] || 0), 0);
}

function upgradeFarm(colony) {
    const farm = buildingsOf(colony, "Farm").find(candidate => isReady(candidate) && candidate.level === 1);
    return KITS_FOR_FARMS && farm && colony.kits[KITS[0].item] > 0 ? { kind: "upgrade", at: farm.at, kit: KITS[0].item } : null;
}

/// Spends the humblest kit held on the building that gains most from it.
function upgradeBuildings(colony, goal) {
    if (colony.upgraded >= goal.amount)
        return null;
    for (const kit of KITS.filter(candidate => colony.kits[candidate.item] > 0)) {
        const building = firstMove(UPGRADED_FIRST, kind => buildingsOf(colony, kind).find(candidate => isReady(candidate) &&
            candidate.level < kit.level));
        if (building)
            return { kind: "upgrade", at: building.at, kit: kit.item };
    }
    return make(colony, "Food");
}

/// Explores the way to the artifact, which lies a few regions out.
function findArtifact(colony) {
    const artifact = colony.regions.find(region => region.terrain === "Artifact" && region.state === "Unexplored");
    return artifact ? explore(colony, artifact.at) : null;
}

// Money per minute that a colonist pays in taxes, with room to spare.
var TAX_PER_COLONIST = 0.4;
var PRODUCT_OF_MAKER = Object.keys(RECIPES).filter(product => !RECIPES[product].from)
    .reduce((all, product) => Object.assign(all, { [RECIPES[product].maker]: product }), {});

/// So many buildings of a kind, each of those that make something with its storage.
function haveBuildings(colony, building, count) {
    if (PRODUCT_OF_MAKER[building])
        return make(colony, PRODUCT_OF_MAKER[building], count);
    return buildUpTo(colony, count, building);
}

// Farms beyond those that feed the colony, whose food is left over to keep or sell.
var SPARE_FARMS = 3;

/// Makers enough that some of the product is left over: of food, the colonists eat most.
function makersForSale(colony, product) {
    return product === "Food" ? Math.ceil(colony.colonists / MOUTHS_PER_FARM) + SPARE_FARMS : 1;
}

/// Makers enough for storages that hold the amount: farms share theirs, and the colonists draw on them.
function storesFor(goal) {
    const storages = Math.ceil(goal.amount / STORAGE_CAPACITY);
    return goal.product === "Food" ? (storages + 1) * FARMS_PER_PANTRY : storages;
}

/// Trade-port offers: a port, the goods of its offer made and their storage linked to it, and the offer delivered once
/// the port holds them. Between offers the port waits for hours, which the player spends away.
function tradeOffers(colony, goal) {
    const port = buildingsOf(colony, "TradePort")[0];
    if (!port)
        return build(colony, "TradePort");
    const { quest, held, completed } = colony.tradePort;
    if (!isReady(port) || completed >= goal.amount || port.timer > 0)
        return null;
    // A port makes its next offer when it is looked at.
    if (!quest)
        return { kind: "look", at: port.at };
    if (held >= quest.amount)
        return { kind: "deliver", at: port.at };
    return make(colony, quest.product) || supply(colony, port, quest.product);
}

var ORE_FOR_SALE = 3;

// Cash per minute that a staffed Commercial Complex brings in while it trades, with room to spare.
var CASH_PER_SHOP = 400;

var MOVES_FOR_GOAL = {
    Colonists: (colony, goal) => house(colony, goal.amount),
    TaxIncome: (colony, goal) => house(colony, goal.amount / TAX_PER_COLONIST),
    // Taxes and trade both count: the shops bring in most of it, and their workers pay the rest.
    CashIncomePerMin: (colony, goal) => buildUpTo(colony, Math.ceil(goal.amount / CASH_PER_SHOP), "CommercialComplex"),
    BuildingsUpgraded: upgradeBuildings,
    AlientArtifact: findArtifact,
    ProductInStorage: (colony, goal) => make(colony, goal.product, Math.max(storesFor(goal), makersForSale(colony, goal.product))),
    ProductSold: (colony, goal) => make(colony, goal.product, makersForSale(colony, goal.product)),
    Explore: (colony, goal) => colony.explored - REGIONS_AT_LANDING < goal.amount ? explore(colony) : null,
    BuildingsOfType: (colony, goal) => haveBuildings(colony, goal.building, goal.amount),
    // Storages cost no workers and no food.
    BuildingsCount: (colony, goal) => colony.buildings < goal.amount ? build(colony, "Storage") : null,
    // Ore is sold as it comes, from a few extractors.
    SalesIncome: colony => make(colony, "Ore", ORE_FOR_SALE),
    // The one Commercial Complex earns it while the other goal is worked on.
    Cash: () => null,
    TradeportQuest: tradeOffers,
};

/// Whether `nextMove` knows how to work towards every goal, for a player who holds `kits` (by item name) for upgrades.
function canPlan(goals, kits = {}) {
    const upgrades = goals.filter(goal => goal.type === "BuildingsUpgraded").reduce((sum, goal) => sum + goal.amount, 0);
    return kitsHeld({ kits }) >= upgrades &&
        goals.every(goal => MOVES_FOR_GOAL[goal.type] && (!goal.product || goal.product === "None" || RECIPES[goal.product]));
}

function depositsFor(product) {
    const { deposit, from = [] } = RECIPES[product];
    return from.reduce((all, ingredient) => all.concat(depositsFor(ingredient)), deposit ? [deposit] : []);
}

/// The product that a goal has made: its own, the ore that is sold for income, or that of the extractors it asks for.
function productFor(goal) {
    if (goal.type === "SalesIncome")
        return "Ore";
    return goal.type === "BuildingsOfType" ? PRODUCT_OF_MAKER[goal.building] : goal.product;
}

/// Deposits that the mission and its trade-port offer have no use for count as building land.
function withSpareDepositsAsLand(colony, goals) {
    const offer = goals.some(goal => goal.type === "TradeportQuest") && colony.tradePort.quest;
    const wanted = goals.map(productFor).concat(offer ? [offer.product] : []).filter(product => RECIPES[product])
        .reduce((all, product) => all.concat(depositsFor(product)), []);
    const regions = colony.regions.map(region => wanted.includes(region.deposit) ? region : Object.assign({}, region, { deposit: "None" }));
    return Object.assign({}, colony, { regions });
}

/// An income comes first, then homes for all workers, then the mission. A sale never follows a sale, so that goods
/// which come in fast leave time for building.
function nextMove(surveyed, goals, lastMove = WAIT) {
    const colony = withSpareDepositsAsLand(surveyed, goals);
    const forSale = lastMove.kind === "sell" ? [] : goals
        .filter(goal => goal.type === "ProductSold" && (colony.sold[goal.product] || 0) < goal.amount)
        .concat(goals.some(goal => goal.type === "SalesIncome" && colony.earned < goal.amount) ? [{ product: "Ore" }] : []);
    return keepTrading(colony) || firstMove(forSale, goal => sell(colony, goal.product, SMALLEST_SALE)) ||
        upgradeFarm(colony) || house(colony, Math.min(jobsOf(colony), MOST_WORKERS)) ||
        buildUpTo(colony, 1, "CommercialComplex") || firstMove(goals, goal => MOVES_FOR_GOAL[goal.type](colony, goal)) || WAIT;
}
