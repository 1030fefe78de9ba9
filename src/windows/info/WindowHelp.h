#pragma once

#include "ui/GameWindow.h"

class Label;
class Sprite;

/// Explains the page that is open in the bottom menu. The topics are in content/data/help_topics.json.
class WindowHelp : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Header)
    SCENE_REF(Label, m_GeneralHeader)
    SCENE_REF(Label, m_GeneralInfo)
    SCENE_REF(Label, m_SpecificHeader)
    SCENE_REF(Label, m_SpecificInfo)
    SCENE_REF(Sprite, m_MainSprite)
    SCENE_REF(Sprite, m_SpecificSprite)

    void Open() override;
    void Close() override;
};
