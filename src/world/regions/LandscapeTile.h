#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector3D>
#include <optional>
#include <vector>

#include "foundation/types/BuildingKinds.h"
#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"

class Building;
class GameWorld;
class SceneObject;
struct ModifierEffectData;
namespace save_records {
struct Tile_Data;
}

/// One hexagonal region of the planet: its terrain, its state with the one timer that runs on it, its
/// building and the effects that reach it. It holds rules only; `RegionView` shows it.
class LandscapeTile : public QObject {
    Q_OBJECT

public:
    using ETerrainType = ::ETerrainType;
    using ELandscapeState = ::ELandscapeState;

    enum class EOutgoingEffectOrigin { Unkown, Building, Terrain, Climate };
    Q_ENUM(EOutgoingEffectOrigin)

    /// One effect that the region has received.
    struct SModifierEffectInfo {
        QString m_ModifierEffectID;
        EOutgoingEffectOrigin m_ModifierOrigin = EOutgoingEffectOrigin::Unkown;
        /// The region that gave it; the region itself for the climate.
        int m_OriginTileID = -1;
    };

    /// How long the fog takes to open over a region when its exploration ends.
    static constexpr float REVEAL_TIME = 0.75f;

    LandscapeTile(GameWorld& world, int x, int y);

    int xPosition() const { return xPos; }
    int yPosition() const { return yPos; }
    int TileIndex() const { return m_TileIndex; }
    QVector3D GetWorldPosition() const;
    ELandscapeState GetLandscapeState() const { return m_LandscapeState; }
    ETerrainType GetTerrainType() const { return m_TerrainType; }
    EResourceType GetResourceType() const { return m_TerrainResource; }
    void SetTerrainType(ETerrainType type);
    /// The sea holds no resource.
    void SetTerrainResource(EResourceType resource);
    bool IsSpecialRegion() const { return m_TerrainType != ETerrainType::Normal; }
    bool IsOnMapBorder() const;
    bool IsTileAdjacentToOcean() const;

    // The building.
    /// Also one that is under construction.
    Building* GetBuilding() const { return m_Building; }
    EBuildingType GetBuildingType() const;
    /// Only a finished building counts.
    bool HasBuilding() const { return m_LandscapeState == ELandscapeState::Explored && m_Building; }
    bool IsMainBase() const { return GetBuildingType() == EBuildingType::BaseStation; }
    bool CanBuildBuilding() const;
    /// Free, and holding what the kind's record says that it stands on.
    bool CanBuildBuilding(EBuildingType type) const;
    bool SuitsSite(ESite site) const;
    int GetUpgradeLevel() const;
    bool IsMaxedUpgraded() const;
    int SupportedOutgoingConnections() const;
    int SupportedIncomingConnections() const;
    void BuildBuilding(Building* building, float duration);
    void FinishBuilding();
    void DestroyBuilding();
    void UpgradeBuilding(int newLevel);
    void OnUpgradeBuildingComplete();
    void MakeMainBase(Building* building);

    // The timer of an exploration, a construction or the trade port's wait.
    /// Being explored or built on.
    bool IsInProgress() const;
    float GetRemainingTimer() const;
    float GetDuration() const;
    void UpdateTileTimers(float deltaTime);
    void InstaCompleteCurrentTimer();
    void StartTradePortTimer(float duration);
    void StopTradePortTimer();

    // Exploration.
    bool IsExplored() const {
        return m_LandscapeState == ELandscapeState::Explored ||
               m_LandscapeState == ELandscapeState::UnderConstruction;
    }
    bool CanBeExplored() const { return m_LandscapeState == ELandscapeState::Unexplored && m_IsAdjoining; }
    float GetExplorationDuration() const;
    quint32 GetExplorationCost() const;
    float GetExplorationProgress() const;
    /// `time` and `spread` shape the fog's fade; a spread of 0 is one region wide.
    void Explore(bool instant, float time = REVEAL_TIME, float spread = 0);
    void FinishExploration(bool instant, float time = REVEAL_TIME, float spread = 0);
    void FadeFog(float duration, float spread) const;
    void UncoverTileFromLoad();

    // Effects between neighbours.
    void PushAdjacencyEffectToNeighbours(bool skipIfNone);
    bool ProvidesAdjacentEffect() const { return !m_OutgoingAdjacencyEffectID.isEmpty(); }
    /// An empty id withdraws what that neighbour gave before.
    void ReceiveModifierEffectFromNeighbour(const QString& effectID, EOutgoingEffectOrigin origin,
                                            int neighbourTileIndex);
    void GiveModifierEffect(const QString& effectID, EOutgoingEffectOrigin origin, bool checkIfAlreadyExists);
    bool TileHasModifierEffect(const QString& effectID) const;
    QList<SModifierEffectInfo> GetModifierEffectsInfoList(bool positives) const;
    QList<const ModifierEffectData*> GetModifierEffectsList(bool positives) const;
    QList<const ModifierEffectData*> GetAllModifierEffectsData() const;
    std::optional<SModifierEffectInfo> GetIncomingEffectFromNeighbour(int neighbourTileIndex) const;
    /// 1 plus the region's effects as shares (25 % is 0.25), each times what `weigh` answers for it; 0 leaves
    /// it out.
    template <class Weigh>
    float SumEffects(Weigh weigh) const {
        float factor = 1;
        for (const EffectShare& entry : GetEffectShares()) {
            factor += static_cast<float>(weigh(*entry.effect)) * entry.share;
        }
        return factor;
    }

    // Saving.
    void SaveTile();
    void QuickSaveOnFocusLost();
    void LoadTile(ETerrainType terrain, EResourceType resource);

    // What is seen of it.
    /// The path of the region's model; empty while the region lies deep in the fog.
    QString GetTileName(bool assumeExplored) const;
    /// Asks the view to catch up with the region and its building before the next picture.
    void UpdateTileModel();
    /// Shows bare land until the main base is placed on it.
    void ForceEmptyTile();
    /// Shows the artifact as switched on, once the planet record says that it is.
    void ActivateArtifact();
    /// Anything but the deep fog.
    bool CanBeSelected() const { return m_LandscapeState != ELandscapeState::Unexplored || m_IsAdjoining; }
    bool IsSelected() const { return m_Selected; }
    void OnSelected(bool selected);
    /// The point above which labels and markers stand; it rises with a selected region. None without a scene.
    SceneObject* GetPivotAttachPoint() const;

    const int xPos;
    const int yPos;
    const int m_TileIndex;
    ETerrainType m_TerrainType = ETerrainType::Invalid;
    EResourceType m_TerrainResource = EResourceType::None;
    ELandscapeState m_LandscapeState = ELandscapeState::Unexplored;
    Building* m_Building = nullptr;

private:
    friend class PlanetView;

    struct EffectShare {
        const ModifierEffectData* effect;
        float share;
    };

    const std::vector<EffectShare>& GetEffectShares() const;
    bool HasTimer() const;
    void StartTimer(float duration);
    void StopTimer();
    void StartExploration(float duration, float spread);
    void MarkExplored();
    void PlaceBuilding(Building* building);
    void OnNeighbourIsBeingExplored();
    void OnNeighbourWasExplored();
    void AnnounceExploration();
    void DetermineAdjacencyBonusForNeighbours();
    void LoadBuilding(const save_records::Tile_Data& record);

    GameWorld& m_World;
    float m_StateTimer = -1;
    float m_StateTimerDuration = -1;
    quint32 m_ExplorationCost = 0;
    /// Unexplored and next to explored land.
    bool m_IsAdjoining = false;
    /// Unexplored, but shown because a neighbour is being explored.
    bool m_IsVisibleThroughOtherMeans = false;
    bool m_ForceEmptyTile = false;
    bool m_Selected = false;
    bool m_ViewIsStale = false;

    QList<SModifierEffectInfo> m_ModifierEffectIDs;
    /// The values of those effects, good while the revision is that of `ModifierEffectManager`.
    mutable std::vector<EffectShare> m_EffectShares;
    mutable quint32 m_EffectSharesRevision = 0;
    QString m_OutgoingAdjacencyEffectID;
    EOutgoingEffectOrigin m_OutgoingAdjacencyEffectOrigin = EOutgoingEffectOrigin::Unkown;
};
