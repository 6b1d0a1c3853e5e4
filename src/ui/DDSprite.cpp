/*
 * Keeps trees of sprites consistent and answers which pixel of a sprite a point falls on.
 * Positions and depths are stored as absolute values in every sprite, so drawing needs no walk up
 * the tree, but each move or depth change must be carried down through the children. Parent and
 * child links are plain pointers that the constructor sets and the destructor undoes on both
 * sides. The list and the map hold pointers too, and only the map's Clear can delete what it
 * holds. Hit tests go from the sprite's rectangle to its cell in the image set and, when the set
 * was trimmed, on to the packed position.
 */
#include "ui/DDSprite.h"

#include "foundation/Log.h"
#include "ui/ImageSet.h"
#include "ui/ImageShrinkData.h"

#include <algorithm>

CDDSprite* CDDSpriteList::FindById(int32_t nID) const
{
    for (CDDSprite* pSprite : m_sprites)
        if (pSprite->m_nID == nID)
            return pSprite;
    return nullptr;
}

bool CDDSpriteList::Remove(const CDDSprite* pSprite)
{
    // The count before and after tells whether anything was dropped; the const_cast only matches
    // the list's element type, and the sprite itself is not touched.
    size_t nBefore = m_sprites.size();
    m_sprites.remove(const_cast<CDDSprite*>(pSprite));
    return m_sprites.size() != nBefore;
}

void CDDSpriteMap::Add(CDDSprite* pSprite)
{
    if (pSprite)
        m_sprites[pSprite->m_nID] = pSprite;
}

CDDSprite* CDDSpriteMap::Find(int32_t nID) const
{
    auto it = m_sprites.find(nID);
    return it == m_sprites.end() ? nullptr : it->second;
}

CDDSprite* CDDSpriteMap::Remove(int32_t nID)
{
    auto it = m_sprites.find(nID);
    if (it == m_sprites.end())
        return nullptr;
    CDDSprite* pSprite = it->second;
    m_sprites.erase(it);
    return pSprite;
}

CDDSprite* CDDSpriteMap::RemoveSprite(const CDDSprite* pSprite)
{
    // Only the id is used for the lookup, so the entry taken out is whichever sprite is stored
    // under it.
    return pSprite ? Remove(pSprite->m_nID) : nullptr;
}

void CDDSpriteMap::Clear(bool bDeleteSprites)
{
    if (bDeleteSprites)
    {
        // Deleting a sprite touches its relatives' lists, never the map, so the map is emptied
        // first and then its sprites deleted.
        std::map<int32_t, CDDSprite*> sprites;
        sprites.swap(m_sprites);
        for (auto& entry : sprites)
            delete entry.second;
    }
    m_sprites.clear();
}

CDDSprite::CDDSprite(int32_t nID, int32_t x, int32_t y, int32_t nDepth, CDDImageSet* pImageSet)
{
    Construct(nID, x, y, nDepth, pImageSet);
}

CDDSprite::CDDSprite(int32_t nID, int32_t dx, int32_t dy, int32_t nDDepth, CDDImageSet* pImageSet, CDDSprite* pParent)
{
    if (pParent)
    {
        // Offsets become absolute here: a parent at (100, 50) with depth 10 and offsets 5, -3 and
        // 2 give a child at (105, 47) with depth 12.
        Construct(nID, pParent->m_nX + dx, pParent->m_nY + dy, pParent->m_nDepth + nDDepth, pImageSet);
        m_pParent = pParent;
        pParent->m_Children.Add(this);
    }
    else
        Construct(nID, dx, dy, nDDepth, pImageSet);
}

void CDDSprite::Construct(int32_t nID, int32_t x, int32_t y, int32_t nDepth, CDDImageSet* pImageSet)
{
    Reset();
    m_nID = nID;
    m_nX = x;
    m_nY = y;
    m_nDepth = nDepth;
    m_pImageSet = pImageSet;
    if (pImageSet)
    {
        m_nWidth = pImageSet->GetCellWidth();
        m_nHeight = pImageSet->GetCellHeight();
    }
    m_ptHome = CPoint2i(x, y);
}

CDDSprite::~CDDSprite()
{
    delete m_pLabel;
    m_pLabel = nullptr;
    SetOverlay(nullptr);
    if (m_pParent)
        m_pParent->m_Children.Remove(this);
    // A child deleted later would otherwise reach into this sprite's freed child list from its own
    // destructor.
    for (CDDSprite* pChild : m_Children)
        pChild->m_pParent = nullptr;
}

void CDDSprite::SetPosition(int32_t x, int32_t y, bool bCentred)
{
    if (bCentred)
    {
        // Halves are rounded down: a sprite 25 wide centred on x = 100 starts at 88.
        x -= m_nWidth >> 1;
        y -= m_nHeight >> 1;
    }
    MoveBy(x - m_nX, y - m_nY);
}

void CDDSprite::MoveBy(int32_t dx, int32_t dy)
{
    m_nX += dx;
    m_nY += dy;
    for (CDDSprite* pChild : m_Children)
        pChild->MoveBy(dx, dy);
}

void CDDSprite::SetX(int32_t x)
{
    if (x != m_nX)
        MoveBy(x - m_nX, 0);
}

void CDDSprite::SetY(int32_t y)
{
    if (y != m_nY)
        MoveBy(0, y - m_nY);
}

void CDDSprite::SetDepth(int32_t nDepth)
{
    // The depth this call leads to is compared, not the argument: an attached sprite's argument
    // is relative, so comparing it with the absolute depth would leave children behind.
    int64_t newDepth = nDepth;
    if (m_pParent)
        newDepth += m_pParent->m_nDepth;
    // The sum is made in 64 bits, so a large relative depth cannot overflow before it is capped.
    newDepth = std::min<int64_t>(newDepth, RENDER_MAX_SPRITE_DEPTH);
    if (newDepth == m_nDepth)
        return;
    int32_t nPrevious = m_nDepth;
    m_nDepth = static_cast<int32_t>(newDepth);
    // The difference is the child's old distance, which its own SetDepth adds to the new depth;
    // m_nDepth must therefore be set before this loop. A free sprite going from 10 to 20 with a
    // child at 13 calls SetDepth(3) on it, which gives 23.
    for (CDDSprite* pChild : m_Children)
        pChild->SetDepth(pChild->m_nDepth - nPrevious);
}

bool CDDSprite::IsLastColumn() const
{
    return m_pImageSet && m_nColumn == m_pImageSet->GetColumns() - 1;
}

void CDDSprite::SetOverlay(CDDSprite* pOverlay)
{
    if (m_pOverlay && m_pOverlay != pOverlay)
    {
        // The image set's pointer is read before the overlay that holds it is deleted. Passing the
        // current overlay again deletes nothing.
        CDDImageSet* pOverlaySet = m_pOverlay->m_pImageSet;
        delete m_pOverlay;
        delete pOverlaySet;
    }
    m_pOverlay = pOverlay;
}

void CDDSprite::SetVisible(bool bShow)
{
    if (m_bVisibilitySwitchable)
        CRenderObj::SetVisible(bShow);
    // The children are visited even when this sprite is not switchable and keeps its own state.
    for (CDDSprite* pChild : m_Children)
        if (!bShow || !pChild->m_bIndependent)
            pChild->SetVisible(bShow);
}

void CDDSprite::SetChildrenVisible(bool bShow)
{
    for (CDDSprite* pChild : m_Children)
    {
        pChild->SetVisible(bShow);
        // SetVisible alone would skip independent sprites further down when showing, so every
        // level is walked explicitly.
        pChild->SetChildrenVisible(bShow);
    }
}

void CDDSprite::SetVisibilitySwitchable(bool bSwitchable)
{
    m_bVisibilitySwitchable = bSwitchable;
    for (CDDSprite* pChild : m_Children)
        if (!pChild->m_bIndependent)
            pChild->SetVisibilitySwitchable(bSwitchable);
}

namespace
{
void SetTranslucentFlag(CRenderObj* pObject, bool bOn)
{
    if (!pObject)
        return;
    if (bOn)
        pObject->m_dwFlags |= RENDER_FLAG_TRANSLUCENT;
    else
        pObject->m_dwFlags &= ~RENDER_FLAG_TRANSLUCENT;
}
} // namespace

void CDDSprite::SetTranslucent(bool bOn, bool bWithLabel)
{
    SetTranslucentFlag(this, bOn);
    if (bWithLabel)
        SetTranslucentFlag(m_pLabel, bOn);
    for (CDDSprite* pChild : m_Children)
        pChild->SetTranslucent(bOn, true);
}

void CDDSprite::SetAlpha(float fAlpha)
{
    m_fAlpha = fAlpha;
    if (m_pLabel && m_pLabel->IsTranslucent())
        m_pLabel->SetAlpha(fAlpha);
    for (CDDSprite* pChild : m_Children)
    {
        pChild->m_fAlpha = fAlpha;
        if (pChild->m_pLabel)
            pChild->m_pLabel->SetAlpha(fAlpha);
    }
}

bool CDDSprite::ContainsPoint(const CPoint2i& point, bool bIgnoreTransparency, bool bIncludeChildren,
                              bool bIncludeParent) const
{
    if (m_bNoHitTest)
        return false;
    int32_t dx = point.x - m_nX;
    int32_t dy = point.y - m_nY;
    // The bounds come before the transparency test, so PtIsTransparent is asked here only about
    // points inside the sprite.
    bool bHit = dx >= 0 && dx < m_nWidth && dy >= 0 && dy < m_nHeight && IsVisible() &&
                (bIgnoreTransparency || !PtIsTransparent(dx, dy));
    if (bIncludeChildren)
        for (const CDDSprite* pChild : m_Children)
        {
            if (bHit)
                break;
            // The child must not include its parent: it would climb back to this sprite, which
            // would ask its children again without end.
            bHit = pChild->ContainsPoint(point, bIgnoreTransparency, true, false);
        }
    if (bIncludeParent && m_pParent)
        bHit = m_pParent->ContainsPoint(point, bIgnoreTransparency, bIncludeChildren, bIncludeParent);
    return bHit;
}

bool CDDSprite::PtIsTransparent(int32_t x, int32_t y) const
{
    LOG_Message(25, "CDDSprite::PtIsTransparent(%d, %d)\n", x, y);
    if (!m_pImageSet)
        return true;
    CRect2i cell;
    m_pImageSet->GetSrcRect(m_nRow, m_nColumn, &cell);
    int32_t row = y + cell.top;
    // Mirroring counts from the cell's right edge: in a cell from 64 to 96, x = 0 reads column 95
    // instead of 64.
    int32_t column = (m_dwFlags & RENDER_FLAG_MIRRORED) ? cell.right - 1 - x : x + cell.left;
    const CImageShrinkData* pShrink = m_pImageSet->GetShrinkData();
    if (pShrink)
    {
        if (!pShrink->HasCell(m_nRow, m_nColumn))
            return true;
        // The trim rectangle is in the coordinates of the untrimmed sheet, the packed one where
        // those pixels are stored now. What lies outside the trim was cut away as transparent; the
        // rest is shifted, so row 12 with trim.top 10 and placed.top 4 is read from row 6.
        const CRect2i& trim = pShrink->GetVisibleRect(m_nRow, m_nColumn);
        const CRect2i& placed = pShrink->GetPackedRect(m_nRow, m_nColumn);
        if (column < trim.left || column >= trim.right || row < trim.top || row >= trim.bottom)
            return true;
        row += placed.top - trim.top;
        column += placed.left - trim.left;
    }
    return m_pImageSet->PtIsTransparent(column, row);
}

bool CDDSprite::IsDescendantOf(const CDDSprite* pSprite) const
{
    if (!pSprite)
        return false;
    // The search runs down from the given sprite, depth first, and stops at the first match.
    for (const CDDSprite* pChild : pSprite->m_Children)
        if (pChild->m_nID == m_nID || IsDescendantOf(pChild))
            return true;
    return false;
}
