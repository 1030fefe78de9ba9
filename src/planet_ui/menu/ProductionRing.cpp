/*
 * Drives the round production display: its picture, progress, time left, efficiency and the pop-up
 * for finished goods. A page calls Show or ShowBuilding first, which resets what an earlier page
 * left, and then adjusts single parts. SetProductionCircleProgress is called repeatedly and
 * compares the progress with the value of its last call to notice that a turn has ended.
 */
#include "planet_ui/menu/ProductionRing.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/menu/ProductionTurn.h"
#include "planet_ui/popups/PopUpPool.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "world/GameWorld.h"
#include "world/buildings/ProcessingBuilding.h"

void ProductionRing::Show(const QString& spriteName, Role role) {
    SetProductionCircleSprite(spriteName);
    SetProgress(0);
    SetAmount({});
    SetEfficiency({});
    SetSpokenText(Localization::Get("@A_Menu_Details"));
    // Without this reset, a value of 0.9 from the last building followed by 0.3 from the new one
    // would look like a finished turn and could spawn a pop-up.
    m_LastFrameCircleProgressValue = 0;
    m_ProductionInfoButton->SetInteractable(role == Role::Button);
    MenuText::ReaderOf(m_ProductionInfoButton).SetEnabled(role == Role::Button);
    // The amount is a clock or repeats the header, unless a page says otherwise.
    MenuText::ReaderOf(m_ProductionAmount).SetEnabled(false);
    MenuText::ReaderOf(m_ProductionEfficiency).SetEnabled(true);
    Object()->SetActive(true);
}

void ProductionRing::ShowBuilding(const QString& textureName) {
    Show({}, Role::Picture);
    // Set after Show, which clears this sprite.
    m_ProductionCircleBuildingSprite->SetSpriteName(textureName);
}

void ProductionRing::Hide() {
    ShowProductionFX(false);
    m_SpriteTween->Stop();
    // A pulse cut short would otherwise leave the sprite partway through its animation when the
    // ring is shown again.
    m_SpriteTween->ResetToBeginning();
    Object()->SetActive(false);
}

void ProductionRing::SetProductionCircleSprite(const QString& spriteName) {
    m_ProductionCircleSprite->SetSpriteName(spriteName);
    // The two sprites take turns, so setting one picture removes the other.
    m_ProductionCircleBuildingSprite->SetSpriteName({});
}

void ProductionRing::SetProgress(float progress) {
    m_ProductionProgress->SetValue(progress);
}

void ProductionRing::SetAmount(const QString& text, const QColor& tint) {
    m_ProductionAmount->SetText(text);
    m_ProductionAmount->SetColor(tint);
}

void ProductionRing::SetEfficiency(const QString& text, const QColor& tint) {
    m_ProductionEfficiency->SetText(text);
    m_ProductionEfficiency->SetColor(tint);
}

void ProductionRing::SetOutputScale(float scale) {
    SetEfficiency(MenuText::Percent(scale, "0.0"), Tint::Against(scale, 1));
}

void ProductionRing::SetSpokenText(const QString& text) {
    MenuText::Speak(m_ProductionInfoButton, text);
}

void ProductionRing::ShowProductionFX(bool show) {
    m_ProgressParticles->SetActive(show);
}

void ProductionRing::PulseSprite() {
    m_SpriteTween->Restart();
}

// Needs a running GameWorld, whose tick duration turns the remaining progress into seconds.
void ProductionRing::SetProductionCircleProgress(const Building& building) {
    const float rate = building.m_ProducedLastTick;
    const ProductionTurn turn(building.m_ProducedFraction, rate, BottomMenu::GetTickProgress(),
                              GameWorld::Instance->TickDurationInSeconds());
    SetProgress(turn.progress);
    // Without a known time left, the clock is blank.
    SetAmount(turn.secondsLeft ? Database::GetFormattedTimeStringMinSec(*turn.secondsLeft + TIME_LABEL_LEAD)
                               : QString());

    // Progress only falls when a new turn begins. Going from 0.4 to 0.6 stops here, while 0.95 to
    // 0.05 goes on to the pop-up; the exchange stores the new value either way.
    if (turn.progress >= std::exchange(m_LastFrameCircleProgressValue, turn.progress)) {
        return;
    }
    const auto* processor = qobject_cast<const ProcessingBuilding*>(&building);
    // Below 1 per tick, a processing building announces the batch it pushes on completion;
    // otherwise the amount is what the last tick pushed.
    const float amount = processor && rate < 1 ? processor->m_ProductAmountToPushOnCompletion
                                               : building.m_ProductAmountPushedLastTick;
    // A slow building announces any amount above 0, but at a rate of 1 or more it takes at least
    // 1: a rate of 3 with 0.4 pushed shows nothing.
    if (rate < 1 ? amount > 0 : amount >= 1) {
        PopUpPool::SpawnProductionPopUp(building.GetProductType(),
                                        building.m_LandscapeTile->GetPivotAttachPoint(), amount);
    }
}
