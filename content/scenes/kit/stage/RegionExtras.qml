import QtQuick
import QtQuick3D

// The root of what moves on a region. The planet keeps its three properties up to date.
Node {
    property int level: 1
    property bool working: true
    property bool timeOrb: false
    // The speeds of animations and of particles.
    readonly property real pace: timeOrb ? 2 : 1
    readonly property real workPace: working ? pace : 0
    readonly property real particlePace: timeOrb ? 2.5 : 1
}
