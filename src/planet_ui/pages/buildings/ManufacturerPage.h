#pragma once

#include "planet_ui/pages/buildings/ProducerPage.h"

class Building;
class Button;
class Label;
class Sprite;

/// The page of a producer whose product the player chooses.
class ManufacturerPage : public ProducerPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Button, m_ProductButton)
    SCENE_REF(Sprite, m_CurrentProduct)
    SCENE_REF(Label, m_ProductLabel)

    void Open() override;

protected:
    using ProducerPage::ProducerPage;

    bool IsOutputBlocked(const Building& building) const override;
};
