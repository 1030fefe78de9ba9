/*
 * Turns the slider's position into an amount of stock, previews what would remain and be earned,
 * and sells on release. While the thumb is held, the base row's timed refresh is held back. A sale
 * that brought money is passed on to the storage window with the place where the thumb was let go.
 */
#include "windows/storage/StorageListButton.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/Slider.h"
#include "windows/WindowSupport.h"
#include "windows/storage/WindowStorage.h"

using WindowSupport::Grouped;

void StorageListButton::InitSalesButton(EResourceType product) {
    // Comes before the base call, whose refresh runs ShowStock and would otherwise apply the last
    // product's slider position to the new stock.
    ResetSlider();
    StorageRow::InitSalesButton(product);
}

void StorageListButton::OnFrame() {
    if (!m_SliderPressedDown) {
        StorageRow::OnFrame();
    }
}

void StorageListButton::SellSliderMovement() {
    m_SliderPressedDown = true;
    Audio::Play("sale_slider_moved");
    ShowStock();
}

void StorageListButton::ThumbReleased() {
    // The thumb's place and the amount are read before ResetSlider puts the value back to 0.
    const QRectF track = Placement::ScreenRect(m_SalesSlider);
    const QVector2D thumb(QPointF(track.left() + track.width() * m_SalesSlider->Value(), track.center().y()));
    const quint32 amount = ChosenAmount();
    ResetSlider();
    if (const quint64 money = Sell(amount); money > 0) {
        WindowStorage::OnSoldProduct(thumb, money);
    }
}

void StorageListButton::ShowStock() {
    const quint32 amount = ChosenAmount();
    // With 200 in stock and the slider at 0.25, the amount is 50 and the label shows 150 before
    // the capacity.
    m_CurrentCountLabel->SetText(Grouped(m_CurrentAmountInStorage - amount) + " / " +
                                 Grouped(m_StorageCapacity));
    m_ProfitLabel->SetText(amount > 0 ? "+" + Grouped(quint64{amount} * m_UnitSalePrice) : QString());
    m_SalesSlider->SetInteractable(m_CurrentAmountInStorage > 0);
}

quint32 StorageListButton::ChosenAmount() const {
    const auto amount =
        RoundToInt<quint32>(m_SalesSlider->Value() * static_cast<float>(m_CurrentAmountInStorage));
    // A float cannot hold every large count exactly, so the rounded amount could exceed the stock,
    // and the unsigned subtraction in ShowStock would wrap around.
    return std::min(amount, m_CurrentAmountInStorage);
}

void StorageListButton::ResetSlider() {
    m_SalesSlider->SetValueSilently(0);
    m_SliderPressedDown = false;
}
