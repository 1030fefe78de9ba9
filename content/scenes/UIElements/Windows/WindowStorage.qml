import QtQuick
import QtQuick.Layouts
import ".."
import "Storage"
import Starstead

// All rows fit without scrolling, since a swipe that began on a slider would be a sale.
WindowFrame {
    id: frame

    readonly property int productCount: 9

    preferredHeight: column.implicitHeight
    preferredWidth: 16 * Theme.touch
    titleKey: "@G_StorageHeader"
    window: WindowStorage {
        m_AccessibleButtonContainer: readerRows
        m_CashLabel: cash.label
        m_CashPopUp: popUp
        m_CashPopUpAmountLabel: gain.label
        m_SliderRowContainer: sliderRows
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Figure {
                id: cash
                icon: "topbar_icon_cash"
                ink: Theme.money
                label.objectName: "Storage Money"
                size: Theme.headingSize
                spokenKey: "@PR_Product_Cash"
            }
            Caption {
                Layout.fillWidth: true
                align: Text.AlignRight
                key: "@G_StorageHint"
                wrap: true
                visible: sliderRows.visible
            }
        }
        StorageRows {
            id: sliderRows

            Repeater {
                model: frame.productCount

                StorageWindowButton {
                }
            }
        }
        StorageRows {
            id: readerRows
            visible: false

            Repeater {
                model: frame.productCount

                AccessibleStorageWindowButton {
                }
            }
        }
    }

    Item {
        id: popUp
        visible: false

        Figure {
            id: gain
            anchors.centerIn: parent
            icon: "topbar_icon_cash"
            ink: Theme.money
            label.objectName: "Sale Pop-Up"
            label.outline: true
            reader.enabled: false
            size: Theme.titleSize

            TweenPosition {
                autoPlay: true
                duration: 1.2
                to: Qt.vector3d(0, 150, 0)
            }
            TweenAlpha {
                autoPlay: true
                duration: 1.2
                easing.type: Easing.InCubic
                from: 1
                to: 0
            }
        }
    }
}
