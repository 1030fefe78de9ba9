#pragma once

#include "platform/scene/Component.h"

class Label;
class ProgressBar;
class Sprite;
class TweenAlpha;

/// The loading overlay: a full-screen picture with a tip and a progress bar. While it is open it takes all
/// touches and the back key. Open it through ScreenSystem::ShowLoadingWindow.
class LoadingWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_Blocker)

    SCENE_REF(SceneObject, m_FullscreenContainer)
    SCENE_REF(Sprite, m_Image)
    SCENE_REF(Label, m_TipOfTheDay)
    SCENE_REF(ProgressBar, m_ProgressBar)
    SCENE_REF(Label, m_LoadingPercentage)
    SCENE_REF(TweenAlpha, m_FullscreenFadeIn)
    SCENE_REF(TweenAlpha, m_FullscreenFadeOut)

    /// True from the opening until the closing animation has ended.
    static bool IsOpen() { return m_IsOpen; }
    /// Shows a fraction from 0 to 1, for a caller that opened the overlay with manual progress.
    static void UpdateProgressManually(float fProgress);

    /// An instant opening covers the screen in this frame, without fading in.
    void Open(bool instant, bool manuallyMoveProgresBar);
    /// Closes as soon as the overlay has been up for its minimum stay.
    void WaitForClose();
    void Close();
    Q_INVOKABLE void ClosingTweenDone();
    Q_INVOKABLE void OnOrientationChanged();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// From the frame after the closing began, once what lies beneath has caught up.
    Task FadeOut();
    /// Answers the tip's text.
    QString SetTipOfTheDay();
    /// Shows how far the planet has loaded.
    void UpdateProgress();
    /// The bar moves towards the fraction over the next frames; back to the start at once.
    void ShowProgress(float fraction);
    void DrawProgress(float fraction);

    static inline bool m_IsOpen = false;
    bool m_ManuallyMoveProgresBar = false;
    bool m_IsClosing = false;
    float m_TargetProgress = 0;
    float m_ShownProgress = 0;
    float m_MinimumStayTime = 0;
    TaskHandle m_Fade;
};
