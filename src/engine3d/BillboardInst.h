// A billboard placed in the 3-D battle: a flat textured quad showing one frame of its type, with
// its scales, rotation, sort layer and depth bias. The map and list families hold instances by id
// and in order; the visible-billboard helpers cull and sort the array the renderer draws.
#pragma once

#include "engine3d/Material.h"
#include "foundation/Quaternion.h"
#include "foundation/Vector3f.h"
#include "platform/WinTypes.h"

#include <list>
#include <map>
#include <unordered_map>
#include <vector>

class CBillboardType;
class CPlane;

class CBillboardInst
{
public:
    // Its type's texture for its frame, -1 without a type.
    int32_t GetTexture() const;
    // The four corners A, B, C, D of the quad in the field (triangles A B C and A C D); false when
    // the instance has no type or its type lacks the frame. A mirrored quad spans the negated x
    // extent, as it is drawn.
    bool GetQuad(CVector3f aCorners[4]) const;

    CBillboardType* m_pType = nullptr;
    // Added to the view key when sorting by view.
    float m_fDepthBias = 0.0f;
    CVector3f m_vPosition;
    CQuaternion m_qRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int32_t m_nFrameRow = 0;
    int32_t m_nFrameColumn = 0;
    float m_fScale = 1.0f;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    int32_t m_nRenderValue = 0;
    CMaterial m_material;
    // The first sort key.
    int32_t m_nLayer = 0;
    // Owned by the battle screen.
    int32_t m_nFlags = 2;
    int32_t m_anUser[6] = {};
    int32_t m_nId = -1;
    BYTE m_bVisible = 1;
    // Drawn and picked flipped left to right about the pivot.
    BYTE m_bMirrored = 0;
    // When set, the material's lighting colours are multiplied channel by channel by the factor
    // (a tint, or a fade through its alpha).
    BYTE m_bUseColourFactor = 0;
    float m_afColourFactor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// Instances by id, in ascending id order; it does not own them. Besides the ordered map it keeps
// an index by id and, made again after a change, the instances as one array in id order: the
// battle screen looks its soldiers up by id several times a step and culls every instance every
// frame, and both are cheaper than a walk through the map's nodes. Only its own members change it,
// so the three always agree.
class CBillboardInstMap : private std::map<int32_t, CBillboardInst*>
{
    using Base = std::map<int32_t, CBillboardInst*>;

public:
    using Base::const_iterator;
    using Base::empty;
    using Base::size;
    using Base::value_type;
    const_iterator begin() const { return Base::begin(); }
    const_iterator end() const { return Base::end(); }

    // Enters the instance under its id, replacing (not deleting) one already there.
    void Insert(CBillboardInst* pInst);
    // Takes out the instance of the id (not deleting it); null when there is none.
    CBillboardInst* Erase(int32_t nId);
    CBillboardInst* Find(int32_t nId) const;
    // The instances in ascending id order.
    const std::vector<CBillboardInst*>& GetOrdered() const;

private:
    std::unordered_map<int32_t, CBillboardInst*> m_index;
    mutable std::vector<CBillboardInst*> m_ordered;
    mutable bool m_bOrderedStale = false;
};

// Instances in order, deleted with the list.
class CBillboardInstList
{
public:
    CBillboardInstList() = default;
    CBillboardInstList(const CBillboardInstList&) = delete;
    CBillboardInstList& operator=(const CBillboardInstList&) = delete;
    ~CBillboardInstList() { Clear(true); }

    void Append(CBillboardInst* pInst) { m_list.push_back(pInst); }
    // The n-th instance counted from 1, or null.
    CBillboardInst* GetAt(int32_t n) const;
    void Clear(bool bDestroy);
    int32_t GetCount() const { return static_cast<int32_t>(m_list.size()); }

private:
    std::list<CBillboardInst*> m_list;
};

// The visible billboards of one frame, in the array the renderer draws. Culling walks the map in
// ascending id order, skips hidden instances and, with a frustum of six planes, those lying 150 or
// more units behind any plane; it stops adding when the array is full. Returns the count.
int32_t BILLBOARD_Cull(const CBillboardInstMap& instances, const CPlane* pFrustum, CBillboardInst** apVisible,
                       int32_t nCapacity);
// Sorts by layer, then view key plus depth bias, then id. The view key of (x, y, z) is
// sin(a) x + cos(a) z with a the negated view angle; the sine and cosine are handed back for
// BILLBOARD_SortRenderList.
void BILLBOARD_SortByView(CBillboardInst** apVisible, int32_t nCount, float fViewAngleDegrees, float& fSin,
                          float& fCos);
// Sorts by layer, depth bias, texture, view key without bias, then id.
void BILLBOARD_SortRenderList(CBillboardInst** apVisible, int32_t nCount, float fSin, float fCos);
