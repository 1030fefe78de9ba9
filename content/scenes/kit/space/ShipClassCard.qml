import QtQuick
import QtQuick.Layouts
import Starstead

// One class in the hangar's list.
Toggle {
    id: card

    Layout.fillWidth: true
    implicitHeight: Theme.touch + Theme.margin
    group: "Hangar ships"
    onClicked: entry.OnShipSelectedInList()

    data: ShipSelectionButton {
        id: entry
        m_ShipTexture: picture
        m_ShipName: name
        m_NotDiscoveredLabel: secret
        m_OwnedMark: owned
        m_Ratings: ratings
        m_SpeedProgressSprites: ratings.speed
        m_ColonyPodsProgressSprites: ratings.pods
        m_DisabledIconColor: Theme.ground
        m_FullyUnlockedIconColor: "white"
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.radius
        spacing: Theme.gap

        Sprite {
            id: picture
            size: card.height - Theme.tight
        }
        Heading {
            id: name
        }
        Sprite {
            id: owned
            name: "checkmark"
            size: Theme.smallIcon
        }
        Spacer {
        }
        Caption {
            id: secret
        }
        ShipRatings {
            id: ratings
        }
    }
}
