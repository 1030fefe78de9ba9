#pragma once

#include "windows/storage/StorageRow.h"

class Slider;

/// A row with a slider: dragging it chooses a share of the stock, and letting go sells that.
class StorageListButton : public StorageRow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Slider, m_SalesSlider)
    SCENE_REF(Label, m_ProfitLabel)

    void InitSalesButton(EResourceType product) override;

    Q_INVOKABLE void SellSliderMovement();
    Q_INVOKABLE void ThumbReleased();

private:
    void OnFrame() override;
    void ShowStock() override;
    quint32 ChosenAmount() const;
    void ResetSlider();

    /// The stock stands still meanwhile, so that the amount under the thumb does not move.
    bool m_SliderPressedDown = false;
};
