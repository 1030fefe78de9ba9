import QtQuick
import QtQuick.Layouts
import Starstead

SheetFrame {
    titleKey: "@G_SignInHeader"
    onBack: sheet.Finish(false)

    sheet: SignInSheet {
        id: sheet
        m_NameField: name
        m_PassphraseField: passphrase
        m_StatusLabel: status
    }

    Paragraph {
        align: Text.AlignHCenter
        ink: Theme.muted
        key: "@G_SignInDesc"
    }
    TextField {
        id: name
        key: "@G_SignInName"
        objectName: "Sign-In Name"
        onSubmitted: passphrase.editing = true
    }
    TextField {
        id: passphrase
        key: "@G_SignInPassphrase"
        objectName: "Sign-In Passphrase"
        password: true
    }
    Paragraph {
        id: status
        align: Text.AlignHCenter
        visible: text !== ""
    }
    PrimaryButton {
        Layout.fillWidth: true
        interactable: !sheet.busy
        key: "@G_SignIn"
        onClicked: sheet.SignIn()
    }
    SecondaryButton {
        Layout.fillWidth: true
        interactable: !sheet.busy
        key: "@G_SignInCreate"
        onClicked: sheet.CreateAccount()
    }
    SecondaryButton {
        Layout.fillWidth: true
        key: "@G_Cancel"
        onClicked: sheet.Finish(false)
    }
}
