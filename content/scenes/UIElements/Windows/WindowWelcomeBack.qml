import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    closable: false
    preferredHeight: column.implicitHeight
    preferredWidth: 8 * Theme.touch
    titleKey: "@G_WelcomeBackHeader"
    window: WindowWelcomeBack {
        id: welcome
        m_CloseAfterDoubleButton: toColony
        m_AwaitingTimeLabel: awaiting
        m_MoneyEarnedLabel: earned.label
        m_NoThanksButton: noThanks
        m_UseEC: pay
        m_WatchVideo: watch
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Theme.gap

        Showpiece {
            glow: Theme.money
            icon: "box_cash"
            size: 1.6 * Theme.hugeIcon
        }
        Paragraph {
            align: Text.AlignHCenter
            ink: Theme.muted
            key: "@G_WelcomeBackDesc"
        }
        Figure {
            id: earned
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            icon: "topbar_icon_cash"
            ink: Theme.money
            label.objectName: "Offline Earnings"
            size: Theme.displaySize
            spokenKey: "@PR_Product_Cash"
        }
        Paragraph {
            id: awaiting
            align: Text.AlignHCenter
            ink: Theme.muted
            key: "@G_WelcomeBackAwaitingTime"
            objectName: "Awaiting Time"
            visible: false
        }
        PrimaryButton {
            id: watch
            Layout.fillWidth: true
            icon: "icon_advert"
            key: "@G_WelcomeBackDoubleForAd"
            onClicked: welcome.WatchAdToDouble()
        }
        SecondaryButton {
            id: pay
            Layout.fillWidth: true
            icon: "energy_cell"
            key: "@G_WelcomeBackDoubleForCells"
            onClicked: welcome.DoubleCash()
        }
        SecondaryButton {
            id: noThanks
            Layout.fillWidth: true
            key: "@G_NoThanks"
            onClicked: welcome.GoToColony()
        }
        PrimaryButton {
            id: toColony
            Layout.fillWidth: true
            key: "@G_WelcomeBackToColony"
            visible: false
            onClicked: welcome.GoToColony()
        }
    }
}
