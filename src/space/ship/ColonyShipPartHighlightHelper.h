#pragma once

#include "platform/scene/Component.h"

class MeshRenderer;

/// Swaps the material of one part of a ship for a highlight, and back.
class ColonyShipPartHighlightHelper : public Component {
    Q_OBJECT

public:
    void Init(const QString& highlightMaterial);
    void Highlight(bool enable);

private:
    SceneRef<MeshRenderer> m_Renderer;
    QString m_OriginalMaterial;
    QString m_HighlighMaterial;
};
