import Starstead

TurningModel {
    mesh: "Space/Station01"
    period: 70
}
