import QtQuick
import QtQuick3D
import Starstead

// The stand on which a warehouse or a works shows its product.
Node {
    Prop {
        position: Qt.vector3d(-3.7, 0.7, -3.7)
        material: "Materials/Baked"
    }
}
