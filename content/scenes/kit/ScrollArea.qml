import QtQuick
import Starstead

// Freely placed content of a given `contentWidth` and `contentHeight`, scrolled in either direction.
ScrollViewWidget {
    id: view

    default property alias content: flick.flickableData
    property alias contentHeight: flick.contentHeight
    property alias contentWidth: flick.contentWidth

    flickable: flick

    data: [
        Flickable {
            id: flick

            anchors.fill: parent
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentWidth: width
            flickableDirection: Flickable.AutoFlickIfNeeded
        },
        Rectangle {
            color: Theme.muted
            height: flick.visibleArea.heightRatio * view.height
            opacity: flick.contentHeight > flick.height + 1 ? 0.4 : 0
            radius: width / 2
            width: 3
            x: view.width + 3
            y: flick.visibleArea.yPosition * view.height
        }
    ]
}
