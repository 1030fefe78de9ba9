import QtQuick
import QtQuick3D
import Starstead

// Ground is broken. The effect is placed 5.5 units above it.
Node {
    TimedDestruction {
        m_DestructionTime: 2
    }

    Node {
        y: -4
        DustRing {
        }
    }
}
