#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"

class LandscapeTile;
class RegionSticker;
struct ModifierEffectData;

/// Puts stickers on the neighbours that help or harm a region's building. Stickers are kept and used again.
class RegionInfoDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<RegionInfoDisplay> Instance;

    /// Replaces the stickers that are shown; without a region it only takes them away.
    static void ShowStickers(LandscapeTile* tile, bool bPositiveEffects);
    /// Whether an effect on a region is meant for this kind of building.
    static bool ActsOn(const ModifierEffectData& effect, EBuildingType building);

protected:
    void OnCreate() override { Instance = this; }

private:
    RegionSticker* GetStickerFromPool();

    std::vector<RegionSticker*> m_Stickers;
};
