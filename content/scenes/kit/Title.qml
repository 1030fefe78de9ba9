import Starstead

// The title of a window, or a large figure.
Label {
    bold: true
    face: Theme.titleFont
    size: Theme.titleSize
}
