// The objects of 2-D scenes that are drawn from pictures: sprites (cells of image sets), their
// labels, text in bitmap fonts and backgrounds. They draw through the image sets, fonts and
// backgrounds; until a scene holds those, a sprite without an image set, a text block without a
// loadable font and a background draw nothing.
#include "ui/Renderer.h"

#include "foundation/Log.h"

#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

HRESULT CRenderer::RenderSprite(CDDSprite* pSprite)
{
    if (!pSprite || !pSprite->m_pImageSet)
        return S_OK;
    return S_OK;
}

HRESULT CRenderer::RenderSp2(CDDSprite* pSprite, const CRect2i&, double dZoom)
{
    LOG_Message(25, "Entering CDisplay::RenderSp2 (zoom %f)\n", dZoom);
    if (!pSprite || !pSprite->m_pImageSet)
        return S_OK;
    return S_OK;
}

int32_t CRenderer::RenderText(CTextBlock*)
{
    // No font can be found for the block: nothing is drawn.
    return 1;
}

int32_t CRenderer::DrawGlyph(CGameFont*, int32_t, int32_t, WCHAR, float)
{
    return 0;
}

HRESULT CRenderer::RenderBackground(CDDBkgnd*)
{
    return S_OK;
}

HRESULT CRenderer::RenderBackgroundAt(CDDBkgnd*, const CRect2i&, const CRect2i&)
{
    return S_OK;
}
