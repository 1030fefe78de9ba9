import QtQuick
import "../../Planet"
import Starstead

Row {
    component Chip: Button {
        id: chip

        property int type
        property alias icon: figure.icon

        implicitWidth: Math.max(figure.implicitWidth + Theme.wide, Theme.touch)
        // Only some regions have them, so a page never opens on one.
        reader.m_IsIncidental: true
        onClicked: logic.ButtonClicked()

        RegionalPropertiesButton {
            id: logic
            m_PropertyType: chip.type
            m_ResourceIcon: figure.sprite
            m_BonusMalusNumber: figure.label
        }
        Plate {
            anchors.margins: 2
            radius: height / 2
        }
        Figure {
            id: figure
            anchors.centerIn: parent
            label.visible: text !== ""
            sprite.size: Theme.icon
        }
    }

    spacing: Theme.tight

    Chip {
        objectName: "Resource Button"
        type: RegionalPropertiesButton.Resource
    }
    Chip {
        objectName: "Bonus Button"
        icon: "region_bonus"
        reader.m_Prefix: "@A_Menu_Bonuses"
        type: RegionalPropertiesButton.Bonus
    }
    Chip {
        objectName: "Malus Button"
        icon: "region_malus"
        reader.m_Prefix: "@A_Menu_Maluses"
        type: RegionalPropertiesButton.Malus
    }
}
