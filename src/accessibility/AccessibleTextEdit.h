#pragma once

#include "accessibility/Ormlyn_BaseElement.h"

/// The screen reader's element for a text field. It edits with the reader's own keyboard where that is used,
/// and otherwise speaks what is typed. A password is never spoken.
class AccessibleTextEdit : public Ormlyn_BaseElement {
    Q_OBJECT
    QML_ELEMENT

public:
    AccessibleTextEdit() : Ormlyn_BaseElement(EUIElement::ETextEdit) {}

    bool IsPassword() const;
    QString GetValueFromEditBox() const;

    bool IsInteractable() const override;
    QString GetCurrentValueAsText() const override;

private:
    void OnInteract() override;
    void OnInteractEnd() override;
    void OnInteractAbort() override;

    void OnInputFinished(const QString& editedText, bool wasConfirmed);
    void ValueChangeCheck();

    QString m_TextAtStart;
    QString m_TextLastSpoken;
};
