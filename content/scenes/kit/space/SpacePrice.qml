import QtQuick
import QtQuick.Layouts
import Starstead

// A price in energy cells, for a `PriceTag` reference.
RowLayout {
    property alias size: amount.size

    Layout.fillWidth: false
    spacing: Theme.tight

    PriceTag {
        m_Label: amount
    }
    Sprite {
        name: "energy_cell"
    }
    Label {
        id: amount
        bold: true
        ink: Theme.energy
        reader.m_Prefix: "@G_VirtualCurrency"

        TweenScale {
            from: 1.6
            to: 1
            duration: 0.6
        }
        TweenColor {
            from: "red"
            to: "white"
            duration: 0.6
        }
    }
}
