#pragma once

#include "planet_ui/BottomMenuPage.h"

class Label;

/// The page of the revenue service: the taxes that the colony pays.
class BM_GalacticRevenueService : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_TaxIncomeLabel)
    SCENE_REF(Label, m_TaxRateLabel)

    BM_GalacticRevenueService() : BottomMenuPage(EPageID::GalacticRevenueService) {}

    void Open() override;
    void UpdateUIElements() override;
};
