/*
 * Keeps the material that the part wears when Init runs and puts either that one or the highlight
 * on its renderer, so Init must come before Highlight.
 */
#include "space/ship/ColonyShipPartHighlightHelper.h"

#include "platform/render/MeshRenderer.h"

void ColonyShipPartHighlightHelper::Init(const QString& highlightMaterial) {
    m_Renderer = GetComponent<MeshRenderer>();
    m_OriginalMaterial = m_Renderer ? m_Renderer->material : QString();
    m_HighlighMaterial = highlightMaterial;
}

void ColonyShipPartHighlightHelper::Highlight(bool enable) {
    if (m_Renderer && !m_HighlighMaterial.isEmpty()) {
        m_Renderer->SetMaterial(enable ? m_HighlighMaterial : m_OriginalMaterial);
    }
}
