/*
 * Adds an optional countdown to the catalog display it inherits. Each init call sets the countdown
 * anew, the frame step lowers it and rewrites the label, and when it runs out the whole object is
 * hidden. Without a countdown the frame step does nothing.
 */
#include "windows/shop/BundleButton.h"

#include "foundation/Database.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"

void BundleButton::InitBundleButton(std::optional<double> timeLeftInSeconds) {
    m_TimedOfferTimer = timeLeftInSeconds;
    m_LimitedTimeOfferLabel->SetActive(timeLeftInSeconds.has_value());
    Object()->SetActive(ShowCatalogEntry());
}

void BundleButton::OnFrame() {
    if (!m_TimedOfferTimer) {
        return;
    }
    m_LimitedTimeOfferLabel->SetText(Localization::Get("@G_ShopLimitedTimeOffer") + " " + TimeLeftText());
    // With 0.01 s left and a frame of 0.016 s the timer falls to -0.006. It is cleared then, so
    // that later frames return early and the spoken details no longer mention a time.
    if ((*m_TimedOfferTimer -= FrameClock::Delta()) < 0) {
        m_TimedOfferTimer.reset();
        Object()->SetActive(false);
    }
}

QStringList BundleButton::SpokenDetails() const {
    QString details = Localization::Get("@G_ProductDesc_" + m_ItemID);
    if (m_TimedOfferTimer) {
        details += " " + Localization::Get("@A_OfferOnlyValid") + " " + TimeLeftText();
    }
    return {details};
}

QString BundleButton::TimeLeftText() const {
    return Database::GetFormattedTimeStringMinSec(static_cast<float>(m_TimedOfferTimer.value_or(0)));
}
