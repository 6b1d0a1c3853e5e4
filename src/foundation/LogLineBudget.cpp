/*
 * Limits lines per window of one second, each window starting at the first request after the last
 * one ran out.
 */
#include "foundation/LogLineBudget.h"

namespace
{
constexpr DWORD MS_PER_SECOND = 1000;
} // namespace

bool CLogLineBudget::Take(DWORD dwNow, DWORD& nHeldBack)
{
    nHeldBack = 0;
    // The clock wraps: only the difference counts.
    if (!m_bStarted || dwNow - m_dwSecondStart >= MS_PER_SECOND)
    {
        m_bStarted = true;
        m_dwSecondStart = dwNow;
        m_nLinesThisSecond = 0;
    }
    if (m_nLinesThisSecond >= m_nLinesPerSecond)
    {
        ++m_nHeldBack;
        return false;
    }
    ++m_nLinesThisSecond;
    nHeldBack = m_nHeldBack;
    m_nHeldBack = 0;
    return true;
}
