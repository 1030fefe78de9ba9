#pragma once

#include "platform/text/Config.h"

/// The section "adverts" of the configuration.
struct AdvertSettings {
    bool consentRequired = true;
    /// Forgets the stored consent and asks again at every start.
    bool consentDevMode = false;
    bool useTestAds = false;
    QString fallbackGameIdAndroid;
    QString fallbackGameIdIos;
    QString primaryRewardVideoId;
    QString primaryTestUnitIdAndroid;
    QString primaryTestUnitIdIos;
    QStringList primaryTestDevices;
    QString keyword;

    static AdvertSettings Get() { return Config::Get<AdvertSettings>("adverts"); }

    JSON_FIELDS(consentRequired, consentDevMode, useTestAds, fallbackGameIdAndroid, fallbackGameIdIos,
                primaryRewardVideoId, primaryTestUnitIdAndroid, primaryTestUnitIdIos, primaryTestDevices,
                keyword)
};
