#pragma once

#include "accessibility/AccessibleButton.h"

/// The screen reader's element for a drop-down. Cancelling brings back the option it was opened with.
class AccessibleDropdown : public AccessibleButton {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(QStringList, m_ValuesAsAudio, QStringList())

    AccessibleDropdown() : AccessibleButton(EUIElement::EDropDown) {}

    int GetItemCount() const;
    /// Counted from 1; 0 when nothing is selected.
    int GetSelectedItemIndex() const;

    QString GetCurrentValueAsText() const override;
    QString GetCurrentValueAsAudio() const override;
    bool Increment() override { return Step(1); }
    bool Decrement() override { return Step(-1); }

private:
    bool Step(int step);

    void OnInteract() override;
    void OnInteractEnd() override;
    void OnInteractAbort() override;

    int m_PreviousSelectedIndex = -1;
};
