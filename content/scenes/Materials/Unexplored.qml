import QtQuick

// The drained look of a region that nobody has visited.
Baked {
    greyness: 0.62
}
