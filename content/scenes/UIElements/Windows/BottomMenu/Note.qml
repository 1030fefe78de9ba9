import QtQuick
import Starstead

// Quiet running text.
Paragraph {
    ink: Theme.muted
    size: Theme.captionSize
}
