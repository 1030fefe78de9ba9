#pragma once

#include "planet_ui/pages/buildings/ManufacturerPage.h"

/// The page of a robotics centre.
class BM_RoboticsCenter : public ManufacturerPage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_RoboticsCenter() : ManufacturerPage(EPageID::RoboticsCenter) {}
};
