/*
 * Loads the catalogue of ship classes, finds the player's chosen class and paint in it, and
 * handles the purchase of a ship. OnCreate fills the list that the static lookups read through the
 * instance; before that they report no classes or return a blank one. The choice itself lives in
 * the player record and ownership in the unlock data, so both need a loaded save. BuildShip spends
 * the energy cells online and marks the ship as owned once the answer is good.
 */
#include "space/ship/ColonyShipManager.h"

#include "foundation/GameManager.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "platform/audio/Audio.h"
#include "platform/text/Content.h"
#include "space/SpaceSupport.h"

using namespace space;

namespace {

constexpr const char* CATALOGUE_FILE = "data/SpaceMap/Ships.json";
// Lookups return references, so a failed one needs an object that outlives the call. Its type is
// NotSet and it has no paints.
const ColonyShipData NO_SUCH_CLASS;

const std::map<EShipSkins, QString> PAINT_SOUNDS{
    {EShipSkins::Default, "planet_selected"},      {EShipSkins::Skin01, "ship_paint_star_racer"},
    {EShipSkins::Skin02, "ship_paint_spacelove"},  {EShipSkins::Skin03, "ship_paint_planetsphere"},
    {EShipSkins::Skin04, "ship_paint_cold_steel"}, {EShipSkins::Skin05, "ship_paint_skyward"}};

QString SkinText(const char* keyPrefix, EShipSkins skin) {
    // NotSet has no text of its own and reads as the default paint.
    return Text(keyPrefix + EnumName(skin == EShipSkins::NotSet ? EShipSkins::Default : skin));
}

// Only reports faults; a faulty class stays in the catalogue.
void CheckClass(const ColonyShipData& ship) {
    const auto require = [&ship](bool holds, const char* fault) {
        if (!holds) {
            Content::ReportFault(CATALOGUE_FILE, EnumName(ship.m_ShipType) + "." + fault);
        }
    };
    require(ship.m_Price >= 0, "m_Price must not be negative");
    require(ship.m_SpeedPoints >= 0 && ship.m_SpeedPoints <= ColonyShipData::MAX_RATING,
            "m_SpeedPoints must be from 0 to 5");
    require(ship.m_LandingPods >= 1 && ship.m_LandingPods <= ColonyShipData::MAX_RATING,
            "m_LandingPods must be from 1 to 5");
    require(!ship.m_ShipSkins.empty(), "m_ShipSkins needs at least one paint");
}

void TakeDelivery(const ColonyShipData& ship) {
    GameAnalytics::LogVCSpendingEvent("Ship_" + EnumName(ship.m_ShipType), "EnergyCells", ship.m_Price);
    SaveGame::saveGame->unlockData->SetShipTypeStatus(ship.m_ShipType, EShipTypeStatus::Owned);
    SaveGame::saveGame->unlockData->Save();
    GameManager::SavePreferencesSoon();
}

}  // namespace

void ColonyShipManager::OnCreate() {
    instance = this;
    m_AllColonyShipClasses = Content::Load<std::vector<ColonyShipData>>(CATALOGUE_FILE);
    std::ranges::for_each(m_AllColonyShipClasses, CheckClass);
}

int ColonyShipManager::GetShipTypeCount() {
    return instance ? static_cast<int>(instance->m_AllColonyShipClasses.size()) : 0;
}

EShipTypes ColonyShipManager::GetShipType(int index) {
    return GetColonyShipDataByIndex(index).m_ShipType;
}

const ColonyShipData& ColonyShipManager::GetColonyShipDataByIndex(int index) {
    // The count is 0 without an instance, so every index then fails the test before the instance
    // is touched.
    return index >= 0 && index < GetShipTypeCount()
               ? instance->m_AllColonyShipClasses[static_cast<size_t>(index)]
               : NO_SUCH_CLASS;
}

const ColonyShipData& ColonyShipManager::GetColonyShipDataByID(EShipTypes type) {
    // NotSet stands for the first class in the catalogue, whereas a type that the catalogue lacks
    // gives the blank class and an error.
    if (!instance || type == EShipTypes::NotSet) {
        return GetColonyShipDataByIndex(0);
    }
    const auto found = std::ranges::find(instance->m_AllColonyShipClasses, type, &ColonyShipData::m_ShipType);
    if (found == instance->m_AllColonyShipClasses.end()) {
        LOG.Error("COULD NOT FIND COLONY SHIP CLASS NAME " + EnumName(type));
        return NO_SUCH_CLASS;
    }
    return *found;
}

const ColonyShipData& ColonyShipManager::GetSelectedColonyShipData() {
    if (!SaveGame::saveGame) {
        return GetColonyShipDataByIndex(0);
    }
    // A reference into the player record, so the default assigned below is stored there and not
    // just returned. Saving it keeps the warning from coming back at each call.
    EShipTypes& selected = PlayerRecord().m_SelectedShipData.m_ShipType;
    // Relies on the order of the enum, with the real ships between NotSet and MAX.
    if (selected <= EShipTypes::NotSet || selected >= EShipTypes::MAX) {
        LOG.Warning("Ship Type not set, defaulting back to ship 01");
        selected = EShipTypes::Ship01;
        GameManager::SavePlayerData();
    }
    return GetColonyShipDataByID(selected);
}

EShipTypeStatus ColonyShipManager::GetShipTypeStatus(EShipTypes type) {
    return SaveGame::saveGame ? SaveGame::saveGame->unlockData->GetShipTypeStatus(type)
                              : EShipTypeStatus::Undiscovered;
}

// Gives the paint actually shown, not the one saved: if Skin03 is saved but the class lacks it,
// the result is the class's first paint.
EShipSkins ColonyShipManager::GetSelectedSkin() {
    return GetSelectedColonyShipData()
        .GetShipSkin(PlayerRecord().m_SelectedShipData.m_ShipSkin)
        .m_ShipSkinType;
}

QString ColonyShipManager::GetShipSkinName(EShipSkins skin) {
    return SkinText("@S_SkinName_", skin);
}

QString ColonyShipManager::GetShipSkinDescription(EShipSkins skin) {
    return SkinText("@S_SkinDesc_", skin);
}

QString ColonyShipManager::GetSelectedShipTitle() {
    return GetSelectedColonyShipData().GetShipName() + " " + GetShipSkinName(GetSelectedSkin());
}

void ColonyShipManager::PlaySelectionSound() {
    // A paint without an entry is selected silently.
    if (const auto sound = PAINT_SOUNDS.find(GetSelectedSkin()); sound != PAINT_SOUNDS.end()) {
        Audio::Play(sound->second);
    }
}

void ColonyShipManager::BuildShip(const ColonyShipData& ship,
                                  std::function<void(OnlineServices_ErrorCodes)> onResult) {
    // The exchange marks a purchase as running and tells whether one already was. A second call
    // meanwhile is dropped without onResult being called, so a double press cannot pay twice.
    if (!instance || std::exchange(instance->m_IsBuilding, true)) {
        return;
    }
    // Ship and callback are captured by value, because the answer may come after the caller's own
    // objects are gone.
    const auto onAnswer = [ship, onResult](OnlineServices_ErrorCodes result, const QString& /*message*/) {
        // Cleared before onResult, so that the callback may start another purchase; after a
        // failure too, or no ship could be built again.
        instance->m_IsBuilding = false;
        if (result == OnlineServices_ErrorCodes::NoError) {
            // Comes before onResult, so that the callback already finds the ship owned.
            TakeDelivery(ship);
        }
        onResult(result);
        return result == OnlineServices_ErrorCodes::NoError;
    };
    OnlineServices::SpendEnergyCells("PurchaseShip", Guarded(instance.data(), onAnswer), ship.m_Price);
}
