#include "planet_ui/pages/products/BM_ResidentialDetails.h"

#include "planet_ui/MenuText.h"
#include "platform/widgets/Label.h"
#include "world/GameWorld.h"

void BM_ResidentialDetails::UpdateUIElements() {
    const GameWorld& world = *GameWorld::Instance;
    const quint32 colonists = world.m_CurrentColonistCount;
    const quint32 capacity = world.m_CurrentColonistCapacity;
    // The colonists and the room are the colony's, so the houses are all of its kinds of house.
    m_AllBuildings->SetText(QString::number(world.GetBuildingsRunBy(EBehaviour::Housing).size()) + ' ' +
                            Localization::Get("@G_BuildingsInColony"));
    m_Occupancy->SetText(MenuText::OutOf(QString::number(colonists), QString::number(capacity), " / "));
    m_OccupancyRate->SetText(MenuText::Percent(MenuText::Share(colonists, capacity), "0.0"));
}
