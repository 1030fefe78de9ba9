#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;
class Toggle;

/// One product on a page where a product is chosen.
class StorageProductButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The name of an `EResourceType` member.
    SCENE_FIELD(QString, m_ProductName, {})
    SCENE_REF(Toggle, m_Toggle)
    SCENE_REF(Sprite, m_ProductIcon)
    SCENE_OPTIONAL_REF(Label, m_NameLabel)

    using ClickCallback = std::function<void(EResourceType)>;

    void Init(ClickCallback clickCallback);
    void PreSelectSelect(bool selected);
    Q_INVOKABLE void ButtonClicked();

    EResourceType m_Product = EResourceType::None;

protected:
    void OnCreate() override;

private:
    ClickCallback m_ClickCallback;
};
