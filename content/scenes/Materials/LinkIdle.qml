import QtQuick

// A link along which nothing flows.
Lit {
    tint: Qt.vector3d(0.72, 0.76, 0.84)
}
