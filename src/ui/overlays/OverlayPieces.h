#pragma once

#include "platform/scene/Component.h"

class AnimatedText;
class Label;
class TweenAlpha;

/// The parts of the scene that the screen manager lays over the game: fades, blur, the waiting panel and the
/// floating texts. ScreenSystem has their operations; those that take several frames run here.
class OverlayPieces : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(TweenAlpha, m_FadeToBlack)
    SCENE_REF(TweenAlpha, m_FadeFromBlack)
    SCENE_REF(TweenAlpha, m_FadeToWhite)
    SCENE_REF(TweenAlpha, m_FadeFromWhite)
    /// Follows the scene while its `live` property is set, and keeps the last picture afterwards.
    SCENE_REF(SceneObject, m_BlurEffectFast)
    SCENE_REF(SceneObject, m_DarkenScreen)
    SCENE_REF(SceneObject, m_WaitingPanel)
    SCENE_REF(Label, m_TextLabel)

    SCENE_REF(AnimatedText, m_BoostPopupText)
    SCENE_REF(AnimatedText, m_BuildingUpgradeText)
    SCENE_REF(AnimatedText, m_BuildingUpgradeLevelText)
    SCENE_REF(AnimatedText, m_ArtifactPopupText)
    SCENE_REF(AnimatedText, m_BuildingConnectionPopupText)
    SCENE_REF(AnimatedText, m_ResearchStartedPopupText)
    SCENE_REF(AnimatedText, m_PlanetCompletedPopupText)
    SCENE_REF(AnimatedText, m_NoticePopupText)

    void Blur(bool show);
    /// Plays a floating text in the next frame, or after a longer delay.
    void PlayLater(AnimatedText* label, const QString& text, float delay = 0);
    void AnnounceUpgrade(int level);

protected:
    void OnCreate() override;
    /// The hint steps aside from what the guide points at and from the screen's buttons, as the task line
    /// does, and gives way where it cannot.
    void OnLateFrame() override;

private:
    /// Takes a new still once the screens have been laid out for a new size.
    void RefreshBlur();
    Task FreezeBlur(int frames);
    static Task PlayAfter(AnimatedText* label, QString text, float delay);

    TaskHandle m_BlurTask;
    QMetaObject::Connection m_StillDrawn;
    /// Whether the window has drawn since the blur began to follow the scene.
    bool m_HasDrawnStill = false;
};
