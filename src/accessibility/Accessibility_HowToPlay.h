#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;
class ScrollView;

/// A small menu of help topics for players who use the screen reader, each a page of spoken paragraphs.
class Accessibility_HowToPlay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_HelpTopicHeaderLabel)
    SCENE_REF(SceneObject, m_ListRoot)
    SCENE_REF(ScrollView, m_ScrollView)

    /// `onClosed` is called when back closes the screen, so that what opened it can take the focus again.
    static void ShowHowToPlay(std::function<void()> onClosed = {});

    /// Opens the parent page, or closes the screen from the first one.
    Q_INVOKABLE void OnBackPressed();

private:
    void OnStart() override;

    void OpenPage(const QString& topic);

    std::function<void()> m_OnClosed;
    QString m_Topic;
    QHash<QString, QPointer<Button>> m_TopicButtons;
};
