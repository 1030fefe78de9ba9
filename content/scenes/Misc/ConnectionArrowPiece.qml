import QtQuick
import QtQuick3D
import Starstead

// One chevron of a link; the arc carries it along its -x axis.
Node {
    Prop {
        eulerRotation.y: 180
        scale: Qt.vector3d(1, 1, 1)
        mesh: "Parts/ArrowPiece"
    }
}
