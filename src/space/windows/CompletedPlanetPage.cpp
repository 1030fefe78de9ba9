/*
 * Fills the labels from the statistics that the map record holds under the planet's unique ID, so
 * the planet object itself supplies nothing but that ID.
 */
#include "space/windows/CompletedPlanetPage.h"

#include "platform/widgets/Label.h"
#include "space/SpaceSupport.h"
#include "space/objects/SpaceObject.h"

using namespace space;

void CompletedPlanetPage::Show(const SpaceObject& planet) {
    const SCompletedPlanetStats stats = MapRecord().GetCompletedPlanetStats(planet.m_UniqueID);
    m_Colonists->SetText(Grouped(stats.colonistCount));
    m_Buildings->SetText(Grouped(stats.buildingCount));
    m_Regions->SetText(Grouped(stats.regionCount));
    m_XPEarned->SetText(Grouped(stats.xpGained));
}
