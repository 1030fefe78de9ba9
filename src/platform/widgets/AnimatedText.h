#pragma once

#include "platform/widgets/Label.h"

/// A label that announces itself: on Play its skin lets it pop in, and unless it stays, float away again.
class AnimatedText : public Label {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimatedTextWidget)

public:
    Q_PROPERTY(float duration MEMBER duration NOTIFY durationChanged)
    float duration = 2;
    NOTIFYING_FIELD(bool, stays, Stays, false)
    /// From 0 (not yet shown) to 1.
    NOTIFYING_FIELD(float, progress, Progress, 0)

    using Label::Label;

    /// Activates the label and plays from the start; one that does not stay deactivates itself at the end.
    Q_INVOKABLE void Play();
    void Play(const QString& text);
    bool IsPlaying() const { return m_IsPlaying; }

Q_SIGNALS:
    void finished();
    void durationChanged();

private:
    void Advance();

    bool m_IsPlaying = false;
};
