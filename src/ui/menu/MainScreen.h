#pragma once

#include "ui/GameScreen.h"

class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;

/// The main menu: the first screen of every run. It brings in the logo and the buttons, slowly the first
/// time, and is where a returning player is offered their account and their cloud backup.
class MainScreen : public GameScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Its end calls GoToNextScreen.
    SCENE_REF(TweenAlpha, m_FadeOutTween)
    SCENE_REF(TweenAlpha, m_BlackTextureFadeTween)
    SCENE_REF(Sprite, m_LogoTexture)
    SCENE_REF(Sprite, m_LogoFlareTexture)
    SCENE_REF(Sprite, m_LogoTextTexture)
    SCENE_REF(Label, m_VersionLabel)
    /// The panel of the three buttons.
    SCENE_REF(SceneObject, m_MainContainer)
    SCENE_LIST(TweenPosition, m_ButtonTweens)

    void Setup() override;
    void Open() override;
    void HandleSystemKey(const QString& key) override;

    Q_INVOKABLE void OnPlay();
    Q_INVOKABLE void OpenSettingsWindow();
    Q_INVOKABLE void AskToQuit();
    Q_INVOKABLE void GoToNextScreen();
    Q_INVOKABLE void OnLocalize();

private:
    void ScheduleEntrance(bool isFirstStart);
    void AnimateButtons();
    void CheckAccountAndBackup();

    ScreenSystem::ScreenId m_NextScreen = ScreenSystem::ScreenId::None;
};
