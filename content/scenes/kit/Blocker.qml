import QtQuick
import Starstead

// Keeps touches from whatever lies behind it.
Widget {
    anchors.fill: parent
    blocksTouches: true
}
