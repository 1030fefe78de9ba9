import QtQuick

// The mesh's colours as light: beams, rings and flames.
Transparent {
    additive: 1
    order: 20
}
