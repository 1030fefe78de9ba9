/*
 * Decides whether adverts may be requested by asking a consent service that OnCreate makes and
 * this component owns. The refresh at start and GatherConsent both go through
 * UpdateConsentInformation, and GatherConsent then either reports at once or hands its completion
 * on to the form. The other methods use the service without a null check, so OnCreate has to run
 * before them.
 */
#include "online/adverts/AdConsentController.h"

#include "online/adverts/AdvertSettings.h"
#include "online/adverts/HouseConsent.h"
#include "platform/text/Log.h"

namespace {

constexpr Log LOG("Ad System");

using EStatus = ConsentService::EStatus;

}  // namespace

void AdConsentController::OnCreate() {
    m_Service = std::make_unique<HouseConsent>(*this);
    m_DevMode = AdvertSettings::Get().consentDevMode;
}

void AdConsentController::OnStart() {
    UpdateConsentInformation([](const QString& error) {
        if (error.isEmpty()) {
            LOG.Info("Consent Information initialized/updated");
        } else {
            LOG.Error(error);
        }
    });
}

void AdConsentController::UpdateConsentInformation(ConsentService::Completion completion) {
    // Reset has to come before Update, which looks for the stored answer: with HouseConsent the
    // key is then gone and the status becomes Required.
    if (m_DevMode) {
        LOG.Info("Dev Mode: Resetting consent.");
        m_Service->Reset();
    }
    m_Service->Update(m_DevMode, std::move(completion));
}

bool AdConsentController::CanRequestAds() const {
    return m_Service->Status() == EStatus::NotRequired || m_Service->Status() == EStatus::Obtained;
}

bool AdConsentController::ShouldShowPrivacyButton() const {
    // With HouseConsent the button always shows, since its PrivacyOptions is always Required.
    return m_DevMode || m_Service->PrivacyOptions() == ConsentService::EPrivacyOptions::Required ||
           (m_Service->IsFormAvailable() && m_Service->Status() == EStatus::Required);
}

void AdConsentController::GatherConsent(const ConsentService::Completion& onComplete) {
    LOG.Info("Gathering consent.");
    UpdateConsentInformation([this, onComplete](const QString& error) {
        // An error is passed on without opening the form.
        if (!error.isEmpty() || (CanRequestAds() && !m_DevMode)) {
            onComplete(error);
        } else {
            ShowPrivacyOptionsForm(onComplete);
        }
    });
}

void AdConsentController::ShowPrivacyOptionsForm(const ConsentService::Completion& onComplete) {
    LOG.Info("Trying to show privacy options form.");
    m_Service->ShowForm([onComplete](const QString& error) {
        LOG.Info(error.isEmpty() ? QString("Consent form closed without error.")
                                 : "Consent form closed with error: " + error);
        onComplete(error);
    });
}
