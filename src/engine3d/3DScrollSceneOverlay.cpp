// The battle scene's 2-D overlay: the mini map with its frame and view marker, and the builders of
// the overlay sprites that sit above the 3-D view.
#include "engine3d/3DScrollScene.h"

#include "foundation/Log.h"
#include "ui/MyImage.h"
#include "ui/RenderShapes.h"

#include <memory>

namespace
{
// Overlay objects are drawn above everything the screen places by its own y.
constexpr int32_t OVERLAY_DEPTH = 0x5FFF;
// The view marker lies just above the mini map's picture.
constexpr int32_t VIEW_MARKER_DEPTH_STEP = 100;
// Where the text of a labelled overlay sprite lies on it.
constexpr int32_t OVERLAY_TEXT_X = 7;
constexpr int32_t OVERLAY_TEXT_Y = 83;

int32_t OverlayDepth(int32_t nDepth, int32_t y)
{
    return nDepth == -1 ? y + OVERLAY_DEPTH : nDepth;
}

template <class T> T* OnOverlay(T* pSprite, DWORD dwMoreFlags = 0)
{
    if (pSprite)
        pSprite->m_dwFlags |= RENDER_FLAG_OVERLAY | dwMoreFlags;
    return pSprite;
}
} // namespace

CDDImageSet* C3DScrollScene::LoadMiniMapImageSet(const char* pPath, int32_t nSetID)
{
    auto pImage = std::make_unique<CMyImage>();
    if (!pPath || !*pPath || FAILED(pImage->LoadBmp(pPath)))
    {
        LOG_Message(75, "Error in C3DScrollScene::SetMiniMap - loading image '%s' failed\n", pPath ? pPath : "");
        return nullptr;
    }
    bool bAlpha = pImage->GetFormat() == IMAGE_FORMAT_B8G8R8A8;
    int32_t nWidth = pImage->GetWidth(), nHeight = pImage->GetHeight();
    auto* pSet = new CDDImageSet(nSetID, 1, 1, nWidth, nHeight, false, bAlpha, pImage.release(), nullptr);
    m_ImageSets.AddTail(pSet);
    return pSet;
}

bool C3DScrollScene::SetMiniMap(const char* pMiniMapPath, const char* pFramePath, int32_t nMiniMapSetID,
                                int32_t nFrameSetID, int32_t nMiniMapSpriteID, int32_t nFrameSpriteID, int32_t nFrameX,
                                int32_t nFrameY, const CRect2i& rcMiniMap)
{
    // A map set up again replaces its sprites rather than leaving the old ones unowned.
    RemoveSprite(nMiniMapSpriteID, true);
    RemoveImageSet(nMiniMapSetID, true);
    bool bFrame = pFramePath && *pFramePath;
    if (bFrame)
    {
        RemoveSprite(nFrameSpriteID, true);
        RemoveImageSet(nFrameSetID, true);
    }

    CDDImageSet* pMapSet = LoadMiniMapImageSet(pMiniMapPath, nMiniMapSetID);
    CDDSprite* pMiniMap = pMapSet ? OnOverlay(NewSprite2(pMapSet, nMiniMapSpriteID, rcMiniMap.left, rcMiniMap.top,
                                                         OverlayDepth(-1, rcMiniMap.top)),
                                              RENDER_FLAG_MINIMAP)
                                  : nullptr;
    if (bFrame)
        OnOverlay(NewImageSetSprite(pFramePath, nFrameSetID, nFrameSpriteID, 1, 1, nFrameX, nFrameY,
                                    OverlayDepth(-1, nFrameY), true));
    if (!pMiniMap)
    {
        m_bHasMiniMap = 0;
        delete m_pViewMarker;
        m_pViewMarker = nullptr;
        return false;
    }
    SetMiniMapRect(rcMiniMap, pMiniMap->m_nDepth + VIEW_MARKER_DEPTH_STEP);
    return true;
}

CDDSprite* C3DScrollScene::NewOverlaySprite1(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    return OnOverlay(NewSprite1(nImageSetID, nID, x, y, OverlayDepth(nDepth, y)));
}

CDDSprite* C3DScrollScene::NewOverlaySlaveSprite2(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx,
                                                  int32_t dy, int32_t nDDepth)
{
    return OnOverlay(NewSlaveSprite2(pParent, pImageSet, nID, dx, dy, OverlayDepth(nDDepth, dy)));
}

CDDCmdBtn* C3DScrollScene::NewOverlayCmb1(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    return OnOverlay(NewCmb1(pImageSet, nID, x, y, OverlayDepth(nDepth, y)));
}

CDDSprite* C3DScrollScene::NewOverlaySpriteWithText(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y,
                                                    int32_t nDepth, const WCHAR* pText, int32_t nFontID)
{
    CDDSprite* pSprite = OnOverlay(NewSprite2(pImageSet, nID, x, y, nDepth));
    if (!pSprite)
        return nullptr;
    auto* pLabel = new CTextBlock;
    pLabel->SetText(pText ? pText : u"");
    pLabel->m_nFontID = nFontID;
    pLabel->m_nX = OVERLAY_TEXT_X;
    pLabel->m_nY = OVERLAY_TEXT_Y;
    pLabel->m_nDepth = pSprite->m_nDepth + 1;
    pSprite->SetLabel(pLabel);
    return pSprite;
}
