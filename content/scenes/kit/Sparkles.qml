import QtQuick
import Starstead
import QtQuick.Particles as Particles

// Specks of light that drift out from this item while it is active.
Particles.ParticleSystem {
    id: sparkles

    property color color: Theme.accent
    property alias rate: emitter.emitRate
    property real speed: Theme.touch

    running: visible

    Particles.ImageParticle {
        color: sparkles.color
        colorVariation: 0.1
        source: "qrc:///particleresources/glowdot.png"
    }
    Particles.Emitter {
        id: emitter

        anchors.fill: parent
        emitRate: 16
        endSize: 2
        lifeSpan: 900
        size: Theme.radius

        velocity: Particles.AngleDirection {
            angleVariation: 180
            magnitude: sparkles.speed
            magnitudeVariation: sparkles.speed / 2
        }
    }
}
