#pragma once

#include "planet_ui/BottomMenuPage.h"

class Button;
class Label;
class ProgressBar;
class Sprite;

/// The page of a storage: its product, how full it is, and its links.
class BM_StorageFacility : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, m_ProductButton)
    SCENE_REF(Sprite, m_CurrentProduct)
    SCENE_REF(Label, m_NoProductLabel)
    SCENE_REF(Label, m_StorageCountLabel)
    SCENE_REF(ProgressBar, m_StorageLevelBar)
    SCENE_REF(Label, m_LocalCapacity)

    BM_StorageFacility() : BottomMenuPage(EPageID::StorageFacility) {}

    void Open() override;
    void UpdateUIElements() override;
    Q_INVOKABLE void SellButtonClicked();
};
