#pragma once

#include "planet_ui/BottomMenuPage.h"

class Label;
class Sprite;

/// The page of a building that needs no tending: it only tells what the building does.
class EffectPage : public BottomMenuPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Sprite, m_BuildingSprite)
    SCENE_REF(Label, m_DescriptionLabel)
    SCENE_REF(Label, m_EffectLabel)

    void Open() override;
    void UpdateUIElements() override;

protected:
    using BottomMenuPage::BottomMenuPage;

    virtual QString DescribeEffect(int upgradeLevel) const = 0;
};
