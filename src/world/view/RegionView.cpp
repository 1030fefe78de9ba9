/*
 * Keeps the scene objects of one region in step with its state. Refresh settles the selection
 * first, then the ground and the spoken text, and goes on to the decoration and the building only
 * while the region is in view. The ground is normally an entry in the planet's batch under the
 * tile index; while land is selected, that entry is hidden and a copy on the selection helper
 * takes its place. Attachments hang from the pivot, which moves under the helper for as long as
 * the helper lives. Objects are made when first needed and held by pointers that become null when
 * the object goes.
 */
#include "world/view/RegionView.h"

#include "accessibility/AccessibleButton_3D.h"
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameSettings.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshBatch.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/scene/Scene.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/BuildingTrouble.h"
#include "world/buildings/MainBase.h"
#include "world/view/PlanetView.h"
#include "world/view/RegionModels.h"
#include "world/view/RegionSpeech.h"

namespace {

constexpr float DESELECT_DURATION = 0.2f;
constexpr QVector3D MISSION_LIGHT_OFFSET(-0.26f, 5.8f, -0.67f);
/// Decorations run up to this much faster or slower, so that they do not move in step.
constexpr float DECORATION_SPEED_SPREAD = 0.2f;

// Scheduling and cancelling both build the name here, so one region's call can be cancelled
// without touching another's.
QString DeselectCallName(const LandscapeTile& region) {
    return "DeselectTweenDone " + QString::number(region.TileIndex());
}

}  // namespace

bool RegionView::Attachment::Show(const QString& templatePath, RegionView& view) {
    if (templatePath == m_Template) {
        return false;
    }
    // The path is stored before anything is made, so a template that yields no object is not tried
    // again at each refresh. An empty path only removes the old object and answers false.
    m_Template = templatePath;
    if (m_Object) {
        m_Object->DestroyNow();
    }
    if (templatePath.isEmpty()) {
        return false;
    }
    if (!view.m_Attachments) {
        view.m_Attachments = Scene::Create("Attachments", view.Pivot());
    }
    m_Object = Scene::Instantiate(templatePath, view.m_Attachments);
    return m_Object;
}

void RegionView::Attachment::Set(const char* property, const QVariant& value) const {
    // Without this check, Qt's setProperty would quietly add a dynamic property to a template that
    // does not declare the name.
    if (m_Object && m_Object->GetHost()->metaObject()->indexOfProperty(property) >= 0) {
        m_Object->GetHost()->setProperty(property, value);
    }
}

RegionView::RegionView(PlanetView& planet, LandscapeTile& region) : m_Planet(planet), m_Region(region) {}

SceneObject* RegionView::Root() {
    if (!m_Root) {
        m_Root = m_Planet.CreateNode(QString("Region %1,%2").arg(m_Region.xPos).arg(m_Region.yPos),
                                     m_Region.GetWorldPosition());
    }
    return m_Root;
}

SceneObject* RegionView::Pivot() {
    if (!m_PivotAttachPoint) {
        m_PivotAttachPoint = Scene::Create("Pivot", Root());
    }
    return m_PivotAttachPoint;
}

bool RegionView::IsPreviewing() const {
    return m_Planet.PreviewedRegion() == &m_Region;
}

void RegionView::SetInView(bool inView) {
    // The exchange stores the new value and gives back the old one, so an unchanged value ends
    // here.
    if (std::exchange(m_IsInView, inView) == inView) {
        return;
    }
    if (m_Attachments) {
        m_Attachments->SetActive(inView);
    }
    // Refresh passes over the decoration and the building while out of view, so on coming into
    // view the region is asked for an update.
    if (inView) {
        m_Region.UpdateTileModel();
    }
}

void RegionView::Refresh() {
    // Must come before the ground, because it makes the lifted model that RefreshGround looks for.
    RefreshSelection();
    RefreshGround();
    RefreshSpokenText();
    if (m_IsInView) {
        RefreshDecoration();
        RefreshBuilding(m_Region.HasBuilding() ? m_Region.GetBuilding() : nullptr);
    }
}

void RegionView::RefreshSelection() {
    if (std::exchange(m_IsShownSelected, m_Region.IsSelected()) == m_Region.IsSelected()) {
        return;
    }
    // Land sinks back before its helper goes: the animation starts now and the removal follows
    // after DESELECT_DURATION. Until then the lifted copy still exists, so RefreshGround keeps the
    // batch entry hidden.
    if (!m_IsShownSelected && m_SelectionAnimatedModel) {
        m_SelectionHelper->GetComponentInChildren<Animator>()->SetTrigger("DeSelect");
        m_Planet.CallAfter(DeselectCallName(m_Region), DESELECT_DURATION,
                           Guarded(this, &RegionView::DeselectTweenDone));
        return;
    }
    // Reached on selecting, and on deselecting the sea, which has no animation. A region selected
    // again within the 0.2 seconds still has its old helper and a pending call; both are cleared
    // here, or that call would remove the new helper.
    DeselectTweenDone();
    if (!m_IsShownSelected) {
        return;
    }
    const bool isSea = m_Region.GetTerrainType() == ETerrainType::Sea;
    m_SelectionHelper =
        Scene::Instantiate(isSea ? "Tiles/OceanSelected" : "Tiles/SelectedObjectHelper", Root());
    if (m_SelectionHelper && !isSea) {
        m_SelectionAnimatedModel = m_SelectionHelper->Children().front();
        // Whatever hangs from the pivot now rises and sinks with the copied ground.
        Pivot()->SetParent(m_SelectionAnimatedModel, false);
    }
    m_Planet.MoveSelectionMarkerTo(Pivot());
}

// Does no more than cancel the call when there is no helper, so RefreshSelection may call it at
// any time.
void RegionView::DeselectTweenDone() {
    m_Planet.CancelCall(DeselectCallName(m_Region));
    if (m_SelectionHelper) {
        // While land is selected, the pivot hangs under the helper; it returns to the root first
        // so that the attachments do not go with the helper. Destroying the helper also clears the
        // pointer to the lifted model, so RefreshGround puts the ground back into the batch.
        Pivot()->SetParent(Root(), false);
        m_SelectionHelper->DestroyNow();
        RefreshGround();
    }
}

// A previewed region shows bare land in place of its own tile, so that only the preview seems to
// stand there.
QString RegionView::GroundModel() const {
    return RegionModels::OrStandIn(IsPreviewing() ? RegionModels::BareLand() : m_Region.GetTileName(false));
}

bool RegionView::IsModelReady() const {
    const QString model = GroundModel();
    // An empty path has nothing to wait for and counts as ready.
    return model.isEmpty() || Models::IsReady(model);
}

void RegionView::RefreshGround() {
    const QString model = GroundModel();
    // Unexplored sea keeps the normal material; only unexplored land is grey.
    const bool isGrey = !m_Region.IsExplored() && m_Region.GetTerrainType() != ETerrainType::Sea;
    const QString material = isGrey ? "Materials/Unexplored" : "Materials/Baked";
    if (m_SelectionAnimatedModel) {
        auto* copy = m_SelectionAnimatedModel->GetComponentInChildren<MeshRenderer>();
        copy->SetMesh(model);
        copy->SetMaterial(material);
    }
    // The lifted copy already shows the ground, so the batch entry would draw it a second time.
    if (m_SelectionAnimatedModel || model.isEmpty()) {
        m_Planet.m_Regions->Hide(m_Region.TileIndex());
    } else {
        if (m_IsInView) {
            // Here rather than in the picture, so that the time it takes counts where regions are refreshed.
            Models::Preload(model);
        }
        m_Planet.m_Regions->Set(m_Region.TileIndex(), model, m_Region.GetWorldPosition(), material);
    }
    // The test does not ask for the selection, so the beach stays level in the batch while its
    // region is lifted. Tile 0 takes number -1 and tile 7 takes -8; the extra -1 keeps tile 0 from
    // sharing its number with its own ground.
    if (!model.isEmpty() && m_Region.GetTerrainType() != ETerrainType::Sea && SeaNeighbour()) {
        // Beaches take the batch's negative numbers.
        m_Planet.m_Regions->Set(-1 - m_Region.TileIndex(), RegionModels::Beach(), m_Region.GetWorldPosition(),
                                material);
    }
}

const LandscapeTile* RegionView::SeaNeighbour() const {
    const QList<LandscapeTile*> neighbours =
        GameWorld::Instance->GetDirectNeighbors(m_Region.xPos, m_Region.yPos);
    // The first sea tile in the order of the neighbours is taken, and null means that the region
    // lies inland.
    const auto sea = std::ranges::find(neighbours, ETerrainType::Sea, &LandscapeTile::GetTerrainType);
    return sea == neighbours.end() ? nullptr : *sea;
}

void RegionView::RefreshDecoration() {
    // Show answers true only for a new object, so the speed is changed once; multiplying at each
    // refresh would let it drift.
    if (m_Decoration.Show(IsPreviewing() ? QString() : RegionModels::Decoration(m_Region), *this)) {
        if (auto* animator = m_Decoration.Object()->GetComponentInChildren<Animator>()) {
            animator->speed *= m_Planet.Roll(1 - DECORATION_SPEED_SPREAD, 1 + DECORATION_SPEED_SPREAD);
        }
    }
    const bool isArtifact = m_Region.GetTerrainType() == ETerrainType::Artifact && m_Region.IsExplored();
    const bool isActiveArtifact = isArtifact && PlanetSave::UltraLowFrequency()->m_ArtifactActive;
    // Anything but an explored artifact counts as working; an explored artifact works only once it
    // is active.
    m_Decoration.Set("working", !isArtifact || isActiveArtifact);
    m_Decoration.Set("timeOrb", GameWorld::Instance->TimeOrbActive());
    const bool glows = isActiveArtifact || m_Region.GetUpgradeLevel() == Building::MAX_UPGRADE_LEVEL;
    m_EpicFXObject.Show(glows ? "Particles/FX_EpicBuilding" : "", *this);

    const bool isClouded = GameSettings::m_Use3DClouds && m_Region.GetTileName(false).isEmpty();
    if (m_Cloud.Show(isClouded ? "Misc/Tile_Cloud_01" : "", *this)) {
        Transform(m_Cloud.Object()).Rotate(Vector::Up, m_Planet.Roll(-180, 180));
    }
}

void RegionView::RefreshBuilding(const Building* building) {
    const EBuildingType type = building ? building->GetBuildingType() : EBuildingType::None;
    // A new object is turned once; later refreshes keep its rotation.
    if (m_DynamicObjects.Show(RegionModels::Extras(type), *this) &&
        IsRunBy(type, EBehaviour::SalineFiltrationPlant)) {
        RotateDynamicObjects();
    }
    const BuildingTrouble found = building ? BuildingTrouble::Of(*building) : BuildingTrouble();
    // Trouble without a sign leaves the name empty, and the marker is then asked for with that
    // empty name.
    const QString trouble = found.IsSigned() ? found.name : QString();
    m_StatusIndicatorObject.Show(RegionModels::StatusMarker(trouble), *this);
    m_StatusIndicatorObject.Set("trouble", trouble);
    m_ProductDisplay.Show(building && building->RequiresValidProduct() ? "ProductDisplayStorage" : "", *this);
    if (!building) {
        return;
    }
    m_DynamicObjects.Set("level", building->GetUpgradeLevel());
    m_DynamicObjects.Set("working", building->IsActivelyProducing());
    m_DynamicObjects.Set("timeOrb", GameWorld::Instance->TimeOrbActive());
    if (const SceneObject* display = m_ProductDisplay.Object()) {
        display->GetComponentInChildren<MeshRenderer>()->SetMesh(
            RegionModels::ProductPlate(building->GetProductType()));
    }
    // The cast gives null for other buildings, which then show no mission light.
    const auto* base = qobject_cast<const MainBase*>(building);
    if (m_MissionCompleteLight.Show(base && base->IsMissionCompletionLightOn() ? "Particles/FlareGreen" : "",
                                    *this)) {
        Transform(m_MissionCompleteLight.Object()).SetLocalPosition(MISSION_LIGHT_OFFSET);
    }
}

// The filtration plant's intake points at the sea.
void RegionView::RotateDynamicObjects() {
    const LandscapeTile* sea = SeaNeighbour();
    // Without a sea neighbour, the parts keep the rotation of their template.
    if (!sea) {
        WORLD_LOG.Warning("Saline Filtration plant was built NOT next to an ocean. Tile Index " +
                          QString::number(m_Region.TileIndex()));
        return;
    }
    Transform(m_DynamicObjects.Object())
        .SetLocalRotation(Rotation::Look(sea->GetWorldPosition() - m_Region.GetWorldPosition()));
}

void RegionView::TriggerAnimation(const QString& trigger) {
    if (const SceneObject* extras = m_DynamicObjects.Object()) {
        if (auto* animator = extras->GetComponentInChildren<Animator>()) {
            animator->SetTrigger(trigger);
        }
    }
}

void RegionView::RefreshSpokenText() {
    if (Ormlyn_AccessibilityManager::IsEnabled() && m_Region.CanBeSelected()) {
        // The element is added the first time the region can be selected while the reader is on,
        // and reused after that.
        auto* element = Root()->GetComponent<AccessibleButton_3D>();
        (element ? element : AddAccessibilityToRegion())->SetCustomText(RegionSpeech::Describe(m_Region));
    }
}

void RegionView::TakeReaderFocus() {
    // Comes first because it may have to add the element that is then selected.
    RefreshSpokenText();
    Ormlyn_AccessibilityManager::SelectElement(Root(), true);
}

AccessibleButton_3D* RegionView::AddAccessibilityToRegion() {
    auto* element = Root()->AddComponent<AccessibleButton_3D>();
    element->m_CameraRenderingThisObject = GameWorld::GetGameCamera();
    element->m_ManualPositionOrder = RegionSpeech::ReadingOrder(m_Region);
    element->m_GridCell = QPoint(m_Region.xPos, m_Region.yPos);
    element->m_CallbackOnHighlight.Subscribe(
        this, [this, element](bool highlighted, Ormlyn_BaseElement::EHighlightSource) {
            if (highlighted) {
                // Built again at this moment, because the remaining time in the text runs on
                // between refreshes.
                element->SetCustomText(RegionSpeech::Describe(m_Region));
                RegionSpeech::PlayCue(m_Region);
            }
        });
    element->m_OnInteractionStart.Subscribe(this, [this] {
        if (GameWorld::Instance) {
            GameWorld::Instance->SelectTile(&m_Region);
        }
    });
    return element;
}
