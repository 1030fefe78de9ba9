/*
 * Maps a building level to its name, colour, sprite, kit and waiting effect, all held in one
 * table.
 */
#include "planet_ui/pages/buildings/UpgradeLevels.h"

#include "platform/text/Localization.h"

const UpgradeLevels::Level& UpgradeLevels::Of(int level) {
    static const std::array<Level, EPIC> LEVELS = {{
        {"@B_NormalLevel", "", "upgradelevel_normal", EITemType::None, ""},
        {"@B_SuperiorLevel", "[209d20]", "upgradelevel_superior", EITemType::UpgradeKit_Superior,
         "Particles/FX_BuildingUpgrade_Waiting_Superior"},
        {"@B_RareLevel", "[2c73bf]", "upgradelevel_rare", EITemType::UpgradeKit_Rare,
         "Particles/FX_BuildingUpgrade_Waiting_Excellent"},
        {"@B_EpicLevel", "[af2dbe]", "upgradelevel_epic", EITemType::UpgradeKit_Epic,
         "Particles/FX_BuildingUpgrade_Waiting_Epic"},
    }};
    // Levels outside the range take the nearest entry: 0 gives normal and 7 gives epic.
    return LEVELS[std::clamp(level, 1, EPIC) - 1];
}

QString UpgradeLevels::GetStringForLevel(int level) {
    const Level& entry = Of(level);
    const QString name = Localization::Get(entry.nameKey);
    // The closing "[-]" ends the colour, so text after the name keeps its own. The normal level
    // has no colour and gets no codes.
    return entry.color.isEmpty() ? name : entry.color + name + "[-]";
}
