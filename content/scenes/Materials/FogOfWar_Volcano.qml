import QtQuick
import Starstead

// Ash in the light of the lava.
FogMaterial {
    light: Qt.vector3d(0.72, 0.56, 0.54)
    shade: Qt.vector3d(0.24, 0.19, 0.29)
}
