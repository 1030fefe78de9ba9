import QtQuick

// A link to the selected building.
Lit {
    tint: Qt.vector3d(1.2, 0.9, 0.2)
}
