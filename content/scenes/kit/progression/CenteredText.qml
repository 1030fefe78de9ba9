import QtQuick
import Starstead

// Running text in the middle of its layout.
Paragraph {
    align: Text.AlignHCenter
}
