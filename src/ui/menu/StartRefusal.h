#pragma once

#include "platform/scene/Component.h"

class Label;

/// Says, in the player's language, why the game cannot start on its data folder and what to do, and quits
/// when asked. It is the whole of the scene that stands in for the game then.
class StartRefusal : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_ReasonLabel)

    Q_INVOKABLE void Quit();

protected:
    void OnCreate() override;
};
