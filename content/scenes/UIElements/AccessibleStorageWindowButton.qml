import QtQuick
import QtQuick.Layouts
import Starstead

// A product's row for the screen reader, with a button for each amount.
RowLayout {
    Layout.preferredWidth: 1
    spacing: Theme.tight

    AccessibleStorageButton {
        id: row
        m_CurrentCountLabel: count
        m_ProductIcon: icon
        m_ProductName: name
        m_SellAllReader: all.reader
        m_SellHalfReader: half.reader
        m_SellOneReader: one.reader
        m_SummaryReader: name.reader
        m_UnitPriceLabel: price.label
    }

    Sprite {
        id: icon
    }
    ColumnLayout {
        spacing: 0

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
                reader.enabled: false
            }
            Figure {
                id: price
                icon: "topbar_icon_cash"
                ink: Theme.money
                reader.enabled: false
                size: Theme.captionSize
            }
        }
    }
    SecondaryButton {
        id: one
        Layout.preferredWidth: Theme.touch
        key: "@G_StorageSellOne"
        onClicked: row.SellOne()
    }
    SecondaryButton {
        id: half
        Layout.preferredWidth: Theme.touch
        key: "@G_StorageSellHalf"
        onClicked: row.SellHalf()
    }
    SecondaryButton {
        id: all
        Layout.preferredWidth: Theme.touch
        key: "@G_StorageSellAll"
        onClicked: row.SellAll()
    }
}
