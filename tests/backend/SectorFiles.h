#pragma once

#include <QStringList>

#include "backend/BackendJson.h"
#include "platform/text/Content.h"

/// What the game's sector files hold, for tests that claim the rewards of their planets and sectors.
namespace SectorFiles {

constexpr int CELLS = 1;
constexpr int TIME_ORB = 12;

inline std::vector<BackendJson> Records(const QString& file) {
    std::vector<BackendJson> records;
    for (const QString& line : Content::ReadText("data/SpaceMap/" + file).split('\n', Qt::SkipEmptyParts)) {
        records.push_back(BackendJson::parse(line.toStdString()));
    }
    return records;
}

inline std::vector<BackendJson> HandMade() {
    return Records("SavedSectors1.jsonl");
}

/// The objects of a template that generation may make planets.
inline std::vector<std::string> TemplatePlanets(std::size_t layout) {
    std::vector<std::string> ids;
    const std::vector<BackendJson> templates = Records("TemplateSectors.jsonl");
    for (const BackendJson& object : templates.at(layout)["m_SpaceObjectListMaster"]) {
        if (object.value("sObjType", 0) != 1) {
            ids.push_back(object.value("uniqueID", ""));
        }
    }
    return ids;
}

/// A hand-made planet whose mission pays cells and time orbs, in the sector of `sector`.
struct Planet {
    int sector = -1;
    std::string id;
    int cells = 0;
    int orbs = 0;
};

inline Planet PayingCellsAndOrbs() {
    const std::vector<BackendJson> sectors = HandMade();
    for (int index = 0; std::cmp_less(index, sectors.size()); ++index) {
        for (const BackendJson& object : sectors[index]["m_SpaceObjectListMaster"]) {
            const BackendJson rewards = object.value("missionRewards", BackendJson::object());
            Planet planet{index, object.value("uniqueID", "")};
            for (const char* key : {"m_Reward1", "m_Reward2"}) {
                const BackendJson reward = rewards.value(key, BackendJson::object());
                const int kind = reward.value("m_RewardType", -1);
                if (kind == CELLS) {
                    planet.cells += reward.value("m_RewardValue", 0);
                } else if (kind == TIME_ORB) {
                    planet.orbs += reward.value("m_RewardValue", 0);
                }
            }
            if (planet.cells > 0 && planet.orbs > 0) {
                return planet;
            }
        }
    }
    return {};
}

}  // namespace SectorFiles
