import QtQuick

// A lane that offers itself as the ship's way.
Lane {
    tint: "#b8fff0"
    dashed: 1
}
