import QtQuick

// A soft round light on a quad.
Soft {
    additive: 1
    order: 30
}
