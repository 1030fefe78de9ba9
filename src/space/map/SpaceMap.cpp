/*
 * Owns the space map: the loaded sector, the colony ship, the camera and the selected object.
 * CreateSpaceMap loads the sector first and then the player's data, which is applied to the
 * sector's objects; SavePlayerData writes it back when the map is deleted or the game loses focus.
 * A tap is cast as a ray into the scene and goes to the object it hits, or else to SpaceMapScreen.
 * SelectSpaceObject then either selects an object or, in travel mode, sends the ship to it. The
 * static operations work through Instance.
 */
#include "space/map/SpaceMap.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/device/KeyValueStore.h"
#include "platform/input/Gestures.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/SphereCollider.h"
#include "platform/render/Transform.h"
#include "platform/scene/Scene.h"
#include "space/SpaceSupport.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMapCamera.h"
#include "space/objects/SpaceObjectSelector.h"
#include "space/objects/Wormhole.h"
#include "space/sector/LineConnector.h"
#include "space/sector/Sector.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "space/ship/ColonyShip.h"

using namespace space;

namespace {

constexpr QVector2D BESIDE_OBJECT{-0.5f, -0.5f};
/// The first sector opens on a view of its own.
constexpr const char* FIRST_SECTOR_ID = "FFF5145A3";
constexpr QVector3D FIRST_SECTOR_VIEW{3.5f, 8, 0};
constexpr int LAST_SECTOR_WITH_FIRST_BACKDROP = 3;

// Object types without an entry here are discovered without a spoken announcement.
const std::map<ESpaceObjectTypes, QString> DISCOVERY_ANNOUNCEMENTS{
    {ESpaceObjectTypes::Planet, "@A_NewPlanetDiscovered"},
    {ESpaceObjectTypes::AsteroidField, "@S_AsteroidFieldDiscovered"},
    {ESpaceObjectTypes::SpaceStation, "@S_SpaceStation"}};

// The same effect object serves every place, so it is moved there before its particle systems are
// played.
void PlayEffectAt(SceneObject* effect, QVector3D position) {
    Transform(effect).SetPosition(position);
    for (ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>()) {
        particles->Play();
    }
}

}  // namespace

void SpaceMap::CreateSpaceMap() {
    if (!Instance) {
        auto* map = Scene::Instantiate<SpaceMap>("SpaceMap/SpaceMap");
        // The order matters: LoadPlayerData goes through the objects that LoadSavedSector has put
        // into the sector.
        map->LoadSavedSector();
        map->LoadPlayerData();
    }
}

void SpaceMap::DeleteSpaceMap() {
    if (Instance) {
        // Saved before the objects that hold the data are destroyed.
        Instance->SavePlayerData();
        Instance->Object()->Destroy();
    }
}

void SpaceMap::OnCreate() {
    Instance = this;
    Gestures::OnTap.Subscribe(this, &SpaceMap::OnTap);
    Localization::onLocalizeListeners.Subscribe(this, [this] {
        // Sets every selector's state again after a change of language; only the selected object
        // gets true.
        for (const SpaceObject* object : m_Sector->GetAllSpaceObjects()) {
            object->GetSelector()->SetSelectionState(object == m_SelectedSpaceObject, false);
        }
    });
}

void SpaceMap::OnEnable() {
    CancelSelection();
    OnOrientationChanged();
    // The map is enabled each time it is shown again, but the ship is made only the first time.
    if (!m_ColonyShip) {
        m_ColonyShip = Scene::Instantiate<ColonyShip>("SpaceMap/ColonyShip_Player", m_Sector->Object());
    }
    if (!HasShipEverJumpedIn()) {
        m_ColonyShip->HideColonyShip();
    }
}

void SpaceMap::OnFocus(bool focused) {
    // Nothing is saved while the game is loading, when the map may not yet hold the player's
    // state.
    if (!focused && !GameManager::IsLoading) {
        SavePlayerData();
    }
}

void SpaceMap::LoadSavedSector() {
    SaveGame::SpaceMap_Data& record = MapRecord();
    // A negative index or an empty text means a fresh start at sector 0. A text that cannot be
    // read keeps its index, so the player stays in the same sector, which is made anew below.
    if (record.m_CurrentSectorIndex < 0 || record.m_CurrentSectorAsString.isEmpty()) {
        record.m_CurrentSectorIndex = 0;
    } else if (SpaceMapEditorTools::instance->LoadSectorFromJSON(record.m_CurrentSectorAsString)) {
        return;
    } else {
        LOG.Warning("The saved sector cannot be read, so it is made anew");
    }
    record.m_CurrentSectorAsString = SpaceMapEditorTools::MakeSectorText(record.m_CurrentSectorIndex);
    record.Save();
    if (!SpaceMapEditorTools::instance->LoadSectorFromJSON(record.m_CurrentSectorAsString)) {
        LOG.Error(SpaceMapEditorTools::sSectorFilePath + " holds no playable sector for this save");
    }
}

void SpaceMap::LoadPlayerData() {
    for (SpaceObject* object : m_Sector->GetAllSpaceObjects()) {
        object->LoadData();
    }
    Wormhole* entrance = m_Sector->GetStartingWormhole();
    // The ship goes back to its saved object if this sector has it. Otherwise, for example with an
    // ID from another sector, it starts at the entrance wormhole.
    if (const QString& saved = MapRecord().m_ShipLocation; m_Sector->HasSpaceObjectWithID(saved)) {
        m_ColonyShip->PlaceAt(m_Sector->GetSpaceObjectByID(saved), BESIDE_OBJECT);
    } else if (entrance) {
        m_ColonyShip->PlaceAt(entrance, ColonyShip::BESIDE_WORMHOLE);
    } else {
        LOG.Error("Space Ship has no target");
        return;
    }

    SpaceObject* location = m_ColonyShip->m_CurrLocation;
    // The place where the ship stands must count as discovered, even in a sector with no saved
    // data.
    if (!location->IsDiscovered()) {
        location->SetDiscovered(true);
    }
    m_ColonyShip->StopTraveling();
    m_ColonyShip->StartOrbiting();
    m_Camera->CenterOnShip(true, true);
    // The special view applies only while the ship is still at the entrance of the first sector,
    // and it replaces the centering on the ship just done.
    if (location == entrance && m_Sector->m_SectorID == FIRST_SECTOR_ID) {
        m_Camera->CenterOn(entrance->GetPosition() + FIRST_SECTOR_VIEW, false);
    }
}

void SpaceMap::SavePlayerData() {
    for (const SpaceObject* object : m_Sector->GetAllSpaceObjects()) {
        object->SaveData();
    }
    // Without a current location the record keeps the last one known.
    if (const SpaceObject* location = m_ColonyShip->m_CurrLocation) {
        MapRecord().m_ShipLocation = location->m_UniqueID;
    }
    MapRecord().Save();
    GameManager::SavePreferencesSoon();
}

void SpaceMap::GameStart_TriggerColonyShipToJumpIn() {
    // Both flags are stored and flushed before the jump starts, so they are on record even if the
    // game ends during the effect.
    SaveGame::saveGame->generalData->m_InitialShipJumpedIn = SaveGame::FromBool(true);
    SaveGame::saveGame->generalData->Save();
    PlayerRecord().m_InitialTutorialPlayed = true;
    PlayerRecord().Save();
    KeyValueStore::Flush();
    m_ColonyShip->StartIncomingJumpEffect();
}

void SpaceMap::Show(bool show) {
    if (Instance) {
        Instance->Object()->SetActive(show);
    }
}

void SpaceMap::SetSectorBackground() {
    if (!Instance) {
        return;
    }
    const int sector = MapRecord().m_CurrentSectorIndex;
    const size_t count = Instance->m_Backgrounds.size();
    // Sectors 0 to 3 share the first backdrop, after which the index goes round the list: with 4
    // backdrops sector 5 shows number 1 and sector 8 number 0 again.
    const size_t shown = sector <= LAST_SECTOR_WITH_FIRST_BACKDROP ? 0 : static_cast<size_t>(sector) % count;
    for (size_t index = 0; index < count; ++index) {
        Instance->m_Backgrounds[index]->SetActive(index == shown);
    }
}

void SpaceMap::OnOrientationChanged() {
    if (Instance) {
        // The zoom level is not changed but set again, which lets the camera apply it to the new
        // screen shape.
        Instance->m_Camera->SetZoomLevel(Instance->m_Camera->ZoomLevel());
    }
}

void SpaceMap::EnableDebugMode(bool enable) {
    m_SpaceMapDebugMode = enable;
    SpaceMapScreen::EnableDebugMode(enable);
}

ColonyShip* SpaceMap::GetColonyShip() {
    return Instance ? Instance->m_ColonyShip.get() : nullptr;
}

bool SpaceMap::IsColonyShipAtObject(const SpaceObject* object) {
    const ColonyShip* ship = GetColonyShip();
    // A ship under way is at no object, whatever its current location says.
    return object && ship && !ship->IsTraveling() && ship->m_CurrLocation == object;
}

QList<SpaceObject*> SpaceMap::GetAllSpaceObjects() {
    return Instance ? Instance->m_Sector->GetAllSpaceObjects() : QList<SpaceObject*>();
}

SpaceObject* SpaceMap::GetSpaceObjectByID(const QString& id) {
    return Instance ? Instance->m_Sector->GetSpaceObjectByID(id) : nullptr;
}

int SpaceMap::GetNumCompletedSpaceObjects() {
    // The last argument is a projection: each object's state is compared, not the object itself.
    return static_cast<int>(std::ranges::count(GetAllSpaceObjects(), ESpaceObjectState::Completed,
                                               &SpaceObject::GetSpaceObjectState));
}

void SpaceMap::OnTap(const Gesture& gesture) {
    if (!IsActiveAndEnabled() || !sAllowUserInput) {
        return;
    }
    const Ray ray = GetPlanetCamera()->ScreenToRay(gesture.m_Position);
    if (const auto hit = SphereCollider::Raycast(ray, m_Sector->Object())) {
        // The object hit decides itself what a click means; a tap that hits nothing clears the
        // selection.
        hit->collider->Object()->Send("OnClick");
    } else {
        SpaceMapScreen::OnFallthroughClick();
    }
}

SpaceObject* SpaceMap::GetSelectedSpaceObject() {
    return Instance ? Instance->m_SelectedSpaceObject.get() : nullptr;
}

void SpaceMap::SelectSpaceObject(SpaceObject* object) {
    // By ear a selection cannot be seen, so making it again leads to the object's buttons again.
    if (!Instance ||
        (object == GetSelectedSpaceObject() && !(object && Ormlyn_AccessibilityManager::IsEnabled()))) {
        return;
    }
    // The old selection goes first in either mode, so a travel order leaves no object selected.
    CancelSelection();
    if (SpaceMapScreen::IsTravelModeActive()) {
        Instance->OrderShipTo(object);
        return;
    }
    Instance->m_SelectedSpaceObject = object;
    Audio::Play("planet_selected");
    object->SelectSpaceObject(true);
    CenterCameraOnSpaceObject(object);
}

void SpaceMap::OrderShipTo(SpaceObject* destination) {
    // The ship decides whether it can go there. The hint and the marker disappear in either case,
    // but a refused order plays the error sound and the camera does not follow.
    const bool isUnderWay = m_ColonyShip->TravelToPlanet(destination);
    SpaceMapScreen::ShowDestiantionSelectionText(false);
    SpaceMapScreen::SelectColonyShip(false);
    m_Camera->SetCameraFollowColonyShip(isUnderWay);
    Audio::Play(isUnderWay ? "planet_selected" : "error_01");
}

void SpaceMap::CancelSelection() {
    if (SpaceObject* selected = GetSelectedSpaceObject()) {
        // Cleared before the object is told, so that a call back into CancelSelection finds
        // nothing left to do.
        Instance->m_SelectedSpaceObject = nullptr;
        selected->SelectSpaceObject(false);
    }
}

void SpaceMap::SelectColonyShip(bool show) {
    const ColonyShip* ship = GetColonyShip();
    if (!ship || ship->IsJumping()) {
        return;
    }
    SpaceMapScreen::SelectColonyShip(show);
    SpaceMapScreen::SetDestinationSelectionMode(true);
    // Animates the lines that lead away from the ship's location, to show where it can go.
    for (LineConnector* line : ship->m_CurrLocation->GetOutGoingLines()) {
        line->StartAnimatingValidPaths();
    }
}

void SpaceMap::ShowShipSelector(bool show) {
    if (ColonyShip* ship = GetColonyShip()) {
        ship->ShowShipSelector(show);
    }
}

SceneCamera* SpaceMap::GetPlanetCamera() {
    return Instance ? Instance->m_Camera->m_PlanetCamera.get() : nullptr;
}

void SpaceMap::CenterPlanetCameraOnShip(bool ignoreOverride, bool instant) {
    if (Instance) {
        Instance->m_Camera->CenterOnShip(ignoreOverride, instant);
    }
}

void SpaceMap::CenterCameraOnSpaceObject(SpaceObject* object) {
    if (Instance) {
        Instance->m_Camera->PanTo(object);
    }
}

void SpaceMap::PlayDiscoveryEffect(const SpaceObject* object) {
    PlayEffectAt(m_DiscoveryEffect, object->GetPosition());
    Audio::Play("planet_discovered");
    if (const auto text = DISCOVERY_ANNOUNCEMENTS.find(object->GetSpaceObjectType());
        text != DISCOVERY_ANNOUNCEMENTS.end()) {
        Ormlyn_AccessibilityManager::SayInTurn(Text(text->second));
    }
}

void SpaceMap::PlayPlanetCompletedEffect(SpaceObject* object) {
    if (Instance) {
        // The sequence gets the position by value and does not depend on the object during its
        // pauses.
        Instance->StartTask(Instance->PlanetCompletedSequence(object->GetPosition()));
    }
}

Task SpaceMap::PlanetCompletedSequence(QVector3D position) {
    // The effect starts after 0.75 s, and the text and sound follow at 1 s.
    co_await Seconds(0.75f);
    PlayEffectAt(m_CompletedEffect, position);
    co_await Seconds(0.25f);
    ScreenSystem::ShowPlanetCompletedPopupText();
    Audio::Play("new_reward");
}
