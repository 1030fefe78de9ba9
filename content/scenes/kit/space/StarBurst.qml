import QtQuick
import QtQuick3D
import Starstead

// A flash with sparks that fly out in the map plane. It waits until its particle systems are played.
Node {
    id: effect

    property color color
    property int sparks: 40
    property real radius: 4

    eulerRotation.x: 90

    ParticleSystem {
        emitting: false
        burst: 1
        life: 0.9
        size: 4 * effect.radius
        growth: 1.8
        variation: 0
        color: effect.color
    }
    ParticleSystem {
        emitting: false
        burst: effect.sparks
        life: 1.3
        radius: effect.radius
        outward: 13
        drag: 2
        size: 0.4
        stretch: 4
        variation: 0.5
        color: effect.color
    }
    ParticleSystem {
        emitting: false
        burst: effect.sparks
        life: 2
        radius: effect.radius
        outward: 5
        drag: 1
        size: 0.7
        growth: 0.3
        variation: 0.6
    }
}
