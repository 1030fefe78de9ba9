import QtQuick

// A lane into the unknown that a colony has yet to open.
Lane {
    tint: "#a8647a"
    dashed: 1
}
