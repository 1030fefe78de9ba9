#pragma once

#include "online/OnlineCallbacks.h"
#include "ui/GameWindow.h"

class Button;
class Label;
class Sprite;
class Tween;

/// Offers two ways to shorten the running research: a booster takes hours off it, and energy cells finish it.
class WindowResearchBoosterConfirmation : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_TaskSprite)
    SCENE_REF(Label, m_TaskRewardLabel)
    SCENE_REF(Label, m_TaskTimeRemaingingLabel)
    SCENE_REF(Tween, m_TimeAnimationTween)
    SCENE_REF(Label, m_BoostAmountLabel)
    SCENE_REF(Label, m_CurrentBoostersLabel)
    SCENE_REF(Button, m_UseResearchBooosterButton)
    SCENE_REF(Label, m_UseResearchBooosterButtonLabel)
    SCENE_LIST(Tween, m_NoBoostersTweens)
    SCENE_REF(Label, m_ECCostToFinishLabel)
    SCENE_REF(Label, m_CurrentEnergyCellsLabel)
    SCENE_REF(Button, m_BuyOutButton)
    SCENE_REF(Label, m_BuyOutButtonLabel)
    SCENE_LIST(Tween, m_NoECTweens)
    /// Covers the window during a purchase, since windows lie above the input gate.
    SCENE_REF(SceneObject, m_PurchaseBlocker)

    void Open() override;
    void CloseWindow() override;
    void HandleSystemKey(const QString& key) override;

    Q_INVOKABLE void OnUseResearchBooster();
    Q_INVOKABLE void OnFinishNow();
    Q_INVOKABLE void OnGoToShopResearchBooster();
    Q_INVOKABLE void OnGoToShopEnergyCells();

protected:
    void OnFrame() override;

private:
    void ShowTime(float seconds);
    void ShowOffers();
    void BeginPurchase(Label* buttonLabel);
    Task AnimateWaitingDots(Label* buttonLabel);
    /// Puts the buttons right again, and tells the player if the backend refused.
    bool ReceiveAnswer(OnlineServices_ErrorCodes result);
    void SetAttemptingPurchase(bool attempting);
    /// Answers whether the booster was applied.
    bool OnBoosterResult(OnlineServices_ErrorCodes result, const QString& message);
    /// Answers whether the task was completed.
    bool OnBuyoutResult(OnlineServices_ErrorCodes result, const QString& message);
    Task CountDownFrom(float seconds);
    void AnnounceBoost() const;
    void GotoShop(int page);

    int m_BuyOutCost = 0;
    bool m_IsAttemptingPurchase = false;
    TaskHandle m_WaitingDots;
    TaskHandle m_CountDown;
};
