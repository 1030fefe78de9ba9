/*
 * Offers the boosts that fit the current building's type and sells them for an energy cell. Open
 * fills the slots and keeps the list that BoostSlotClicked later indexes, so a click means the
 * offer that was on show. With a cell in hand, the click orders the spending, and the boost is
 * granted only when the answer reports no error. Between order and answer, the boost container
 * shows that it is waiting and accessibility is paused.
 */
#include "planet_ui/boosts/BM_BoostSelection.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/MenuDialogs.h"
#include "planet_ui/boosts/BoostContainer.h"
#include "planet_ui/boosts/UIBoostSlot.h"
#include "platform/scene/Event.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Tween.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"
#include "world/boosts/Boost.h"

namespace {

void GrantBoost(GameWorld& world, EBuildingType buildingType, EBoostType boost) {
    const int bought = ++SaveGame::saveGame->playerData->m_BoostsUsed;
    GameManager::SavePlayerData();
    // The world gets the boost before AnimateEnergyCell runs, because that call redraws the
    // container from the boost it finds on the current building.
    world.AddBuildingBoost(buildingType, boost);
    BottomMenu::Instance->m_BoostContainer->AnimateEnergyCell();
    GameAnalytics::LogVCSpendingEvent("Boost_Building", "EnergyCells", 1);
    GameAnalytics::SetUserProperty(GameAnalytics::GameAnalyticsUserProperty::BoostsUsed,
                                   QString::number(bought));
    Ormlyn_AccessibilityManager::Say(Localization::Get("@G_Boosted"));
    TutorialSystem::OnBuildingBoost_Activated(buildingType);
}

}  // namespace

void BM_BoostSelection::Open() {
    BottomMenuPage::Open();
    const EBuildingType type = BottomMenu::m_CurrentBuilding->GetBuildingType();
    m_AvailableBoosts = Boost::GetAvailableBoostsForBuilding(type);
    for (int index = 0; index < std::ssize(m_BoostSlots); ++index) {
        const UIBoostSlot& slot = *m_BoostSlots[index];
        // Slots beyond the offers are hidden: with 2 boosts and 3 slots, the one at index 2 goes
        // inactive and its text is left as it was.
        slot.Object()->SetActive(index < m_AvailableBoosts.size());
        if (index < m_AvailableBoosts.size()) {
            slot.m_BoostDescription->SetText(Boost::GetBoostDescription(m_AvailableBoosts[index], type));
        }
    }
}

void BM_BoostSelection::BoostSlotClicked(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= m_AvailableBoosts.size()) {
        return;
    }
    if (OnlineServices::GetVirtualCurrencyAmount() == 0) {
        m_BoostSlots[slotIndex]->m_ECCostLabelTween->Restart();
        m_BoostSlots[slotIndex]->m_ECCostLabelTweenScale->Restart();
        MenuDialogs::ReportTooFewCells();
        return;
    }
    ActivateSelectedBoost(BottomMenu::m_CurrentBuilding->GetBuildingType(), m_AvailableBoosts[slotIndex]);
    Pellarin::SendGamePlayEvent("Boost Confirmation Closed");
}

void BM_BoostSelection::ActivateSelectedBoost(EBuildingType buildingType, EBoostType boost) {
    // Type and boost are captured by value, since the menu may show another building when the
    // answer comes. The world is tested again then: if it is gone, nothing is granted and the
    // callback returns false, as it does after an error.
    const auto onAnswer = [world = GameWorld::Instance, buildingType, boost](
                              OnlineServices_ErrorCodes resultCode, const QString&) {
        BottomMenu::Instance->m_BoostContainer->SetWaiting(false);
        Ormlyn_AccessibilityManager::PauseAccessibility(false, false);
        if (resultCode != OnlineServices_ErrorCodes::NoError) {
            MenuDialogs::ReportNoConnection();
            return false;
        }
        if (world) {
            GrantBoost(*world, buildingType, boost);
        }
        return !world.isNull();
    };
    // The waiting state is set before the order goes out, so that the answer, however soon it
    // comes, is the last to change it.
    Ormlyn_AccessibilityManager::PauseAccessibility(true, false);
    BottomMenu::Instance->m_BoostContainer->SetWaiting(true);
    BottomMenu::Instance->OnGotoPreviousPage();
    OnlineServices::SpendEnergyCells("BoostBuilding", Guarded(this, onAnswer), -1);
}

void BM_BoostSelection::GoToShop() {
    GameWorldScreen::Instance->OnIAPButton();
}
