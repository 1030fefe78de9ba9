// A planet's mission played by ear after the guide's lessons: the goals come from the mission line as Home reads it,
// the land and the buildings from the map's regions and their places, and what makes what from content, as a player
// knows it from the help. It remembers the links that it made, as a player would. Needs lib/heard.js and the helpers
// of first_planet_heard.js (build, link, explore).

var PRODUCTION = contentData("balance/production.json").m_ProductionDetails;
var KINDS = Object.keys(contentData("balance/build_times.json")).filter(key => key.endsWith("_Time"))
    .map(key => contentData(`buildings/${key.replace(/_Time$/, "")}.json`));

function kindNamed(kind) {
    return KINDS.find(candidate => candidate.kind === kind);
}

function buildingName(kind) {
    return text(`@B_${kindNamed(kind).textName}_Name`);
}

function productName(product) {
    return text(`@PR_Product_${product}`);
}

/// The kind that makes the product, its ingredients and the deposit that it stands on, if any.
function recipeOf(product) {
    const maker = KINDS.find(kind => (kind.products || []).includes(product) && kind.kind !== "BaseStation");
    const details = PRODUCTION.find(entry => entry.m_Product === product) || {};
    return { maker: maker.kind, category: maker.category, site: maker.site,
        from: (details.m_Ingredients || []).map(ingredient => ingredient.m_Resource) };
}

var PRODUCTS = PRODUCTION.map(entry => entry.m_Product);

function productOfName(name) {
    return PRODUCTS.find(product => productName(product) === name);
}

/// Every task of the mission line: its words and how far it has come.
function tasksOf(missionLine) {
    const tasks = [];
    // A task's words may hold a sum of money, whose thousands are set off by commas.
    const pattern = /((?:[^,]|,(?=\d))+?), \$?([\d,]+) of \$?([\d,]+)/g;
    for (let match; (match = pattern.exec(missionLine.replace(/^Mission /, "")));) {
        const number = words => Number(words.replace(/,/g, ""));
        tasks.push({ words: match[1].trim(), done: number(match[2]), of: number(match[3]) });
    }
    return tasks;
}

var moneyHeard = 0;

/// The map as Home reads it: the regions with their names, places and what is said of them, the money and the tasks.
function surveyByEar() {
    const regions = readMap().map(line => {
        const name = line.replace(PLACE, "");
        return { line, name: name.split(", ")[0], said: name, at: placeOf(line) };
    });
    const money = pageRead.find(line => /^Money \$/.test(line));
    const mission = pageRead.find(line => /^Mission .* of /.test(line));
    const housing = pageRead.find(line => /^\d[\d,]* colonists?, \d+% of the housing/.test(line)) || "";
    expect(money && mission, "Home reads the money and the mission: " + pageRead.join(" / "));
    moneyHeard = numberHeard(money, /\$([\d,]+)/);
    return { regions, money: numberHeard(money, /\$([\d,]+)/), tasks: tasksOf(mission), housing,
        housingUsed: /(\d+)% of the housing/.test(housing) ? numberHeard(housing, /(\d+)% of the housing/) : 0 };
}

function numberHeard(line, pattern) {
    return Number(line.match(pattern)[1].replace(/,/g, ""));
}

function stepsApart([x1, y1], [x2, y2]) {
    return Math.abs(x1 - x2) + Math.abs(y1 - y2);
}

/// Arrow steps never undercount the steps of a link, so a building this many arrows away is always in reach.
var SURE_REACH = 4;

function buildingsOf(colony, kind) {
    const name = buildingName(kind);
    return colony.regions.filter(region => new RegExp(`^${escaped(name)} \\d+$`).test(region.name));
}

function freeLand(colony, near, deposit) {
    const land = deposit ? productName(deposit) : text("@G_EmptyRegionHeader");
    return colony.regions.filter(region => region.said === land)
        .filter(region => !near || stepsApart(region.at, near) <= SURE_REACH)
        .sort((one, other) => stepsApart(one.at, near || [0, 0]) - stepsApart(other.at, near || [0, 0]));
}

/// Where to explore: land that could be built on, of the deposit if one is asked for, nearest the place.
function unexplored(colony, near = [0, 0], deposit = undefined) {
    const wanted = deposit ? productName(deposit) : null;
    const candidates = colony.regions.filter(region => /^Unexplored /.test(region.said) && !/Mountain/.test(region.said));
    const fitting = wanted ? candidates.filter(region => region.said.includes(wanted)) : candidates;
    const pool = fitting.length > 0 ? fitting : candidates;
    return pool.sort((one, other) => stepsApart(one.at, near) - stepsApart(other.at, near))[0];
}

/// What the player remembers: links made, by the name of the building at each end, each factory's product, and the
/// links that a storage's list did not offer.
var remembered = { outOf: {}, into: {}, makes: {}, stores: {}, unoffered: [] };

function linksOut(name) {
    return remembered.outOf[name] || [];
}

function linksIn(name) {
    return remembered.into[name] || [];
}

function remember(from, to) {
    remembered.outOf[from] = linksOut(from).concat(to);
    remembered.into[to] = linksIn(to).concat(from);
}

// A storage takes as many links in as it sends out.
var STORAGE_OUT = () => kindNamed("Storage").outgoingLinks;
var STORAGE_IN = STORAGE_OUT;

/// Builds the kind on the region and gives the name that the map then has for it, or null when the money is short.
function buildOn(colony, region, kind) {
    const name = buildingName(kind);
    const before = buildingsOf(colony, kind).map(building => building.name);
    walkTo(region.line);
    hearGuideOut(enter());
    choose(new RegExp(`^${kindNamed(kind).category}(,|$)`));
    const offered = new RegExp(`^${escaped(name)}, \\$`);
    const offer = offered.test(focusOf(lastHeard)) ? focusOf(lastHeard) : focusOf(seek(offered));
    const price = numberHeard(offer, /\$([\d,]+)/);
    if (price > colony.money) {
        goHome();
        return null;
    }
    const seconds = /(\d+) seconds?/.test(offer) ? numberHeard(offer, /(\d+) seconds?/) : 0;
    const heardBefore = heardSince.length;
    choose(offered, new RegExp(`^Build ${escaped(name)}$`));
    const since = heardSince.slice(heardBefore);
    expect(since.some(line => line.includes(`Construction Site: ${name}`)), `the new ${name} is heard under construction: ${since.join(" / ")}`);
    lastHeard = since.concat(hearOut());
    staysOnMap(Math.max(10, seconds + 2));
    const after = buildingsOf(surveyByEar(), kind).map(building => building.name).filter(other => !before.includes(other));
    expect(after.length === 1, `the map has one new ${name}: ${after.join(", ")}`);
    return after[0];
}

/// Links one building to another and says whether the receiver was offered.
function linkHeard(from, to) {
    const before = heardSince.length;
    walkTo(heardPlace(from));
    hearGuideOut(enter());
    const list = hearToTheEnd(choose(/^Connect, to a building/));
    const receiver = new RegExp(`^${escaped(to)}(,|$)`);
    if (!list.some(line => receiver.test(line))) {
        goHome();
        return false;
    }
    const lines = choose(receiver);
    const confirmation = heardSince.slice(before).concat(lines).find(line => /^Connected to /.test(line));
    expect(confirmation && receiver.test(confirmation.replace(/^Connected to /, "")), "the link is confirmed: " + heardSince.slice(-10).join(" / "));
    remember(from, to);
    goHome();
    return true;
}

function heardPlace(name) {
    const region = surveyByEar().regions.find(candidate => candidate.name === name);
    expect(region, `the map holds ${name}`);
    return region.line;
}

/// Sends a drone to the region when the money that Home last told covers what its page says it costs.
function exploreAt(region) {
    walkTo(region.line);
    const page = hearGuideOut(enter());
    const cost = page.find(line => /^Cost, \$/.test(line));
    if (cost && numberHeard(cost, /\$([\d,]+)/) > moneyHeard) {
        goHome();
        return false;
    }
    choose(/^Explore$/);
    staysOnMap(40);
    return true;
}

/// Builds a maker of the product near a place, or explores for land that it can stand on. False while the money or
/// the land is lacking.
function addMaker(colony, product, near) {
    const { maker, site, from } = recipeOf(product);
    const land = freeLand(colony, near, site)[0];
    if (!land) {
        const region = unexplored(colony, near, site);
        return region !== undefined && exploreAt(region);
    }
    const made = buildOn(colony, land, maker);
    if (made && from.length > 0)
        chooseProduct(made, product);
    return made !== null;
}

function chooseProduct(factory, product) {
    walkTo(heardPlace(factory));
    hearGuideOut(enter());
    choose(/^Select a product|^This factory produces/, new RegExp(`^${escaped(productName(product))}`));
    remembered.makes[factory] = product;
    goHome();
}

/// The storage nearest the building with a free way in, of the product or empty.
function storeFor(colony, building, product) {
    const at = colony.regions.find(region => region.name === building).at;
    // Food goes where homes can still be linked, so that each new farm feeds new homes; other goods are kept apart,
    // each maker's in a storage of its own, so that they add up.
    const hasRoom = store => linksIn(store.name).length < STORAGE_IN() && (product !== "Food" || linksOut(store.name).length < STORAGE_OUT());
    return buildingsOf(colony, "Storage").filter(store => stepsApart(store.at, at) <= SURE_REACH &&
        (remembered.stores[store.name] === product && product === "Food" || !remembered.stores[store.name]) && hasRoom(store))
        .sort((one, other) => stepsApart(one.at, at) - stepsApart(other.at, at))[0];
}

/// Sends what the building makes to a storage, building one next to it when none near has room.
function deliverHeard(colony, building, product) {
    const store = storeFor(colony, building, product);
    if (store && linkHeard(building, store.name)) {
        remembered.stores[store.name] = product;
        return true;
    }
    const at = colony.regions.find(region => region.name === building).at;
    const land = freeLand(colony, at)[0] || freeLand(colony, at, "Ore")[0];
    if (!land) {
        const region = unexplored(colony, at);
        return region !== undefined && exploreAt(region);
    }
    return buildOn(colony, land, "Storage") !== null;
}

/// Makers of the product that send nowhere yet are given a storage; so are the makers of its ingredients, whose
/// storages then supply it. False when there was nothing to do, or the money was short.
function workTowards(colony, product, makersWanted) {
    const { maker, from } = recipeOf(product);
    const makers = buildingsOf(colony, maker).filter(building => from.length === 0 || remembered.makes[building.name] === product);
    for (const ingredient of from) {
        const stores = Object.keys(remembered.stores).filter(store => remembered.stores[store] === ingredient);
        if (stores.length === 0)
            return workTowards(colony, ingredient, 1);
    }
    for (const building of makers) {
        if (linksOut(building.name).length === 0)
            return deliverHeard(colony, building.name, product);
        for (const ingredient of from) {
            if (linksIn(building.name).some(store => remembered.stores[store] === ingredient))
                continue;
            const store = Object.keys(remembered.stores).find(candidate => remembered.stores[candidate] === ingredient &&
                linksOut(candidate).length < STORAGE_OUT());
            if (store && linkHeard(store, building.name))
                return true;
            return workTowards(colony, ingredient, buildingsOf(colony, recipeOf(ingredient).maker).length + 1);
        }
    }
    if (makers.length >= makersWanted)
        return false;
    // A maker of goods stands by a storage of its first ingredient, so that it is in reach.
    const hub = from.length > 0 ? Object.keys(remembered.stores).find(store => remembered.stores[store] === from[0]) : null;
    const near = hub ? colony.regions.find(region => region.name === hub).at : [0, 0];
    return addMaker(colony, product, near);
}

/// Goods to be sold are made and kept as goods to be stored are; a storage of them that says it is full is sold out.
function sellTowards(colony, product) {
    const full = new RegExp(`, ${escaped(text("@G_Error"))}: ${escaped(text("@A_BuildingErrorStorageFull"))}(,|$)`);
    const store = buildingsOf(colony, "Storage").find(candidate => remembered.stores[candidate.name] === product && full.test(candidate.said));
    if (!store)
        return workTowards(colony, product, 1);
    walkTo(store.line);
    hearGuideOut(enter());
    const sale = hearToTheEnd(choose(/^Sell$/));
    const price = sale.find(line => /^Price per unit: \d/.test(line));
    expect(price && sale.some(line => new RegExp(`^In store, [1-9][\\d,]* ${escaped(productName(product))}$`).test(line)),
           "the sale says the price and what is in store: " + sale.join(" / "));
    const sold = choose(new RegExp(`^${escaped(text("@B_Menu_SellAll"))}$`));
    expect(sold.some(line => /^You receive \$[\d,]+$/.test(line)), "the sale says what it brought: " + sold.join(" / "));
    goHome();
    return true;
}

/// Every building that needs workers, by what content says that each kind needs.
function jobsOf(colony) {
    return KINDS.filter(kind => kind.workers).reduce((sum, kind) => sum + kind.workers * buildingsOf(colony, kind.kind).length, 0);
}

var BEDS = 45;
var MOUTHS = 75;

/// The first of a colony's food that is missing: a farm that sends its food nowhere is given a storage, and a home
/// that no pantry feeds is linked to one, or more food is grown. Whether that step was taken; undefined when every
/// farm sends and every home is fed.
function feedTheUnfed(colony) {
    const farms = buildingsOf(colony, "Farm");
    const hungry = farms.find(farm => linksOut(farm.name).length === 0);
    if (hungry)
        return deliverHeard(colony, hungry.name, "Food");
    const unfed = buildingsOf(colony, "Residential")
        .find(home => !linksIn(home.name).some(store => remembered.stores[store] === "Food"));
    if (unfed) {
        const pantry = storeWithRoomOut(colony, unfed.at, "Food");
        if (pantry && linkHeard(pantry.name, unfed.name))
            return true;
        return workTowards(colony, "Food", farms.length + 1);
    }
    return undefined;
}

/// A home that says it has too little food to grow.
function starvingHome(colony) {
    const starving = new RegExp(escaped(text("@A_BuildingErrorTooLittleFood")));
    return buildingsOf(colony, "Residential").find(home => starving.test(home.said));
}

/// Homes for so many colonists, and the farms and their storage to feed them.
function settleHeard(colony, colonists) {
    const fed = feedTheUnfed(colony);
    if (fed !== undefined)
        return fed;
    const homes = buildingsOf(colony, "Residential");
    const farms = buildingsOf(colony, "Farm");
    // A home whose pantry cannot keep up with it is linked to another that has food to spare.
    const starving = starvingHome(colony);
    if (starving) {
        const spare = buildingsOf(colony, "Storage").find(store => remembered.stores[store.name] === "Food" &&
            !linksIn(starving.name).includes(store.name) && linksOut(store.name).length < STORAGE_OUT() &&
            !remembered.unoffered.includes(store.name + " > " + starving.name) &&
            stepsApart(store.at, starving.at) <= 2 * SURE_REACH);
        if (spare) {
            if (!linkHeard(spare.name, starving.name))
                remembered.unoffered.push(spare.name + " > " + starving.name);
            return true;
        }
        // No pantry to spare offers itself: a farm by the home brings food, and a storage of its own, near it.
        const land = freeLand(colony, starving.at)[0];
        if (land && buildOn(colony, land, "Farm") !== null)
            return true;
    }
    if (farms.length * MOUTHS < Math.min(colonists, homes.length * BEDS + BEDS))
        return workTowards(colony, "Food", farms.length + 1);
    if (homes.length * BEDS >= colonists)
        return false;
    const pantry = storeWithRoomOut(colony, [0, 0], "Food");
    if (!pantry)
        return workTowards(colony, "Food", farms.length + 1);
    const land = freeLand(colony, pantry.at)[0];
    if (!land) {
        const region = unexplored(colony, pantry.at);
        return region !== undefined && exploreAt(region);
    }
    return buildOn(colony, land, "Residential") !== null;
}

function storeWithRoomOut(colony, near, product) {
    return buildingsOf(colony, "Storage").filter(store => remembered.stores[store.name] === product &&
        linksOut(store.name).length < STORAGE_OUT() && stepsApart(store.at, near) <= 2 * SURE_REACH)
        .sort((one, other) => stepsApart(one.at, near) - stepsApart(other.at, near))[0];
}

/// A storage holds this much, as its page says.
function storageCapacity() {
    const heardCapacity = heardSince.concat(lastHeard).find(line => /^Capacity, \d/.test(line));
    return heardCapacity ? numberHeard(heardCapacity, /^Capacity, ([\d,]+)/) : 50;
}

/// The Commercial Complex brings the money in, as the guide says; a complex without a contract is given one.
function trade(colony) {
    const [complex] = buildingsOf(colony, "CommercialComplex");
    if (!complex) {
        const land = freeLand(colony)[0] || freeLand(colony, undefined, "Ore")[0];
        return land ? buildOn(colony, land, "CommercialComplex") !== null : false;
    }
    // A contract runs while the complex has workers: the longest offered saves coming back to it.
    if (!/No contract/i.test(complex.said) || !/[1-9]\d* colonists/.test(colony.housing))
        return false;
    walkTo(complex.line);
    hearGuideOut(enter());
    const offers = hearToTheEnd(choose(/^Choose a contract$/));
    const longest = offers.filter(line => CONTRACT.test(line)).sort((one, other) => contractSeconds(other) - contractSeconds(one))[0];
    expect(longest, "the contracts are heard: " + offers.join(" / "));
    choose(new RegExp(`^${escaped(longest)}$`));
    goHome();
    return true;
}

var CONTRACT = /, (\d+) (hour|minute)s?, \$/;

function contractSeconds(offer) {
    const [, count, unit] = offer.match(CONTRACT);
    return Number(count) * (unit === "hour" ? 3600 : 60);
}

var AWAY_SECONDS = 600;
// Prints each round's goals and buildings, and each key with what answered it.
var TRACE = false;
if (TRACE) {
    var pressTraced = press;
    press = function (name) {
        const lines = pressTraced(name);
        print(`  ${name}: ${lines.slice(0, 3).join(" / ")}`);
        return lines;
    };
}

/// Nothing to do but wait: the player puts the game away, and says no to doubling what the colony earned.
function passTime() {
    away(AWAY_SECONDS);
    wait(2);
    lastHeard = hearOut();
    if (heardSince.slice(-20).some(line => /^Welcome back/.test(line)))
        choose(/^No, thanks|^Collect|^OK$/);
    hearGuideOut(lastHeard);
}

/// Plays the mission until its award, and leaves the planet.
function playMissionByEar() {
    remembered = { outOf: {}, into: {}, makes: {}, stores: {}, unoffered: [] };
    for (let round = 0; ; ++round) {
        expect(round < 300, "the mission gets on: " + heardSince.slice(-6).join(" / "));
        const colony = surveyByEar();
        if (TRACE)
            print(`round ${round}, ${keysPressed} keys, $${colony.money}: ${colony.tasks.map(task => `${task.words} ${task.done}/${task.of}`).join("; ")} | ${colony.regions.filter(region => /\d$/.test(region.name)).map(region => region.said).join("; ")}`);
        const open = colony.tasks.filter(task => task.done < task.of);
        if (open.length === 0)
            return claimByEar();
        // Homes come first, for the colonists that the mission asks for and for the workers of every building.
        const housing = open.find(task => /^House [\d,]+ colonists$/.test(task.words));
        let isBusy = trade(colony) || settleHeard(colony, Math.max(housing ? housing.of : 0, jobsOf(colony)));
        for (const task of open) {
            if (isBusy)
                break;
            const stored = task.words.match(/^Have [\d,]+ (.+) in storage$/);
            const sold = task.words.match(/^Sell [\d,]+ (.+)$/);
            if (stored) {
                const product = productOfName(stored[1]);
                isBusy = workTowards(colony, product, Math.ceil(task.of / storageCapacity()));
            } else if (sold) {
                isBusy = sellTowards(colony, productOfName(sold[1]));
            } else if (/^Explore /.test(task.words)) {
                const region = unexplored(colony);
                isBusy = region !== undefined && exploreAt(region);
            }
        }
        if (!isBusy)
            passTime();
    }
}

function claimByEar() {
    goHome();
    const award = hearToTheEnd(choose(/^Mission .* of /, /^Complete$/));
    expect(award.includes("Mission accomplished!") && focusOf(award) === "OK", "the award is heard whole, ending on OK: " + award.join(" / "));
    choose(/^OK$/);
    waitToHearSaid(/your colony ship is here/);
    return award;
}
