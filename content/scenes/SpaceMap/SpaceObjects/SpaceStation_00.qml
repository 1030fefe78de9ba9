import Starstead

TurningModel {
    mesh: "Space/Station00"
    period: 70
}
