import QtQuick
import Starstead

// Warm dust.
FogMaterial {
    light: Qt.vector3d(1, 0.94, 0.82)
    shade: Qt.vector3d(0.76, 0.56, 0.52)
}
