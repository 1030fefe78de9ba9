import QtQuick
import Starstead

// The reach of a supply link.
RangeOverlay {
    range: 7
}
