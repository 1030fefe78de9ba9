import QtQuick
import Starstead

// Ash.
FogMaterial {
    light: Qt.vector3d(0.72, 0.68, 0.74)
    shade: Qt.vector3d(0.27, 0.24, 0.36)
}
