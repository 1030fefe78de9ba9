#pragma once

#include "planet_ui/pages/buildings/EffectPage.h"

/// The page of a community park.
class BM_CommunityPark : public EffectPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_CommunityPark() : EffectPage(EPageID::CommunityPark) {}

protected:
    QString DescribeEffect(int upgradeLevel) const override;
};
