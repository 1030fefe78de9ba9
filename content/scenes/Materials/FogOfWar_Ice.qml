import QtQuick
import Starstead

// Cold mist, darker than the snow so that the land stands out.
FogMaterial {
    light: Qt.vector3d(0.76, 0.83, 0.96)
    shade: Qt.vector3d(0.33, 0.43, 0.68)
}
