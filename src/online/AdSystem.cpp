/*
 * Runs rewarded video adverts from two networks behind static calls that work on a single
 * `Instance`. `OnFrame` drives it: it gathers consent, starts the networks once, then keeps the
 * primary video loaded and hands out rewards that are due. `ShowVideoAd` stores the caller's
 * callback, and `Finish` answers it. A watched video only raises `m_IsWaitingToTriggerCallback`;
 * the next frame with consent, focus and no advert on screen turns that into NoError. Failures and
 * skips reported by the fallback network are answered at once.
 */
#include "online/AdSystem.h"

#include "online/OnlineServices.h"
#include "online/adverts/AdConsentController.h"
#include "online/adverts/AdvertSettings.h"
#include "online/adverts/HouseNetworks.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Log.h"

namespace {

constexpr Log LOG("Ad System");
// Used for loading and showing, and compared with the placement in the network's answers, so all
// of them must agree.
constexpr const char* FALLBACK_PLACEMENT = "rewardedVideo";

constexpr float RELOAD_CHECK_INTERVAL = 15;
constexpr float RELOAD_AFTER_FAILURE = 3;
constexpr float ASK_AGAIN_AFTER_CONSENT_FAILURE = 30;

// The test id depends on the platform, while the real one comes from a single setting. Off the
// phone, or when the chosen id is empty, the text "None" is sent instead.
QString GetPrimaryNetworkRewardedAdUnitId(const AdvertSettings& settings) {
    if (!Device::IsPhone()) {
        return "None";
    }
    const bool isIos = Device::Platform() == PlatformKind::Ios;
    const QString testId = isIos ? settings.primaryTestUnitIdIos : settings.primaryTestUnitIdAndroid;
    const QString id = settings.useTestAds ? testId : settings.primaryRewardVideoId;
    if (id.isEmpty()) {
        LOG.Error("The configuration has no rewarded unit id for this platform");
        return "None";
    }
    return id;
}

}  // namespace

void AdSystem::OnStart() {
    // The static calls use the networks without a null check once `Instance` is set, so both must
    // be created in this same method.
    Instance = this;
    if (!m_ConsentController) {
        m_ConsentController = GetComponent<AdConsentController>();
    }
    m_PrimaryNetwork = std::make_unique<HousePrimaryNetwork>(*this);
    m_FallbackNetwork = std::make_unique<HouseFallbackNetwork>(*this);
}

void AdSystem::OnFrame() {
    const bool canRequestAds = m_ConsentController && m_ConsentController->CanRequestAds();
    if (!m_AdSystemIsInitialized) {
        if (canRequestAds) {
            InitializeAdSystem();
        } else if (m_ConsentController && !m_IsWaitingForConsent) {
            GatherConsent();
        }
        return;
    }
    // While an advert is on screen or the game is in the background, neither reloads nor rewards
    // go ahead; a raised reward flag stays up until a later frame.
    if (!canRequestAds || IsShowingAd() || !m_AppHasFocus) {
        return;
    }
    UpdatePreloadedAds();
    if (std::exchange(m_IsWaitingToTriggerCallback, false)) {
        LOG.Info("Focus regained, triggering delayed callback now");
        Finish(VideoResultCodes::NoError);
    }
}

void AdSystem::OnFocus(bool focused) {
    // Focus and pause events write the same flag, so whichever comes last decides.
    m_AppHasFocus = focused;
}

void AdSystem::OnPause(bool paused) {
    m_AppHasFocus = !paused;
}

void AdSystem::GatherConsent() {
    LOG.Info("Ad System not initialized, checking for consent.");
    // Keeps `OnFrame` from asking again in every frame while the answer is pending. On success it
    // is lowered at once, and the next frame looks at `CanRequestAds` again.
    m_IsWaitingForConsent = true;
    m_ConsentController->GatherConsent(Guarded(this, [this](const QString& error) {
        if (error.isEmpty()) {
            m_IsWaitingForConsent = false;
            return;
        }
        LOG.Error("Failed to gather consent with error: " + error);
        // The flag stays up for this delay, or the next frame would repeat the failed request.
        CallAfter(ASK_AGAIN_AFTER_CONSENT_FAILURE, [this] { m_IsWaitingForConsent = false; });
    }));
}

bool AdSystem::GetShouldShowPrivacyButton() {
    return Instance && Instance->m_ConsentController &&
           Instance->m_ConsentController->ShouldShowPrivacyButton();
}

void AdSystem::ShowPrivacyOptionsForm() {
    if (!Instance || !Instance->m_ConsentController) {
        return;
    }
    Instance->m_ConsentController->ShowPrivacyOptionsForm(Guarded(Instance.data(), [](const QString& error) {
        if (!error.trimmed().isEmpty()) {
            LOG.Error("Error showing privacy option form: " + error);
            return;
        }
        LOG.Info("Consent form closed");
        Instance->UpdatePlayerPrivacySettings();
    }));
}

/// A video that was loaded under the old answer must not be shown under the new one.
void AdSystem::UpdatePlayerPrivacySettings() {
    const bool isAllowed = !m_ConsentController->HasOptedOut();
    // `exchange` returns the former answer, so a video is reloaded only on a change: going from
    // allowed to opted out compares true with false and reloads, while closing the form unchanged
    // keeps the loaded video.
    if (std::exchange(m_PrimaryNetwork_AllowPersonalizedAds, isAllowed) != isAllowed) {
        PreloadPrimaryNetworkVideo();
    }
}

void AdSystem::InitializeAdSystem() {
    // Set before the networks answer, so that the next frame doesn't start them again. It means
    // started, not ready; the primary network has a flag of its own for that.
    m_AdSystemIsInitialized = true;
    const AdvertSettings settings = AdvertSettings::Get();
    const bool isIos = Device::Platform() == PlatformKind::Ios;
    m_FallbackNetwork->Initialize(isIos ? settings.fallbackGameIdIos : settings.fallbackGameIdAndroid,
                                  settings.useTestAds || !Device::IsPhone(), *this);
    m_PrimaryNetwork->Initialize([this] {
        // The privacy answer is read before the first preload, so that this request already
        // carries it.
        m_PrimaryNetwork_AllowPersonalizedAds = !m_ConsentController->HasOptedOut();
        m_PrimaryNetworkIsInitialized = true;
        PreloadPrimaryNetworkVideo();
    });
}

// A desktop player waits for its adverts as a phone does: the game has no development platform.
bool AdSystem::IsAdAvailable(bool requireOnlineServices) {
    if (!Instance || (requireOnlineServices && !OnlineServices::IsLoggedIn())) {
        return false;
    }
    return Instance->CanShowPrimaryVideo() || Instance->m_IsFallbackRewardedVideoReady;
}

bool AdSystem::IsShowingAd() {
    return Instance && (Instance->m_IsShowingPrimaryNetworkAd || Instance->m_FallbackNetwork->IsShowing());
}

void AdSystem::ShowVideoAd(VideoAdFinishedCallback resultCallback) {
    if (!Instance || !IsAdAvailable() || IsShowingAd()) {
        if (resultCallback) {
            // Other means that there is no ad system at all; NoAdAvailable also covers an advert
            // that is already on screen. The callback runs before this method returns.
            resultCallback(Instance ? VideoResultCodes::NoAdAvailable : VideoResultCodes::Other);
        }
        return;
    }
    // Stored before anything is shown, so that an immediate failure can already be answered.
    Instance->m_Callback = std::move(resultCallback);
    // A phone prefers the primary network; elsewhere it is shown only when the fallback has nothing ready,
    // since an advert that was said to be available must be shown and answered.
    const bool preferPrimary = Device::IsPhone() || !Instance->m_IsFallbackRewardedVideoReady;
    if (preferPrimary && Instance->CanShowPrimaryVideo()) {
        Instance->ShowPrimaryNetworkVideo();
    } else if (Instance->m_IsFallbackRewardedVideoReady) {
        Instance->m_FallbackNetwork->Show(FALLBACK_PLACEMENT);
    } else {
        // Reached only if the primary video has stopped being showable since `IsAdAvailable` was
        // asked; the caller still gets an answer.
        Instance->Finish(VideoResultCodes::NoAdAvailable);
    }
}

void AdSystem::Finish(VideoResultCodes result) {
    // As the member is emptied first, the callback may request another advert without its new
    // callback being lost.
    if (const VideoAdFinishedCallback callback = std::exchange(m_Callback, {})) {
        callback(result);
    }
}

bool AdSystem::CanShowPrimaryVideo() const {
    return m_PrimaryRewardedVideo && m_PrimaryRewardedVideo->CanShow();
}

void AdSystem::UpdatePreloadedAds() {
    // The timer is last in the condition, so it runs down only while online with the primary
    // network ready. It starts at -1, which makes the first check immediate; after that 15 must
    // elapse, or 3 after a failed load.
    if (!OnlineServices::AreWeOnline() || !m_PrimaryNetworkIsInitialized ||
        (m_AdReloadTimer -= FrameClock::Delta()) >= 0) {
        return;
    }
    m_AdReloadTimer = RELOAD_CHECK_INTERVAL;
    if (!CanShowPrimaryVideo()) {
        PreloadPrimaryNetworkVideo();
    }
}

void AdSystem::PreloadPrimaryNetworkVideo() {
    if (!m_PrimaryNetworkIsInitialized) {
        m_AdReloadTimer = RELOAD_AFTER_FAILURE;
        return;
    }
    m_AdReloadTimer = RELOAD_CHECK_INTERVAL;
    // Dropped before the new request, so `CanShowPrimaryVideo` is false until the new video
    // arrives and an outdated one can't be shown meanwhile.
    m_PrimaryRewardedVideo.reset();

    const AdvertSettings settings = AdvertSettings::Get();
    AdvertRequest request{
        GetPrimaryNetworkRewardedAdUnitId(settings), settings.keyword, settings.primaryTestDevices, {}};
    if (!m_PrimaryNetwork_AllowPersonalizedAds) {
        // Sent only when personalised adverts are not allowed; otherwise the extra is left out.
        request.extras.insert("npa", "1");
    }
    m_PrimaryNetwork->Load(request, [this](std::unique_ptr<RewardedVideo> video, const QString& error) {
        m_PrimaryRewardedVideo = std::move(video);
        if (!m_PrimaryRewardedVideo) {
            LOG.Error("Could not load a rewarded video: " + error);
            // Replaces the longer interval set above, so a failed load is retried sooner.
            m_AdReloadTimer = RELOAD_AFTER_FAILURE;
        }
    });
}

void AdSystem::ShowPrimaryNetworkVideo() {
    m_IsShowingPrimaryNetworkAd = true;
    // The first callback notes the reward and the second the closing. `OnFrame` waits for the
    // closing before it pays out, so the reward may be reported while the video is still open.
    m_PrimaryRewardedVideo->Show(Guarded(this, [this] { m_IsWaitingToTriggerCallback = true; }),
                                 Guarded(this, [this] {
                                     m_IsShowingPrimaryNetworkAd = false;
                                     PreloadPrimaryNetworkVideo();
                                 }));
}

void AdSystem::LoadFallbackRewardedVideoAd() {
    if (!m_FallbackNetwork->IsInitialized()) {
        LOG.Error("The fallback network is not initialized");
        return;
    }
    // Stays false until `OnFallbackAdLoaded` reports the new video, so `IsAdAvailable` doesn't
    // count on one that is still loading.
    m_IsFallbackRewardedVideoReady = false;
    m_FallbackNetwork->Load(FALLBACK_PLACEMENT);
}

void AdSystem::OnInitializationComplete() {
    LoadFallbackRewardedVideoAd();
}

void AdSystem::OnInitializationFailed(const QString& message) {
    LOG.Info("The fallback network could not be initialized: " + message);
}

void AdSystem::OnFallbackAdLoaded(const QString& placement) {
    if (placement == FALLBACK_PLACEMENT) {
        m_IsFallbackRewardedVideoReady = true;
    }
}

void AdSystem::OnFallbackShowFailure(const QString& placement, const QString& message) {
    LOG.Error("Error showing Ad Unit " + placement + ": " + message);
    Finish(VideoResultCodes::PlaybackFailed);
    LoadFallbackRewardedVideoAd();
}

void AdSystem::OnFallbackShowComplete(const QString& placement, bool wasWatchedToTheEnd) {
    if (placement != FALLBACK_PLACEMENT) {
        return;
    }
    if (wasWatchedToTheEnd) {
        // Left to `OnFrame`, which waits for focus; a skip brings no reward and is answered
        // directly.
        m_IsWaitingToTriggerCallback = true;
    } else {
        Finish(VideoResultCodes::UserSkipped);
    }
    // The video is used up whether it was watched or skipped, so the next one is requested in both
    // cases.
    LoadFallbackRewardedVideoAd();
}
