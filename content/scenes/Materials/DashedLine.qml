import QtQuick

// A glowing band with one dash for each repeat of its pattern.
Line {
    dashed: 1
}
