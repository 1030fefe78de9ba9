import QtQuick
import QtQuick.Layouts
import Starstead

// Shows the chosen item; its list opens over the whole scene. `key` is what the screen reader calls it.
DropDownWidget {
    id: dropDown

    property string key
    property Item list
    readonly property alias reader: reader

    implicitHeight: Theme.touch
    implicitWidth: 4 * Theme.touch

    onOpenChanged: {
        if (list)
            list.destroy();
        let top = parent;
        while (top.parent && top.parent.parent)
            top = top.parent;
        list = open ? listTemplate.createObject(top) as Item : null;
    }

    AccessibleDropdown {
        id: reader

        key: dropDown.key
    }
    PressFace {
        control: dropDown

        Rectangle {
            anchors.fill: parent
            border.color: dropDown.open ? Theme.accent : Theme.line
            color: Theme.raised
            radius: Theme.radius
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.gap

            Label {
                Layout.fillWidth: true
                text: dropDown.items[dropDown.index] ?? ""
            }
            Sprite {
                name: "icon_down"
            }
        }
    }
    Component {
        id: listTemplate

        DropDownList {
            owner: dropDown
        }
    }
}
