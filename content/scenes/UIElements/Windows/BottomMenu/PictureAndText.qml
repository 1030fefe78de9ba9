import QtQuick
import QtQuick.Layouts
import Starstead

// A large picture with a column beside it.
RowLayout {
    default property alias lines: column.data
    readonly property alias sprite: sprite

    Layout.maximumHeight: Infinity
    spacing: Theme.radius

    data: [
        Sprite {
            id: sprite
            size: Theme.hugeIcon + Theme.margin
        },
        ColumnLayout {
            id: column
            Layout.fillHeight: false
            spacing: Theme.tight
        }
    ]
}
