import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    preferredHeight: column.implicitHeight
    preferredWidth: 8 * Theme.touch
    titleKey: "@G_RateHeader"
    window: WindowRateGame {
        id: rate
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Theme.gap

        Showpiece {
            glow: Theme.money
            icon: "trophy"
            size: 1.6 * Theme.hugeIcon
        }
        Paragraph {
            Layout.bottomMargin: Theme.gap
            align: Text.AlignHCenter
            key: "@G_RateDesc"
        }
        PrimaryButton {
            Layout.fillWidth: true
            key: "@G_RateNow"
            visible: rate.hasStorePage
            onClicked: rate.LetsDoItButton()
        }
        SecondaryButton {
            Layout.fillWidth: true
            key: "@G_RateLater"
            onClicked: rate.RemindMeLaterButton()
        }
        SecondaryButton {
            Layout.fillWidth: true
            key: "@G_RateNever"
            onClicked: rate.DontAskAgainButton()
        }
    }
}
