/*
 * Uses up items through the backend and applies what they bring. UseInventoryItem checks that the
 * player has the kind, then sends the request together with a callback for that kind. The
 * callbacks run on the answer, so they check the result and, where the effect needs a planet,
 * whether one is still there. Some animations start along with the request, while those for the XP
 * boost and the cargo box wait for a successful answer.
 */
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "platform/text/Log.h"
#include "progression/ProgressionSupport.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemUseAnimations.h"
#include "world/GameWorld.h"

using namespace progression;

namespace {

using enum EITemType;
using Result = OnlineServices_ErrorCodes;

const Log LOG("Inventory");

/// The money goes to the planet the container was opened on; once that is left, the container comes back.
bool OnCashUsed(Result result, const QString& message) {
    if (result != Result::NoError) {
        ShowConnectionError();
        LOG.Warning("Error using Cash Cell Container. " + message);
        return false;
    }
    // The player may have left the planet between the request and the answer, so the world is
    // checked here and not only before sending.
    if (!GameWorld::Instance) {
        return false;
    }
    GameWorld::AddMoney(Inventory::GetItemValue(Cash));
    return true;
}

void UseEnergyCellBox(const QString& instanceID) {
    // The balance is captured by value when the request is made, so the callback can tell whether
    // it has changed by the time the answer arrives.
    const auto onResult = [balanceBefore = OnlineServices::GetVirtualCurrencyAmount()](
                              Result result, const QString& message) {
        if (result != Result::NoError) {
            ShowConnectionError();
            LOG.Warning("Error unpacking Energy Cell Container. " + message);
            return false;
        }
        const int cells = Inventory::GetItemValue(VirtualCurrencyBox);
        GameAnalytics::LogVCEarningEvent("EnergyCells", cells);
        // Adds the cells locally only while the balance has not moved, since otherwise they could
        // be counted twice. With 100 cells before and a box of 50, a balance still at 100 is
        // raised by 50, while one already at 150 is left alone.
        if (OnlineServices::GetVirtualCurrencyAmount() == balanceBefore) {
            OnlineServices::ModifyVirtualCurrencyTemporarily(OnlineServices::ENERGY_CELLS, cells);
        }
        return true;
    };
    OnlineServices::UseInventoryItem(instanceID, onResult);
}

// Logs a failure and reports success as true, so a caller that needs nothing more can ignore the
// result.
bool CheckContainerOpened(Result result, const QString& message) {
    if (result != Result::NoError) {
        LOG.Warning("Error opening container. " + message);
    }
    return result == Result::NoError;
}

void OnCargoBoxOpened(const QStringList& receivedItems, Result result, const QString& message) {
    if (!CheckContainerOpened(result, message)) {
        // UseInventoryItem paused accessibility before opening the box. No animation follows a
        // failure, so the pause is ended here, or the screen reader would stay silent.
        Ormlyn_AccessibilityManager::PauseAccessibility(false, false);
        return;
    }
    const EITemType content = Inventory::IdentifyBoxContent(receivedItems);
    if (content == VirtualCurrencyBox) {
        GameAnalytics::LogEnergyCellEarningSource(Inventory::GetItemValue(content), "TradePortQuestReward");
    }
    // The animation is that of the cargo box, with the kind found inside passed along. If the
    // content could not be identified, that kind is the cargo box itself.
    ItemUseAnimations::PlayRewardAnimation(TradePortQuestReward, 0, {}, content);
}

}  // namespace

void Inventory::UseInventoryItem(EITemType item, const QString& itemInstanceID) {
    // Looks for the kind, not for this particular instance id, so the caller must pass an id that
    // belongs to the kind.
    if (GetItemCountOfTypeInInventory(item) == 0) {
        LOG.Error("Trying to use item of type " + EnumName(item) +
                  ", but player has no such item in inventory.");
        return;
    }
    switch (item) {
        case Cash:
            OnlineServices::UseInventoryItem(itemInstanceID, OnCashUsed);
            // Starts without waiting for the answer, so it also plays when the request fails
            // later; the callback then shows the error.
            ItemUseAnimations::PlayRewardAnimation(item);
            break;
        case TimeOrb:
            OnlineServices::UseInventoryItem(itemInstanceID, ActivateTimeOrbResultCallback);
            ItemUseAnimations::PlayRewardAnimation(item);
            break;
        // No animation is started here, because it needs the XP from before and after the boost,
        // which the callback sets up.
        case XPBoost: OnlineServices::UseInventoryItem(itemInstanceID, ApplyXPBoostResultCallback); break;
        case VirtualCurrencyBox:
            UseEnergyCellBox(itemInstanceID);
            ItemUseAnimations::PlayRewardAnimation(item);
            break;
        // Upgrade kits do nothing here. They are listed so that they do not reach the error in the
        // default branch.
        case UpgradeKit_Superior:
        case UpgradeKit_Rare:
        case UpgradeKit_Epic: break;
        case MinedAsteroidContainer:
            // Containers are opened by name, so itemInstanceID is not used for this kind or for
            // the cargo box.
            OnlineServices::OpenContainer("AsteroidProspectingResult",
                                          [](const QStringList&, Result result, const QString& message) {
                                              CheckContainerOpened(result, message);
                                          });
            break;
        case TradePortQuestReward:
            // Has to come before the request, since OnCargoBoxOpened undoes it on failure.
            Ormlyn_AccessibilityManager::PauseAccessibility(true, false);
            OnlineServices::OpenContainer("TradePortQuestReward", OnCargoBoxOpened);
            break;
        default: LOG.Error("Error, no code handling the usage of item type " + EnumName(item));
    }
}

bool Inventory::ActivateTimeOrbResultCallback(Result resultCode, const QString& /*errorMessage*/) {
    if (resultCode != Result::NoError) {
        ShowConnectionError();
        return false;
    }
    // As with cash, the planet may be gone by the time the answer arrives; the orb then has no
    // effect and the result is false.
    if (!GameWorld::Instance) {
        return false;
    }
    GameWorld::ActivateTimeOrb(GetItemValue(TimeOrb));
    return true;
}

bool Inventory::ApplyXPBoostResultCallback(Result resultCode, const QString& /*errorMessage*/) {
    if (resultCode != Result::NoError) {
        ShowNotice("@I_ItemUseErrorHeader", "@I_ItemUseErrorHeader");
        return false;
    }
    // The old XP has to be saved before AddPlayerXP changes it, and the animation starts only
    // after both steps. GetXPValue is also worked out before the XP is added, so the boost is
    // measured by the level the player had until then.
    ItemUseAnimations::sPrevPlayerXP = GameManager::GetPlayerXP();
    GameManager::AddPlayerXP(GetXPValue(XPBoost));
    ItemUseAnimations::PlayRewardAnimation(XPBoost);
    return true;
}
