import QtQuick
import QtQuick3D
import Starstead

// Marks a region that a supply link could reach.
Node {
    ConnectionTileHighlight {
        m_MeshRenderer: fill.renderer
        m_ConnectedColor: "#6fe3a5"
        m_AvailableColor: "#3fd0ff"
    }

    Prop {
        id: fill
        y: 0.45
        mesh: "Markers/Fill"
        material: "Materials/Transparent"
    }
}
