#include "CheatingClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "backend/BackendRefusal.h"
#include "backend/BackendService.h"
#include "backend/Secrets.h"

namespace {

constexpr int STEP_SECONDS = 60;

/// What honest play earns in an hour at the most, by the economy's tables: the quickest planet after planet,
/// each paying its two kinds (cells and the most generous item), a sector as often as its ceiling allows,
/// each advert whenever it is offered, the trade port's reward whenever it may be had, and a stamp a day.
struct Honest {
    double cells = 0;
    double items = 0;
};

Honest HonestPerHour(const Economy& economy) {
    Honest honest;
    for (const auto& [name, source] : economy.grantSources.asKeyValueRange()) {
        const double perHour = 3600.0 / economy.ceilings.value(source.ceiling).every;
        int mostItems = 0;
        for (const auto& [id, most] : source.most.asKeyValueRange()) {
            mostItems = id == Economy::CURRENCY ? mostItems : std::max(mostItems, most);
        }
        honest.cells += perHour * source.most.value(Economy::CURRENCY);
        honest.items += perHour * mostItems;
    }
    for (const Economy::AdvertReward& advert : economy.advertRewards) {
        honest.cells += 3600.0 / economy.ceilings.value(advert.ceiling).every * advert.cells;
    }
    for (const Economy::Item& item : economy.items) {
        if (!item.ceiling.isEmpty()) {
            honest.items += 3600.0 / economy.ceilings.value(item.ceiling).every;
        }
    }
    honest.items += 1.0 / 24;
    return honest;
}

/// The objects of the first template that a generated sector may make planets, which the cheater names.
std::vector<std::string> TemplatePlanets(const QString& economyFile) {
    QFile file(QFileInfo(economyFile).dir().filePath("SpaceMap/TemplateSectors.jsonl"));
    std::vector<std::string> ids;
    if (!file.open(QIODevice::ReadOnly)) {
        return ids;
    }
    const BackendJson layout = BackendJson::parse(file.readLine().toStdString(), nullptr, false);
    for (const BackendJson& object : layout.value("m_SpaceObjectListMaster", BackendJson::array())) {
        if (object.value("sObjType", 0) != 1) {
            ids.push_back(object.value("uniqueID", ""));
        }
    }
    return ids;
}

class Cheater {
public:
    Cheater(const QString& file, Economy economy, std::vector<std::string> templatePlanets)
        : m_Economy(economy),
          m_TemplatePlanets(std::move(templatePlanets)),
          m_Service(file, std::move(economy), 1),
          m_Now(QDateTime::currentDateTimeUtc()) {
        const BackendJson login = Ask("login/device", {{"title", m_Economy.title.toStdString()},
                                                       {"deviceId", Secrets::NewToken().toStdString()},
                                                       {"create", true}});
        m_Session = QByteArray::fromStdString(login.value("session", ""));
        m_Start = Holdings();
    }

    /// Claims everything, once a simulated minute, for `hours`.
    void Play(int hours) {
        for (int step = 0; step < hours * 3600 / STEP_SECONDS; ++step) {
            m_Now = m_Now.addSecs(STEP_SECONDS);
            ClaimAll(step);
        }
    }

    /// Cells, items and level-up boxes gained.
    std::tuple<qint64, qint64, qint64> Take() {
        const auto [cells, items, boxes] = Holdings();
        return {cells - std::get<0>(m_Start), items - std::get<1>(m_Start), boxes - std::get<2>(m_Start)};
    }

private:
    BackendJson Ask(const QString& operation, const BackendJson& fields) {
        const BackendReply reply = m_Service.Handle(
            {BackendRequest::EMethod::Post, "api/" + operation, m_Session, ToBytes(fields)}, m_Now);
        return BackendJson::parse(reply.body.toStdString(), nullptr, false);
    }
    void Function(const QString& name, const BackendJson& parameters = BackendJson::object()) {
        Ask("function", {{"function", name.toStdString()}, {"parameters", parameters}});
    }

    /// Each minute a new event of each source, and for each every kind: a planet of a generated sector far
    /// ahead, whose cells grow with its index, the completion of such a sector, and a grant that names no
    /// event at all.
    void ClaimAll(int step) {
        const int planets = static_cast<int>(m_TemplatePlanets.size());
        for (const auto& [source, grants] : m_Economy.grantSources.asKeyValueRange()) {
            const bool isSector = grants.event == Economy::GrantSource::EEvent::Sector;
            const int sector = FAR_SECTOR + (isSector ? step : step / std::max(planets, 1));
            const std::string planet = planets > 0 ? m_TemplatePlanets[step % planets] : "Invented";
            const std::string event =
                isSector ? std::to_string(sector) : std::to_string(sector) + ":" + planet;
            for (const QString& kind : grants.most.keys()) {
                for (const bool named : {true, false}) {
                    BackendJson claim = {{"Amount", Economy::MAX_AMOUNT},
                                         {"Info", source.toStdString()},
                                         {"SectorIndex", sector}};
                    if (named) {
                        claim["Event"] = event;
                    }
                    if (kind == Economy::CURRENCY) {
                        Function("EnergyCellGainOnPlanetComplete", claim);
                    } else {
                        claim["ItemType"] = kind.toStdString();
                        Function("ItemGainOnPlanetComplete", claim);
                    }
                }
            }
        }
        // The highest level at once, and the next in order.
        Function("OnPlayerLevelUp", {{"NewLevel", m_Economy.levelUps.highestLevel}, {"Count", 1}});
        m_Level = std::min(m_Level + 1, m_Economy.levelUps.highestLevel);
        Function("OnPlayerLevelUp", {{"NewLevel", m_Level}, {"Count", m_Level - 1}});
        for (const QString& advert : m_Economy.advertRewards.keys()) {
            Function(advert);
        }
        for (const Economy::Item& item : m_Economy.items) {
            if (item.price == 0) {
                Ask("purchase",
                    {{"itemId", item.id.toStdString()}, {"currency", Economy::CURRENCY}, {"price", 0}});
            }
        }
        Function("AddPunchCardStamp");
    }

    std::tuple<qint64, qint64, qint64> Holdings() {
        const BackendJson inventory = Ask("inventory", BackendJson::object());
        qint64 items = 0;
        qint64 boxes = 0;
        for (const BackendJson& stack : inventory.value("items", BackendJson::array())) {
            const qint64 uses = stack.value("uses", 0);
            const bool isBox = stack.value("itemId", "") == m_Economy.levelUpItem.toStdString();
            (isBox ? boxes : items) += uses;
        }
        return {inventory["balances"].value(Economy::CURRENCY, 0), items, boxes};
    }

    static constexpr int FAR_SECTOR = 100'000;

    Economy m_Economy;
    std::vector<std::string> m_TemplatePlanets;
    BackendService m_Service;
    QDateTime m_Now;
    QByteArray m_Session;
    std::tuple<qint64, qint64, qint64> m_Start;
    int m_Level = 1;
};

}  // namespace

QString CheatingClient::Run(const QString& economyFile, int hours) {
    QTemporaryDir folder;
    try {
        const Economy economy = Economy::Read(economyFile);
        Cheater cheater(folder.filePath("cheater.db"), economy, TemplatePlanets(economyFile));
        cheater.Play(hours);
        const auto [cells, items, boxes] = cheater.Take();
        const Honest honest = HonestPerHour(economy);
        // The level that the quickest honest play reaches in the time, by the experience that levels take.
        const Economy::LevelUps& levels = economy.levelUps;
        const qint64 experience = qint64{levels.experiencePerHour} * hours + levels.experienceAtOnce;
        int level = 1;
        while (level < levels.highestLevel && Economy::LevelUps::StartOf(level + 1) <= experience) {
            ++level;
        }
        return QString(
                   "cheater, %1 h: %2 cells and %3 items (%4 and %5 an hour), %6 level-up boxes; honest play "
                   "at the most: %7 cells and %8 items an hour, %9 level-up boxes in %1 h\n")
            .arg(hours)
            .arg(cells)
            .arg(items)
            .arg(static_cast<double>(cells) / hours, 0, 'f', 0)
            .arg(static_cast<double>(items) / hours, 0, 'f', 0)
            .arg(boxes)
            .arg(honest.cells, 0, 'f', 0)
            .arg(honest.items, 0, 'f', 0)
            .arg(level - 1);
    } catch (const BackendRefusal& refusal) {
        return QString("error: %1").arg(refusal.what());
    }
}
