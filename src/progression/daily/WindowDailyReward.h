#pragma once

#include "progression/daily/DailyRewards.h"
#include "progression/daily/StampButton.h"
#include "ui/GameWindow.h"

class Button;
class SparkBurst;

/// The monthly stamp card. Beside the stamps it shows one of three views: a hint, the reward of the selected
/// day, or the reward that was just claimed.
class WindowDailyReward : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_MonthLabel)
    /// The parent of the stamps, in the order of their days.
    SCENE_REF(SceneObject, m_StampButtonGrid)

    SCENE_REF(SceneObject, m_HintContainer)
    SCENE_REF(Label, m_HintLabel)

    SCENE_REF(SceneObject, m_ContainerDaySelected)
    SCENE_REF(Label, m_HeaderDayLabel)
    SCENE_REF(Sprite, m_RewardSprite)
    SCENE_REF(Label, m_RewardTitleLabel)
    SCENE_REF(Label, m_RewardAmount)
    SCENE_REF(Label, m_RewardTextLabel)
    SCENE_REF(Button, m_ClaimButton)
    SCENE_REF(Label, m_ClaimButtonLabel)

    /// Its tweens play when it is shown.
    SCENE_REF(SceneObject, m_ContainerClaimAnimation)
    SCENE_REF(Sprite, m_RewardAnimSprite)
    SCENE_REF(Label, m_RewardAnimTitle)
    SCENE_REF(Label, m_RewardAnimAmount)
    SCENE_REF(SparkBurst, m_UnlockFX)

    void Open() override;
    void CloseWindow() override;

    Q_INVOKABLE void StampButtonPressed(StampButton* button);
    Q_INVOKABLE void ClaimButtonPressed();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void RefreshButtonStates();
    void ShowView(const SceneObject* view) const;
    void ShowDay(StampButton& button);
    void CelebrateClaim(const DailyRewards::DailyRewardData& reward) const;

    SceneRef<StampButton> m_SelectedButton;
    float m_RewardCheckTimer = 1;
};
