/*
 * Fills a screen with drawable objects, lists the visible ones in draw order and finds the sprite
 * under a point. Sprites, buttons, text blocks and single-picture image sets come from m_Factory,
 * which works on the scene's own containers; shapes and alpha image sets are made and stored here.
 * Builders fill those containers, BuildRenderList and GetSpriteAtPoint read them, and the Remove
 * methods take objects out with or without deleting them. Button groups hold ids, not pointers, so
 * a sprite is looked up anew at each use. The tool tip is a borrowed pointer to a sprite's overlay
 * and must be cleared before that overlay is deleted.
 */
#include "ui/Scene.h"

#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "platform/SystemCursor.h"
#include "ui/DDBkgnd.h"
#include "ui/DDDialog.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// The cursor shows while the counter is 0 or more. From -3, showing takes three calls (-2, -1, 0);
// from 1, hiding takes two (0, -1). At least one call is made even when the state is already
// right, so showing at 0 leaves the counter at 1.
void DDENG_ShowCursor(bool bShow)
{
    // The counter may stand anywhere; move it until it says what is asked, in either direction.
    if (bShow)
        while (PLAT_ShowCursor(TRUE) < 0)
        {
        }
    else
        while (PLAT_ShowCursor(FALSE) >= 0)
        {
        }
}

CScene::~CScene()
{
    delete m_pDialog;
    m_pDialog = nullptr;
    // A roll-over button stands both in m_Sprites and in m_RolloverButtons. It leaves the sprite
    // map first, so that the two Clear(true) calls below do not delete it twice.
    for (CDDRolloverCmdBtn* pButton : m_RolloverButtons)
        m_Sprites.RemoveSprite(pButton);
    m_RolloverButtons.Clear(true);
    m_Sprites.Clear(true);
    m_ImageSets.RemoveAll();
    m_Lines.clear();
    m_Rects.clear();
    m_Polys.clear();
    m_TextBlocks.Clear(true);
}

// The base scene culls nothing. Visibility has already been tested by BuildRenderList, so an
// override need only decide on other grounds, such as position.
bool CScene::IsListed(const CRenderObj*) const
{
    return true;
}

void CScene::BuildRenderList()
{
    // The list takes bare pointers and owns nothing, so it must be rebuilt after a listed object
    // is deleted and before it is drawn.
    m_aRenderList.Clear();
    auto offer = [this](CRenderObj* pObject)
    {
        // IsListed is virtual, so a derived scene can narrow the list without rewriting the walk
        // over the containers.
        if (pObject->IsVisible() && IsListed(pObject))
            m_aRenderList.Add(pObject);
    };
    for (auto& entry : m_Sprites)
        offer(entry.second);
    // The tip lives outside the containers, so it is added by hand. It skips IsListed: a visible
    // tip is listed even where a derived scene would cull an ordinary sprite.
    if (m_pToolTip && m_pToolTip->IsVisible())
        m_aRenderList.Add(m_pToolTip);
    for (auto& entry : m_TextBlocks)
        offer(entry.second);
    for (auto& pLine : m_Lines)
        offer(pLine.get());
    for (auto& pRect : m_Rects)
        offer(pRect.get());
    for (auto& pPoly : m_Polys)
        offer(pPoly.get());
    // Objects were gathered container by container; only this sort gives the draw order across the
    // kinds.
    m_aRenderList.Sort();
}

namespace
{
// An odd list is a caller's error: its last value goes.
void DropUnpairedValue(CIntList& list)
{
    if (list.GetCount() % 2 == 0)
        return;
    // The list is rebuilt without its last value: for 3, 8, 12 nLeft starts at 2, so 3 and 8 are
    // copied and 12 is left out. The caller's own list is changed. An empty list counts as even
    // and returns above.
    CIntList even;
    int32_t nLeft = list.GetCount() - 1;
    for (int32_t value : list)
        if (nLeft-- > 0)
            even.Add(value);
    list = even;
}

// Both ends of a range count. With 10, 20, 35, 35 the ids 10 to 20 and 35 are excluded, while 21
// is not. A pair whose low exceeds its high excludes nothing, and neither does a null list.
bool IsExcluded(const CIntList* pExcluded, int32_t nID)
{
    if (!pExcluded)
        return false;
    auto it = pExcluded->begin();
    while (it != pExcluded->end())
    {
        int32_t nLow = *it++;
        // Guards the second read of the pair, so that a list of odd length is not read past its
        // end.
        if (it == pExcluded->end())
            break;
        int32_t nHigh = *it++;
        if (nID >= nLow && nID <= nHigh)
            return true;
    }
    return false;
}
} // namespace

CDDSprite* CScene::GetSpriteAtPoint(const CPoint2i& point, bool bIgnoreTransparency, CIntList* pExcluded,
                                    bool bIncludeChildren, bool bIncludeParent)
{
    LOG_Message(25, "CDDStaticScene::GetSpriteAtPoint(%d, %d, %s)\n", point.x, point.y,
                bIgnoreTransparency ? "true" : "false");
    if (pExcluded)
        DropUnpairedValue(*pExcluded);
    CDDSprite* pFound = nullptr;
    for (auto& entry : m_Sprites)
    {
        CDDSprite* pSprite = entry.second;
        // The id and visibility tests come before the hit test, so ContainsPoint runs only for
        // sprites that could be returned.
        if (!pSprite->IsVisible() || IsExcluded(pExcluded, pSprite->m_nID))
            continue;
        if (!pSprite->ContainsPoint(point, bIgnoreTransparency, bIncludeChildren, bIncludeParent))
            continue;
        // Keeps the sprite drawn latest so far, by pairwise comparison. The search therefore needs
        // neither a sorted map nor a render list built beforehand. When neither of two sprites
        // draws before the other, the one met first stays.
        if (!pFound || RENDER_DrawsBefore(pFound, pSprite))
            pFound = pSprite;
    }
    return pFound;
}

// The factory was constructed with references to the scene's containers, so nothing is added to
// m_Sprites here; adding the result again would register it twice.
CDDSprite* CScene::NewSprite2(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    LOG_Message(25, "CDDScene::NewSprite2\n");
    return m_Factory.NewSprite(pImageSet, nID, x, y, nDepth);
}

// The variants that take an image set id look it up among the sets already in the scene, so the
// set must be created before the sprite or button that uses it.
CDDSprite* CScene::NewSprite1(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    LOG_Message(25, "CDDScene::NewSprite1\n");
    return NewSprite2(GetImageSet(nImageSetID), nID, x, y, nDepth);
}

CDDSprite* CScene::NewSlaveSprite2(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx, int32_t dy,
                                   int32_t nDDepth)
{
    return m_Factory.NewSlaveSprite(pParent, pImageSet, nID, dx, dy, nDDepth);
}

CDDSprite* CScene::NewSlaveSprite1(CDDSprite* pParent, int32_t nImageSetID, int32_t nID, int32_t dx, int32_t dy,
                                   int32_t nDDepth)
{
    return NewSlaveSprite2(pParent, GetImageSet(nImageSetID), nID, dx, dy, nDDepth);
}

CDDCmdBtn* CScene::NewCmb1(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    LOG_Message(25, "CDDScene::NewCmb1\n");
    return m_Factory.NewCmdBtn(pImageSet, nID, x, y, nDepth);
}

CDDCmdBtn* CScene::NewCmb2(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    LOG_Message(25, "CDDScene::NewCmb2\n");
    return NewCmb1(GetImageSet(nImageSetID), nID, x, y, nDepth);
}

CDDCmdBtn* CScene::NewCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                           bool bColorKey)
{
    LOG_Message(25, "CDDScene::NewCmb3\n");
    // A plain button asks for a picture of one row and two columns, where the roll-over button
    // made by NewRolloverCmb3 asks for three columns.
    return NewCmb1(NewImageSet(pPath, nImageSetID, 1, 2, nullptr, bColorKey), nID, x, y, nDepth);
}

CDDRolloverCmdBtn* CScene::NewRolloverCmb(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                          bool bStayPressed, const CPoint2i& labelOffset)
{
    return m_Factory.NewRolloverCmdBtn(pImageSet, nID, x, y, nDepth, bStayPressed, labelOffset);
}

CDDRolloverCmdBtn* CScene::NewRolloverCmb2(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                           bool bStayPressed, const CPoint2i& labelOffset)
{
    return NewRolloverCmb(GetImageSet(nImageSetID), nID, x, y, nDepth, bStayPressed, labelOffset);
}

CDDRolloverCmdBtn* CScene::NewRolloverCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y,
                                           int32_t nDepth, bool bColorKey, bool bStayPressed,
                                           const CPoint2i& labelOffset)
{
    return NewRolloverCmb(NewImageSet(pPath, nImageSetID, 1, 3, nullptr, bColorKey), nID, x, y, nDepth, bStayPressed,
                          labelOffset);
}

CDDRolloverCmdBtn* CScene::NewSlaveRolloverCmb(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx,
                                               int32_t dy, int32_t nDDepth, bool bStayPressed,
                                               const CPoint2i& labelOffset)
{
    LOG_Message(25, "CDDScene::NewSlaveRolloverCmb\n");
    return m_Factory.NewSlaveRolloverCmdBtn(pParent, pImageSet, nID, dx, dy, nDDepth, bStayPressed, labelOffset);
}

CDDImageSet* CScene::NewImageSet(const char* pPath, int32_t nID, int32_t nRows, int32_t nColumns,
                                 const char* pShrinkDataPath, bool bColorKey)
{
    LOG_Message(25, "Scene::NewImageSet1\n");
    bool bPictureMissing = false;
    CDDImageSet* pSet = m_Factory.NewImageSet(pPath, nID, nRows, nColumns, pShrinkDataPath, bColorKey, bPictureMissing);
    // Logging goes by the flag, not by pSet, because a missing picture still yields a usable set.
    // The null test on the path keeps a null pointer from reaching %s.
    if (bPictureMissing)
        LOG_Message(100, "Error in CDDScene::NewImageSet - loading image '%s' failed\n", pPath ? pPath : "");
    return pSet;
}

CDDImageSet* CScene::NewAlphaImageSet(const char* pColorPath, const char* pAlphaPath, int32_t nID, int32_t nRows,
                                      int32_t nColumns)
{
    auto* pImage = new CMyImage;
    // The counts are tested first: they are divisors below, and a bad one also skips the loading.
    if (nRows <= 0 || nColumns <= 0 || FAILED(pImage->LoadBmpWithAlpha(pColorPath, pAlphaPath)))
    {
        LOG_Message(100, "Error in CDDScene::NewAlphaImageSet - loading images %s,%s failed\n",
                    pColorPath ? pColorPath : "", pAlphaPath ? pAlphaPath : "");
        delete pImage;
        return nullptr;
    }
    // The cell size is the picture size divided by the grid: 200 x 90 pixels in 3 rows and 4
    // columns gives cells 50 wide and 30 high. The division drops remainders, so a width of 203
    // also gives 50.
    auto* pSet = new CDDImageSet(nID, nRows, nColumns, pImage->GetWidth() / nColumns, pImage->GetHeight() / nRows,
                                 false, true, pImage, nullptr);
    // This set bypasses the factory, so it has to be added here for GetImageSet to find it and for
    // the scene to delete it.
    m_ImageSets.AddTail(pSet);
    return pSet;
}

CDDSprite* CScene::NewImageSetSprite(const char* pPath, int32_t nImageSetID, int32_t nSpriteID, int32_t nRows,
                                     int32_t nColumns, int32_t x, int32_t y, int32_t nDepth, bool bColorKey)
{
    CDDImageSet* pSet = NewImageSet(pPath, nImageSetID, nRows, nColumns, nullptr, bColorKey);
    return pSet ? NewSprite2(pSet, nSpriteID, x, y, nDepth) : nullptr;
}

CDDSprite* CScene::NewImageSetSlaveSprite(CDDSprite* pParent, const char* pPath, int32_t nImageSetID, int32_t nSpriteID,
                                          int32_t nRows, int32_t nColumns, int32_t dx, int32_t dy, int32_t nDDepth,
                                          bool bColorKey)
{
    // Tested before the image set is made; otherwise a call without a parent would leave a set in
    // the scene that no sprite uses.
    if (!pParent)
        return nullptr;
    CDDImageSet* pSet = NewImageSet(pPath, nImageSetID, nRows, nColumns, nullptr, bColorKey);
    return pSet ? NewSlaveSprite2(pParent, pSet, nSpriteID, dx, dy, nDDepth) : nullptr;
}

CDDSprite* CScene::NewPortraitSprite(CDDImageSet* pImageSet, int32_t nID, const WCHAR* pName, int32_t nFontID,
                                     int32_t x, int32_t y, int32_t nDepth, const CPoint2i& labelOffset, bool bWithLabel)
{
    LOG_Message(25, "CDDScene::NewPortraitSprite\n");
    return m_Factory.NewLabeledSprite(pImageSet, nID, pName, nFontID, x, y, nDepth, labelOffset, bWithLabel);
}

CDDSprite* CScene::NewPortraitSprite2(int32_t nImageSetID, int32_t nID, const WCHAR* pName, int32_t nFontID, int32_t x,
                                      int32_t y, int32_t nDepth, const CPoint2i& labelOffset, bool bWithLabel)
{
    LOG_Message(25, "CDDScene::NewPortraitSprite2\n");
    return NewPortraitSprite(GetImageSet(nImageSetID), nID, pName, nFontID, x, y, nDepth, labelOffset, bWithLabel);
}

CDDSprite* CScene::NewPortraitSpriteWithOverlay(CDDImageSet* pImageSet, CDDImageSet* pFrameSet, int32_t nID,
                                                int32_t nFrameID, const WCHAR* pName, int32_t nFontID, int32_t x,
                                                int32_t y, int32_t nDepth, const CPoint2i& labelOffset, bool bWithLabel)
{
    // The portrait is made without its label, whatever bWithLabel says, so that the label can be
    // attached after the frame.
    CDDSprite* pSprite = NewPortraitSprite(pImageSet, nID, pName, nFontID, x, y, nDepth, labelOffset, false);
    if (!pSprite)
        return nullptr;
    // The frame hangs under the portrait, drawn above it.
    NewSlaveSprite2(pSprite, pFrameSet, nFrameID, 0, 93, 93);
    if (bWithLabel)
        UI_AttachNameLabel(pSprite, pName, nFontID, labelOffset);
    return pSprite;
}

CTextBlock* CScene::NewTextBlock(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& position)
{
    return m_Factory.NewTextBlock(nID, pTemplate, position, false);
}

CTextBlock* CScene::NewTextBlockFromText(int32_t nID, int32_t nFontID, const WCHAR* pText, const CPoint2i& position)
{
    return m_Factory.NewTextBlockFromText(nID, nFontID, pText, position);
}

// The box is normalised, whichever end comes first, while the end points keep their order. From
// (10, 50) to (4, 40) the box is x 4, y 40, width 6, height 10. Depth -1 takes the y of the first
// point, here 50, not the top of the box.
CRenderLine* CScene::NewRenderLine(int32_t nID, const CPoint2i& a, const CPoint2i& b, DWORD dwColour, int32_t nDepth)
{
    auto* pLine = new CRenderLine;
    pLine->m_nID = nID;
    pLine->m_ptA = a;
    pLine->m_ptB = b;
    pLine->m_dwColour = dwColour;
    pLine->m_nX = std::min(a.x, b.x);
    pLine->m_nY = std::min(a.y, b.y);
    pLine->m_nWidth = std::abs(b.x - a.x);
    pLine->m_nHeight = std::abs(b.y - a.y);
    pLine->m_nDepth = nDepth == -1 ? a.y : nDepth;
    // The vector's unique_ptr owns the line from here on; the returned pointer is for use, not for
    // deletion.
    m_Lines.emplace_back(pLine);
    return pLine;
}

CRenderRect* CScene::NewRenderRect(int32_t nID, const CRect2i& rect, DWORD dwColour, int32_t nDepth)
{
    auto* pRect = new CRenderRect;
    pRect->m_nID = nID;
    pRect->m_dwColour = dwColour;
    pRect->SetRect(rect.left, rect.top, rect.right, rect.bottom);
    pRect->m_nDepth = nDepth == -1 ? rect.top : nDepth;
    m_Rects.emplace_back(pRect);
    return pRect;
}

CRenderPoly* CScene::NewRenderPoly(int32_t nID, const CPolygon& polygon, DWORD dwColour, int32_t nDepth)
{
    auto* pPoly = new CRenderPoly;
    pPoly->m_nID = nID;
    pPoly->m_dwColour = dwColour;
    pPoly->m_Polygon = polygon;
    // The first point seeds the bounds, so an empty polygon must skip this and keeps the box its
    // constructor gave it. Points (5, 9), (2, 4), (8, 6) give x 2, y 4, width 6, height 5, and
    // depth -1 then becomes 4.
    if (polygon.GetCount() > 0)
    {
        CPoint2i first = polygon.GetPoint(0);
        int32_t nLeft = first.x, nRight = first.x, nTop = first.y, nBottom = first.y;
        for (int32_t i = 1; i < polygon.GetCount(); ++i)
        {
            CPoint2i p = polygon.GetPoint(i);
            nLeft = std::min(nLeft, p.x);
            nRight = std::max(nRight, p.x);
            nTop = std::min(nTop, p.y);
            nBottom = std::max(nBottom, p.y);
        }
        pPoly->m_nX = nLeft;
        pPoly->m_nY = nTop;
        pPoly->m_nWidth = nRight - nLeft;
        pPoly->m_nHeight = nBottom - nTop;
    }
    pPoly->m_nDepth = nDepth == -1 ? pPoly->m_nY : nDepth;
    m_Polys.emplace_back(pPoly);
    return pPoly;
}

// Deletes a sprite after its descendants. The caller must already have taken the sprite itself out
// of the containers; only the descendants are unregistered here.
void CScene::DeleteSpriteTree(CDDSprite* pSprite)
{
    // Works on a copy, so that the loop stays valid even if deleting a child changes the parent's
    // m_Children.
    std::vector<CDDSprite*> children(pSprite->m_Children.begin(), pSprite->m_Children.end());
    for (CDDSprite* pChild : children)
    {
        // The id alone is not enough: the map may hold a different sprite under it, which must
        // stay.
        if (m_Sprites.Find(pChild->m_nID) == pChild)
            m_Sprites.Remove(pChild->m_nID);
        m_RolloverButtons.RemoveById(pChild->m_nID);
        DeleteSpriteTree(pChild);
    }
    // Has to happen before the delete, while the overlay can still be read from the sprite.
    if (m_pToolTip && m_pToolTip == pSprite->GetOverlay())
        m_pToolTip = nullptr;
    delete pSprite;
}

void CScene::RemoveSprite(int32_t nID, bool bDelete)
{
    CDDSprite* pSprite = m_Sprites.Remove(nID);
    if (!pSprite)
        return;
    // The roll-over list must not keep a button the scene no longer holds.
    for (CDDRolloverCmdBtn* pButton : m_RolloverButtons)
        if (pButton == pSprite)
        {
            m_RolloverButtons.RemoveById(nID);
            // The list has just changed, so the loop must not step on.
            break;
        }
    // Without bDelete the sprite passes to the caller, and its children are not touched.
    if (bDelete)
        DeleteSpriteTree(pSprite);
}

void CScene::RemoveImageSet(int32_t nID, bool bDelete)
{
    CDDImageSet* pSet = m_ImageSets.GetImageSet(nID);
    if (!pSet)
        return;
    if (bDelete)
        m_ImageSets.Remove(pSet);
    else
        m_ImageSets.Detach(pSet);
}

void CScene::RemoveTextBlock(int32_t nID, bool bDelete)
{
    CTextBlock* pBlock = m_TextBlocks.Remove(nID);
    if (bDelete)
        delete pBlock;
}

void CScene::RemoveLine(int32_t nID, bool bDelete)
{
    // Only the first line with this id is removed; later ones sharing it stay.
    auto it = std::find_if(m_Lines.begin(), m_Lines.end(), [nID](const auto& p) { return p->m_nID == nID; });
    if (it == m_Lines.end())
        return;
    // Erasing the element would delete the line, so ownership is given up first. The pointer is
    // not returned: a caller that wants the line must already hold it.
    if (!bDelete)
        it->release();
    m_Lines.erase(it);
}

bool CScene::RemovePoly(CRenderPoly* pPoly, bool bDelete)
{
    auto it = std::find_if(m_Polys.begin(), m_Polys.end(), [pPoly](const auto& p) { return p.get() == pPoly; });
    if (it == m_Polys.end())
        return false;
    if (!bDelete)
        it->release();
    m_Polys.erase(it);
    return true;
}

CDDDialog* CScene::FindCoveringDialog() const
{
    // Walks from the outer dialog inwards, so the outermost covering dialog is returned when
    // several cover the screen.
    for (CDDDialog* pDialog = m_pDialog; pDialog; pDialog = pDialog->m_pSubDialog)
        if (pDialog->m_bCoversScreen)
            return pDialog;
    return nullptr;
}

bool CScene::AddButtonToGroup(CDDCmdBtn* pButton, int32_t nGroup)
{
    if (!pButton || nGroup == -1)
        return false;
    // The group is stored twice: in this map, which the group operations of the scene search, and
    // in the button itself. Both have to be kept in step. Ids are stored as DWORD and cast back
    // when read, which also preserves negative ids.
    m_ButtonGroups.Set(static_cast<DWORD>(pButton->m_nID), static_cast<DWORD>(nGroup));
    pButton->SetGroup(nGroup);
    return true;
}

namespace
{
// The flag stands in for a run-time type check and must be set only on CDDCmdBtn objects, or the
// cast is invalid. A null sprite gives null, so lookups can be passed in directly.
CDDCmdBtn* AsButton(CDDSprite* pSprite)
{
    return pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON) ? static_cast<CDDCmdBtn*>(pSprite) : nullptr;
}
} // namespace

void CScene::SetGroupActive(int32_t nGroup, bool bActive)
{
    for (auto& entry : m_ButtonGroups)
        if (static_cast<int32_t>(entry.second) == nGroup)
            if (CDDCmdBtn* pButton = AsButton(GetSprite(static_cast<int32_t>(entry.first))))
                pButton->SetActive(bActive);
}

void CScene::PressButton(CDDSprite* pHit)
{
    CDDCmdBtn* pButton = AsButton(pHit);
    if (!pButton || !pButton->IsRollover() || pButton->IsTranslucent())
        return;
    pButton->SetActive(true);
    DWORD nGroup = 0;
    // A button without a group is simply left active. With buttons 1, 2 and 3 in one group,
    // pressing 2 activates it and the loop below deactivates 1 and 3.
    if (!m_ButtonGroups.Get(static_cast<DWORD>(pButton->m_nID), nGroup))
        return;
    for (auto& entry : m_ButtonGroups)
        if (entry.second == nGroup && static_cast<int32_t>(entry.first) != pButton->m_nID)
            if (CDDCmdBtn* pOther = AsButton(GetSprite(static_cast<int32_t>(entry.first))))
                pOther->SetActive(false);
}

void CScene::ReleaseButton(CDDSprite* pHit)
{
    CDDCmdBtn* pButton = AsButton(pHit);
    if (!pButton || !pButton->IsRollover() || pButton->IsTranslucent())
        return;
    // IsRollover was tested above, which is what permits this cast. A button that stays pressed is
    // left active until another of its group is pressed or SetGroupActive turns it off.
    if (!static_cast<CDDRolloverCmdBtn*>(pButton)->StaysPressed())
        pButton->SetActive(false);
}

CDDSprite* CScene::CreateToolTipSprite(const CTextBlock* pText, int32_t x, int32_t y)
{
    // A scene's box is clear: only its text shows.
    return CRenderObjFactory::NewToolTipSprite(CRenderObjFactory::NewBlankImage(TOOLTIP_WIDTH, TOOLTIP_HEIGHT), pText,
                                               x, y);
}

void CScene::NewToolTip(CDDSprite* pSprite, const CTextBlock* pText, int32_t x, int32_t y)
{
    if (!pSprite)
        return;
    // The overlay replaced is deleted: the scene must not keep showing it.
    if (m_pToolTip && m_pToolTip == pSprite->GetOverlay())
        m_pToolTip = nullptr;
    // The new tip belongs to the sprite and starts hidden; it appears only once ShowToolTip is
    // given it.
    pSprite->SetOverlay(CreateToolTipSprite(pText, x, y));
}

void CScene::ShowToolTip(CDDSprite* pToolTip)
{
    // Showing the same tip again does not hide it first. A null argument hides the current tip and
    // leaves none, as HideToolTip does.
    if (m_pToolTip && m_pToolTip != pToolTip)
        m_pToolTip->SetVisible(false);
    m_pToolTip = pToolTip;
    if (m_pToolTip)
        m_pToolTip->SetVisible(true);
}

void CScene::HideToolTip()
{
    if (m_pToolTip)
        m_pToolTip->SetVisible(false);
    m_pToolTip = nullptr;
}

// Runs before the base destructor, so the background goes before the dialog, sprites and image
// sets.
CDDScene::~CDDScene()
{
    delete m_pBackground;
}

CDDBkgnd* CDDStaticScene::NewBackground(const char* pPath)
{
    LOG_Message(25, "CDDStaticScene::NewBackground\n");
    // The old background goes before the new picture is tried. The pointer is cleared at once,
    // since a failed load returns early and the destructor would otherwise delete the same object
    // again.
    delete m_pBackground;
    m_pBackground = nullptr;
    auto* pImage = new CMyImage;
    if (FAILED(pImage->LoadBmp(pPath)))
    {
        LOG_Message(100, "Failed to create background from bitmap %s.\n", pPath ? pPath : "");
        delete pImage;
        return nullptr;
    }
    m_pBackground = new CDDBkgnd(pImage);
    return m_pBackground;
}
