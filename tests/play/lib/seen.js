// A planet played as a sighted newcomer plays it: what to do comes from the guide's pages, her arrow and task line,
// and the mission's goals as its window shows them; where things are, from the land in view (each region's point and
// what a finger finds there) and the texts on the screen, each tapped where it is seen. How far a link reaches is what
// the connection mode outlines around a building, and what it can supply is what carries a link marker. What makes
// what comes from content, as a player knows it from the help. Nothing here reads the game's records. The mission's
// planner of lib/mission_heard.js decides; its moves are made here by touch. Needs lib/guide.js, lib/menu.js and
// lib/mission_heard.js.

/// Each tap takes a newcomer's time; her card, which comes over whatever is open, is read first.
function tapSeen(target) {
    takeTime(0);
    readGuidesPages();
    tap(target);
    wait(0.6);
}

function textsSeen() {
    return textPlaces();
}

function closeMenu() {
    for (let tries = 0; tries < 3 && shown("Menu Close Button"); ++tries) {
        takeTime(0);
        readGuidesPages();
        // A menu may close by itself meanwhile, as when a step of the guide is done.
        if (canTap("Menu Close Button")) {
            tap("Menu Close Button");
            wait(0.6);
        }
    }
}

function nameOf(words) {
    return words.split(", ")[0];
}

function baseIn(land) {
    return land.find(region => /^Colony Base/.test(region.words));
}

/// The player keeps the colony in the middle of the screen, zoomed out as far as it goes, so that all of it is seen.
function centreOnBase() {
    const [width, height] = screenSize();
    const middle = [width / 2, height / 2];
    for (let drags = 0; drags < 4; ++drags) {
        const base = baseIn(landInView());
        if (base && Math.hypot(base.at[0] - middle[0], base.at[1] - middle[1]) < Math.min(width, height) / 8)
            break;
        // The map moves further than the finger, so half the way is dragged; a base out of sight is sought upwards.
        const from = base ? base.at : [middle[0], middle[1] - height / 4];
        drag(from, [(from[0] + middle[0]) / 2, (from[1] + middle[1]) / 2]);
        wait(1);
    }
}

var zoomedOut = false;

function zoomOut() {
    if (!zoomedOut) {
        wheel(-12);
        wait(1);
        zoomedOut = true;
    }
}

// The distance between neighbouring regions on the screen, and the base's point, as last seen.
var regionSpacing = 40;
var basePoint = [0, 0];

/// The regions in view, each at its point on the screen, with the base in the middle.
function landSeen() {
    centreOnBase();
    const land = landInView();
    const base = baseIn(land);
    if (base) {
        basePoint = base.at;
        const nearest = land.filter(region => region !== base).map(region => apart(region.at, base.at)).sort((one, other) => one - other)[0];
        regionSpacing = nearest || regionSpacing;
    }
    return land.map(region => ({ line: region.words, said: region.words, name: nameOf(region.words), point: region.at, at: region.at }));
}

function apart(one, other) {
    return Math.hypot(one[0] - other[0], one[1] - other[1]);
}

// The planner measures in steps between regions; a place of [0, 0] is the base.
function placeOf(near) {
    return !near || (near[0] === 0 && near[1] === 0) ? basePoint : near;
}

stepsApart = function (one, other) {
    return apart(placeOf(one), placeOf(other)) / regionSpacing;
};

/// The land that a building's links reach, as the connection mode outlines it, kept by the building's name as offsets
/// from the building. Null where its Connect button would undo its link rather than show the reach, or where it
/// has none.
var reachSeen = {};

function reachOf(name) {
    if (reachSeen[name])
        return reachSeen[name];
    if (!isStorage(name) && linksOut(name).length > 0)
        return null;
    return inConnectionMode(name, () => null) ? reachSeen[name] : null;
}

function isLit(reach, anchor, point) {
    return reach.some(offset => apart([anchor[0] + offset[0], anchor[1] + offset[1]], point) < regionSpacing / 3);
}

function isStorage(name) {
    return new RegExp(`^${escaped(buildingName("Storage"))} \\d+$`).test(name);
}

/// Opens the building, taps Connect and hands the land in view, with its outline and markers, to `choose`, which
/// answers the point of a marked region to tap, or null. Answers the land seen, or null when the mode did not open;
/// `linked` tells whether a tap made a link.
var linked = false;

function inConnectionMode(name, choose) {
    linked = false;
    const region = landSeen().find(seen => seen.name === name);
    if (!region || !openSeen(region) || !canTap("Connect")) {
        closeMenu();
        return null;
    }
    tapSeen("Connect");
    const land = landInView();
    const supplier = land.find(seen => nameOf(seen.words) === name);
    if (!supplier || !land.some(seen => seen.lit !== undefined)) {
        closeMenu();
        return null;
    }
    reachSeen[name] = land.filter(seen => seen.lit).map(seen => [seen.at[0] - supplier.at[0], seen.at[1] - supplier.at[1]]);
    const target = choose(land);
    if (target) {
        tapSeen(target);
        linked = shown("@B_BuildingConnected");
        if (TRACE_SEEN)
            print(`  links ${name} to ${target}: ${linked}`);
    }
    closeMenu();
    return land;
}

// Free land and land to explore are chosen inside the outline of the building that the new one must link with, when
// the player has seen it; otherwise as near the place as can be.
function litOrNear(regions, near) {
    const anchor = near && regionsKnown.find(region => region.at === near || apart(region.at, near) < 1);
    const reach = anchor && /\d$/.test(anchor.name) ? reachOf(anchor.name) : null;
    const point = placeOf(near);
    return regions.filter(region => !isMissed(region) && (!reach || isLit(reach, anchor.point, region.point)))
        .sort((one, other) => apart(one.point, point) - apart(other.point, point));
}

var regionsKnown = [];

freeLand = function (colony, near, deposit) {
    const land = deposit ? productName(deposit) : text("@G_EmptyRegionHeader");
    regionsKnown = colony.regions;
    return litOrNear(colony.regions.filter(region => region.said === land), near);
};

// Land explored outside the outline would bring nothing within reach, so none is chosen there.
unexplored = function (colony, near = [0, 0], deposit = undefined) {
    const wanted = deposit ? productName(deposit) : null;
    const candidates = colony.regions.filter(region => /^Unexplored /.test(region.said) && !/Mountain/.test(region.said));
    const fitting = wanted ? candidates.filter(region => region.said.includes(wanted)) : candidates;
    regionsKnown = colony.regions;
    return litOrNear(fitting, near)[0] || litOrNear(candidates, near)[0];
};

/// Homes for so many colonists, and the farms and their warehouses to feed them, as the planner would have them; a
/// new home goes inside the outline of a pantry with a link to spare, and where no pantry's outline holds land to
/// build on or to explore, a new farm brings a new pantry.
settleHeard = function (colony, colonists) {
    const fed = feedTheUnfed(colony);
    if (fed !== undefined)
        return fed;
    const homes = buildingsOf(colony, "Residential");
    const farms = buildingsOf(colony, "Farm");
    // A home whose pantry cannot keep up is linked to another that marks it, or its pantry is given another farm,
    // inside the pantry's outline.
    const starving = starvingHome(colony);
    if (starving) {
        const spare = buildingsOf(colony, "Storage").find(store => remembered.stores[store.name] === "Food" &&
            !linksIn(starving.name).includes(store.name) && linksOut(store.name).length < STORAGE_OUT() &&
            !remembered.unoffered.includes(`${store.name} > ${starving.name}`));
        if (spare) {
            linkSeen(spare.name, starving.name);
            return true;
        }
        const pantry = buildingsOf(colony, "Storage").find(store => linksIn(starving.name).includes(store.name) &&
            linksIn(store.name).length < STORAGE_IN());
        if (pantry && farms.some(farm => sendsSurplus(farm) && relinkSeen(farm.name, pantry.name)))
            return true;
        const land = pantry && freeLand(colony, pantry.at)[0];
        const farm = land ? buildOn(colony, land, "Farm") : null;
        if (farm) {
            linkSeen(farm, pantry.name);
            return true;
        }
    }
    if (farms.length * MOUTHS < Math.min(colonists, homes.length * BEDS + BEDS) || homes.length * BEDS >= colonists)
        return farms.length * MOUTHS < Math.min(colonists, homes.length * BEDS + BEDS) && workTowards(colony, "Food", farms.length + 1);
    const pantries = buildingsOf(colony, "Storage").filter(store => remembered.stores[store.name] === "Food" &&
        linksOut(store.name).length < STORAGE_OUT()).sort((one, other) => stepsApart(one.at, [0, 0]) - stepsApart(other.at, [0, 0]));
    for (const pantry of pantries) {
        const land = freeLand(colony, pantry.at)[0];
        if (land)
            return buildOn(colony, land, "Residential") !== null;
    }
    for (const pantry of pantries) {
        const region = litOrNear(colony.regions.filter(other => /^Unexplored /.test(other.said) && !/Mountain/.test(other.said)), pantry.at)[0];
        if (region)
            return exploreAt(region);
    }
    // A new pantry: a farm where the land around lies open, for its warehouse and the homes beside it.
    const open = region => colony.regions.filter(other => other !== region && apart(other.point, region.point) < 1.6 * regionSpacing &&
        (other.said === text("@G_EmptyRegionHeader") || /^Unexplored /.test(other.said))).length;
    const land = freeLand(colony).filter(region => open(region) >= 3).sort((one, other) => open(other) - open(one))[0];
    return land ? buildOn(colony, land, "Farm") !== null : workTowards(colony, "Food", farms.length + 1);
};

storeWithRoomOut = function (colony, near, product) {
    return buildingsOf(colony, "Storage").filter(store => remembered.stores[store.name] === product &&
        linksOut(store.name).length < STORAGE_OUT())
        .sort((one, other) => stepsApart(one.at, near) - stepsApart(other.at, near))[0];
};

/// A figure as the screen writes it: "1,500", "$1,500".
function figure(text) {
    return Number(text.replace(/[$,]/g, ""));
}

/// The money is the figure written above the income a minute.
function moneySeen() {
    const seen = textsSeen();
    const income = seen.find(item => /\/min$/.test(item.text) && item.at[1] < 120);
    const money = income && seen.filter(item => /^\$?[\d,]+$/.test(item.text) && Math.abs(item.at[0] - income.at[0]) < 40 &&
        item.at[1] < income.at[1]).pop();
    expect(money, "the money is on the screen: " + seen.map(item => item.text).join(" | "));
    return figure(money.text);
}

/// The mission's goals and how far each has come, from its window, and the other texts that it shows.
function goalsSeen() {
    closeMenu();
    readGuidesPages();
    const barOf = () => textsSeen().filter(item => item.tappable && item.at[1] > screenSize()[1] * 0.75).pop();
    for (const end = now() + 10; !barOf() && now() < end;)
        wait(0.5);
    const bar = barOf();
    expect(bar, "the mission's goals are at the foot of the screen");
    tapSeen(bar.at);
    if (readGuidesPages())
        return goalsSeen();
    const seen = textsSeen();
    const goals = [];
    seen.forEach((item, index) => {
        const progress = seen[index + 1] && seen[index + 1].text.match(/^\$?([\d,]+) \/ \$?([\d,]+)$/);
        if (progress)
            goals.push({ words: item.text, done: figure(progress[1]), of: figure(progress[2]) });
    });
    expect(goals.length > 0, "the mission's window shows its goals: " + seen.map(item => item.text).join(" | "));
    const canClaim = goals.every(goal => goal.done >= goal.of) && canTap("Complete");
    if (!canClaim)
        closeMenu();
    return { goals, canClaim, said: seen.map(item => item.text) };
}

/// Her pages come first: the player reads each and closes it. Answers whether there was one.
function readGuidesPages() {
    let read = false;
    // A card that is still coming in is waited for.
    for (const end = now() + 3; shown("Tutorial Button") && !canTap("Tutorial Button") && now() < end;)
        wait(0.2);
    for (let pages = 0; pages < 20 && canTap("Tutorial Button"); ++pages) {
        followGuideOnce();
        read = true;
    }
    return read;
}

/// The colony as the screen shows it. The mission's window is opened only when `withGoals`: while the guide
/// leads, the player keeps to her tasks.
var goalsKnown = { goals: [], canClaim: false, said: [] };

function colonySeen(withGoals) {
    closeMenu();
    zoomOut();
    if (withGoals)
        goalsKnown = goalsSeen();
    const { goals, canClaim } = goalsKnown;
    const regions = landSeen();
    // A warehouse shows what it keeps, and a factory what it makes.
    for (const [kind, known] of [["Storage", remembered.stores], ["Factory", remembered.makes]]) {
        for (const building of buildingsOf({ regions }, kind)) {
            const product = productOfName(building.said.split(", ")[1] || "");
            if (product)
                known[building.name] = product;
        }
    }
    const colonists = textsSeen().find(item => /^\d[\d,]*$/.test(item.text) && item.tappable && item.at[1] < 80);
    return { regions, money: moneySeen(), tasks: goals, canClaim, colonists: colonists ? figure(colonists.text) : 0,
        housing: `${colonists ? colonists.text : 0} colonists` };
}

/// Opens the region that is seen at the point; false when its menu does not open, or opens on another region's page,
/// as where something over the land takes the finger: the player leaves that land alone from then on.
var missed = [];

function openSeen(region) {
    closeMenu();
    const now = landInView().find(seen => nameOf(seen.words) === region.name && apart(seen.at, region.point) < regionSpacing / 2) ||
        (/\d$/.test(region.name) && landInView().find(seen => nameOf(seen.words) === region.name));
    tapSeen(now ? now.at : region.point);
    const isBuilding = /\d$/.test(region.name);
    const isOther = isBuilding ? !textsSeen().some(item => item.text.toLowerCase() === region.name.toLowerCase())
        : !/^Unexplored /.test(region.said) && canTap("Explore");
    if (shown("Menu Close Button") && isOther && !isBuilding) {
        if (TRACE_SEEN)
            print(`  a tap on ${region.said} at ${region.point} opens another region`);
        missed.push([region.point[0] - basePoint[0], region.point[1] - basePoint[1]]);
        closeMenu();
        return false;
    }
    return shown("Menu Close Button");
}

function isMissed(region) {
    return missed.some(offset => apart([basePoint[0] + offset[0], basePoint[1] + offset[1]], region.point) < regionSpacing / 3);
}

/// What the screen says of the region now, or null when it is out of view.
function wordsAt(region) {
    const seen = landInView().find(other => apart(other.at, region.point) < regionSpacing / 2);
    return seen ? seen.words : null;
}

// The moves of the mission's planner, made by touch.

buildOn = function (colony, region, kind) {
    const name = buildingName(kind);
    if (!openSeen(region) || !canTap(kindNamed(kind).category)) {
        if (TRACE_SEEN)
            print(`  cannot build ${name} on ${region.said} at ${region.point}: ${textsSeen().map(item => item.text).join(" | ")}`);
        closeMenu();
        return null;
    }
    tapSeen(kindNamed(kind).category);
    if (!canTap(name)) {
        closeMenu();
        return null;
    }
    tapSeen(name);
    // Under the cards, the chosen one's name, price and time.
    const seen = textsSeen().map(item => item.text);
    const details = seen.slice(seen.lastIndexOf(name) + 1, seen.indexOf("Build", seen.lastIndexOf(name)));
    const price = details.find(text => /^\$?[\d,]+$/.test(text));
    const time = details.find(text => /^[\d.]+s$/.test(text));
    if (!canTap("Build") || (price && figure(price) > colony.money)) {
        closeMenu();
        return null;
    }
    const before = colony.regions.filter(other => other.name.startsWith(name)).map(other => other.name);
    if (TRACE_SEEN)
        print(`  builds ${name} on ${region.said} at ${region.point}`);
    tapSeen("Build");
    closeMenu();
    wait(time ? Number(time.replace("s", "")) + 1.5 : 5);
    const made = landSeen().filter(other => new RegExp(`^${escaped(name)} \\d+$`).test(other.name) && !before.includes(other.name));
    // One built out of view is found on a later look.
    return made.length === 1 ? made[0].name : null;
};

/// Links one building to another where the connection mode marks it; where it does not and the supplier is a
/// warehouse, another warehouse of the same goods that marks it is tried, the nearest first.
linkHeard = function (from, to) {
    if (linkSeen(from, to))
        return true;
    const regions = landSeen();
    const product = remembered.stores[from];
    const receiver = regions.find(region => region.name === to);
    if (!product || !receiver)
        return false;
    const others = buildingsOf({ regions }, "Storage").filter(store => store.name !== from && remembered.stores[store.name] === product &&
        linksOut(store.name).length < STORAGE_OUT() && !linksOut(store.name).includes(to) &&
        !remembered.unoffered.includes(`${store.name} > ${to}`))
        .sort((one, other) => stepsApart(one.at, receiver.at) - stepsApart(other.at, receiver.at));
    return others.some(store => linkSeen(store.name, to));
};

function linkSeen(from, to) {
    let marker = null;
    inConnectionMode(from, land => {
        const receiver = land.find(seen => nameOf(seen.words) === to);
        marker = receiver ? receiver.marker : null;
        return marker === "link" ? receiver.at : null;
    });
    // A link that is there already shows the unlink marker: the player leaves it.
    if (linked || marker === "unlink")
        remember(from, to);
    else
        remembered.unoffered.push(`${from} > ${to}`);
    return linked;
}

/// A farm whose warehouse is full has food to spare.
function sendsSurplus(farm) {
    return new RegExp(`, ${escaped(text("@G_Error"))}: ${escaped(text("@A_BuildingErrorReceiversFull"))}$`).test(farm.said) &&
        linksOut(farm.name).length === 1 && !remembered.unoffered.includes(`${farm.name} > ${farm.name}`);
}

/// Moves a maker's one link to another warehouse: its Connect button undoes the link it has, and the next shows
/// what it can supply. Where the warehouse carries no link marker, the old link is made again.
function relinkSeen(maker, store) {
    const [old] = linksOut(maker);
    const region = landSeen().find(seen => seen.name === maker);
    if (!region || !openSeen(region) || !canTap("Connect")) {
        closeMenu();
        return false;
    }
    tapSeen("Connect");
    const undone = shown("@B_BuildingDisconnected");
    closeMenu();
    if (!undone)
        return false;
    remembered.outOf[maker] = [];
    remembered.into[old] = linksIn(old).filter(name => name !== maker);
    if (linkSeen(maker, store))
        return true;
    remembered.unoffered.push(`${maker} > ${maker}`);
    linkSeen(maker, old);
    return false;
}

/// Sends what the building makes to a warehouse that its connection mode marks, of the product or empty, the
/// nearest first; where none is marked, builds one inside the outline, or explores there for land.
deliverHeard = function (colony, building, product) {
    const maker = colony.regions.find(region => region.name === building);
    const fits = name => isStorage(name) && (!remembered.stores[name] || remembered.stores[name] === product) &&
        linksIn(name).length < STORAGE_IN() && (product !== "Food" || linksOut(name).length < STORAGE_OUT());
    let store = null;
    inConnectionMode(building, seen => {
        const from = seen.find(region => nameOf(region.words) === building).at;
        const marked = seen.filter(region => region.marker === "link" && fits(nameOf(region.words)))
            .sort((one, other) => apart(one.at, from) - apart(other.at, from))[0];
        store = marked ? nameOf(marked.words) : null;
        return marked ? marked.at : null;
    });
    if (linked) {
        remember(building, store);
        remembered.stores[store] = product;
        return true;
    }
    const place = freeLand(colony, maker.at)[0] || freeLand(colony, maker.at, "Ore")[0];
    if (!place) {
        const region = unexplored(colony, maker.at);
        return region !== undefined && exploreAt(region);
    }
    return buildOn(colony, place, "Storage") !== null;
};

exploreAt = function (region) {
    if (!openSeen(region) || !canTap("Explore")) {
        closeMenu();
        return false;
    }
    if (TRACE_SEEN)
        print(`  explores ${region.said} at ${region.point}`);
    tapSeen("Explore");
    closeMenu();
    for (const end = now() + 90; /^Exploring /.test(wordsAt(region) || "Exploring") && now() < end;)
        wait(2);
    return true;
};

chooseProduct = function (factory, product) {
    const region = landSeen().find(seen => seen.name === factory);
    openSeen(region);
    tapSeen(textsSeen().find(item => item.tappable && /^Select a product|^This factory produces/.test(item.text)).at);
    tapSeen(productName(product));
    if (canTap("Accept"))
        tapSeen("Accept");
    remembered.makes[factory] = product;
    closeMenu();
};

var CONTRACT_SEEN = /(\d+) (hour|minute|h|min)/;

trade = function (colony) {
    const [complex] = buildingsOf(colony, "CommercialComplex");
    if (!complex) {
        const land = freeLand(colony)[0] || freeLand(colony, undefined, "Ore")[0];
        return land ? buildOn(colony, land, "CommercialComplex") !== null : false;
    }
    if (!/No contract/i.test(complex.said) || /^0 colonists/.test(colony.housing))
        return false;
    openSeen(complex);
    tapSeen(text("@G_SelectTask"));
    // Each contract shows how long it runs and what it brings in a minute; the player, who is there to renew it,
    // takes the one that brings in most.
    const seen = textsSeen();
    const offers = seen.filter(item => item.tappable && CONTRACT_SEEN.test(item.text));
    const rates = seen.filter(item => item.tappable && /^\$?[\d,.]+ ?\/ ?min$/.test(item.text));
    expect(offers.length > 0 && rates.length > 0, "the contracts are on the screen: " + seen.map(item => item.text).join(" | "));
    const rateOf = offer => figure(rates.sort((one, other) => apart(one.at, offer.at) - apart(other.at, offer.at))[0].text.match(/[\d,.]+/)[0]);
    tapSeen(offers.sort((one, other) => rateOf(other) - rateOf(one))[0].at);
    if (canTap("Accept"))
        tapSeen("Accept");
    closeMenu();
    return true;
};

storageCapacity = function () {
    return 50;
};

/// Nothing to do but wait: the player looks on for a while, and puts the game away when waiting brings nothing on,
/// each time for longer; on coming back, says no to doubling what the colony earned.
var waitSeconds = 20;

passTime = function () {
    closeMenu();
    if (waitSeconds <= 30)
        wait(waitSeconds);
    else
        away(waitSeconds);
    wait(2);
    for (const answer of ["No, thanks", "Collect", "OK"]) {
        if (canTap(answer)) {
            tapSeen(answer);
            break;
        }
    }
};

function escaped(words) {
    return words.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/// The kind of building that the screen calls so.
function kindOfName(name) {
    return KINDS.find(kind => buildingName(kind.kind).toLowerCase() === name.trim().toLowerCase());
}

/// The building of the kind, with the product if one is named before it ("the ore Warehouse").
function namedBuilding(colony, words) {
    const match = words.match(/^(?:(\w+) )?(.+)$/);
    const kind = kindOfName(words) || kindOfName(match[2]);
    if (!kind)
        return undefined;
    const product = !kindOfName(words) && PRODUCTS.find(candidate => productName(candidate).toLowerCase() === match[1].toLowerCase());
    const candidates = buildingsOf(colony, kind.kind);
    return (product ? candidates.filter(building => remembered.stores[building.name] === product || building.said.includes(productName(product)))
        : candidates)[0];
}

/// What the player remembers of a task that the guide's arrow led through, once it is ticked off.
function rememberGuided(task, colony) {
    const link = task.match(/^Connect the (.+?) to the (.+)$/);
    const product = task.match(/^Set the (.+?) to (.+)$/);
    if (link) {
        const [from, to] = [namedBuilding(colony, link[1]), namedBuilding(colony, link[2])];
        if (from && to && !linksOut(from.name).includes(to.name))
            remember(from.name, to.name);
    } else if (product) {
        const building = namedBuilding(colony, product[1]);
        const made = productOfName(product[2]);
        if (building && made)
            remembered.makes[building.name] = made;
    }
}

/// Does what the task line asks, where the player must do it alone. False when there is nothing to do now.
function doTask(task, colony) {
    let match;
    if ((match = task.match(/^Feed ([\d,]+) colonists/)))
        return settleHeard(colony, figure(match[1]));
    if (/ and give it a task$/.test(task))
        return trade(colony);
    if ((match = task.match(/^Build an? (.+?) and connect it to a new (.+)$/))) {
        const kind = kindOfName(match[1]);
        return workTowards(colony, kind.products[0], 1);
    }
    if ((match = task.match(/^Connect the (.+?) to the (.+)$/))) {
        const [from, to] = [namedBuilding(colony, match[1]), namedBuilding(colony, match[2])];
        return from && to && !linksOut(from.name).includes(to.name) && linkHeard(from.name, to.name);
    }
    if ((match = task.match(/^Set the (.+?) to (.+)$/))) {
        const building = namedBuilding(colony, match[1]);
        const product = productOfName(match[2]);
        if (!building || !product || remembered.makes[building.name] === product)
            return false;
        chooseProduct(building.name, product);
        return true;
    }
    if ((match = task.match(/^Build another (.+?) and connect the (.+?) to it$/))) {
        const from = namedBuilding(colony, match[2]);
        return from && linksOut(from.name).length === 0 ? deliverHeard(colony, from.name, remembered.makes[from.name]) : false;
    }
    if ((match = task.match(/^Build an? (.+?)(?: \((\w+)\))?$/))) {
        // The guide points at free land once there is some.
        const kind = kindOfName(match[1]);
        if (!kind || buildingsOf(colony, kind.kind).length > 0 || freeLand(colony, [0, 0], kind.site).length > 0)
            return false;
        const region = unexplored(colony, [0, 0], kind.site);
        return region !== undefined && exploreAt(region);
    }
    return false;
}

/// One of the mission's own moves, as the planner chooses it.
function missionMove(colony) {
    const open = colony.tasks.filter(task => task.done < task.of);
    const housing = open.find(task => /^House [\d,]+ colonists$/.test(task.words));
    if (trade(colony) || settleHeard(colony, Math.max(housing ? housing.of : 0, jobsOf(colony))))
        return true;
    for (const task of open) {
        const stored = task.words.match(/^Have [\d,]+ (.+) in storage$/);
        if (stored && workTowards(colony, productOfName(stored[1]), Math.ceil(task.of / storageCapacity())))
            return true;
        if (/^Explore /.test(task.words)) {
            const region = unexplored(colony);
            if (region !== undefined && exploreAt(region))
                return true;
        }
    }
    return false;
}

/// What the screen names as holding the colony up: the reason under the task line, which names what stands in the
/// goal's way, and the work under way that the land in view tells of.
function holdUpsSeen() {
    const reason = shown("Tutorial Task Reason") ? textOf("Tutorial Task Reason") : "";
    const underWay = landInView().map(region => region.words)
        .filter(words => new RegExp(`, ${escaped(text("@A_UnderConstruction"))}|^${escaped(text("@G_Exploring"))} `).test(words));
    return (reason ? [reason] : []).concat(underWay);
}

// How long the player waits for her arrow after a new task before going it alone.
var GUIDES_MOMENT = 6;

// Prints each round's goals and buildings.
var TRACE_SEEN = false;

/// Plays the planet from its landing to the award, and answers what the award showed. Every wait that brings
/// nothing on must follow a screen that named what held the colony up; `onStall(named)` hears what it named.
function playPlanetSeen(onStall = () => {}) {
    remembered = { outOf: {}, into: {}, makes: {}, stores: {}, unoffered: [] };
    reachSeen = {};
    missed = [];
    for (const end = now() + 60; shown("Loading"); wait(0.5))
        expect(now() < end, "the planet is done loading");
    zoomedOut = false;
    let task = "";
    let taskSince = now();
    let mostColonists = 0;
    // The tasks that were ticked off since the player last looked over the colony.
    let lineRead = "";
    const ticked = [];
    for (let round = 0; ; ++round) {
        expect(round < 600, `the planet gets on; the task line reads "${taskLine()}"`);
        if (taskLine() !== lineRead) {
            ticked.push(lineRead);
            lineRead = taskLine();
        }
        // The guide first: her page, or what her arrow points at.
        if (canTap("Tutorial Button") || arrow()) {
            followGuideOnce();
            continue;
        }
        const ownGoals = !taskLine() || /mission's goals/.test(taskLine());
        const colony = colonySeen(ownGoals);
        if (canTap("Tutorial Button") || arrow())
            continue;
        if (TRACE_SEEN)
            print(`${Math.round(now())} s, $${colony.money}, "${taskLine()}": ${colony.tasks.map(goal => `${goal.words} ${goal.done}/${goal.of}`).join("; ")} | ${colony.regions.filter(region => /\d$/.test(region.name) || /\d,/.test(region.said)).map(region => region.said).join("; ")}`);
        ticked.splice(0).forEach(done => rememberGuided(done, colony));
        if (taskLine() !== task) {
            task = taskLine();
            taskSince = now();
            // The player reads the new task, and gives the guide a moment to point at where it begins.
            takeTime(wordsIn(task), 0);
            wait(2);
            continue;
        }
        if (colony.canClaim)
            return claimSeen();
        // Where her arrow does not come, the player does the task alone; and every building needs its workers
        // housed and fed, whatever the task.
        const isBusy = (now() - taskSince > GUIDES_MOMENT && doTask(task, colony)) || settleHeard(colony, jobsOf(colony)) ||
            ownGoals && missionMove(colony);
        if (isBusy)
            continue;
        if (now() - taskSince <= GUIDES_MOMENT) {
            wait(GUIDES_MOMENT);
            continue;
        }
        const named = holdUpsSeen();
        passTime();
        const after = colonySeen(ownGoals);
        // A colony that gains and loses a colonist or two gets nowhere: only more than it ever had counts.
        const cameOn = after.colonists > mostColonists ||
            after.tasks.some((goal, index) => goal.done > (colony.tasks[index] || goal).done);
        mostColonists = Math.max(mostColonists, after.colonists);
        waitSeconds = cameOn ? 20 : Math.min(2 * waitSeconds, 80);
        if (!cameOn && !after.canClaim && task === taskLine()) {
            onStall(named);
            expect(named.length > 0, `a wait that brings nothing on was named on screen; the task line reads "${taskLine()}"`);
        }
    }
}

function claimSeen() {
    tapSeen("Complete");
    waitFor("AwardOk", 60);
    const award = textsSeen().map(item => item.text);
    tapSeen("AwardOk");
    return award;
}
