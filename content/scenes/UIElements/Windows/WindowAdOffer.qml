import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    closable: false
    preferredHeight: column.implicitHeight
    preferredWidth: 8 * Theme.touch
    titleKey: "@G_AdOfferHeader"
    window: WindowAdOffer {
        id: offer
        m_ContainerCash: cash
        m_ContainerEnergyCells: cells
        m_LabelCash: cashAmount.label
        m_LabelEnergyCells: cellAmount.label
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Theme.gap

        Paragraph {
            align: Text.AlignHCenter
            key: "@G_AdOfferDesc"
        }
        ColumnLayout {
            id: cash
            Layout.alignment: Qt.AlignHCenter

            Showpiece {
                glow: Theme.money
                icon: "box_cash"
            }
            Figure {
                id: cashAmount
                Layout.alignment: Qt.AlignHCenter
                icon: "topbar_icon_cash"
                ink: Theme.money
                size: Theme.titleSize
                spokenKey: "@PR_Product_Cash"
            }
        }
        ColumnLayout {
            id: cells
            Layout.alignment: Qt.AlignHCenter

            Showpiece {
                glow: Theme.energy
                icon: "box_energycells"
            }
            Figure {
                id: cellAmount
                Layout.alignment: Qt.AlignHCenter
                icon: "energy_cell"
                ink: Theme.energy
                size: Theme.titleSize
                spokenKey: "@G_VirtualCurrency"
            }
        }
        PrimaryButton {
            Layout.fillWidth: true
            icon: "icon_advert"
            key: "@G_WatchAVideo"
            onClicked: offer.WatchAd()
        }
        SecondaryButton {
            Layout.fillWidth: true
            key: "@G_NoThanks"
            onClicked: offer.DeclineAd()
        }
    }
}
