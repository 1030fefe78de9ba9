#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "foundation/save/SaveGameData.h"
#include "foundation/types/MissionKinds.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/StoreTransaction.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Log.h"
#include "progression/missions/MissionGoals.h"

namespace {

const Log LOG("Missions");
const QString QUEUE_KEY = "IACache_Timer";

int CurrentSector() {
    return SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex;
}

/// The event that has just earned a reward of this source: the sector's completion, or else the mission of
/// the planet that the player is on.
QString CurrentEvent(const QString& sourceName) {
    const QString sector = QString::number(CurrentSector());
    return sourceName == "SectorCompletion"
               ? sector
               : sector + ":" + SaveGame::saveGame->playerData->m_CurrentPlanetID;
}

void UnlockBuilding(EBuildingType building) {
    SaveGame::saveGame->unlockData->UnlockBuilding(building, true);
    SaveGame::saveGame->unlockData->Save();
    GameManager::SavePreferencesSoon();
}

}  // namespace

EITemType MissionGoals::ConvertRewardTypeToInventoryType(EMissionRewardType rewardType) {
    const MissionRewardKind* kind = MissionRewardKinds().Find(rewardType);
    return kind ? kind->item : EITemType::None;
}

void MissionGoals::AwardRewards(bool doubleReward) const {
    const int factor = doubleReward ? 2 : 1;
    for (int index = 0; index < GetMissionRewardsCount(); ++index) {
        AwardReward(GetMissionRewardType(index), GetMissionRewardValue(index) * factor, "PlanetMission");
    }
}

void MissionGoals::AwardRewardDirect(EMissionRewardType rewardType, int rewardValue,
                                     const QString& sourceName) {
    AwardReward(rewardType, rewardValue, sourceName);
}

void MissionGoals::AwardReward(EMissionRewardType rewardType, int rewardValue, const QString& sourceName) {
    if (const EBuildingType building = RewardData{rewardType}.GetBuildingUnlock();
        building != EBuildingType::None) {
        UnlockBuilding(building);
        return;
    }
    if (ConvertRewardTypeToInventoryType(rewardType) != EITemType::None) {
        Award({rewardType, rewardValue, sourceName, CurrentEvent(sourceName)});
    }
}

void MissionGoals::Award(const CachedObjectGain& gain) {
    if (!OnlineServices::IsLoggedIn()) {
        Enqueue(gain);
    } else if (gain.rewardType == EMissionRewardType::VirtualCurrency) {
        GrantEnergyCells(gain);
    } else {
        GrantItem(gain);
    }
}

void MissionGoals::GrantEnergyCells(const CachedObjectGain& gain) {
    GameAnalytics::LogVCEarningEvent("EnergyCells", gain.rewardValue);
    GameAnalytics::LogEnergyCellEarningSource(gain.rewardValue, gain.sourceName);

    // The cells show at once. If the service refuses them they are taken back, so that a retry shows them
    // once.
    OnlineServices::ModifyVirtualCurrencyTemporarily(OnlineServices::ENERGY_CELLS, gain.rewardValue);
    const auto onResult = [gain, raisedBalance = OnlineServices::GetVirtualCurrencyAmount()](
                              OnlineServices_ErrorCodes result, const QString&) {
        if (result == OnlineServices_ErrorCodes::NoError) {
            return;
        }
        if (OnlineServices::GetVirtualCurrencyAmount() == raisedBalance) {
            OnlineServices::ModifyVirtualCurrencyTemporarily(OnlineServices::ENERGY_CELLS, -gain.rewardValue);
        }
        Enqueue(gain);
    };
    OnlineServices::GrantThroughCloudScript("EnergyCellGainOnPlanetComplete", onResult,
                                            {{"Amount", gain.rewardValue},
                                             {"SectorIndex", CurrentSector()},
                                             {"Info", ToJson(gain.sourceName)},
                                             {"Event", ToJson(gain.event)}});
}

void MissionGoals::GrantItem(const CachedObjectGain& gain) {
    ListenToItemGrants();
    OnlineServices::GrantThroughCloudScript("ItemGainOnPlanetComplete", {},
                                            {{"SectorIndex", CurrentSector()},
                                             {"Amount", gain.rewardValue},
                                             {"ItemType", ToJson(EnumName(gain.rewardType))},
                                             {"Info", ToJson(gain.sourceName)},
                                             {"Event", ToJson(gain.event)}});
}

/// An item grant may be answered in a later run than the one that made it, so what it brings besides the
/// item is worked out from the grant alone.
void MissionGoals::ListenToItemGrants() {
    OnlineServices::ListenToGrants(
        "ItemGainOnPlanetComplete",
        [](const Json& parameters, OnlineServices_ErrorCodes result, const QString&) {
            const auto rewardType = parameters.is_object()
                                        ? EnumFromName<EMissionRewardType>(QString::fromStdString(
                                              parameters.value("ItemType", std::string())))
                                        : std::nullopt;
            if (!rewardType) {
                return;
            }
            if (result == OnlineServices_ErrorCodes::NoError) {
                GameManager::TrackItemGain(ConvertRewardTypeToInventoryType(*rewardType), 1);
            } else {
                Enqueue({.rewardType = *rewardType,
                         .rewardValue = parameters.value("Amount", 0),
                         .sourceName = QString::fromStdString(parameters.value("Info", std::string())),
                         .event = QString::fromStdString(parameters.value("Event", std::string()))});
            }
        });
}

/// Every change of the queue goes through the store, so a gain joins the stored ones even before they were
/// first loaded, and a crash neither loses nor repeats one.
void MissionGoals::Enqueue(const CachedObjectGain& gain) {
    LoadCachedItems();
    m_IACache.m_CachedObjectsToGain.append(gain);
    SaveCachedItems();
}

void MissionGoals::InitializeCachedItems() {
    LoadCachedItems();
    m_CachedItemsInitialized = true;
}

void MissionGoals::ApplicationFocusChanges(bool hasFocus) {
    if (m_CachedItemsInitialized && hasFocus) {
        LoadCachedItems();
    }
}

void MissionGoals::UpdateCachedItems() {
    if (!m_CachedItemsInitialized) {
        return;
    }
    m_CachedItemsCheckTimer -= FrameClock::Delta();
    if (m_CachedItemsCheckTimer >= 0) {
        return;
    }
    m_CachedItemsCheckTimer = m_CachedItemsCheckInterval;
    if (OnlineServices::IsLoggedIn() && !m_IACache.m_CachedObjectsToGain.isEmpty()) {
        // The gain leaves the queue as its request is stored.
        const StoreTransaction transaction;
        const CachedObjectGain oldest = m_IACache.m_CachedObjectsToGain.takeFirst();
        SaveCachedItems();
        Award(oldest);
    }
}

void MissionGoals::LoadCachedItems() {
    m_IACache = {};
    const QString stored = KeyValueStore::GetString(QUEUE_KEY);
    if (stored.isEmpty()) {
        return;
    }
    if (const std::optional<Json> json = ParseJson(stored); !json || !FromJson(*json, m_IACache)) {
        LOG.Warning("The stored queue of rewards is damaged; what can be read of it is kept.");
        // Written back at once, so that the damage is reported once; the copy keeps what could not be read.
        save_records::ReportDamaged(QUEUE_KEY, stored);
        SaveCachedItems();
    }
}

void MissionGoals::SaveCachedItems() {
    KeyValueStore::SetString(QUEUE_KEY, JsonText(ToJson(m_IACache)));
    KeyValueStore::Flush();
}
