import QtQuick
import Starstead

// The glow of a building of the highest level, and of an active artifact.
Aura {
    color: "#ffa21f"
}
