/*
 * Activates a time orb after the backend has accepted a payment in energy cells or an orb from the
 * inventory. Both buttons pass CanActivate and share the callback from BeginActivation, which ends
 * the wait and starts the orb. m_CurrentlyActivating is set while a request is under way, so the
 * two ways of paying cannot run at once. The callback's result decides whether the payment stands.
 */
#include "windows/offers/WindowTimeOrb.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/inventory/Inventory.h"
#include "ui/ScreenSystem.h"
#include "windows/WindowSupport.h"
#include "world/GameWorld.h"

namespace {

/// What the backend charges for it.
constexpr int PRICE = 5;

int Minutes() {
    return Inventory::GetItemValue(EITemType::TimeOrb);
}

}  // namespace

void WindowTimeOrb::Open() {
    GameWindow::Open();
    GameWorldScreen::ShowAdButton(false);
    const int minutes = Minutes();
    const QString count = QString::number(minutes);
    m_DescriptionLabel->SetText(Localization::Plural("@G_TimeOrbDesc", minutes).replace("XX", count));
    m_DurationLabel->SetText(Localization::Plural("@G_TimeOrbDuration", minutes).replace("XX", count));

    const int orbs = Inventory::GetItemCountOfTypeInInventory(EITemType::TimeOrb);
    SetUseItemText(Localization::Get("@G_TimeOrbUseItem").replace("XX", WindowSupport::Grouped(orbs)));
    // With no orb the button is off, since OnActivateUsingTImeOrbButton needs the id of one that
    // exists.
    m_UseForTimeOrbButton->SetInteractable(orbs > 0);
}

bool WindowTimeOrb::CanActivate() const {
    return !m_CurrentlyActivating && WindowSupport::IsOpen(*this);
}

void WindowTimeOrb::OnActivateButton() {
    if (!CanActivate()) {
        return;
    }
    // With 4 cells the shop is offered; 5 are enough. The request itself names no amount but asks
    // for the server's price.
    if (OnlineServices::GetVirtualCurrencyAmount() < PRICE) {
        AskToVisitShop();
        return;
    }
    // BeginActivation runs while the arguments are evaluated, so the waiting screen is up before
    // SpendEnergyCells starts.
    OnlineServices::SpendEnergyCells("ActivateTimeOrbForEnergyCells", BeginActivation(true),
                                     OnlineServices::SERVER_PRICE);
}

void WindowTimeOrb::OnActivateUsingTImeOrbButton() {
    if (CanActivate()) {
        OnlineServices::UseInventoryItem(Inventory::GetItemInstanceIDOfType(EITemType::TimeOrb),
                                         BeginActivation(false));
    }
}

void WindowTimeOrb::AskToVisitShop() {
    const auto openShop = [] {
        // The world's screen may be gone by the time the player says yes.
        if (GameWorldScreen::Instance) {
            GameWorldScreen::Instance->OnIAPButton();
        }
    };
    ScreenSystem::OpenConfirmationWindow(
        ConfirmationWindow::ConfirmationId::None, openShop, [] {},
        Localization::ToUpper(Localization::Get("@G_VirtualCurrency")),
        Localization::Get("@G_VirtualCurrency_NotEnough") + "\n" +
            Localization::Get("@G_VirtualCurrency_GotoShopQuestion"));
}

// The waiting screen must be up before the request is made, since a refusal is answered at once.
OnlineServicesSpendCallback WindowTimeOrb::BeginActivation(bool paysWithCells) {
    m_CurrentlyActivating = true;
    ScreenSystem::ShowWaitingScreen(true);
    Ormlyn_AccessibilityManager::PauseAccessibility(true);

    return Guarded(this, [this, paysWithCells](OnlineServices_ErrorCodes code, const QString&) {
        ScreenSystem::ShowWaitingScreen(false);
        // Cleared before the outcome is looked at, so that after a failure the player can try
        // again in the window, which stays open.
        m_CurrentlyActivating = false;
        if (code != OnlineServices_ErrorCodes::NoError) {
            WindowSupport::ShowCouldNotConnect();
            // The ways out without an orb resume the screen reader themselves, because otherwise
            // only the animation does it.
            Ormlyn_AccessibilityManager::PauseAccessibility(false);
            return false;
        }
        // The orb works on the planet it was bought for; once that is left, the cells go back.
        if (!GameWorld::Instance) {
            Ormlyn_AccessibilityManager::PauseAccessibility(false);
            WindowSupport::CloseIfOpen(*this);
            return false;
        }
        // Using an item costs no cells, so only the other way is logged as spending.
        if (paysWithCells) {
            GameAnalytics::LogVCSpendingEvent("TimeOrb_EC_Activation", "EnergyCells", PRICE);
        }
        GameWorld::ActivateTimeOrb(Minutes());              // which counts the use
        GameWorldScreen::PlayTimeOrbActivationAnimation();  // which resumes the screen reader
        WindowSupport::CloseIfOpen(*this);
        return true;
    });
}
