import QtQuick
import QtQuick.Layouts
import Starstead

// One way to shorten the research: what it does or costs, what the player has, and its button.
Card {
    id: offer

    readonly property alias action: action
    readonly property alias amount: amount
    property string icon
    readonly property alias more: more
    readonly property alias owned: owned.label
    readonly property var refusal: [bump, flash]

    signal shopRequested

    Layout.preferredWidth: 1

    RowLayout {
        spacing: Theme.gap

        Sprite {
            name: offer.icon
            size: Theme.largeIcon
        }
        Title {
            id: amount

            Layout.fillWidth: true
        }
        Caption {
            key: "@R_YouHave"
            reader.enabled: false
        }
        Figure {
            id: owned

            icon: offer.icon
            spokenKey: "@R_YouHave"

            Bump {
                id: bump
            }
            TweenColor {
                id: flash

                from: Theme.bad
                target: owned.label
            }
        }
        IconButton {
            id: more
            icon: "icon_plus"
            key: "@R_GetMore"

            onClicked: offer.shopRequested()
        }
    }
    PrimaryButton {
        id: action

        Layout.fillWidth: true
    }
}
