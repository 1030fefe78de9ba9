#pragma once

#include <QStringList>

#include "platform/scene/Component.h"

class Label;

/// Shows the latest lines of the log over the game. It outlives a reload of the scene.
class OnscreenConsole : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_DebugText)
    SCENE_REF(SceneObject, m_Canvas)
    SCENE_FIELD(int, m_MaxLineCount, 100)
    SCENE_FIELD(bool, m_CatchEngineLog, true)

    static inline QPointer<OnscreenConsole> instance;

    /// Adds a line, unless the console shows the whole log anyway.
    static void LogText(const QString& line);
    static void ToggleVisibility();

protected:
    void OnStart() override;

private:
    void AddLine(const QString& line);
    void RebuildText();

    QStringList m_Entries;
};
