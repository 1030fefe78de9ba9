/*
 * Shows the artifact effect of the current planet and activates it in exchange for energy cells.
 * OnExploreArtifact checks the balance, then sends the spending request. Its answer arrives in
 * OnSpendEnergyCellsCallback, which records the activation in the save game and tells the tile.
 * ShowStatus redraws from the planet record and m_WaitingForCallback, so both must be up to date
 * before it runs.
 */
#include "planet_ui/pages/regions/BM_Artifact.h"

#include "foundation/SaveGame.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuDialogs.h"
#include "platform/audio/Audio.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Event.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "ui/ScreenSystem.h"
#include "world/boosts/ArtifactEffects.h"

namespace {

SaveGame::PlanetData_UltraLowFrequency& PlanetRecord() {
    return *SaveGame::saveGame->planetData_UltraLowFrequency;
}

}  // namespace

void BM_Artifact::Open() {
    BottomMenuPage::Open();
    m_EffectNameLabel->SetText(ArtifactEffects::GetArtifactEffectName(PlanetRecord().m_ArtifactEffect));
    m_EffectDescriptionLabel->SetText(
        ArtifactEffects::GetArtifactEffectDescription(PlanetRecord().m_ArtifactEffect));
    ShowStatus();
}

void BM_Artifact::ShowStatus() {
    const bool isActive = PlanetRecord().m_ArtifactActive;
    m_StatusSprite->SetSpriteName(isActive ? "button_small_normal" : "button_small_normal_oragne");
    m_StatusDescriptionLabel->SetKey(isActive ? "@G_Active" : "@G_NotActive");
    m_CostLabel->SetText(Localization::Get("@G_ToActivate")
                             .replace("XX", QString::number(ArtifactEffects::GetArtifactActivationPrice())));
    m_ExploreButton->SetInteractable(!isActive && !m_WaitingForCallback);
}

void BM_Artifact::OnExploreArtifact() {
    if (m_WaitingForCallback) {
        return;
    }
    const int price = ArtifactEffects::GetArtifactActivationPrice();
    // The tile and price are captured at the click, so an answer that comes later still concerns
    // the artifact that was paid for and logs the price that was asked.
    const auto onAnswer = [this, tile = BottomMenu::m_CurrentTile, price](
                              OnlineServices_ErrorCodes resultCode, const QString&) {
        return OnSpendEnergyCellsCallback(resultCode, tile, price);
    };
    // A balance below the price is answered on the spot through the same handler, without a
    // request. With a price of 5, a balance of 4 stops here, while 5 goes on.
    if (std::cmp_less(OnlineServices::GetVirtualCurrencyAmount(), price)) {
        onAnswer(OnlineServices_ErrorCodes::VC_InsufficientFunds, {});
        return;
    }
    // Set before ShowStatus, which disables the button because of it, and before the request, so
    // that the answer is what clears it.
    m_WaitingForCallback = true;
    ShowStatus();
    OnlineServices::SpendEnergyCells("ActivateArtifact", Guarded(this, onAnswer), price);
}

bool BM_Artifact::OnSpendEnergyCellsCallback(OnlineServices_ErrorCodes resultCode, LandscapeTile* tile,
                                             int price) {
    m_WaitingForCallback = false;
    // Success needs both a paid request and a tile that still exists; without the tile nothing is
    // activated and the answer is false.
    const bool isGiven = resultCode == OnlineServices_ErrorCodes::NoError && tile;
    if (resultCode == OnlineServices_ErrorCodes::VC_InsufficientFunds) {
        MenuDialogs::ReportTooFewCells();
        m_StatusErrorColorTween->Restart();
    } else if (resultCode != OnlineServices_ErrorCodes::NoError) {
        Audio::Play("error_01");
        m_StatusErrorColorTween->Restart();
        MenuDialogs::ReportNoConnection();
    } else if (tile) {
        ScreenSystem::ShowArtifactExplorationText(
            ArtifactEffects::GetArtifactEffectName(PlanetRecord().m_ArtifactEffect));
        PlanetRecord().m_ArtifactActive = true;
        PlanetRecord().Save();
        KeyValueStore::Flush();
        GameAnalytics::LogVCSpendingEvent("Artifact_Activation", "EnergyCells", price);
        tile->ActivateArtifact();
    }
    // The player may have closed the page while the request ran; Open draws the status afresh
    // anyway.
    if (IsOpen()) {
        ShowStatus();
    }
    return isGiven;
}
