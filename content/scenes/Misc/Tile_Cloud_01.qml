import QtQuick
import Starstead

// The cloud over one unknown region, when clouds are models instead of fog.
Prop {
    mesh: "Parts/Cloud"
    material: "Materials/Baked"
}
