#pragma once

#include "platform/scene/Component.h"

/// One page of the bottom menu. All pages are made once and stay hidden until the menu shows one and opens
/// it. An open page refreshes its texts five times a second.
class BottomMenuPage : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class EPageID {
        None,
        BoostSelection,
        BuildMenu,
        ColonyBase,
        CommercialComplex,
        CommunityPark,
        CrystalExtractor,
        EmptyRegion,
        Factory,
        FactoryProductionDetails,
        GalacticRevenueService,
        GasHarvester,
        Hospital,
        HydroFarm,
        Mine,
        MissionProgress,
        ProductionDetails,
        ResearchTasks,
        ResidentialBuilding,
        ResidentialDetails,
        RoboticsCenter,
        RoboticsCenterProductDetails,
        SalineFiltrationPlant,
        SelectBuildingPage,
        SelectFactoryProduct,
        SelectRoboticsCenterProduct,
        SelectStorageProduct,
        SpecialRegion,
        StorageFacility,
        TradePort,
        UnderConstruction,
        UnexploredRegion,
        UpgradeBuilding,
        WorkerDistribution,
        SellProduct,
        SelectCommercialTask,
        AlienArtifact,
        SensorArray,
        AtmosphericProcessor
    };
    Q_ENUM(EPageID)

    /// The text key of the page's header. Without one, the header names the building on the region.
    SCENE_FIELD(QString, m_HeaderKey, {})

    /// Runs each time the page becomes the current one, after it was shown and before its first refresh.
    virtual void Open();
    virtual void UpdateUIElements() {}
    /// Closes the menu; a page that lies below another goes up to that one instead.
    virtual void GoBack();

    void Show(bool bShow);
    bool IsOpen() const;

    const EPageID m_PageID;

protected:
    explicit BottomMenuPage(EPageID pageID) : m_PageID(pageID) {}

    void OnFrame() final;
    /// What must move in every frame while the page is open, such as the production ring.
    virtual void Animate() {}

private:
    float m_UIRefreshTimer = 0;
};
