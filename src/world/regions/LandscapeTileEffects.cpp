/*
 * Works out the one effect that a region gives its neighbours and keeps the list of effects that
 * it has received. The outgoing effect comes from the terrain or from a finished building, goes to
 * the direct neighbours, and is stored there under the giver's index, so that a later push
 * replaces or withdraws it. Each change to the list sets the shares' revision to 0, which marks
 * them for a new calculation in GetEffectShares; SumEffects reads the shares from there.
 */
#include "progression/skills/ModifierEffectManager.h"
#include "world/GameWorld.h"

namespace {

const ModifierEffectData& EffectOf(const LandscapeTile::SModifierEffectInfo& info) {
    return ModifierEffectManager::instance->GetModifierEffectByID(info.m_ModifierEffectID);
}

}  // namespace

// Lake and mountain come first, so a building on such a region never sets the outgoing effect.
// Elsewhere HasBuilding() is false during construction, which leaves the id empty and the origin
// Unkown until the building is finished.
void LandscapeTile::DetermineAdjacencyBonusForNeighbours() {
    m_OutgoingAdjacencyEffectOrigin = EOutgoingEffectOrigin::Terrain;
    if (m_TerrainType == ETerrainType::Lake) {
        m_OutgoingAdjacencyEffectID = "LakeAdjacency";
    } else if (m_TerrainType == ETerrainType::Mountain) {
        m_OutgoingAdjacencyEffectID = "MountainAdjacency";
    } else {
        m_OutgoingAdjacencyEffectID = HasBuilding() ? m_Building->GetOutgoingAdjacencyEffectID() : QString();
        m_OutgoingAdjacencyEffectOrigin =
            ProvidesAdjacentEffect() ? EOutgoingEffectOrigin::Building : EOutgoingEffectOrigin::Unkown;
    }
}

// With skipIfNone false, an empty id is sent too, and the neighbours then drop what this region
// gave them before. With true, they keep whatever they hold.
void LandscapeTile::PushAdjacencyEffectToNeighbours(bool skipIfNone) {
    DetermineAdjacencyBonusForNeighbours();
    if (skipIfNone && !ProvidesAdjacentEffect()) {
        return;
    }
    for (LandscapeTile* neighbour : m_World.GetDirectNeighbors(xPos, yPos)) {
        neighbour->ReceiveModifierEffectFromNeighbour(m_OutgoingAdjacencyEffectID,
                                                      m_OutgoingAdjacencyEffectOrigin, m_TileIndex);
    }
}

void LandscapeTile::ReceiveModifierEffectFromNeighbour(const QString& effectID, EOutgoingEffectOrigin origin,
                                                       int neighbourTileIndex) {
    // The giver's index is the key, so a neighbour has at most one entry here, however often it
    // pushes. Effects from GiveModifierEffect carry this region's own index and are not touched by
    // a neighbour's push.
    const auto earlier =
        std::ranges::find(m_ModifierEffectIDs, neighbourTileIndex, &SModifierEffectInfo::m_OriginTileID);
    const bool hadOne = earlier != m_ModifierEffectIDs.end();
    if (!effectID.isEmpty()) {
        (hadOne ? *earlier : m_ModifierEffectIDs.emplace_back()) = {effectID, origin, neighbourTileIndex};
    } else if (hadOne) {
        m_ModifierEffectIDs.erase(earlier);
    } else {
        // There was nothing to withdraw, so the shares stay valid and the building is not told.
        return;
    }
    m_EffectSharesRevision = 0;
    if (m_Building && !m_World.m_RebuildingEffects) {
        m_Building->TileModifierEffectsChanged();
    }
}

// Appends without replacing, and does not tell the building. The check compares the id alone,
// whichever region gave it; without the check the same effect can stand in the list twice and then
// counts twice in the sum.
void LandscapeTile::GiveModifierEffect(const QString& effectID, EOutgoingEffectOrigin origin,
                                       bool checkIfAlreadyExists) {
    if (!checkIfAlreadyExists || !TileHasModifierEffect(effectID)) {
        m_ModifierEffectIDs.append({effectID, origin, m_TileIndex});
        m_EffectSharesRevision = 0;
    }
}

bool LandscapeTile::TileHasModifierEffect(const QString& effectID) const {
    return std::ranges::count(m_ModifierEffectIDs, effectID, &SModifierEffectInfo::m_ModifierEffectID) > 0;
}

QList<LandscapeTile::SModifierEffectInfo> LandscapeTile::GetModifierEffectsInfoList(bool positives) const {
    QList<SModifierEffectInfo> infos = m_ModifierEffectIDs;
    infos.removeIf(
        [positives](const SModifierEffectInfo& info) { return EffectOf(info).m_IsBonus != positives; });
    return infos;
}

QList<const ModifierEffectData*> LandscapeTile::GetModifierEffectsList(bool positives) const {
    QList<const ModifierEffectData*> effects = GetAllModifierEffectsData();
    effects.removeIf(
        [positives](const ModifierEffectData* effect) { return effect->m_IsBonus != positives; });
    return effects;
}

QList<const ModifierEffectData*> LandscapeTile::GetAllModifierEffectsData() const {
    QList<const ModifierEffectData*> effects;
    for (const SModifierEffectInfo& info : m_ModifierEffectIDs) {
        // Ids whose record has an empty id of its own are left out. The pointer leads to the
        // manager's record, not to a copy in this list.
        if (const ModifierEffectData& effect = EffectOf(info); !effect.m_ModifierEffectID.isEmpty()) {
            effects.append(&effect);
        }
    }
    return effects;
}

std::optional<LandscapeTile::SModifierEffectInfo> LandscapeTile::GetIncomingEffectFromNeighbour(
    int neighbourTileIndex) const {
    const auto found =
        std::ranges::find(m_ModifierEffectIDs, neighbourTileIndex, &SModifierEffectInfo::m_OriginTileID);
    return found != m_ModifierEffectIDs.end() ? std::optional(*found) : std::nullopt;
}

const std::vector<LandscapeTile::EffectShare>& LandscapeTile::GetEffectShares() const {
    // The returned reference shows the values as of this call; the next rebuild clears and refills
    // the same vector.
    if (m_EffectSharesRevision != ModifierEffectManager::Revision()) {
        m_EffectSharesRevision = ModifierEffectManager::Revision();
        m_EffectShares.clear();
        for (const ModifierEffectData* effect : GetAllModifierEffectsData()) {
            // Effect values are percentages: 25 and -10 become 0.25 and -0.1, and SumEffects with
            // a weight of 1 for both returns 1.15.
            m_EffectShares.push_back({effect, effect->GetTotalEffectValue() / 100});
        }
    }
    return m_EffectShares;
}
