import QtQuick
import Starstead

// Cold mist, darker than the snow so that the land stands out.
FogMaterial {
    light: Qt.vector3d(0.84, 0.92, 1)
    shade: Qt.vector3d(0.34, 0.5, 0.72)
}
