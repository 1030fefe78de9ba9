#pragma once

#include "online/OnlineCallbacks.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;
class Tween;

/// The page of the profile on which a level-up box is opened. The item stays in the player's cargo.
class LevelUpBoxPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_LevelRewardText)
    SCENE_REF(SceneObject, m_UnopenedBox)
    SCENE_REF(Tween, m_RewardLabelWiggleTween)
    /// What came out of the box, and the button that leads back. Its tweens play when it is shown.
    SCENE_REF(SceneObject, m_OpenedBox)
    SCENE_REF(Sprite, m_RewardSprite)
    SCENE_REF(Label, m_RewardAmountLabel)

    void ShowBox();
    /// The backend has been asked and has not answered yet.
    bool IsOpening() const { return m_AlreadyTapped; }
    Q_INVOKABLE void RewardBoxTapped();
    Q_INVOKABLE void LevelRewardFinishedButton();

Q_SIGNALS:
    void finished();

private:
    void LevelUpRewardCallback(const QStringList& receivedItems, OnlineServices_ErrorCodes resultCode,
                               const QString& errorMessage);
    void RewardGain_Sucess(const QStringList& receivedItems) const;
    void RewardGain_Fail(const QString& errorMessage);

    bool m_AlreadyTapped = false;
};
