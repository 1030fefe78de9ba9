#pragma once

#include "foundation/types/ItemTypes.h"
#include "platform/scene/Component.h"

class Label;
class ProgressBar;
class RewardShowcase;
class Tween;
class TweenAlpha;

/// Presents a reward that the player has just gained: money and energy cells count into the planet's HUD, an
/// experience bar fills, a cargo box opens on a tap. Presentations may overlap; the screen is dimmed and
/// takes no input until the last one has ended or been stopped.
class ItemUseAnimations : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(TweenAlpha, m_BackgroundTween)
    SCENE_REF(RewardShowcase, m_CashContainer)
    SCENE_REF(RewardShowcase, m_EnergyCellContainer)
    SCENE_REF(RewardShowcase, m_RewardContainer)
    /// Shown while the cargo box waits to be opened; a tap on it is bound to RewardTapped.
    SCENE_REF(SceneObject, m_RewardButton)
    SCENE_REF(SceneObject, m_RewardGlow)

    SCENE_REF(SceneObject, m_XPContainer)
    SCENE_REF(TweenAlpha, m_XPContainerAlphaTween)
    SCENE_REF(ProgressBar, m_XPProgressbar)
    SCENE_REF(Label, m_CurrentLabel)
    SCENE_REF(Label, m_XPBonusLabel)
    SCENE_REF(Tween, m_ScaleXPLabel)
    SCENE_REF(Tween, m_LevelUpShakeTween)

    static inline QPointer<ItemUseAnimations> Instance;
    /// The player's experience before the last experience boost.
    static inline int sPrevPlayerXP = 0;

    /// A value of 0 stands for the item's own. With a text, money is shown as that text and not counted.
    static void PlayRewardAnimation(EITemType itemType, quint64 valueOverride = 0,
                                    const QString& valueAsStringOverride = {},
                                    EITemType receivedItemType = EITemType::None);
    static void PlayRewardAnimation(EITemType itemType, const QString& valueAsStringOverride);

    Q_INVOKABLE void RewardTapped() { m_RewardTapped = true; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    class Spotlight;

    Task PresentCash(quint64 amount, QString textOverride);
    Task PresentEnergyCells(QString spriteName, int count);
    Task PresentExperience();
    Task PresentCargoBox(EITemType content);
    void FadeOutBackground() const;

    int m_Presentations = 0;
    bool m_RewardTapped = false;
};
