#pragma once

#include "platform/scene/Component.h"
#include "world/buildings/Building.h"

class Label;
class LandscapeTile;

/// The connection mode for the screen reader: a list of the buildings that the selected one supplies, and of
/// those that it could.
class Accessibility_SelectConnectionTarget : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_ListRoot)
    SCENE_REF(Label, m_ErrorLabel)
    /// The templates of the list's entries.
    SCENE_FIELD(QString, m_ButtonPrefab, {})
    SCENE_FIELD(QString, m_LabelPrefab, {})

    /// The open picker.
    static inline QPointer<Accessibility_SelectConnectionTarget> Instance;

    static void ShowAccessibilityConnectionTargetSelector(LandscapeTile* tile);
    /// Removes the picker, if it is open, and leaves the connection mode to the caller.
    static void Dismiss();
    Q_INVOKABLE void OnCloseButtonPressed();

private:
    void Fill(const Building& supplier);
    void AddLabel(const QString& text);
    void AddTarget(Building& target, bool isConnected);

    QPointer<const Building> m_Supplier;
};
