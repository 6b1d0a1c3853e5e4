// The positions a battalion passed, oldest first, at most LENGTH of them. A ring inside the
// battalion: a marching battalion adds a point every few steps all battle long, and a list would
// take a node from the heap for each until it held its twenty.
#pragma once

#include "foundation/Point2i.h"

#include <array>
#include <cstdint>

class CBattalionTrail
{
public:
    static constexpr int32_t LENGTH = 20;

    int32_t GetCount() const { return m_nCount; }
    // The oldest point; (0, 0) when the trail is empty.
    CPoint2i GetFirst() const { return m_nCount ? m_points[m_nFirst] : CPoint2i(); }
    // The newest point; (NO_POINT, NO_POINT) when the trail is empty.
    CPoint2i GetLast() const
    {
        return m_nCount ? m_points[(m_nFirst + m_nCount - 1) % LENGTH]
                        : CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    }
    // Adds the newest point; a full trail drops its oldest.
    void Add(const CPoint2i& pt)
    {
        if (m_nCount < LENGTH)
        {
            m_points[(m_nFirst + m_nCount++) % LENGTH] = pt;
            return;
        }
        m_points[m_nFirst] = pt;
        m_nFirst = (m_nFirst + 1) % LENGTH;
    }

private:
    std::array<CPoint2i, LENGTH> m_points{};
    int32_t m_nFirst = 0;
    int32_t m_nCount = 0;
};
