/*
 * Keeps prospecting as the completed state, saves it at once, and adds a spoken note while it is
 * outstanding.
 */
#include "space/objects/AsteroidField.h"

#include "space/SpaceSupport.h"
#include "space/map/SpaceMap.h"

void AsteroidField::SetProspected() {
    SetCompleted();
    SpaceMap::Instance->SavePlayerData();
}

QString AsteroidField::GetSpokenDescription() const {
    return SpaceObject::GetSpokenDescription() +
           (HasBeenProspected() ? QString() : space::Text("@A_NotProspected"));
}
