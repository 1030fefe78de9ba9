import QtQuick
import QtQuick3D
import Starstead

// The sea cannot be lifted, so it is only brightened.
Node {
    Prop {
        y: -0.5
        opacity: 0.5
        mesh: "Markers/Fill"
        material: "Materials/Transparent"
    }
}
