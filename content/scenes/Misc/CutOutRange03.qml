import QtQuick
import QtQuick3D
import Starstead

// The reach of a supply link.
RangeOverlay { range: 3 }
