import QtQuick
import QtQuick.Layouts
import Starstead

// A picture, a heading and a few sentences.
Card {
    readonly property alias body: body
    readonly property alias heading: heading
    readonly property alias picture: picture

    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: Theme.margin

    RowLayout {
        spacing: Theme.radius

        Sprite {
            id: picture
            size: Theme.hugeIcon - Theme.margin
        }
        Heading {
            id: heading
            Layout.fillWidth: true
            ink: Theme.accent
        }
    }
    Paragraph {
        id: body
        Layout.fillHeight: true
        verticalAlign: Text.AlignTop
    }
}
