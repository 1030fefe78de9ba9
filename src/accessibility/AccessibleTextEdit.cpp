/*
 * Runs an edit of a text field from OnInteract to its end or abort. With the reader's own keyboard
 * the text is edited there and comes back through OnInputFinished; otherwise the field itself is
 * edited and ValueChangeCheck speaks the changes. Both ways finish through the manager.
 */
#include "accessibility/AccessibleTextEdit.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/keyboard/Ormlyn_VirtualKeyboard.h"
#include "platform/widgets/TextField.h"

using Manager = Ormlyn_AccessibilityManager;

bool AccessibleTextEdit::IsPassword() const {
    const TextField* field = Control<TextField>();
    return field && field->Password();
}

QString AccessibleTextEdit::GetValueFromEditBox() const {
    const TextField* field = Control<TextField>();
    return field ? field->Text() : QString();
}

bool AccessibleTextEdit::IsInteractable() const {
    const TextField* field = Control<TextField>();
    return field && field->isEnabled();
}

QString AccessibleTextEdit::GetCurrentValueAsText() const {
    return IsPassword() ? Manager::Localize_Internal("Keyboard_PasswordHidden") : GetValueFromEditBox();
}

void AccessibleTextEdit::OnInteract() {
    // One copy is for an abort to restore, the other is what ValueChangeCheck compares the next
    // text with.
    m_TextLastSpoken = m_TextAtStart = GetValueFromEditBox();
    if (Manager::ShouldUseBuiltInKeyboard()) {
        using Mode = Ormlyn_VirtualKeyboard::EKeyboardMode;
        Ormlyn_VirtualKeyboard::ShowOnscreenKeyboard(
            m_TextAtStart, IsPassword() ? Mode::Password : Mode::Default, !IsPassword(), false);
        Ormlyn_VirtualKeyboard::SetOnFinishListener(Guarded(this, &AccessibleTextEdit::OnInputFinished));
    } else {
        connect(Control<TextField>(), &TextField::textChanged, this, &AccessibleTextEdit::ValueChangeCheck);
        // The system keyboard's own Done ends the typing as a double tap would.
        connect(Control<TextField>(), &TextField::submitted, this, &Manager::FinishCurrentInteraction);
        Control<TextField>()->SetEditing(true);
    }
}

void AccessibleTextEdit::OnInteractEnd() {
    // Drops every connection from the field to this element; otherwise the next OnInteract would
    // connect again and each change would be spoken twice.
    disconnect(Control<TextField>(), nullptr, this, nullptr);
    Control<TextField>()->SetEditing(false);
}

void AccessibleTextEdit::OnInteractAbort() {
    // Comes first because it disconnects the field, so that putting the old text back isn't spoken
    // as typing.
    OnInteractEnd();
    Ormlyn_VirtualKeyboard::CloseKeyboard();
    Control<TextField>()->SetText(m_TextAtStart);
}

void AccessibleTextEdit::OnInputFinished(const QString& editedText, bool wasConfirmed) {
    if (wasConfirmed) {
        // The text is set before the signal goes out, so that its receivers find the new text in
        // the field. Without confirmation the field keeps what it had.
        Control<TextField>()->SetText(editedText);
        Q_EMIT Control<TextField>()->submitted();
    }
    Manager::FinishCurrentInteraction();
}

void AccessibleTextEdit::ValueChangeCheck() {
    const QString text = GetValueFromEditBox();
    const QString before = std::exchange(m_TextLastSpoken, text);
    if (!IsPassword()) {
        // From "ab" to "abc" only "c" is spoken. From "abc" to "ab" the new text doesn't begin
        // with the old, so all of "ab" is spoken.
        Manager::Say(text.startsWith(before) ? text.mid(before.size()) : text);
    }
}
