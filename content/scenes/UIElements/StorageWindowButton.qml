import QtQuick
import QtQuick.Layouts
import Starstead

// A product's row with its sale slider.
Rectangle {
    id: box
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    color: Theme.raised
    implicitHeight: Theme.touch + Theme.gap
    radius: Theme.radius

    StorageListButton {
        id: row
        m_CurrentCountLabel: count
        m_ProductIcon: icon
        m_ProductName: name
        m_ProfitLabel: profit
        m_SalesSlider: slider
        m_UnitPriceLabel: price.label
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.radius
        spacing: Theme.gap

        Sprite {
            id: icon
            size: Theme.largeIcon - Theme.tight
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 0.44 * box.width
            spacing: 2

            Label {
                id: name
                Layout.fillWidth: true
                bold: true
                size: Theme.captionSize
            }
            RowLayout {
                Caption {
                    id: count
                    Layout.fillWidth: true
                    objectName: "Stock of " + name.text
                }
                Figure {
                    id: price
                    icon: "topbar_icon_cash"
                    ink: Theme.money
                    size: Theme.captionSize
                }
            }
        }
        Slider {
            id: slider
            Layout.leftMargin: Theme.tight
            fill: Theme.money
            objectName: "Sell " + name.text
            reader.m_NameLabel: name
            onChanged: row.SellSliderMovement()
            onThumbReleased: row.ThumbReleased()

            Label {
                id: profit
                anchors.bottom: parent.top
                anchors.bottomMargin: -Theme.radius
                anchors.horizontalCenter: parent.horizontalCenter
                bold: true
                ink: Theme.money
                outline: true
                size: Theme.captionSize
            }
        }
    }
}
