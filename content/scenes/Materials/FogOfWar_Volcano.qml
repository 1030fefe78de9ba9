import QtQuick
import Starstead

// Ash in the light of the lava.
FogMaterial {
    light: Qt.vector3d(0.74, 0.6, 0.58)
    shade: Qt.vector3d(0.22, 0.19, 0.31)
}
