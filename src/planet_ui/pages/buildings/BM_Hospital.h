/*
 * Gives the shared effect page the hospital's id and its own text for each upgrade level.
 */
#pragma once

#include "planet_ui/pages/buildings/EffectPage.h"

/// The page of the hospital.
class BM_Hospital : public EffectPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_Hospital() : EffectPage(EPageID::Hospital) {}

protected:
    QString DescribeEffect(int upgradeLevel) const override;
};
