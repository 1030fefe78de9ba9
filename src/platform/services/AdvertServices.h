#pragma once

#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>

// What the game needs of an advert-consent service and of two rewarded-video networks. All their answers
// come on the main thread, after the call that asked.

class ConsentService {
public:
    enum class EStatus { Unknown, NotRequired, Required, Obtained };
    enum class EPrivacyOptions { Unknown, NotRequired, Required };
    /// Hears the error, which is empty on success.
    using Completion = std::function<void(const QString& error)>;

    virtual ~ConsentService() = default;

    virtual EStatus Status() const = 0;
    virtual EPrivacyOptions PrivacyOptions() const = 0;
    virtual bool IsFormAvailable() const = 0;
    /// The player wants neither personalised adverts nor analytics.
    virtual bool HasOptedOut() const = 0;

    /// Finds out whether consent is required; a developer can have it required wherever the device is.
    virtual void Update(bool alwaysRequired, Completion completion) = 0;
    virtual void ShowForm(Completion completion) = 0;
    virtual void Reset() = 0;
};

/// A loaded video of the primary network. It can be shown once.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual bool CanShow() const = 0;
    /// The reward is reported while the video is still on screen, and not at all when it is closed early.
    virtual void Show(std::function<void()> onReward, std::function<void()> onClosed) = 0;
};

struct AdvertRequest {
    QString unitId;
    QString keyword;
    QStringList testDevices;
    QMap<QString, QString> extras;  ///< "npa" = "1" asks for an advert that is not personalised
};

class PrimaryAdNetwork {
public:
    /// Hears the video, or none and why.
    using LoadHandler = std::function<void(std::unique_ptr<RewardedVideo> video, const QString& error)>;

    virtual ~PrimaryAdNetwork() = default;

    virtual void Initialize(std::function<void()> completion) = 0;
    virtual void Load(const AdvertRequest& request, LoadHandler handler) = 0;
};

/// A network whose videos are addressed by a placement's name and which reports to one listener.
class FallbackAdNetwork {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(const QString& message) = 0;
        virtual void OnFallbackAdLoaded(const QString& placement) = 0;
        virtual void OnFallbackShowFailure(const QString& placement, const QString& message) = 0;
        virtual void OnFallbackShowComplete(const QString& placement, bool wasWatchedToTheEnd) = 0;
    };

    virtual ~FallbackAdNetwork() = default;

    virtual void Initialize(const QString& gameId, bool testMode, Listener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Load(const QString& placement) = 0;
    virtual void Show(const QString& placement) = 0;
};
