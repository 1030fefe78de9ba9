#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/scene/Component.h"

class Label;
class Tween;
struct TutorialData;

/// The window in which the guide speaks: one or more pages, a counter and a Next or Close button. Both
/// tutorial systems share it; pages that arrive while it is open wait their turn, so that neither system
/// loses its callback. They wait too while a window or a dialog that the player opened is open, so that her
/// card never stands over it.
class TutorialWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_TutorialText)
    SCENE_REF(Label, m_TutorialPages)
    SCENE_REF(Label, m_ButtonLabel)
    SCENE_REF(Tween, m_OpenTween)
    SCENE_REF(Tween, m_ButtonHintTween)

    static inline QPointer<TutorialWindow> Instance;

    /// Shows a dialog tutorial. One without pages is over at once.
    void Init(const TutorialData& tutorialData, std::function<void()> onCloseCallback);
    /// Shows the pages of a timeline step.
    void Init(const QStringList& tutorialPages, std::function<void()> callbackOnClose);
    /// Ends what is shown and runs its callback, once.
    void Close();
    /// Drops all pending callbacks and whatever waits to be shown.
    void RemoveCallback();
    /// Takes the pages of a timeline step away, without their callback.
    void AbortStepPages();

    Q_INVOKABLE void OnButtonClick();
    /// A touch beside the window draws the eye to its button.
    Q_INVOKABLE void BlockerClicked();

protected:
    void OnCreate() override;

private:
    struct Speech {
        QStringList pages;
        std::function<void()> onClose;
        bool isFromStep = false;
    };

    void Enqueue(Speech speech);
    /// Shows the first speech at once, or once what the player opened has closed.
    void StartWindowWhenClear();
    Task ShowWhenClear();
    void StartWindow();
    void OnFrame() override;
    /// Tells the card where the open menu of a region stands, so that it can stand beside it.
    void OnLateFrame() override;
    void SetPage();
    void ReadPage();

    /// The first one is being shown.
    QList<Speech> m_Speeches;
    int m_PageIndex = -1;
    /// Her message waits for the reader, which is paused while a screen comes up.
    bool m_IsMessagePending = false;
    TaskHandle m_Waiting;
};
