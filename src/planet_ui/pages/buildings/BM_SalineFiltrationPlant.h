#pragma once

#include "planet_ui/pages/buildings/EffectPage.h"

/// The page of a saline filtration plant.
class BM_SalineFiltrationPlant : public EffectPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_SalineFiltrationPlant() : EffectPage(EPageID::SalineFiltrationPlant) {}

protected:
    QString DescribeEffect(int upgradeLevel) const override;
};
