#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/services/AdvertServices.h"

class AdConsentController;

/// Rewarded video adverts. Once consent allows it, this keeps a video of each network loaded, shows one on
/// request, and reports the reward only when the advert is closed and the game has focus.
class AdSystem : public Component, private FallbackAdNetwork::Listener {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class VideoResultCodes { NoError, NoAdAvailable, UserSkipped, PlaybackFailed, Other };
    Q_ENUM(VideoResultCodes)
    using VideoAdFinishedCallback = std::function<void(VideoResultCodes)>;

    /// By default the one on the same object.
    SCENE_OPTIONAL_REF(AdConsentController, m_ConsentController)

    static inline QPointer<AdSystem> Instance;

    /// The reward is due on NoError. An advert that the player closes early may never be answered.
    static void ShowVideoAd(VideoAdFinishedCallback resultCallback = {});
    static bool IsAdAvailable(bool requireOnlineServices = false);
    static bool IsShowingAd();
    static bool GetShouldShowPrivacyButton();
    static void ShowPrivacyOptionsForm();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

private:
    void GatherConsent();
    void InitializeAdSystem();
    void UpdatePlayerPrivacySettings();
    void Finish(VideoResultCodes result);

    bool CanShowPrimaryVideo() const;
    void UpdatePreloadedAds();
    void PreloadPrimaryNetworkVideo();
    void ShowPrimaryNetworkVideo();

    void LoadFallbackRewardedVideoAd();
    void OnInitializationComplete() override;
    void OnInitializationFailed(const QString& message) override;
    void OnFallbackAdLoaded(const QString& placement) override;
    void OnFallbackShowFailure(const QString& placement, const QString& message) override;
    void OnFallbackShowComplete(const QString& placement, bool wasWatchedToTheEnd) override;

    std::unique_ptr<PrimaryAdNetwork> m_PrimaryNetwork;
    std::unique_ptr<FallbackAdNetwork> m_FallbackNetwork;
    std::unique_ptr<RewardedVideo> m_PrimaryRewardedVideo;
    /// The caller of the advert on screen; taken out before it is called, so that it hears at most once.
    VideoAdFinishedCallback m_Callback;

    bool m_AppHasFocus = true;
    bool m_IsWaitingForConsent = false;
    bool m_AdSystemIsInitialized = false;
    bool m_PrimaryNetworkIsInitialized = false;
    bool m_PrimaryNetwork_AllowPersonalizedAds = true;
    bool m_IsShowingPrimaryNetworkAd = false;
    bool m_IsFallbackRewardedVideoReady = false;
    bool m_IsWaitingToTriggerCallback = false;
    float m_AdReloadTimer = -1;
};
