#pragma once

#include "foundation/types/PlanetTypes.h"
#include "planet_ui/BottomMenuPage.h"
#include "platform/text/Json.h"

/// One subject of the help window. Its five texts have the keys "@H_<name>_<part>".
struct HelpTopic {
    QString name;
    std::vector<BottomMenuPage::EPageID> pages;
    /// Set where one page serves several terrains.
    std::optional<ETerrainType> terrain;
    QString mainSprite;
    QString specificSprite;

    static std::vector<HelpTopic> All();
    static std::optional<HelpTopic> Find(BottomMenuPage::EPageID page, ETerrainType terrain);

    QString Key(const QString& part) const { return "@H_" + name + "_" + part; }

    JSON_FIELDS(name, pages, terrain, mainSprite, specificSprite)
};
