// A picture of fixed size shown on an output of another size: as large as it fits with its
// proportions kept, centred, and the rest of the output left black (bars above and below, or at
// the sides). Points of the output map back to the picture's own pixels, so that a click on the
// scaled picture lands where it would on the picture itself.
#pragma once

#include "platform/WinWindow.h"

class CLetterBox
{
public:
    CLetterBox() = default;
    // Sizes of zero or less show nothing.
    CLetterBox(int32_t nPictureWidth, int32_t nPictureHeight, int32_t nOutputWidth, int32_t nOutputHeight);

    int32_t GetPictureWidth() const { return m_nPictureWidth; }
    int32_t GetPictureHeight() const { return m_nPictureHeight; }
    // Where the picture lands on the output, rows from the top; right and bottom are exclusive.
    const RECT& GetShownRect() const { return m_rcShown; }
    // The picture pixel under an output pixel; a point on a bar or past the output goes to the
    // nearest pixel of the picture's edge.
    POINT OutputToPicture(int32_t x, int32_t y) const;

private:
    int32_t m_nPictureWidth = 0;
    int32_t m_nPictureHeight = 0;
    RECT m_rcShown;
};
