import Starstead

// The header of a page or a section.
Title {
    size: Theme.headingSize
}
