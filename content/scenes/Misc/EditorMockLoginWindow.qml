import QtQuick
import QtQuick.Layouts
import Starstead

SheetFrame {
    titleKey: "@G_MockSignInHeader"
    sheet: EditorFakeOnlineServicesLogin {
        id: login
    }
    onBack: login.OnLoginRefused_Pressed()

    Paragraph {
        align: Text.AlignHCenter
        key: "@G_MockSignInDesc"
    }
    PrimaryButton {
        Layout.fillWidth: true
        key: "@G_MockSignInAccept"
        onClicked: login.OnLoginSuccesss_Pressed()
    }
    SecondaryButton {
        Layout.fillWidth: true
        key: "@G_MockSignInRefuse"
        onClicked: login.OnLoginRefused_Pressed()
    }
}
