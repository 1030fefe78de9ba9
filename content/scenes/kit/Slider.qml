import QtQuick
import QtQuick.Layouts
import Starstead

// `key` is what the screen reader calls it.
SliderWidget {
    id: slider

    property color fill: Theme.accent
    property string key
    readonly property alias reader: reader

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    implicitWidth: 3 * Theme.touch
    inset: Theme.icon / 2
    opacity: interactable ? 1 : Theme.disabledOpacity

    AccessibleSlider {
        id: reader

        key: slider.key
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.line
        height: Theme.track
        radius: height / 2
        width: parent.width

        Rectangle {
            color: slider.fill
            height: parent.height
            radius: height / 2
            width: thumb.x + thumb.width / 2
        }
    }
    Rectangle {
        id: thumb

        anchors.verticalCenter: parent.verticalCenter
        border.color: slider.fill
        border.width: 3
        color: Theme.text
        height: Theme.icon
        radius: height / 2
        scale: slider.pressed ? 1.2 : 1
        width: height
        x: slider.value * (slider.width - width)
    }
}
