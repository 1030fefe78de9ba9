#pragma once

#include "accessibility/AccessibleButton.h"

/// The screen reader's element for a toggle; its value is whether it is checked.
class AccessibleToggle : public AccessibleButton {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(bool, m_UseCustomOnOff, false)
    SCENE_FIELD(QString, m_CustomOn, "Checked")
    SCENE_FIELD(QString, m_CustomOff, "Not Checked")
    SCENE_FIELD(bool, m_CustomHintsAreLocalizationKeys, false)
    SCENE_FIELD(QString, m_CustomOnAudio, QString())
    SCENE_FIELD(QString, m_CustomOffAudio, QString())
    /// One of a row of choices of which one is taken, as tabs are: it says its place in the row and whether
    /// it is the one selected, instead of on or off.
    SCENE_FIELD(bool, m_IsChoice, false)
    /// Of a choice: it is one of a list rather than a tab of a row, and says only its place.
    SCENE_FIELD(bool, m_IsInList, false)

    AccessibleToggle() : AccessibleButton(EUIElement::EToggle) {}

    bool IsChecked() const;
    void SetToggleState(bool state);

    QString GetCurrentValueAsText() const override;
    QString GetCurrentValueAsAudio() const override;
    /// A choice says its place instead of being a toggle.
    bool ReadsType() const override { return m_ReadType && !IsChoice(); }

    /// A tab, one of a list, or one of a group of toggles of which one is taken: it says its place among
    /// them rather than on or off. Toggles read with words of their own are left to those words.
    bool IsChoice() const;

private:
    QString ChoiceText() const;
};
