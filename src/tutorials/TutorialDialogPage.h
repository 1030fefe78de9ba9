#pragma once

#include <functional>

#include "platform/scene/Component.h"

class Label;

/// The timeline's own plain page, for a scene that has no page window.
class TutorialDialogPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_DialogText)

    /// Without its template the callback runs at once.
    static void ShowTutorialDialog(const QString& text, std::function<void()> callbackOnContinue);
    /// Takes the page away without its callback.
    static void AbortDialog();

    Q_INVOKABLE void OnContinuePressed();

private:
    static inline QPointer<TutorialDialogPage> s_Shown;

    std::function<void()> m_CallbackOnContinue;
};
