#pragma once

#include "planet_ui/links/LinkArc.h"
#include "platform/scene/Component.h"

class Building;

/// A supply link, drawn as an arc of pieces that travel from the supplier to the receiver while goods flow.
class TileConnectionArrow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The template of one piece: a mesh that points along -x, with y up.
    SCENE_FIELD(QString, m_CirclePiece, {})
    /// For a link that is outgoing, incoming, idle, and short of goods.
    SCENE_FIELD(QStringList, m_Materials, {})

    void SetFromTo(Building* from, Building* to, bool isOutGoing);
    bool IsFromTo(const Building* from, const Building* to) const { return m_From == from && m_To == to; }
    /// Lets the arc grow out of the supplier.
    void StartAnimation();

protected:
    void OnFrame() override;

private:
    enum class Look { Outgoing, Incoming, Idle, Starved };

    Look CurrentLook() const;
    void SetLook(Look look);
    void Grow();
    void PlacePieces();

    SceneRef<Building> m_From;
    SceneRef<Building> m_To;
    bool m_IsOutgoing = false;
    std::optional<Look> m_Look;
    std::optional<LinkArc> m_Arc;
    /// How far the pieces have travelled, in degrees, within one spacing.
    float m_AnimAngle = 0;
    /// Below 1 while the arc grows.
    float m_OpeningAngleScale = 1;
    std::vector<SceneObject*> m_CirclePieces;
    SceneRef<SceneObject> m_ConnectionParticle;
};
