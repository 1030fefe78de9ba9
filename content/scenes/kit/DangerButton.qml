import Starstead

// An action that loses something.
SecondaryButton {
    edge: Theme.bad
    ink: Theme.bad
}
