import QtQuick
import QtQuick.Shapes
import Starstead

// A ring that fills clockwise from the top.
ProgressBarWidget {
    id: ring

    property color fill: Theme.accent
    property real thickness: Theme.track - 2

    implicitHeight: Theme.hugeIcon
    implicitWidth: Theme.hugeIcon

    Rectangle {
        anchors.fill: parent
        border.color: Theme.line
        border.width: ring.thickness
        color: "transparent"
        radius: width / 2
    }
    Shape {
        anchors.fill: parent
        // Shapes are not smoothed by themselves.
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        opacity: ring.value > 0 ? 1 : 0

        ShapePath {
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            strokeColor: ring.fill
            strokeWidth: ring.thickness

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * ring.value
            }
        }
    }
}
