/*
 * Keeps billboards by id, works out their corners in the world and picks and orders those to be
 * drawn. For a frame, BILLBOARD_Cull fills a caller's array from the map's ordered view, and
 * BILLBOARD_SortByView then sorts that array and hands out the sine and cosine of the view angle.
 * BILLBOARD_SortRenderList takes such a pair and sorts by texture before distance. The arrays hold
 * plain pointers, so the billboards must outlive them.
 */
#include "engine3d/BillboardInst.h"

#include "engine3d/BillboardType.h"
#include "foundation/Log.h"
#include "foundation/Plane.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The sphere about a billboard that culling keeps while any part of it may be in view.
constexpr float CULL_RADIUS = 150.0f;

// A total order for sort keys: a stray NaN sorts as 0 instead of breaking the sort.
float SortKey(float f)
{
    return std::isnan(f) ? 0.0f : f;
}

// A NaN would compare equal to every number, which no consistent order allows; that is why keys
// pass through SortKey first.
int Compare(float a, float b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The position's distance along the view direction on the ground plane; height plays no part. With
// sine 0 and cosine 1 it is simply z.
float ViewKey(const CBillboardInst* p, float fSin, float fCos)
{
    return fSin * p->m_vPosition.x + fCos * p->m_vPosition.z;
}
} // namespace

int32_t CBillboardInst::GetTexture() const
{
    return m_pType ? m_pType->GetTexture(m_nFrameRow, m_nFrameColumn) : -1;
}

// Gives the corners in the order left and right at y0, then right and left at y1. On false the
// array is left untouched.
bool CBillboardInst::GetQuad(CVector3f aCorners[4]) const
{
    if (!m_pType)
        return false;
    int32_t nFrame = m_pType->GetFrameIndex(m_nFrameRow, m_nFrameColumn);
    if (!m_pType->HasFrame(nFrame))
        return false;
    const CRect2i& frame = m_pType->m_aFrameRects[nFrame];
    float x0 = static_cast<float>(frame.left + m_pType->m_ptPivot.x);
    float x1 = static_cast<float>(frame.right + m_pType->m_ptPivot.x);
    // Mirrors about the pivot and swaps the edges, so x0 stays the smaller: -10 and 30 become -30
    // and 10. The corner order is thus the same as without mirroring.
    if (m_bMirrored)
    {
        float fLeft = x0;
        x0 = -x1;
        x1 = -fLeft;
    }
    float y0 = static_cast<float>(frame.top + m_pType->m_ptPivot.y);
    float y1 = static_cast<float>(frame.bottom + m_pType->m_ptPivot.y);
    float s = m_fScale;
    // The x scale stretches only the right edge and the y scale only the upper one.
    const CVector3f local[4] = {CVector3f(x0 * s, y0 * s, 0.0f), CVector3f(x1 * s * m_fScaleX, y0 * s, 0.0f),
                                CVector3f(x1 * s * m_fScaleX, y1 * s * m_fScaleY, 0.0f),
                                CVector3f(x0 * s, y1 * s * m_fScaleY, 0.0f)};
    // Turning comes before moving, so the billboard turns about its pivot, which lands on
    // m_vPosition.
    CMatrix3f rotation = m_qRotation.ToMatrix();
    for (int i = 0; i < 4; ++i)
        aCorners[i] = rotation.Transform(local[i]) + m_vPosition;
    return true;
}

// The map, the index and the stale flag have to change together, here and in Erase. A billboard
// already under the id is replaced but not deleted.
void CBillboardInstMap::Insert(CBillboardInst* pInst)
{
    (*this)[pInst->m_nId] = pInst;
    m_index[pInst->m_nId] = pInst;
    m_bOrderedStale = true;
}

// Takes the billboard out without deleting it; the caller gets the pointer, or null for an unknown
// id.
CBillboardInst* CBillboardInstMap::Erase(int32_t nId)
{
    auto it = Base::find(nId);
    if (it == Base::end())
        return nullptr;
    CBillboardInst* pInst = it->second;
    Base::erase(it);
    m_index.erase(nId);
    m_bOrderedStale = true;
    return pInst;
}

CBillboardInst* CBillboardInstMap::Find(int32_t nId) const
{
    auto it = m_index.find(nId);
    return it == m_index.end() ? nullptr : it->second;
}

// Rebuilt only after an Insert or Erase. The returned reference is to the map's own array, so its
// contents change with the next rebuild.
const std::vector<CBillboardInst*>& CBillboardInstMap::GetOrdered() const
{
    if (m_bOrderedStale)
    {
        m_ordered.clear();
        m_ordered.reserve(size());
        for (const value_type& entry : *this)
            m_ordered.push_back(entry.second);
        m_bOrderedStale = false;
    }
    return m_ordered;
}

// Positions count from 1; 0 and anything beyond the count give null.
CBillboardInst* CBillboardInstList::GetAt(int32_t n) const
{
    if (n < 1 || n > GetCount())
        return nullptr;
    auto it = m_list.begin();
    std::advance(it, n - 1);
    return *it;
}

void CBillboardInstList::Clear(bool bDestroy)
{
    if (bDestroy)
        for (CBillboardInst* pInst : m_list)
            delete pInst;
    m_list.clear();
}

int32_t BILLBOARD_Cull(const CBillboardInstMap& instances, const CPlane* pFrustum, CBillboardInst** apVisible,
                       int32_t nCapacity)
{
    int32_t nCount = 0;
    for (CBillboardInst* pInst : instances.GetOrdered())
    {
        if (!pInst || !pInst->m_bVisible)
            continue;
        bool bOutside = false;
        // With unit normals pointing inwards, this is the signed distance to the plane: a centre
        // 149 behind it is kept, one 150 behind is dropped. Without a frustum, nothing is dropped
        // here.
        for (int i = 0; pFrustum && i < 6 && !bOutside; ++i)
            bOutside = pFrustum[i].normal.Dot(pInst->m_vPosition) - pFrustum[i].d <= -CULL_RADIUS;
        if (bOutside)
            continue;
        if (nCount >= nCapacity)
        {
            LOG_Message(100, "BILLBOARD_Cull - more than %d billboards in view; the rest are not drawn\n", nCapacity);
            break;
        }
        apVisible[nCount++] = pInst;
    }
    return nCount;
}

namespace
{
// A visible billboard with its sort key reckoned once: the sort then compares in one contiguous
// array instead of reading two billboards and reckoning two keys per comparison.
struct SViewSortEntry
{
    int32_t nLayer;
    float fKey;
    int32_t nId;
    CBillboardInst* pInst;
};
} // namespace

void BILLBOARD_SortByView(CBillboardInst** apVisible, int32_t nCount, float fViewAngleDegrees, float& fSin, float& fCos)
{
    // The angle is negated: 90 degrees gives sine -1 and cosine 0, so the key becomes -x.
    float a = -fViewAngleDegrees * g_fMathDegToRad;
    fSin = std::sin(a);
    fCos = std::cos(a);
    // Kept from frame to frame, so that its room is taken once.
    thread_local std::vector<SViewSortEntry> entries;
    // A negative count would turn into a huge size without the max.
    entries.resize(static_cast<size_t>(std::max(nCount, 0)));
    for (int32_t i = 0; i < nCount; ++i)
    {
        CBillboardInst* p = apVisible[i];
        // The bias shifts the distance itself: a key of 120 with a bias of -30 sorts as 90, ahead
        // of one at 100.
        entries[static_cast<size_t>(i)] = {p->m_nLayer, SortKey(ViewKey(p, fSin, fCos) + p->m_fDepthBias), p->m_nId, p};
    }
    // Layer, then the distance along the view, then the id: a total order, so the result is the
    // one order whichever way the sort reaches it.
    std::sort(entries.begin(), entries.end(),
              [](const SViewSortEntry& p, const SViewSortEntry& q)
              {
                  if (p.nLayer != q.nLayer)
                      return p.nLayer < q.nLayer;
                  int nKey = Compare(p.fKey, q.fKey);
                  if (nKey != 0)
                      return nKey < 0;
                  return p.nId < q.nId;
              });
    for (int32_t i = 0; i < nCount; ++i)
        apVisible[i] = entries[static_cast<size_t>(i)].pInst;
}

// Here the bias is a level of its own, above the texture, instead of being added to the distance.
// Within a layer and bias, billboards with the same texture come together, and distance decides
// only among those.
void BILLBOARD_SortRenderList(CBillboardInst** apVisible, int32_t nCount, float fSin, float fCos)
{
    std::sort(apVisible, apVisible + std::max(nCount, 0),
              [fSin, fCos](const CBillboardInst* p, const CBillboardInst* q)
              {
                  if (p->m_nLayer != q->m_nLayer)
                      return p->m_nLayer < q->m_nLayer;
                  int nBias = Compare(SortKey(p->m_fDepthBias), SortKey(q->m_fDepthBias));
                  if (nBias != 0)
                      return nBias < 0;
                  int32_t nTexture = p->GetTexture();
                  int32_t nOtherTexture = q->GetTexture();
                  if (nTexture != nOtherTexture)
                      return nTexture < nOtherTexture;
                  int nKey = Compare(SortKey(ViewKey(p, fSin, fCos)), SortKey(ViewKey(q, fSin, fCos)));
                  if (nKey != 0)
                      return nKey < 0;
                  return p->m_nId < q->m_nId;
              });
}
