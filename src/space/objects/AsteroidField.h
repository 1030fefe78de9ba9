#pragma once

#include "space/objects/SpaceObject.h"

/// A field of rocks that can be prospected once.
class AsteroidField : public SpaceObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AsteroidField() : SpaceObject(ESpaceObjectTypes::AsteroidField) {}

    void SetProspected();
    bool HasBeenProspected() const { return IsCompleted(); }

private:
    QString GetSpokenDescription() const override;
};
