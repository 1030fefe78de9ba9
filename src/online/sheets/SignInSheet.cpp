/*
 * Checks the name and passphrase by length, sends them to the sign-in service and closes with true
 * once they are accepted. A failure of either kind ends in ShowProblem, which clears the busy
 * state so that the player can try again. If the sheet cannot be opened, the callback gets false
 * at once.
 */
#include "online/sheets/SignInSheet.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/services/SignInService.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"

namespace {

QString ProblemKey(EBackendError error) {
    switch (error) {
        case EBackendError::Malformed: return "@G_SignInBadName";
        case EBackendError::BadCredentials: return "@G_SignInWrong";
        case EBackendError::NameTaken: return "@G_SignInNameTaken";
        case EBackendError::Unreachable: return "@G_Error_CouldNotConnectLong";
        // Errors without a text of their own share the general server message.
        default: return "@G_ServerError";
    }
}

}  // namespace

void SignInSheet::Show(const CallbackWithBool& callback) {
    if (!Open<SignInSheet>("Online/SignIn", callback)) {
        callback(false);
    }
}

void SignInSheet::Submit(bool isNewUser) {
    if (Busy()) {
        return;
    }
    // Outer spaces are dropped and inner runs become one, so "  Ann   Lee " is checked and sent as
    // "Ann Lee", 7 characters. The passphrase is taken exactly as typed.
    const QString name = m_NameField->Text().simplified();
    const QString passphrase = m_PassphraseField->Text();
    if (name.size() < SignInRules::MIN_NAME_LENGTH || name.size() > SignInRules::MAX_NAME_LENGTH) {
        return ShowProblem("@G_SignInBadName");
    }
    if (passphrase.size() < SignInRules::MIN_PASSPHRASE_LENGTH ||
        passphrase.size() > SignInRules::MAX_PASSPHRASE_LENGTH) {
        return ShowProblem("@G_SignInBadPassphrase");
    }

    // Blocks a second Submit until the service answers. Success does not clear it, because Finish
    // removes the sheet.
    SetBusy(true);
    m_StatusLabel->SetColor(Qt::white);
    m_StatusLabel->SetKey("@G_SignInChecking");
    SignInService::SignIn(
        isNewUser ? SignInService::EMode::NewUser : SignInService::EMode::KnownUser, name, passphrase, this,
        [this] { Finish(true); },
        [this](const BackendError& error) {
            // Only wrong credentials empty the passphrase; after other errors both fields keep
            // their text for another try.
            if (error.number == EBackendError::BadCredentials) {
                m_PassphraseField->SetText({});
            }
            ShowProblem(ProblemKey(error.number));
        });
}

void SignInSheet::ShowProblem(const QString& key) {
    SetBusy(false);
    m_StatusLabel->SetColor(Qt::red);
    m_StatusLabel->SetKey(key);
    Ormlyn_AccessibilityManager::Say(m_StatusLabel->Text());
}
