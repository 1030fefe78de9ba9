import QtQuick
import Starstead

Paragraph {
    ink: Theme.muted
}
