#pragma once

#include "platform/scene/Component.h"
#include "platform/services/AdvertServices.h"

/// Gathers the player's consent to adverts, and shows the form again when the player asks for it.
class AdConsentController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    bool CanRequestAds() const;
    bool ShouldShowPrivacyButton() const;
    bool HasOptedOut() const { return m_Service->HasOptedOut(); }

    /// Shows the form only if an answer is still needed.
    void GatherConsent(const ConsentService::Completion& onComplete);
    void ShowPrivacyOptionsForm(const ConsentService::Completion& onComplete);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void UpdateConsentInformation(ConsentService::Completion completion);

    std::unique_ptr<ConsentService> m_Service;
    bool m_DevMode = false;
};
