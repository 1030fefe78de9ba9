/*
 * A button component that holds its own copy of the construction information, so the struct given
 * to Init need not outlive the call.
 */
#pragma once

#include "platform/scene/Component.h"
#include "world/GameWorld.h"

class Label;
class Sprite;
class Toggle;

/// One building in the list of a category.
class BuildingButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Toggle, m_Toggle)
    SCENE_REF(Sprite, m_BuildingIcon)
    SCENE_REF(Label, m_NameLabel)
    SCENE_REF(SceneObject, m_LockedMark)

    using ClickCallback = std::function<void(const GameWorld::SConstructionInformation&)>;

    void Init(ClickCallback clickCallback, const GameWorld::SConstructionInformation& constructionInfo);
    // Refers to the button's own member, so it lasts as long as the button and changes with the
    // next Init.
    const GameWorld::SConstructionInformation& ConstructionInfo() const { return m_ConstructionInfo; }
    Q_INVOKABLE void ButtonClicked();

private:
    GameWorld::SConstructionInformation m_ConstructionInfo;
    // May be empty, in which case a press does nothing.
    ClickCallback m_ClickCallback;
};
