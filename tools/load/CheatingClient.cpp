#include "CheatingClient.h"

#include <QFile>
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

class Cheater {
public:
    Cheater(const QString& file, Economy economy)
        : m_Economy(economy), m_Service(file, std::move(economy), 1), m_Now(QDateTime::currentDateTimeUtc()) {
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

    void ClaimAll(int step) {
        for (const auto& [source, grants] : m_Economy.grantSources.asKeyValueRange()) {
            const std::string event = "9:Invented" + std::to_string(step);
            for (const QString& kind : grants.most.keys()) {
                const BackendJson claim = {
                    {"Amount", Economy::MAX_AMOUNT}, {"Info", source.toStdString()}, {"Event", event}};
                if (kind == Economy::CURRENCY) {
                    Function("EnergyCellGainOnPlanetComplete", claim);
                } else {
                    BackendJson items = claim;
                    items["ItemType"] = kind.toStdString();
                    Function("ItemGainOnPlanetComplete", items);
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

    Economy m_Economy;
    BackendService m_Service;
    QDateTime m_Now;
    QByteArray m_Session;
    std::tuple<qint64, qint64, qint64> m_Start;
    int m_Level = 1;
};

}  // namespace

QString CheatingClient::Run(const QString& economyFile, int hours) {
    QFile file(economyFile);
    QTemporaryDir folder;
    if (!file.open(QIODevice::ReadOnly)) {
        return "error: " + economyFile + ": " + file.errorString();
    }
    try {
        const Economy economy = Economy::Parse(file.readAll());
        Cheater cheater(folder.filePath("cheater.db"), economy);
        cheater.Play(hours);
        const auto [cells, items, boxes] = cheater.Take();
        const Honest honest = HonestPerHour(economy);
        return QString(
                   "cheater, %1 h: %2 cells and %3 items (%4 and %5 an hour), %6 level-up boxes; honest play "
                   "at "
                   "the most: %7 cells and %8 items an hour\n")
            .arg(hours)
            .arg(cells)
            .arg(items)
            .arg(static_cast<double>(cells) / hours, 0, 'f', 0)
            .arg(static_cast<double>(items) / hours, 0, 'f', 0)
            .arg(boxes)
            .arg(honest.cells, 0, 'f', 0)
            .arg(honest.items, 0, 'f', 0);
    } catch (const BackendRefusal& refusal) {
        return QString("error: %1").arg(refusal.what());
    }
}
