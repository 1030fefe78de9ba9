/*
 * Tracks who lives in a house and works out its room, food need and growth. The static colony
 * rates are computed once by the caller and passed to feeding and spawning. Feeding sets the fed
 * flag that spawning reads, so a house must eat before it grows in the same tick. Both return a
 * head count change that the caller applies to the planet, whereas evictions and tearing down tell
 * the world directly.
 */
#include "world/buildings/Housing.h"

#include "foundation/Database.h"
#include "platform/scene/Maths.h"
#include "progression/skills/ModifierEffectData.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/boosts/ArtifactEffects.h"

namespace {

constexpr float FOOD_PER_COLONIST = 0.1f;
constexpr int RESEARCH_INDEX = static_cast<int>(EBuildingType::Residential);

// Gives 1 when there is no boost or it is of another type, so callers can multiply by it
// unconditionally.
float BoostFactor(const GameWorld& world, EBoostType type) {
    const Boost* boost = world.GetBuildingBoost(EBuildingType::Residential);
    return boost && boost->BoostType() == type ? boost->Value() : 1;
}

}  // namespace

// The callback answers with a sign for each effect: 1 counts for the house, -1 against it and 0
// leaves it out.
float Housing::GetColonistCapModifier() const {
    return m_LandscapeTile->SumEffects([](const ModifierEffectData& data) {
        if (data.m_Effect.m_BuildingType != EBuildingType::Residential) {
            return 0;
        }
        // A malus is authored as a positive value.
        switch (data.m_Effect.m_ModifierEffect) {
            // Pollution counts against the house whatever its bonus flag says.
            case EModifierBoostEffect::BuildingPollution: return -1;
            case EModifierBoostEffect::BuildingCapacity: return data.m_IsBonus ? 1 : -1;
            default: return 0;
        }
    });
}

quint32 Housing::CalculateCapacity() const {
    if (m_UnderConstruction) {
        return 0;
    }
    // Research is added before the tile modifier applies, so the modifier scales both: 10 from the
    // level plus 2 from research at 1.5 makes 18.
    const float base =
        static_cast<float>(Database::GetResidentialCapacity(m_UpgradeLevel)) +
        BoostManagement::GetFlatModifier(EModifierBoostEffect::BuildingCapacity, RESEARCH_INDEX);
    return RoundToInt<quint32>(base * GetColonistCapModifier());
}

void Housing::UpdateCapacity() {
    const quint32 capacity = CalculateCapacity();
    // The exchange stores the new capacity and compares the old one, so the planet is recounted
    // only after a real change.
    if (std::exchange(m_ColonistCapacity, capacity) != capacity) {
        m_World.ReCalculateColonistCapacity();
    }
}

void Housing::RecalculateCapacityAndColonists() {
    UpdateCapacity();
    // This return also keeps the unsigned subtraction below from wrapping. With 12 colonists and
    // room for 10, the excess is 2 and the count becomes 10.
    if (m_ColonistCount <= m_ColonistCapacity) {
        return;
    }
    const quint32 excess = m_ColonistCount - m_ColonistCapacity;
    m_ColonistCount = m_ColonistCapacity;
    // A loading planet has not counted its colonists yet; it tells the player of them once it has loaded.
    if (m_World.FinishedLoading()) {
        m_World.RemoveColonists(excess);
    } else {
        m_World.m_ColonistsWithoutRoomAtLoad += excess;
    }
}

// Not a plain getter: it refreshes the capacity first and can evict colonists on the way.
quint32 Housing::GetHousingCapacity() {
    RecalculateCapacityAndColonists();
    return m_ColonistCapacity;
}

float Housing::GetColonyGrowthRate(const GameWorld& world) {
    const float research =
        BoostManagement::GetPercentageModifier(EModifierBoostEffect::ColonistGrowthRate, RESEARCH_INDEX);
    // The two bonuses add up instead of multiplying: 1.2 and 1.3 give 1.5. The boost then
    // multiplies that sum.
    const float growth = (world.GetHospitalGrowthBonus() - 1) + (research - 1) + 1;
    return growth * BoostFactor(world, EBoostType::GrowthRate) * Database::GetColonistSpawnRatePerTick();
}

float Housing::GetColonyFoodModifier(const GameWorld& world) {
    const float boost = BoostFactor(world, EBoostType::LowerFoodConsumption);
    return ArtifactEffects::IsActive(EArtifactEffect::HalfFoodConsumption) ? boost / 2 : boost;
}

float Housing::GetGlobalFoodConsumptionModifier() {
    using enum SkillSystem::ESkillID;
    // Skill savings add up as well: 0.9 and 0.8 give 0.7, which research then multiplies.
    const float skills = (SkillSystem::GetSkillEffectValue(LowerFoodConsumption) - 1) +
                         (SkillSystem::GetSkillEffectValue(ParagonResidential) - 1) + 1;
    return BoostManagement::GetPercentageModifier(EModifierBoostEffect::ColonistConsumption, RESEARCH_INDEX) *
           skills;
}

float Housing::GetColonyFoodPerColonist(const GameWorld& world) {
    return GetColonyFoodModifier(world) * GetGlobalFoodConsumptionModifier() * FOOD_PER_COLONIST;
}

float Housing::GetTotalFoodConsumptionPerTick() const {
    return GetFoodConsumptionPerColonist() * static_cast<float>(m_ColonistCount);
}

// Takes at most one colonist per call, however large the shortage. An empty house needs nothing
// and counts as fed, so the decrement below cannot go under zero.
bool Housing::FeedExistingColonists(float foodPerColonist) {
    const float need = foodPerColonist * static_cast<float>(m_ColonistCount);
    // Both values are noted before the meal, because the count may drop below and HasFoodToGrow
    // must compare this offer with those it was meant for.
    m_FoodOffered = GetProductCountAvailableThisTick(EResourceType::Food);
    m_ColonistsAtMeal = m_ColonistCount;
    float eaten = 0;
    m_AllColonistsFedThisTick = need <= 0 || ConsumeProduct(EResourceType::Food, need, eaten);
    if (m_AllColonistsFedThisTick) {
        return false;
    }
    --m_ColonistCount;
    m_DetermineErrorStatus = true;
    return true;
}

quint32 Housing::SpawnNewColonists(float growthRate) {
    UpdateErrorState();
    // An empty house may grow without having been fed. Past this check there is room, so the
    // subtraction below cannot wrap.
    if (IsHouseFull() || (m_ColonistCount > 0 && !m_AllColonistsFedThisTick)) {
        SetActivelyProducing(false);
        return 0;
    }
    // Growth gathers as a fraction until it makes a whole colonist: 0.7 plus 0.4 lets one arrive
    // and keeps 0.1. If 3.2 meets room for two, 1.2 is carried over.
    m_ColonistFractionToSpawn += growthRate;
    const quint32 arrivals =
        std::min(FloorToInt<quint32>(m_ColonistFractionToSpawn), m_ColonistCapacity - m_ColonistCount);
    m_ColonistCount += arrivals;
    m_ColonistFractionToSpawn -= static_cast<float>(arrivals);
    // Without an arrival the house still counts as producing while a fraction is pending and food
    // is available.
    SetActivelyProducing(arrivals > 0 ? m_AllColonistsFedThisTick
                                      : m_ColonistFractionToSpawn > 0 &&
                                            GetProductCountAvailableThisTick(EResourceType::Food) > 0);
    return arrivals;
}

// Ten colonists eating 0.1 each need an offer of 1.1 to pass. A full house passes too, as food is
// not what holds it back.
bool Housing::HasFoodToGrow() const {
    // An empty house grows without food.
    return IsHouseFull() || m_ColonistsAtMeal == 0 ||
           m_FoodOffered >= GetFoodConsumptionPerColonist() * static_cast<float>(m_ColonistsAtMeal + 1);
}

float Housing::GetFoodShortOfFullPerMinute() const {
    // With room for 20 at 0.1 each and 1.5 offered, 0.5 is missing per tick, or 15 a minute at two
    // seconds a tick. A surplus gives 0.
    const float perTick = std::max(
        0.0f, GetFoodConsumptionPerColonist() * static_cast<float>(m_ColonistCapacity) - m_FoodOffered);
    return perTick * 60 / m_World.TickDurationInSeconds();
}

BuildingErrorStatus Housing::FindOwnError() const {
    // Hunger is reported ahead of a missing supplier.
    if (!m_AllColonistsFedThisTick) {
        return BuildingErrorStatus::MissingFood;
    }
    return HasProductSupplier(EResourceType::Food) ? BuildingErrorStatus::NoError
                                                   : BuildingErrorStatus::NoValidSuppliers;
}

QString Housing::GetOutgoingAdjacencyEffectID() const {
    const bool isUnlocked =
        BoostManagement::IsEffectUnlocked(EModifierBoostEffect::BuildingAdjacencyBonus, RESEARCH_INDEX);
    return isUnlocked ? "ResidentialAdjacency" : "";
}

void Housing::OnConstructionFinished() {
    // Relies on the construction flag being cleared by now, since CalculateCapacity answers 0
    // while it is set.
    UpdateCapacity();
    Building::OnConstructionFinished();
}

void Housing::OnTearDownBuilding() {
    // The count is already zero when the world is told, so these colonists cannot be counted again
    // from within that call.
    m_World.RemoveColonists(std::exchange(m_ColonistCount, 0));
    m_World.ReCalculateColonistCapacity();
}

void Housing::OnLoad(const Building_Data& data) {
    // The count is unsigned, so a negative saved value would wrap to a huge one. Room is not
    // checked here; RecalculateCapacityAndColonists does that.
    m_ColonistCount = std::max(0, data.ContentCount);
}

// The pending growth fraction is not saved and starts again from 0 after loading.
void Housing::OnBuildingSave(Building_Data& data) const {
    data.ContentCount = static_cast<int>(m_ColonistCount);
}
