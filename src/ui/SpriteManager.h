#pragma once

#include <QStringList>

#include "foundation/tables/ModifierEffectsTable.h"
#include "foundation/types/BuildingTypes.h"
#include "foundation/types/ItemTypes.h"
#include "foundation/types/MissionTypes.h"
#include "foundation/types/PlanetTypes.h"
#include "foundation/types/ShipTypes.h"
#include "progression/skills/SkillSystem.h"
#include "world/regions/LandscapeTile.h"

struct ResearchTaskData;

/// The name of the sprite for each kind of thing that the interface shows with an icon. A kind without one
/// gives PLACEHOLDER and a warning, unless its lookup says otherwise.
class SpriteManager {
public:
    static inline const QString PLACEHOLDER = "replace_me";

    static QString GetSpriteName(EBuildingType buildingType);
    static QString GetTextureName(EBuildingType buildingType) { return GetSpriteName(buildingType); }
    /// The icon of a building as a reward, which the colony base never is.
    static QString GetIconForBuildingType(EBuildingType buildingType);
    /// Empty for no category.
    static QString GetIconForBuildingCategory(EBuildingCategory category);
    static QString GetSpriteName(EResourceType product);
    static QString GetSpriteName(EITemType item);
    static QString GetSpriteName(EMissionRewardType reward);
    static QString GetSpriteName(EShipTypes ship);
    /// Empty for a skill that cannot be learnt.
    static QString GetSpriteForSkill(SkillSystem::ESkillID skill);
    static QString GetSpriteName(ModifierEffectsTable::EModifierEffects shipEffect);
    /// The icon of an effect on a region, by the building or terrain that it comes from.
    static QString GetSpriteName(const LandscapeTile::SModifierEffectInfo& effect, EBuildingType buildingType,
                                 ETerrainType terrain, EPlanetClimate climate = EPlanetClimate::None);
    /// Two names: the main icon and the small modifier icon beside it.
    static QStringList GetSpriteName(const ResearchTaskData& task);

    static QString FailedToFindSprite(const QString& item);
};
