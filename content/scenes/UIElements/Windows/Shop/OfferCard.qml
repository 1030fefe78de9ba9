import QtQuick
import QtQuick.Layouts
import Starstead

// The face of a ShopOffer. The screen reader hears all of it from the buy button.
Card {
    id: card

    readonly property alias buy: buy
    property alias descriptionKey: description.key
    property alias icon: emblem.name
    readonly property alias limitedTime: limitedTime
    property alias nameKey: name.key
    required property ShopOffer offer

    signal bought

    Layout.fillHeight: Display.landscape
    Layout.preferredWidth: 1

    RowLayout {
        spacing: Theme.radius

        Sprite {
            id: emblem
            size: Theme.touch
        }
        ColumnLayout {
            spacing: 0

            Heading {
                id: name
                Layout.fillWidth: true
                reader.enabled: false
            }
            Paragraph {
                id: description
                ink: Theme.muted
                reader.enabled: false
                size: Theme.captionSize
                visible: key !== ""
            }
            Caption {
                id: limitedTime
                ink: Theme.warning
                reader.enabled: false
                visible: false
            }
        }
    }
    RowLayout {
        Flow {
            Layout.fillWidth: true
            spacing: Theme.radius

            Repeater {
                model: card.offer.contents

                Figure {
                    required property var modelData

                    icon: modelData.sprite
                    reader.enabled: false
                    size: Theme.headingSize
                    text: modelData.amount
                }
            }
        }
        SecondaryButton {
            id: buy
            Layout.preferredWidth: 2 * Theme.touch
            edge: Theme.energy
            fill: Theme.ground
            icon: "energy_cell"
            onClicked: card.bought()
        }
    }
}
