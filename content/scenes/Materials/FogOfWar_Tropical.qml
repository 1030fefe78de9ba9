import QtQuick
import Starstead

// Bright sea cloud.
FogMaterial {
    light: Qt.vector3d(1, 1, 0.98)
    shade: Qt.vector3d(0.52, 0.7, 0.88)
}
