#pragma once

#include "foundation/types/BuildingTypes.h"
#include "planet_ui/BottomMenuPage.h"

class Label;
class Slider;
class Sprite;

/// Sells the goods of a storage, by slider or by one, half or all.
class BM_SellProduct : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_DescriptionLabel)
    SCENE_REF(SceneObject, m_SalesContainer)
    SCENE_REF(Sprite, m_CurrentProduct)
    SCENE_REF(Label, m_CurrentProductAmountInStorage)
    SCENE_REF(Label, m_CurrentSalePriceTotal)
    SCENE_REF(Slider, m_SellSlider)

    BM_SellProduct() : BottomMenuPage(EPageID::SellProduct) {}

    void Open() override;
    /// Shows what would be left and what would be paid if the slider were let go now.
    void UpdateUIElements() override;
    Q_INVOKABLE void SellSliderMovement();
    /// Sells what the slider stands on, and sets it back.
    Q_INVOKABLE void ThumbReleased();
    Q_INVOKABLE void SellOne();
    Q_INVOKABLE void SellHalf();
    Q_INVOKABLE void SellAll();

private:
    int WholeUnitsInStore() const;
    int UnitsOnSlider() const;
    void SellProduct(int productCount);

    EResourceType m_Product = EResourceType::None;
    int m_PricePerUnit = 1;
};
