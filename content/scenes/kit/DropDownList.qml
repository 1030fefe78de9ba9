import QtQuick
import QtQuick.Layouts
import Starstead

// The open list of a DropDown. The screen reader steps through the drop-down itself, so the rows are silent.
ButtonWidget {
    id: list

    required property DropDownWidget owner
    readonly property point place: owner.mapToItem(parent, 0, owner.height)

    anchors.fill: parent
    sound: ""
    z: 1

    onClicked: owner.open = false

    Panel {
        fill: Theme.ground
        height: Math.min(rows.implicitHeight + 2 * Theme.gap, list.height - 2 * Theme.margin)
        radius: Theme.radius
        width: list.owner.width
        x: list.place.x
        y: Math.min(list.place.y, list.height - height - Theme.margin)

        ScrollView {
            id: rows

            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: 0

            Repeater {
                model: list.owner.items

                SecondaryButton {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    edge: fill
                    fill: index === list.owner.index ? Theme.selected : Theme.ground
                    reader.enabled: false
                    text: modelData

                    onClicked: {
                        list.owner.Select(index);
                        list.owner.open = false;
                    }
                }
            }
        }
    }
}
