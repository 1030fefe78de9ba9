#pragma once

#include "ui/GameWindow.h"

class Button;
class Label;
class Sprite;
class Tween;
struct ResearchTaskData;

/// Presents the reward of a finished research task: behind a fade through black, a container pulses until it
/// is tapped and bursts open. The close button claims the task; the back key leaves it waiting.
class ResearchUnlockWindow : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_BlackBackground)
    /// The black's two fades, whose ends are bound to FadeOutComplete and FadeInComplete.
    SCENE_REF(Tween, m_FadeInTween)
    SCENE_REF(Tween, m_FadeOutTween)
    SCENE_REF(SceneObject, m_MainContainer)
    SCENE_REF(Button, m_RewardIcon)
    SCENE_REF(SceneObject, m_TapHint)
    SCENE_REF(Tween, m_ScaleLoop)
    /// The container swells, shakes and fades while it charges.
    SCENE_LIST(Tween, m_IconOpenAnim)
    SCENE_REF(Sprite, m_UnlockRewardSprite)
    SCENE_REF(SceneObject, m_RewardTextArea)
    SCENE_REF(Label, m_RewardTextLabel)
    SCENE_REF(SceneObject, m_CloseButton)

    void Open() override;
    void HandleSystemKey(const QString& key) override;

    Q_INVOKABLE void IconClicked();
    Q_INVOKABLE void OnBackButton();
    /// The screen is black, so what lies behind can be swapped.
    Q_INVOKABLE void FadeOutComplete();
    Q_INVOKABLE void FadeInComplete();

protected:
    void OnDisable() override;

private:
    void ShowReward(bool show);
    void PlayUnlockParticleEffect();
    void FadeThroughBlack();
    void Leave();

    const ResearchTaskData* m_ResearchTask = nullptr;
    bool m_WindowIsOpen = false;
    /// The track that the window stopped, to play again once it closes.
    QString m_InterruptedMusic;
};
