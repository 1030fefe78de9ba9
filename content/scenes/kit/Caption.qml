import Starstead

// Small, quiet text.
Label {
    ink: Theme.muted
    size: Theme.captionSize
}
