#pragma once

#include <QPointer>

#include "foundation/types/PlanetTypes.h"
#include "platform/scene/Component.h"
#include "tutorials/dialog/TutorialData.h"

/// The dialog tutorials. The game reports what happens through the static operations, which do nothing
/// without the component; a report may end the current pointer, and may start a tutorial unless one is
/// running already.
class TutorialSystem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using ETutorialTriggerType = dialog_tutorial::ETutorialTriggerType;
    using EHighlightEndCondition = dialog_tutorial::EHighlightEndCondition;

    // Content paths.
    SCENE_FIELD(QString, m_TutorialSet, {})
    SCENE_FIELD(QString, m_DemoModeTutorialSet, {})

    static inline QPointer<TutorialSystem> instance;

    // Something changed on the screen, so the pointer may have to move.
    static void UpdateHighlighting();
    static void OnNewScreenOpened() { UpdateHighlighting(); }
    static void OnSomethingOnScreenChanged() { UpdateHighlighting(); }
    static void OnColonyShipSelected(bool /*selected*/) { UpdateHighlighting(); }
    static void OnSpaceObjectSelected(const QString& /*spaceObjectID*/, bool /*selected*/) {
        UpdateHighlighting();
    }
    static void OnSpaceObjectWindowShown(bool /*shown*/) { UpdateHighlighting(); }
    static void OnBuildMenuBuildingSelected(EBuildingType /*buildingType*/) { UpdateHighlighting(); }

    // In space.
    static void OnGame_Started();
    static void OnSpaceMap_Opened();
    static void OnSpaceMap_PlanetCompleted(const QString& planetID);
    static void OnSpaceObject_Arrived(const QString& uniqueID);
    static void OnSpaceStation_Arrived();
    static void OnAsteroidField_Arrived();
    static void OnPlanetArrived(EPlanetClimate climate);
    static void OnStartColonyOnPlanet(const QString& uniqueID);
    static void OnShipUpgradeScreen_Opened();

    // Research.
    static void OnResearchTree_Opened();
    static void OnResearchProject_Activated(const QString& researchTaskID);
    static void Research_NoneActive();
    static void Research_ReadyToClaim();
    static void OnResearchTask_TurnedIn();
    static void OnResearchTaskClaimed_ReturnToResearchTree();
    static void OnResearchTaskProgress_Opened();
    static void OnPlanet_ResearchProgress(int highestProgress);
    static void OnResearchCompleted(const QString& researchID);

    // On a planet.
    static void OnPlanet_Landed(const QString& planetID);
    static void OnPlanet_ExploreTile();
    static void OnPlanet_ExploreTileFinished(const QString& planetID);
    static void OnPlanetRegion_Selected(bool selected);
    static void OnBuildingConstructionStarted(EBuildingType buildingType);
    static void OnBuildingConstructed(EBuildingType building);
    static void OnPlanet_SupplyConnected(EBuildingType buildingOrigin, EBuildingType buildingTarget);
    static void OnStorageProduct_Changed(EResourceType product);
    static void OnFactoryProduct_Changed(EResourceType product);
    static void OnCommercialTask_Picked();
    static void OnProductInStorage(EResourceType product);
    static void OnBuildingBoost_Activated(EBuildingType buildingType);
    static void OnMissionComplete(const QString& planetID);
    static void OnPlanet_MissionTurnedIn();
    static void OnPlanet_BackToSpace();
    static void OnAbandonPlanet(const QString& planetID);
    static void OnShopWindow_Opened();
    static void OnWelcomeGiftClaimed();

    static void RunTutorial(ETutorialTriggerType triggerType, const QString& additionalStringData = {},
                            int additionalIntData = -1, EBuildingType buildingType = EBuildingType::None);
    /// Drops the pointer and counts the current tutorial as finished.
    static void EndAllHighlighting();
    /// Hides the pointer while a window is open over it.
    static void PauseHighlighting(bool pause);

    /// Plays these tutorials in place of the scene's.
    void UseSet(TutorialSet set);
    const TutorialData* CurrentTutorial() const { return m_CurrentTutorial; }

protected:
    void OnCreate() override;
    /// A pointer does not come back after a restart; pages that were not read to the end may.
    void OnQuit() override;

private:
    static void ReportEndCondition(EHighlightEndCondition condition, const TutorialDetails& details = {});
    static void ColonyShip_JumpIn();

    void TriggerTutorial(const TutorialData& tutorial);
    void OnZevaraDialogClosed();
    void FinishTutorial();
    void MarkTutorialAsCompleted(const TutorialData& tutorial) const;
    void RemoveAllHighlighting();

    TutorialSet m_Set;
    const TutorialData* m_CurrentTutorial = nullptr;
    const TutorialData::ObjectHighlight* m_CurrentHighlight = nullptr;
    bool m_HighlightingPaused = false;
};
