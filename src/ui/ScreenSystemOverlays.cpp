// The manager's fades, overlays, backdrops and floating texts.

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localization.h"
#include "platform/widgets/AnimatedText.h"
#include "platform/widgets/Tween.h"
#include "progression/profile/CharacterWindowBackground.h"
#include "progression/research/ResearchUnlockBackground.h"
#include "space/hangar/ShipUnlockBackground.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/jump/SectorJump.h"
#include "space/map/SpaceMap.h"
#include "space/prospecting/AsteroidProspecting.h"
#include "ui/ScreenSystem.h"
#include "ui/overlays/OverlayPieces.h"
#include "world/GameWorld.h"

namespace {

constexpr float RESEARCH_TEXT_DELAY = 0.5f;

// Gives null while there is no manager or it has no overlays yet, so a call made too early does
// nothing. A result that is not null also proves that Instance is set, which is why callers use
// Instance inside their check without testing it again.
OverlayPieces* Pieces() {
    return ScreenSystem::Instance ? ScreenSystem::Instance->m_Overlays.get() : nullptr;
}

// The opposite tween is halted first so that the two never run against each other. The object must
// be active before the restart, as FadeFromBlackDone and FadeFromWhiteDone switch it off after an
// earlier fade.
void PlayFade(TweenAlpha& fade, TweenAlpha& opposite) {
    opposite.Stop();
    fade.Object()->SetActive(true);
    fade.Restart();
}

void SetActive(SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// A missing object gives null just like a missing component, so callers need one check for both.
template <class T>
T* ComponentOf(const SceneObject* object) {
    return object ? object->GetComponentInChildren<T>() : nullptr;
}

}  // namespace

// The flag is set when the fade starts and not when the screen is fully black.
void ScreenSystem::FadeToBlack() {
    if (OverlayPieces* pieces = Pieces()) {
        PlayFade(*pieces->m_FadeToBlack, *pieces->m_FadeFromBlack);
        Instance->m_FadeToBlackActive = true;
    }
}

void ScreenSystem::FadeFromBlack() {
    if (OverlayPieces* pieces = Pieces()) {
        PlayFade(*pieces->m_FadeFromBlack, *pieces->m_FadeToBlack);
        Instance->m_FadeToBlackActive = false;
    }
}

// Switches off only the faded object. The flag was already cleared when FadeFromBlack began, so it
// needs no change here.
void ScreenSystem::FadeFromBlackDone() {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->m_FadeFromBlack->Object()->SetActive(false);
    }
}

// True from the start of FadeToBlack until the start of FadeFromBlack, and false without a
// manager.
bool ScreenSystem::WasFadedToBlack() {
    return Instance && Instance->m_FadeToBlackActive;
}

// White has its own pair of tweens and its own flag, so a black and a white fade can be in force
// at once and each must be ended by its own counterpart.
void ScreenSystem::FadeToWhite() {
    if (OverlayPieces* pieces = Pieces()) {
        PlayFade(*pieces->m_FadeToWhite, *pieces->m_FadeFromWhite);
        Instance->m_FadeToWhiteActive = true;
    }
}

void ScreenSystem::FadeFromWhite() {
    if (OverlayPieces* pieces = Pieces()) {
        PlayFade(*pieces->m_FadeFromWhite, *pieces->m_FadeToWhite);
        Instance->m_FadeToWhiteActive = false;
    }
}

void ScreenSystem::FadeFromWhiteDone() {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->m_FadeFromWhite->Object()->SetActive(false);
    }
}

bool ScreenSystem::WasFadedToWhite() {
    return Instance && Instance->m_FadeToWhiteActive;
}

void ScreenSystem::BlurScreen(bool bShow) {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->Blur(bShow);
    }
}

void ScreenSystem::DarkenScreen(bool bDarken) {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->m_DarkenScreen->SetActive(bDarken);
    }
}

// Input is the reverse of the panel: showing it shuts the gate and hiding it opens the gate.
// Hiding switches all input on outright and does not bring back an earlier state, so a caller that
// wants input to stay off must say so again afterwards.
void ScreenSystem::ShowWaitingScreen(bool bShow) {
    if (OverlayPieces* pieces = Pieces()) {
        EnableAllUserInput(!bShow);
        pieces->m_WaitingPanel->SetActive(bShow);
    }
}

void ScreenSystem::ShowPopUpText(bool bShow, const QString& sText) {
    if (OverlayPieces* pieces = Pieces()) {
        // The text counts only when showing. When hiding, sText is ignored and the label keeps its
        // old words.
        if (bShow) {
            pieces->m_TextLabel->SetText(sText);
        }
        pieces->m_TextLabel->SetActive(bShow);
    }
}

void ScreenSystem::CreateBackdrops() {
    // Each pair holds the address of a member and not its value, so the assignment in the loop
    // fills the member itself.
    const std::pair<QPointer<SceneObject>*, const char*> backdrops[] = {
        {&m_ResearchTreeUnlockBackground, "ResearchTree/ResearchUnlockBackground"},
        {&m_ShopWindowBackground, "Misc/ShopWindowBackground"},
        {&m_ShipUnlockBackground, "Misc/ShipUnlockBackground"},
        {&m_CharacterWindowBackground, "Misc/CharacterWindowBackground"},
        {&m_DailyRewardBackground, "Misc/DailyRewardBackground"},
        {&m_SectorJumpObject, "SpaceMap/SectorJump"},
        {&m_AsteroidProspectingObject, "SpaceMap/AsteroidProspecting"},
    };
    for (const auto& [object, path] : backdrops) {
        *object = Scene::Instantiate(path);
        // Backdrops are made once and wait hidden until a Show call. A template that could not be
        // made leaves its member null, which this helper and the later calls allow for.
        SetActive(*object, false);
        if (*object && (*object)->Item()) {
            // Above the planet and the space map, which come later, and still below the interface.
            (*object)->Item()->setZ(-0.5);
        }
    }
}

// Unlike the other backdrops, this one is made when shown and destroyed when hidden. Asking for
// the state it already has does nothing.
void ScreenSystem::ShowMenuBackground(bool bShow) {
    if (!Instance) {
        return;
    }
    QPointer<SceneObject>& backdrop = Instance->m_MenuBackground;
    if (bShow && !backdrop) {
        backdrop = Scene::Instantiate("Misc/MenuBackground/MenuBackground");
    } else if (!bShow && backdrop) {
        // The member is cleared before the object is destroyed, so a following show makes a new
        // backdrop instead of finding the old one.
        std::exchange(backdrop, nullptr)->Destroy();
    }
}

// Switches the game camera whatever the current screen is, and leaves the interface alone, unlike
// ShowPresentationBackdrop.
void ScreenSystem::ShowResearchTreeUnlockBackground(bool bShow) {
    if (Instance) {
        GameWorld::EnableGameCamera(!bShow);
        SetActive(Instance->m_ResearchTreeUnlockBackground, bShow);
    }
}

/// What a backdrop covers is switched off, so that it costs no drawing.
void ScreenSystem::ShowPresentationBackdrop(QPointer<SceneObject> ScreenSystem::*backdrop, bool show) {
    if (!Instance) {
        return;
    }
    // The screen is looked up at each call, not remembered from the show. A backdrop should be
    // hidden on the screen it was shown on, or what was switched off there is not switched on
    // again here. On other screens only the backdrop itself changes.
    if (GetCurrentScreenID() == ScreenId::GameWorld) {
        GameWorld::EnableGameCamera(!show);
        GameWorldScreen::EnableUI(!show, true);
    } else if (GetCurrentScreenID() == ScreenId::SpaceMap) {
        SpaceMap::Show(!show);
        SpaceMapScreen::EnableUI(!show);
    }
    // The pointer to member lets one function serve four backdrops. The ->* operator needs a plain
    // pointer, hence data().
    SetActive(Instance.data()->*backdrop, show);
}

void ScreenSystem::ShowShopWindowBackground(bool bShow) {
    ShowPresentationBackdrop(&ScreenSystem::m_ShopWindowBackground, bShow);
}

void ScreenSystem::ShowShipUnlockBackground(bool bShow) {
    ShowPresentationBackdrop(&ScreenSystem::m_ShipUnlockBackground, bShow);
}

void ScreenSystem::ShowCharacterWindowBackground(bool bShow) {
    ShowPresentationBackdrop(&ScreenSystem::m_CharacterWindowBackground, bShow);
}

void ScreenSystem::ShowDailyRewardBackground(bool bShow) {
    ShowPresentationBackdrop(&ScreenSystem::m_DailyRewardBackground, bShow);
}

ShipUnlockBackground* ScreenSystem::GetShipUnlockBackground() {
    return Instance ? ComponentOf<ShipUnlockBackground>(Instance->m_ShipUnlockBackground) : nullptr;
}

CharacterWindowBackground* ScreenSystem::GetCharacterWindowBackground() {
    return Instance ? ComponentOf<CharacterWindowBackground>(Instance->m_CharacterWindowBackground) : nullptr;
}

ResearchUnlockBackground* ScreenSystem::GetResearchUnlockBackground() {
    return Instance ? ComponentOf<ResearchUnlockBackground>(Instance->m_ResearchTreeUnlockBackground)
                    : nullptr;
}

// The object is made active before Init, so the animation starts on an active object.
void ScreenSystem::PlaySectorJumpAnimation() {
    if (auto* jump = Instance ? ComponentOf<SectorJump>(Instance->m_SectorJumpObject) : nullptr) {
        Instance->m_SectorJumpObject->SetActive(true);
        jump->Init();
    }
}

void ScreenSystem::ShowAsteroidProspectingObject(bool bShow, AsteroidField* asteroidField) {
    auto* prospecting =
        Instance ? ComponentOf<AsteroidProspecting>(Instance->m_AsteroidProspectingObject) : nullptr;
    // Without the component nothing changes, so the space map's interface is not hidden for an
    // overlay that cannot appear.
    if (!prospecting) {
        return;
    }
    Instance->m_AsteroidProspectingObject->SetActive(bShow);
    SpaceMapScreen::EnableUI(!bShow);
    // The field is used only when showing, so a caller that hides the object can pass null.
    if (bShow) {
        prospecting->InitAsteroidProspecting(asteroidField);
    }
}

void ScreenSystem::ShowBoostText() {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->PlayLater(pieces->m_BoostPopupText, Localization::Get("@G_Boosted"));
    }
}

void ScreenSystem::ShowBuildingConnectionText(bool bConnect) {
    if (OverlayPieces* pieces = Pieces()) {
        // The text object is shared by both messages, so its colour is set on every call, as the
        // last one may have left the other colour.
        pieces->m_BuildingConnectionPopupText->SetColor(bConnect ? Qt::green : Qt::red);
        pieces->PlayLater(pieces->m_BuildingConnectionPopupText,
                          Localization::Get(bConnect ? "@B_BuildingConnected" : "@B_BuildingDisconnected"));
    }
}

void ScreenSystem::ShowArtifactExplorationText(const QString& sArtifactName) {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->PlayLater(pieces->m_ArtifactPopupText, sArtifactName);
    }
}

void ScreenSystem::ShowResearchStartedPopupText() {
    if (OverlayPieces* pieces = Pieces()) {
        // The delay is passed for this text alone; the other PlayLater calls leave it out.
        pieces->PlayLater(pieces->m_ResearchStartedPopupText, Localization::Get("@R_ResearchStarted"),
                          RESEARCH_TEXT_DELAY);
    }
}

void ScreenSystem::ShowBuildingUpgradeText(int iNewLevel) {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->AnnounceUpgrade(iNewLevel);
    }
}

void ScreenSystem::ShowPlanetCompletedPopupText() {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->m_PlanetCompletedPopupText->Play(Localization::Get("@S_PlanetCompleted"));
    }
}

void ScreenSystem::ShowNoticeText(const QString& sText) {
    if (OverlayPieces* pieces = Pieces()) {
        pieces->m_NoticePopupText->Play(sText);
    }
    // Outside the check on purpose of order: the notice is spoken even when there are no overlays
    // to draw it.
    Ormlyn_AccessibilityManager::SayInTurn(sText);
}
