#pragma once

#include "planet_ui/pages/buildings/EffectPage.h"

/// The page of the sensor array.
class BM_SensorArray : public EffectPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_SensorArray() : EffectPage(EPageID::SensorArray) {}

protected:
    QString DescribeEffect(int upgradeLevel) const override;
};
