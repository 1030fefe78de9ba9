#pragma once

#include "ui/GameWindow.h"

class Button;
class Label;
class Slider;
class TextField;
class Toggle;

/// The developers' cheats. The window exists only when the configuration sets "game.developerTools".
class DebugWindow : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Toggle, m_GameTab)
    SCENE_REF(Toggle, m_FastAndCheapToggle)
    SCENE_REF(Toggle, m_SkipTutorialsToggle)
    SCENE_REF(TextField, m_CashField)
    SCENE_REF(Slider, m_LevelSlider)
    SCENE_REF(Label, m_LevelLabel)
    SCENE_REF(Label, m_ServiceLabel)
    SCENE_LIST(Button, m_PlanetButtons)
    SCENE_LIST(Button, m_SpaceButtons)

    void Open() override;
    void CloseWindow() override;

    Q_INVOKABLE void MassExplore();
    Q_INVOKABLE void MassBuild();
    Q_INVOKABLE void JumpSectors(int count);
    Q_INVOKABLE void AddCash();
    Q_INVOKABLE void RemoveCash();
    Q_INVOKABLE void SetCash();
    Q_INVOKABLE void OnLevelSliderChanged();
    Q_INVOKABLE void ShowAdvert();

    Q_INVOKABLE void SetFastAndCheap(bool on);
    Q_INVOKABLE void SetSkipTutorials(bool on);
    Q_INVOKABLE void SetSpaceMapDebug(bool on);
    Q_INVOKABLE void SetResearchDebug(bool on);
    Q_INVOKABLE void ToggleConsole();

    Q_INVOKABLE void ResetEverything();
    Q_INVOKABLE void LoadDemoSave();
    Q_INVOKABLE void ResetResearch();
    /// Resets the account on the game service, which offers that only when it was started for developers,
    /// and says what came of it.
    Q_INVOKABLE void ResetAccountOnService();

private:
    /// None without a planet, or unless the field holds a whole number.
    std::optional<quint32> TypedCash() const;
    void ShowLevel();
};
