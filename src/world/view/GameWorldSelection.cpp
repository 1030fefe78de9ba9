/*
 * Keeps the planet's single selected region and passes changes of it to the HUD, the tutorial and
 * the view. The rest forwards camera, tutorial and effect requests to the view. The world or its
 * view may be absent, and then those requests do nothing.
 */
#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/popups/RegionInfoDisplay.h"
#include "platform/audio/Audio.h"
#include "platform/render/SceneCamera.h"
#include "platform/text/NumberFormat.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"
#include "world/view/PlanetCamera.h"
#include "world/view/PlanetView.h"

namespace {

PlanetView* CurrentView() {
    return GameWorld::Instance ? GameWorld::Instance->View() : nullptr;
}

void TellHud(LandscapeTile* selection) {
    if (GameWorldScreen::Instance) {
        GameWorldScreen::Instance->TileSelected(selection);
    }
}

}  // namespace

LandscapeTile* GameWorld::GetSelectedTile() {
    return Instance ? Instance->m_SelectedTile : nullptr;
}

// Selecting the selected region again doesn't deselect it but steps the open menu back or closes
// it. Null clears the selection, and the HUD is still told.
void GameWorld::SelectTile(LandscapeTile* region) {
    if (region == m_SelectedTile) {
        if (BottomMenu::IsOpen()) {
            BottomMenu::GoBackOrClose();
        }
        return;
    }
    // Taken before DeselectTile clears the member, because the report at the end needs both the
    // old and the new region.
    LandscapeTile* previous = m_SelectedTile;
    // The HUD is not notified here, since TellHud below reports the new selection. Otherwise it
    // would first be told of an empty one.
    DeselectTile(false);
    m_SelectedTile = region;
    if (region) {
        region->OnSelected(true);
    }
    TellHud(region);
    if (region) {
        Audio::Play("tile_selection_01");
        TutorialSystem::OnPlanetRegion_Selected(true);
    }
    if (m_View) {
        m_View->TutorialTargets().ReportSelection(previous, region);
    }
}

void GameWorld::DeselectTile(bool notifyMenu) {
    if (!m_SelectedTile) {
        return;
    }
    // Cleared first: the menu asks for a deselection of its own when it closes.
    ShowBuildingPreview(false, EBuildingType::None);
    // The member is already null when OnSelected runs, so a nested call to DeselectTile returns at
    // its first check instead of repeating the work.
    std::exchange(m_SelectedTile, nullptr)->OnSelected(false);
    if (notifyMenu) {
        TellHud(nullptr);
    }
    RegionInfoDisplay::ShowStickers(nullptr, true);
    TutorialSystem::OnPlanetRegion_Selected(false);
}

// Hiding is done by handing the view a null region. Showing uses the current selection, so the
// region must be selected first.
void GameWorld::ShowBuildingPreview(bool show, EBuildingType type) {
    if (PlanetView* view = CurrentView()) {
        view->ShowBuildingPreview(show ? GetSelectedTile() : nullptr, type);
    }
}

QString GameWorld::Acc_GetBuildingName(const Building* building) {
    if (!building) {
        return {};
    }
    const QString name = Database::GetBuildingName(building->GetBuildingType());
    const int number = building->Acc_GetBuildingNameIndex();
    // Only a positive index is appended, so index 2 gives the name followed by " 2" and index 0
    // gives the bare name.
    return number > 0 ? name + ' ' + NumberFormat::Format(number, "N0") : name;
}

SceneCamera* GameWorld::GetGameCamera() {
    PlanetView* view = CurrentView();
    return view ? view->Camera().m_GameCamera.get() : nullptr;
}

void GameWorld::EnableGameCamera(bool show) {
    if (SceneCamera* camera = GetGameCamera()) {
        camera->Object()->SetActive(show);
    }
}

// The allowed camera distances differ between portrait and landscape, so the unchanged zoom level
// has to be applied again to the new range.
void GameWorld::OnOrientationChanged() {
    if (PlanetView* view = CurrentView()) {
        view->Camera().ApplyZoomChanges();
    }
}

void GameWorld::ShakeCamera(EShake kind) {
    if (PlanetView* view = CurrentView()) {
        view->Camera().Shake(kind);
    }
}

void GameWorld::CenterCameraOnTile(int x, int y, bool menuOffset) {
    if (m_View) {
        m_View->Camera().CenterOnTile(x, y, menuOffset);
    }
}

void GameWorld::UpdateTutorialHelperForOreRegion() {
    if (m_View) {
        m_View->TutorialTargets().PlaceOreRegion();
    }
}

void GameWorld::UpdateTutorialHelperForOreStorageBuilding() {
    if (m_View) {
        m_View->TutorialTargets().PlaceOreStorage();
    }
}

void GameWorld::UpdateTutorialHelperForUnexploredRegion() {
    if (m_View) {
        m_View->TutorialTargets().PlaceUnexploredRegion();
    }
}

void GameWorld::BuildingConstructionFinished(const LandscapeTile& region) {
    if (m_View) {
        m_View->TutorialTargets().PlaceBuilding(region);
    }
}

void GameWorld::ShowEffect(const QString& templatePath, const QVector3D& position) const {
    // While a save loads or missed time is caught up, events are replayed state rather than
    // something to watch, so effects are dropped, not queued. PlaySound keeps the same rule.
    if (m_View && !m_IsLoading && !m_NeedToCatchup) {
        m_View->Spawn(templatePath, position);
    }
}

void GameWorld::PlaySound(const QString& name) const {
    if (!m_IsLoading && !m_NeedToCatchup) {
        Audio::Play(name);
    }
}
