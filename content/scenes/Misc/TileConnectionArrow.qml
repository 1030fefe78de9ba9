import QtQuick
import QtQuick3D
import Starstead

// An arc of chevrons from a supplier to its receiver.
Node {
    TileConnectionArrow {
        m_CirclePiece: "Misc/ConnectionArrowPiece"
        m_Materials: ["Materials/LinkOutgoing", "Materials/LinkIncoming", "Materials/LinkIdle", "Materials/LinkStarved"]
    }
}
