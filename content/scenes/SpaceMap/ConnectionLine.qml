import QtQuick
import QtQuick3D
import Starstead

Node {
    LineRenderer {
        id: line
        width: 1.3
    }
    LineConnector {
        m_thisLine: line
        m_DefaultMaterial: "Materials/Space/Lane"
        m_UndiscoveredMaterial: "Materials/Space/ClosedLane"
        m_AnimatedPathMaterial: "Materials/Space/RunningLane"
    }
}
