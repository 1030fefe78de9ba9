import Starstead

TurningModel {
    mesh: "Space/Station02"
    period: 70
}
