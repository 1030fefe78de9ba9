#pragma once

#include "windows/shop/ShopOffer.h"

/// The offer of an item bundle. It may be on sale for a limited time, and hides itself when that is over.
class BundleButton : public ShopOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(bool, m_IsWeekendDeal, false)
    SCENE_REF(Label, m_LimitedTimeOfferLabel)

    /// A bundle without a price in the catalog is hidden.
    void InitBundleButton(std::optional<double> timeLeftInSeconds);

private:
    void OnFrame() override;
    QStringList SpokenDetails() const override;
    QString TimeLeftText() const;

    std::optional<double> m_TimedOfferTimer;
};
