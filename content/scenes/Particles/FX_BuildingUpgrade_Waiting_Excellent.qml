import QtQuick
import Starstead

// While the upgrade kit is being fetched.
Aura {
    color: "#b79cff"
}
