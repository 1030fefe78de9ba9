#pragma once

#include "online/sheets/ModalSheet.h"

class Label;
class TextField;

/// Asks for the name and the passphrase of a known or a new user, until the service accepts them or the
/// player gives up.
class SignInSheet : public ModalSheet {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(TextField, m_NameField)
    SCENE_REF(TextField, m_PassphraseField)
    SCENE_REF(Label, m_StatusLabel)
    /// The service is being asked.
    NOTIFYING_FIELD(bool, busy, Busy, false)

    static void Show(const CallbackWithBool& callback);

    Q_INVOKABLE void SignIn() { Submit(false); }
    Q_INVOKABLE void CreateAccount() { Submit(true); }

private:
    void Submit(bool isNewUser);
    void ShowProblem(const QString& key);
};
