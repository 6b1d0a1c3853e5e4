/*
 * Copies one picture into equal cells side by side, multiplying each cell's colours by its own
 * factor. Rims go on after the shading, so they keep their exact colours; the first cell is taken
 * at factor 1 and gets none.
 */
#include "PortraitLookStrip.h"

#include "shell/PortraitLooks.h"

#include <algorithm>

namespace
{
// The light look is brighter with a pale rim; the pressed one darker in a gold frame.
constexpr float PORTRAIT_LOOK_LIT = 1.25f;
constexpr float PORTRAIT_LOOK_PRESSED = 0.8f;
const SColor PORTRAIT_LOOK_LIT_RIM = {0.96f, 0.92f, 0.78f, 1.0f};
const SColor PORTRAIT_LOOK_PRESSED_RIM = {0.85f, 0.66f, 0.22f, 1.0f};

SColor PortraitLookShade(const SColor& c, float f)
{
    // Clamped at the top only, as 0.9 * 1.25 would give 1.125; alpha passes through unscaled.
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

void PortraitLookRim(CCanvas& strip, int x0, int w, int h, const SColor& rim)
{
    for (int x = x0; x < x0 + w; ++x)
    {
        strip.Set(x, 0, rim);
        strip.Set(x, h - 1, rim);
    }
    for (int y = 0; y < h; ++y)
    {
        strip.Set(x0, y, rim);
        strip.Set(x0 + w - 1, y, rim);
    }
}
} // namespace

CCanvas DT_PortraitLooks(const CCanvas& face)
{
    const int w = face.Width();
    const int h = face.Height();
    CCanvas strip(w * PORTRAIT_SMALL_LOOKS, h);
    // Indexed by look, so PORTRAIT_SMALL_LOOKS must not exceed these three entries.
    const float shades[] = {1.0f, PORTRAIT_LOOK_LIT, PORTRAIT_LOOK_PRESSED};
    for (int look = 0; look < PORTRAIT_SMALL_LOOKS; ++look)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                strip.Set(look * w + x, y, PortraitLookShade(face.Get(x, y), shades[look]));
    PortraitLookRim(strip, w, w, h, PORTRAIT_LOOK_LIT_RIM);
    PortraitLookRim(strip, 2 * w, w, h, PORTRAIT_LOOK_PRESSED_RIM);
    return strip;
}
