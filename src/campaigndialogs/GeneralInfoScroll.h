// The rows of a general-info page that scroll in the list window: which row is first, the scroll
// to the next or previous row that glides 40 pixels a frame (25 in the Bexa pop-up), and the clamp of the first row to
// the rows there are.
#pragma once

#include <cstdint>

class CGeneralInfoScroll
{
public:
    // Pixels the rows glide in one frame.
    static constexpr int32_t PIXELS_PER_FRAME = 40;

    explicit CGeneralInfoScroll(int32_t nPixelsPerFrame = PIXELS_PER_FRAME) : m_nPixelsPerFrame(nPixelsPerFrame) {}

    // The rows that fit the list window on a page: five on the generals-killed and abilities pages,
    // three on the items page, four on the others.
    static int32_t GetVisibleRowsOfPage(int32_t nPage);

    // A page's rows: their count, how many fit, their height; the first row back to the top.
    void SetRows(int32_t nRows, int32_t nVisibleRows, int32_t nRowHeight);
    // One row up (-1) or down (+1): starts the glide, or only records the target at either end.
    void Scroll(int32_t n);
    // The first row, held within the rows there are.
    void LayoutRows(int32_t nFirst);
    // One frame of the glide: how far the rows move (negative: up the screen); 0 when none runs.
    // The glide ends on the frame that uses up its pixels, and the target becomes the first row.
    int32_t Step();

    bool IsScrolling() const { return m_bScrolling; }
    // Whether the scroll buttons are of use: more rows than fit.
    bool CanScroll() const { return m_nRows > m_nVisibleRows; }
    int32_t GetFirstRow() const { return m_nFirstRow; }
    int32_t GetTargetRow() const { return m_nTargetRow; }
    int32_t GetMaxFirstRow() const;
    // Row k's offset from the list's origin.
    int32_t GetRowOffset(int32_t k) const { return (k - m_nFirstRow) * m_nRowHeight; }

private:
    int32_t m_nPixelsPerFrame = PIXELS_PER_FRAME;
    int32_t m_nRows = 0;
    int32_t m_nVisibleRows = 4;
    int32_t m_nRowHeight = 0;
    int32_t m_nFirstRow = 0;
    int32_t m_nTargetRow = -1;
    bool m_bScrolling = false;
    bool m_bScrollUp = false;
    int32_t m_nScrollRemaining = 0;
};
