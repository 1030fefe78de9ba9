/*
 * Serves the primary and the fallback network from the same advert card. Initialize and Load
 * answer through a delayed call of the owner, while Show opens the card directly. The fallback
 * network reports to the listener kept by a successful Initialize, so Load and Show must come
 * after that.
 */
#include "online/adverts/HouseNetworks.h"

#include "online/sheets/AdvertCard.h"
#include "platform/scene/Event.h"

namespace {

// A video for one showing: it counts as shown even if its card could not be opened.
class HouseVideo : public RewardedVideo {
public:
    explicit HouseVideo(bool isPersonalized) : m_IsPersonalized(isPersonalized) {}

    bool CanShow() const override { return !m_WasShown; }

    void Show(std::function<void()> onReward, std::function<void()> onClosed) override {
        m_WasShown = true;
        // Captures the two handlers by value and nothing of the video, so the card can report
        // after the video is gone. The reward comes before the closing.
        const auto report = [onReward, onClosed](bool wasWatchedToTheEnd) {
            if (wasWatchedToTheEnd) {
                onReward();
            }
            onClosed();
        };
        if (!AdvertCard::Show(m_IsPersonalized, report)) {
            report(false);
        }
    }

private:
    bool m_IsPersonalized;
    bool m_WasShown = false;
};

}  // namespace

void HousePrimaryNetwork::Initialize(std::function<void()> completion) {
    m_Owner.CallAfter(0, std::move(completion));
}

void HousePrimaryNetwork::Load(const AdvertRequest& request, LoadHandler handler) {
    // Only the exact value "1" turns personalisation off; a request without the entry counts as
    // personalised.
    const bool isPersonalized = request.extras.value("npa") != "1";
    m_Owner.CallAfter(0, [isPersonalized, handler = std::move(handler)] {
        handler(std::make_unique<HouseVideo>(isPersonalized), {});
    });
}

void HouseFallbackNetwork::Initialize(const QString& gameId, bool /*testMode*/, Listener& listener) {
    m_Owner.CallAfter(0, [this, gameId, &listener] {
        if (gameId.isEmpty()) {
            listener.OnInitializationFailed("The configuration has no game id");
            return;
        }
        // Set before the listener is told, so that IsInitialized is already true inside its
        // handler.
        m_Listener = &listener;
        listener.OnInitializationComplete();
    });
}

void HouseFallbackNetwork::Load(const QString& placement) {
    m_Owner.CallAfter(0, [this, placement] { m_Listener->OnFallbackAdLoaded(placement); });
}

void HouseFallbackNetwork::Show(const QString& placement) {
    m_IsShowing = AdvertCard::Show(false, Guarded(&m_Owner, [this, placement](bool wasWatchedToTheEnd) {
                                       // Cleared before the listener is told, so that it sees
                                       // IsShowing as false.
                                       m_IsShowing = false;
                                       m_Listener->OnFallbackShowComplete(placement, wasWatchedToTheEnd);
                                   }));
    if (!m_IsShowing) {
        m_Listener->OnFallbackShowFailure(placement, "The advert could not be loaded");
    }
}
