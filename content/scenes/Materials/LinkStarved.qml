import QtQuick

// A link that brings too little.
Lit {
    tint: Qt.vector3d(1.2, 0.3, 0.25)
}
