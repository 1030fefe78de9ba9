import QtQuick
import QtQuick3D
import Starstead

Node {
    z: 0.2

    SelectorRings {
        m_OuterRing: outer
        m_InnerRing_UnSelected: resting
        m_InnerRing_Selected: selected
        m_RingMaterial_Normal: Qt.alpha(Theme.muted, 0.45)
        m_RingMaterial_Red: "#ff5560"
    }

    // The guide's task line and hints keep clear of it.
    KeepInView {
        m_Radius: 8
        m_Flat: true
    }
    FlatDisc {
        id: outer
        radius: 8
        material: "Materials/Space/Ring"
        shaderData: Qt.vector4d(0.011, 0, 0, 0)
    }
    FlatDisc {
        id: resting
        radius: 6.5
        color: Qt.alpha(Theme.muted, 0.25)
        material: "Materials/Space/Ring"
        shaderData: Qt.vector4d(0.008, 48, 0, 0)
    }
    Node {
        id: selected

        TweenScale {
            from: 1.3
            to: 1
            duration: Theme.slideSeconds
            easing.type: Easing.OutCubic
            autoPlay: true
        }
        FlatDisc {
            radius: 8.7
            color: Theme.accent
            material: "Materials/Space/Ring"
            shaderData: Qt.vector4d(0.024, 4, 0.05, 0)
        }
    }
}
