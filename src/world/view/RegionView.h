#pragma once

#include <QPointer>
#include <QString>

#include "platform/scene/SceneObject.h"

class AccessibleButton_3D;
class Building;
class LandscapeTile;
class PlanetView;

/// What is seen of one region. `Refresh` compares the region with what is shown and changes the difference,
/// so the rules never say how to show anything. The ground is an entry of the planet's batch; whatever moves
/// hangs from the pivot, and is made only once the region has come into view.
class RegionView : public QObject {
    Q_OBJECT

public:
    RegionView(PlanetView& planet, LandscapeTile& region);

    LandscapeTile& Region() const { return m_Region; }
    void Refresh();
    /// Whether the model that `Refresh` would show is built, so that showing it takes no waiting. One that
    /// is not is built ahead.
    bool IsModelReady() const;
    void SetInView(bool inView);
    bool IsInView() const { return m_IsInView; }
    SceneObject* Pivot();
    /// Sends a trigger to the moving parts of the building, if they are there.
    void TriggerAnimation(const QString& trigger);
    /// Moves the screen reader's focus here and reads the region, where the reader may go now.
    void TakeReaderFocus();

private:
    /// One object made from a template, replaced when another template is asked for.
    class Attachment {
    public:
        /// Answers whether a new object was made.
        bool Show(const QString& templatePath, RegionView& view);
        /// Templates declare only those of the properties `level`, `working` and `timeOrb` that they use.
        void Set(const char* property, const QVariant& value) const;
        SceneObject* Object() const { return m_Object; }

    private:
        QString m_Template;
        QPointer<SceneObject> m_Object;
    };

    SceneObject* Root();
    bool IsPreviewing() const;
    QString GroundModel() const;
    void RefreshSelection();
    void DeselectTweenDone();
    void RefreshGround();
    void RefreshDecoration();
    void RefreshBuilding(const Building* building);
    void RotateDynamicObjects();
    const LandscapeTile* SeaNeighbour() const;
    void RefreshSpokenText();
    AccessibleButton_3D* AddAccessibilityToRegion();

    PlanetView& m_Planet;
    LandscapeTile& m_Region;
    bool m_IsInView = false;
    bool m_IsShownSelected = false;

    QPointer<SceneObject> m_Root;
    QPointer<SceneObject> m_PivotAttachPoint;
    /// Holds the attachments, and is switched off out of view.
    QPointer<SceneObject> m_Attachments;
    QPointer<SceneObject> m_SelectionHelper;
    /// The part of the helper that rises, with a copy of the region's model. None for the sea, which stays
    /// level.
    QPointer<SceneObject> m_SelectionAnimatedModel;

    Attachment m_Decoration;
    Attachment m_Cloud;
    Attachment m_EpicFXObject;
    Attachment m_DynamicObjects;
    Attachment m_ProductDisplay;
    Attachment m_StatusIndicatorObject;
    Attachment m_MissionCompleteLight;
};
