#include "ui/LoadingWindow.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/device/Display.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Curtain.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

constexpr float MINIMUM_STAY = 1.5f;
constexpr float OPENING_SECONDS = 1;
/// The bar fills at most this fast, so that work done in one frame still shows as filling.
constexpr float FULL_FILL_SECONDS = 0.6f;
constexpr int TIP_COUNT = 14;
/// The tip that the overlay showed last, kept over restarts.
const QString LAST_TIP_KEY = "LoadingScreen_LastTip";

QString PictureForDisplay() {
    if (ScreenSystem::IsInPortraitOrientation()) {
        return Display::Aspect() >= 0.61f ? "loading_portrait_4_3" : "loading_portrait_16_9";
    }
    return Display::Aspect() <= 1.4f ? "loading_landscape_4_3" : "loading_landscape_16_9";
}

}  // namespace

void LoadingWindow::Open(bool instant, bool manuallyMoveProgresBar) {
    Ormlyn_AccessibilityManager::PauseAccessibility(true);
    m_ManuallyMoveProgresBar = manuallyMoveProgresBar;
    m_IsOpen = true;
    m_IsClosing = false;
    m_Fade.Stop();
    m_MinimumStayTime = MINIMUM_STAY;
    Object()->SetActive(true);
    m_Blocker->SetActive(true);
    if (auto* curtain = m_FullscreenContainer->GetComponent<Curtain>()) {
        curtain->SetLifted(false);
    }
    Scene::ReleaseUnusedAssets();
    OnOrientationChanged();
    ShowProgress(0);
    DrawProgress(0);

    // The ground is opaque at once; only the art on it fades in.
    m_FullscreenFadeOut->Stop();
    m_FullscreenFadeOut->Sample(0);
    m_FullscreenFadeIn->duration = instant ? 0 : OPENING_SECONDS;
    m_FullscreenFadeIn->Restart();
    if (instant) {
        // The caller's work may hold up the next frame; this one must be covered already.
        m_FullscreenFadeIn->Sample(1);
    }
    const QString tip = SetTipOfTheDay();
    // The reader waits for the new screen; meanwhile the player hears what is happening, and the tip.
    Ormlyn_AccessibilityManager::Say(Localization::Get("@G_Loading") + ". " + tip);
}

// Each opening shows the next tip, also after a restart, whose dice would show the first one again.
QString LoadingWindow::SetTipOfTheDay() {
    const int tip = (KeyValueStore::GetInt(LAST_TIP_KEY, -1) + 1) % TIP_COUNT;
    KeyValueStore::SetInt(LAST_TIP_KEY, tip);
    const QString key = "@L_LoadingScreenHint_" + QString::number(tip);
    m_TipOfTheDay->SetKey(key);
    return Localization::Get(key);
}

void LoadingWindow::OnOrientationChanged() {
    m_Image->SetSpriteName(PictureForDisplay());
}

void LoadingWindow::OnFrame() {
    m_MinimumStayTime = std::max(m_MinimumStayTime - FrameClock::Delta(), 0.0f);
    if (!m_ManuallyMoveProgresBar) {
        UpdateProgress();
    }
    if (m_ShownProgress < m_TargetProgress) {
        DrawProgress(
            std::min(m_TargetProgress, m_ShownProgress + FrameClock::UnscaledDelta() / FULL_FILL_SECONDS));
    }
}

void LoadingWindow::UpdateProgress() {
    ShowProgress(GameWorld::GetLoadingProgress());
}

void LoadingWindow::UpdateProgressManually(float fProgress) {
    if (ScreenSystem::Instance && ScreenSystem::Instance->m_LoadingWindow) {
        ScreenSystem::Instance->m_LoadingWindow->ShowProgress(fProgress);
    }
}

void LoadingWindow::ShowProgress(float fraction) {
    m_TargetProgress = fraction;
    if (fraction < m_ShownProgress) {
        DrawProgress(fraction);
    }
}

void LoadingWindow::DrawProgress(float fraction) {
    m_ShownProgress = fraction;
    m_ProgressBar->SetValue(fraction);
    m_LoadingPercentage->SetText(NumberFormat::Format(m_ProgressBar->Value() * 100, "0"));
}

void LoadingWindow::WaitForClose() {
    if (m_MinimumStayTime > 0) {
        CallAfter("Close", m_MinimumStayTime, [this] { Close(); });
    } else {
        Close();
    }
}

void LoadingWindow::Close() {
    CancelCall("Close");
    if (std::exchange(m_IsClosing, true)) {
        return;
    }
    m_Blocker->SetActive(false);
    // What lies beneath catches up in this frame, while the picture still covers it, and the fade begins in
    // the next: both in one frame made the longest frame of a return.
    if (auto* curtain = m_FullscreenContainer->GetComponent<Curtain>()) {
        curtain->SetLifted(true);
    }
    m_Fade = StartTask(FadeOut());
}

Task LoadingWindow::FadeOut() {
    co_await NextFrame();
    m_FullscreenFadeIn->Stop();
    m_FullscreenFadeOut->Restart();
}

void LoadingWindow::ClosingTweenDone() {
    m_IsOpen = false;
    Object()->SetActive(false);
    if (!GameWorld::IsLandingSequenceActive()) {
        Ormlyn_AccessibilityManager::PauseAccessibility(false, true);
    }
}

/// The flag would otherwise outlive a reload of the scene and swallow the back key for good.
void LoadingWindow::OnDestroy() {
    m_IsOpen = false;
}
