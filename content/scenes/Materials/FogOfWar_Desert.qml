import QtQuick
import Starstead

// Sunlit haze.
FogMaterial {
    light: Qt.vector3d(1, 0.97, 0.9)
    shade: Qt.vector3d(0.62, 0.62, 0.76)
}
