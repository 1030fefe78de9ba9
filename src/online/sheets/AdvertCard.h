#pragma once

#include "online/sheets/ModalSheet.h"

class Label;
class ProgressBar;
class Sprite;

/// The game's own advert: a card that runs for a few seconds. It can be closed at any time, and answers
/// whether it ran to its end.
class AdvertCard : public ModalSheet {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_GreetingLabel)
    SCENE_REF(Label, m_TitleLabel)
    SCENE_REF(Label, m_TextLabel)
    SCENE_REF(Sprite, m_Picture)
    SCENE_REF(Label, m_CountdownLabel)
    SCENE_REF(ProgressBar, m_Progress)
    NOTIFYING_FIELD(bool, watched, Watched, false)

    static bool Show(bool isPersonalized, CallbackWithBool callback);

    Q_INVOKABLE void Close() { Finish(Watched()); }

private:
    void OnFrame() override;
    void OnDisable() override;

    float m_SecondsShown = 0;
    bool m_WasReaderPaused = false;
};
