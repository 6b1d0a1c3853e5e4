/*
 * Keeps the first visible row and a frame-by-frame glide towards a neighbouring one. SetRows comes
 * first and cancels a glide; Scroll then records a target and a pixel distance, and Step uses that
 * distance up frame by frame. The first row changes only on the last frame, so row offsets read
 * during a glide are still those from before it.
 */
#include "campaigndialogs/GeneralInfoScroll.h"

#include "campaigndialogs/GeneralInfoPages.h"

#include <algorithm>
#include <cstdlib>

int32_t CGeneralInfoScroll::GetVisibleRowsOfPage(int32_t nPage)
{
    if (nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED || nPage == CGeneralInfoPages::PAGE_ABILITIES)
        return 5;
    return nPage == CGeneralInfoPages::PAGE_ITEMS ? 3 : 4;
}

void CGeneralInfoScroll::SetRows(int32_t nRows, int32_t nVisibleRows, int32_t nRowHeight)
{
    m_nRows = std::max(nRows, 0);
    m_nVisibleRows = std::max(nVisibleRows, 1);
    m_nRowHeight = nRowHeight;
    m_nFirstRow = 0;
    m_nTargetRow = -1;
    m_bScrolling = false;
    m_nScrollRemaining = 0;
}

int32_t CGeneralInfoScroll::GetMaxFirstRow() const
{
    // When the rows all fit this is 0, so both end tests in Scroll hold and no glide starts.
    return std::max(m_nRows - m_nVisibleRows, 0);
}

void CGeneralInfoScroll::Scroll(int32_t n)
{
    if (n < 0 && m_nFirstRow <= 0)
    {
        m_nTargetRow = 0;
        return;
    }
    if (n > 0 && m_nFirstRow >= GetMaxFirstRow())
    {
        m_nTargetRow = m_nFirstRow;
        return;
    }
    m_nTargetRow = std::max(m_nFirstRow + n, 0);
    m_nScrollRemaining = std::abs(n) * m_nRowHeight;
    m_bScrollUp = n < 0;
    m_bScrolling = true;
}

void CGeneralInfoScroll::LayoutRows(int32_t nFirst)
{
    if (nFirst < 0)
        m_nFirstRow = 0;
    else if (nFirst > GetMaxFirstRow())
        m_nFirstRow = GetMaxFirstRow();
}

int32_t CGeneralInfoScroll::Step()
{
    if (!m_bScrolling)
        return 0;
    // Taken before the subtraction so the last frame moves only what is left: a 100-pixel row at
    // 40 a frame goes 40, 40, 20.
    const int32_t nMove = std::min(m_nScrollRemaining, m_nPixelsPerFrame);
    m_nScrollRemaining -= m_nPixelsPerFrame;
    if (m_nScrollRemaining <= 0)
    {
        m_nFirstRow = m_nTargetRow;
        m_nTargetRow = -1;
        m_bScrolling = false;
    }
    // A downward scroll moves the rows up the screen.
    return m_bScrollUp ? nMove : -nMove;
}
