// A sprite: one cell of an image set on screen, with a tree of attached child sprites that move,
// show and hide with it, an optional label drawn right after it, a tool-tip overlay and a
// per-pixel hit test. Buttons derive from it; scenes and dialogs make and own sprites.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "ui/RenderObj.h"

#include <list>
#include <map>

class CDDImageSet;
class CDDSprite;

// Sprites in insertion order; never deletes them.
class CDDSpriteList
{
public:
    CDDSpriteList() = default;
    virtual ~CDDSpriteList() = default;
    CDDSpriteList(const CDDSpriteList&) = delete;
    CDDSpriteList& operator=(const CDDSpriteList&) = delete;

    void Add(CDDSprite* pSprite) { m_sprites.push_back(pSprite); }
    // The first sprite with the id, or null.
    CDDSprite* FindById(int32_t nID) const;
    // Drops every entry of that sprite; false when it held none.
    bool Remove(const CDDSprite* pSprite);
    bool IsEmpty() const { return m_sprites.empty(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_sprites.size()); }

    std::list<CDDSprite*>::const_iterator begin() const { return m_sprites.begin(); }
    std::list<CDDSprite*>::const_iterator end() const { return m_sprites.end(); }

private:
    std::list<CDDSprite*> m_sprites;
};

// The sprites and buttons of a scene or dialog by id, iterated in ascending id order.
class CDDSpriteMap
{
public:
    CDDSpriteMap() = default;
    virtual ~CDDSpriteMap() = default;
    CDDSpriteMap(const CDDSpriteMap&) = delete;
    CDDSpriteMap& operator=(const CDDSpriteMap&) = delete;

    // Keyed by the sprite's id; a sprite already under that id loses its entry (not deleted).
    void Add(CDDSprite* pSprite);
    CDDSprite* Find(int32_t nID) const;
    // Takes the entry out; the sprite, or null when absent. Not deleted.
    CDDSprite* Remove(int32_t nID);
    CDDSprite* RemoveSprite(const CDDSprite* pSprite);
    void Clear(bool bDeleteSprites);
    int32_t GetCount() const { return static_cast<int32_t>(m_sprites.size()); }

    std::map<int32_t, CDDSprite*>::const_iterator begin() const { return m_sprites.begin(); }
    std::map<int32_t, CDDSprite*>::const_iterator end() const { return m_sprites.end(); }

private:
    std::map<int32_t, CDDSprite*> m_sprites;
};

class CDDSprite : public CRenderObj
{
public:
    // A free sprite at (x, y); its size is the image set's cell size.
    CDDSprite(int32_t nID, int32_t x, int32_t y, int32_t nDepth, CDDImageSet* pImageSet);
    // With a parent: at the parent's position + (dx, dy) and depth + ddepth, appended to the
    // parent's children. Without one the values are taken as they are.
    CDDSprite(int32_t nID, int32_t dx, int32_t dy, int32_t nDDepth, CDDImageSet* pImageSet, CDDSprite* pParent);
    // Deletes the label and the overlay (with the overlay's image set). Children are not deleted;
    // the sprite leaves its parent's child list and its children forget it, so that either may
    // be deleted first.
    ~CDDSprite() override;

    // Moves the top-left corner (or, centred, the centre) and every descendant with it.
    void SetPosition(int32_t x, int32_t y, bool bCentred);
    void MoveTo(const CPoint2i& point, bool bCentred) { SetPosition(point.x, point.y, bCentred); }
    void SetX(int32_t x);
    void SetY(int32_t y);
    CPoint2i GetPosition() const { return CPoint2i(m_nX, m_nY); }
    CRect2i GetRect() const { return CRect2i(m_nX, m_nY, m_nX + m_nWidth, m_nY + m_nHeight); }
    void GetRectInto(CRect2i& rect) const { rect = GetRect(); }

    // Absolute for a free sprite, relative to the parent for an attached one; at most 0x7FFF.
    // Descendants keep their distance above this sprite.
    void SetDepth(int32_t nDepth);

    void SetCellColumn(int32_t nColumn) { m_nColumn = nColumn; }
    void SetCellRow(int32_t nRow) { m_nRow = nRow; }
    bool IsLastColumn() const;

    // Replaces the label without deleting the previous one (plain sprites only).
    void SetLabel(CRenderObj* pLabel) { m_pLabel = pLabel; }
    CRenderObj* GetLabel() const { return m_pLabel; }
    // Deletes the current overlay and its image set, then keeps the new one.
    void SetOverlay(CDDSprite* pOverlay);
    CDDSprite* GetOverlay() const { return m_pOverlay; }

    // Hiding hides the subtree; showing shows the children that are not independent. A sprite
    // that is not switchable keeps its own state either way.
    void SetVisible(bool bShow);
    // Every descendant, independent ones included.
    void SetChildrenVisible(bool bShow);
    void SetVisibilitySwitchable(bool bSwitchable);
    void SetTranslucent(bool bOn, bool bWithLabel);
    // This sprite, its direct children and their labels; its own label only when translucent.
    void SetAlpha(float fAlpha);

    void SetHomePosition(const CPoint2i& point) { m_ptHome = point; }
    const CPoint2i& GetHomePosition() const { return m_ptHome; }
    void SetRotation(float fDegrees) { m_fRotation = fDegrees; }
    float GetRotation() const { return m_fRotation; }

    // The hit test (see the scene's and dialog's hit tests for the draw-order choice).
    bool ContainsPoint(const CPoint2i& point, bool bIgnoreTransparency, bool bIncludeChildren,
                       bool bIncludeParent) const;
    // (x, y) relative to the top-left corner; honours mirroring and shrink data.
    bool PtIsTransparent(int32_t x, int32_t y) const;
    // A sprite with this one's id is among the given sprite's descendants; false for null.
    bool IsDescendantOf(const CDDSprite* pSprite) const;

    CDDSprite* GetParent() const { return m_pParent; }
    CDDImageSet* GetImageSet() const { return m_pImageSet; }

    CDDSpriteList m_Children;           // attached children in attachment order; not owned
    bool m_bIndependent = false;        // not shown, nor made switchable, with the parent
    bool m_bNoHitTest = false;          // every hit test fails at once
    CDDImageSet* m_pImageSet = nullptr; // not owned
    int32_t m_nColumn = 0;              // buttons keep their state here
    int32_t m_nRow = 0;
    CRenderObj* m_pLabel = nullptr;  // position is an offset from the sprite; owned
    CDDSprite* m_pOverlay = nullptr; // the tool tip; owned with its image set
    bool m_bToolTipEnabled = true;
    CDDSprite* m_pParent = nullptr;
    bool m_bVisibilitySwitchable = true;
    CPoint2i m_ptHome;
    float m_fRotation = 0.0f;

private:
    void Construct(int32_t nID, int32_t x, int32_t y, int32_t nDepth, CDDImageSet* pImageSet);
    void MoveBy(int32_t dx, int32_t dy);
};
