#include "platform/LetterBox.h"

#include <algorithm>

namespace
{
// n x nNumerator / nDenominator, rounded to the nearest whole number.
int32_t ScaleRounded(int64_t n, int64_t nNumerator, int64_t nDenominator)
{
    return static_cast<int32_t>((2 * n * nNumerator + nDenominator) / (2 * nDenominator));
}

// The picture coordinate of an output coordinate along one axis: the centre of the output pixel
// is taken back through the scale; outside the shown span, the nearest edge pixel.
LONG ToPicture(int32_t nOutput, LONG nShownStart, LONG nShownEnd, int32_t nPictureSize)
{
    int64_t nShown = nShownEnd - nShownStart;
    if (nShown <= 0 || nPictureSize <= 0)
        return 0;
    int64_t nOffset = std::clamp<int64_t>(nOutput - nShownStart, 0, nShown - 1);
    return static_cast<LONG>((2 * nOffset + 1) * nPictureSize / (2 * nShown));
}
} // namespace

CLetterBox::CLetterBox(int32_t nPictureWidth, int32_t nPictureHeight, int32_t nOutputWidth, int32_t nOutputHeight)
{
    if (nPictureWidth <= 0 || nPictureHeight <= 0 || nOutputWidth <= 0 || nOutputHeight <= 0)
        return;
    m_nPictureWidth = nPictureWidth;
    m_nPictureHeight = nPictureHeight;
    int32_t nShownWidth = nOutputWidth;
    int32_t nShownHeight = nOutputHeight;
    // The output is wider than the picture's proportions: the height decides, and the bars are at
    // the sides; otherwise the width decides, and the bars are above and below.
    if (static_cast<int64_t>(nOutputWidth) * nPictureHeight > static_cast<int64_t>(nOutputHeight) * nPictureWidth)
        nShownWidth = std::max(1, ScaleRounded(nPictureWidth, nOutputHeight, nPictureHeight));
    else
        nShownHeight = std::max(1, ScaleRounded(nPictureHeight, nOutputWidth, nPictureWidth));
    m_rcShown.left = (nOutputWidth - nShownWidth) / 2;
    m_rcShown.top = (nOutputHeight - nShownHeight) / 2;
    m_rcShown.right = m_rcShown.left + nShownWidth;
    m_rcShown.bottom = m_rcShown.top + nShownHeight;
}

POINT CLetterBox::OutputToPicture(int32_t x, int32_t y) const
{
    POINT pt;
    pt.x = ToPicture(x, m_rcShown.left, m_rcShown.right, m_nPictureWidth);
    pt.y = ToPicture(y, m_rcShown.top, m_rcShown.bottom, m_nPictureHeight);
    return pt;
}
