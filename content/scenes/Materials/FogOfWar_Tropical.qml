import QtQuick
import Starstead

// Bright sea cloud.
FogMaterial {
    light: Qt.vector3d(0.98, 0.98, 0.97)
    shade: Qt.vector3d(0.5, 0.68, 0.82)
}
