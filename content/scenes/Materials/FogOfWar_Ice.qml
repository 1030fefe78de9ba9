import QtQuick
import Starstead

// Cold mist, darker than the snow so that the land stands out.
FogMaterial {
    light: Qt.vector3d(0.8, 0.87, 0.98)
    shade: Qt.vector3d(0.32, 0.43, 0.7)
}
