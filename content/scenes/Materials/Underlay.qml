import QtQuick

// The mesh's own colours and alpha, drawn before the clouds so that they cover it: marks on the ground.
Transparent {
    order: -60
}
