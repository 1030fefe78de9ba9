/*
 * Ties the shared effect page to one page id and supplies the effect's text for an upgrade level.
 */
#pragma once

#include "planet_ui/pages/buildings/EffectPage.h"

/// The page of the atmospheric processor.
class BM_AtmosphericProcessor : public EffectPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_AtmosphericProcessor() : EffectPage(EPageID::AtmosphericProcessor) {}

protected:
    QString DescribeEffect(int upgradeLevel) const override;
};
