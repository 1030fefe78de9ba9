import QtQuick
import QtQuick3D
import Starstead

// A sign that bobs above a building and always faces the camera.
Node {
    property alias mesh: renderer.mesh

    Animator {
        initial: "Bob"

        AnimationClip {
            name: "Bob"
            duration: 1.6
            loop: true
            AnimationTrack {
                target: badge
                property: "y"
                values: [14, 15, 14]
            }
        }
    }

    Node {
        id: badge
        x: -5
        z: -5

        MeshRenderer {
            id: renderer
            billboard: true
        }
        // The guide's task line and hints keep clear of it.
        KeepInView {
            m_Radius: 2.2
        }
    }
}
