// The divisions of a list as they stood when the snapshot was taken, for a walk that removes them
// from the list as it goes. The castle plans take one for every step of their turn: a snapshot of
// up to INLINE_ROOM divisions lives in the object itself and asks the heap for nothing.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

class CDivision;

class CDivisionSnapshot
{
public:
    static constexpr std::size_t INLINE_ROOM = 128;

    template <class TList> explicit CDivisionSnapshot(const TList& list)
    {
        for (CDivision* pDivision : list)
        {
            if (m_nCount < INLINE_ROOM)
                m_aInline[m_nCount] = pDivision;
            else
            {
                if (m_more.empty())
                    m_more.assign(m_aInline.begin(), m_aInline.end());
                m_more.push_back(pDivision);
            }
            ++m_nCount;
        }
    }
    CDivisionSnapshot(const CDivisionSnapshot&) = delete;
    CDivisionSnapshot& operator=(const CDivisionSnapshot&) = delete;

    CDivision* const* begin() const { return m_more.empty() ? m_aInline.data() : m_more.data(); }
    CDivision* const* end() const { return begin() + m_nCount; }

private:
    std::array<CDivision*, INLINE_ROOM> m_aInline{};
    std::size_t m_nCount = 0;
    std::vector<CDivision*> m_more;
};
