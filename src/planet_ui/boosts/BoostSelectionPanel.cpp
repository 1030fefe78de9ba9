/*
 * Lets the player choose a planet boost for one slot and starts it once an advert has been
 * watched. ShowBoostSelection is the way in and out: it remembers the slot through Open,
 * SelectBoost keeps the chosen type, and OnWatchAdButton hands both to StartBoost. Buttons and
 * boosts are matched by their index in PLANET_BOOSTS.
 */
#include "planet_ui/boosts/BoostSelectionPanel.h"

#include "foundation/GameManager.h"
#include "online/AdSystem.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/boosts/BoostBar.h"
#include "planet_ui/boosts/PlanetBoostLook.h"
#include "platform/scene/Event.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Tween.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/buildings/MainBase.h"

void BoostSelectionPanel::ShowBoostSelection(bool bShow, int slotIndex) {
    if (!Instance) {
        return;
    }
    Instance->Object()->SetActive(bShow);
    if (bShow) {
        Instance->Open(slotIndex);
    }
}

void BoostSelectionPanel::Open(int slotIndex) {
    BottomMenu::Show(false);
    m_SlotIndex = slotIndex;
    m_BackgroundTween->Restart();
    // The toggle is checked silently, so SelectBoost is called by hand to set the type and the
    // description that belong to it.
    m_BoostButtons.front()->SetCheckedSilently(true);
    SelectBoost(0);
    m_WatchAdButton->SetInteractable(AdSystem::IsAdAvailable(false));

    const int minutes = CeilToInt(GameManager::GetPlanetBoostDurationInSecs() / 60);
    m_BoostDuration->SetText(
        Localization::Plural("@G_Duration", minutes).replace("XX", QString::number(minutes)));
    for (size_t index = 0; index < m_BoostButtons.size(); ++index) {
        // There must not be more buttons than entries in PLANET_BOOSTS, because at() throws beyond
        // the end.
        const PlanetBoostLook& boost = PLANET_BOOSTS.at(index);
        MenuText::Speak(m_BoostButtons[index], boost.Name() + ", " + boost.Description() + ' ' +
                                                   Localization::Get("@A_BoostFor") + ' ' +
                                                   QString::number(minutes) + ' ' +
                                                   Localization::Plural("@G_MinutesLong", minutes));
    }
}

void BoostSelectionPanel::SelectBoost(int buttonIndex) {
    const PlanetBoostLook& boost = PLANET_BOOSTS.at(buttonIndex);
    m_CurrentBoostSelection = boost.type;
    m_BoostDescription->SetText(boost.Description());
}

void BoostSelectionPanel::OnWatchAdButton() {
    // The button's state dates from the opening of the panel, so the advert is checked again here.
    if (!AdSystem::IsAdAvailable(false)) {
        PLANET_UI_LOG.Warning("Boost Selectino: No ad available, sorry");
        return;
    }
    // The panel dies with the planet's screen, so a late answer cannot reach another planet.
    AdSystem::ShowVideoAd(Guarded(
        this, [this, slot = m_SlotIndex, boost = m_CurrentBoostSelection](AdSystem::VideoResultCodes result) {
            // Slot and boost are the values from the moment the advert was asked for; a later
            // choice does not change what is started. The panel closes whatever the result.
            if (result == AdSystem::VideoResultCodes::NoError) {
                StartBoost(slot, boost);
            }
            ShowBoostSelection(false);
        }));
}

void BoostSelectionPanel::StartBoost(int slotIndex, EPlanetBoostType boost) {
    // If the base is missing or refuses the boost, no effect is shown. After a success, the
    // buttons are redrawn before the effect plays on the slot.
    if (MainBase* base = GameWorld::GetMainBase(); base && base->StartBoost(slotIndex, boost)) {
        m_BoostBar->UpdateAllBoostSlots();
        ScreenSystem::ShowBoostText();
        m_BoostBar->PlayActivationFX(slotIndex);
    }
}
