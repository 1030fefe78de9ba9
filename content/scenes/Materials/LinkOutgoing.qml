import QtQuick

// A link from the selected building.
Lit {
    tint: Qt.vector3d(0.2, 0.9, 1.15)
}
