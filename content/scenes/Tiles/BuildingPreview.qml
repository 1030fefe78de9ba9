import QtQuick
import QtQuick3D
import Starstead

// The hologram of a planned building. It is placed four units above the region, which is itself lifted.
Node {
    Prop {
        y: -1.7
        material: "Materials/Hologram"
    }
}
