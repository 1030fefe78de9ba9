import Starstead

// The one main action of a page.
SecondaryButton {
    edge: fill
    fill: interactable ? Theme.accent : Theme.line
    ink: interactable ? Theme.accentInk : Theme.text
}
