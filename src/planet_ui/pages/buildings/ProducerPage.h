#pragma once

#include "planet_ui/BottomMenuPage.h"

class Building;
class Label;

/// What the pages of all producing buildings share: the ring, the link to a storage, workers, upgrades and
/// boosts.
class ProducerPage : public BottomMenuPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_OPTIONAL_REF(Label, m_DescriptionLabel)

    void Open() override;
    void UpdateUIElements() override;

protected:
    using BottomMenuPage::BottomMenuPage;

    void Animate() override;
    /// Whether the flow out of the building should read as nothing.
    virtual bool IsOutputBlocked(const Building& /*building*/) const { return false; }
};
