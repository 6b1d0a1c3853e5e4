// A sprite of a unit as the battle model sees it: the marker that follows the unit on the screen,
// fades with its visibility and shows whether its battalion is selected, and the overlay moved off
// the field with it. The battle screen implements it over its scene sprites; a headless battle
// gives its units none, and a unit without sprites works the same.
#pragma once

#include "foundation/Point2i.h"

class CUnitSprite
{
public:
    // The image-set columns of the marker.
    static constexpr int32_t COLUMN_NORMAL = 0;
    static constexpr int32_t COLUMN_SELECTED = 1;

    virtual ~CUnitSprite() = default;

    virtual void SetCellColumn(int32_t nColumn) = 0;
    // Places the sprite at a battlefield point (not centred); the screen converts it into its view.
    virtual void SetFieldPosition(const CPoint2i& pt) = 0;
    // Shows the sprite translucent with the visibility as its alpha, or hides it when the unit is
    // not alive on the field. The screen applies its renderer's rule: the OpenGL renderer shows
    // units of visibility 1 or more, the others those above 0 up to 1.
    virtual void Show(bool bOnField, float fVisibility) = 0;
};
