/*
 * Draws the campaign dialogs' pictures and button plates on a canvas and saves them.
 * DT_BuildDialogPicture owns the canvas: it fills it, hands it to the caller's paint function and
 * saves the result. The other painters work on a canvas they are given, and DT_KeyTheEdges has to
 * run after the shapes whose edges it corrects.
 */
#include "DialogPictures.h"

#include "BuildContext.h"
#include "PictureFile.h"

#include <algorithm>

SColor DT_DialogKeyColour()
{
    return DT_Rgb(0xFF00FF);
}

void DT_KeyTheEdges(CCanvas& c)
{
    const SColor key = DT_DialogKeyColour();
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
        {
            const SColor p = c.Get(x, y);
            // How strong the key's tint is: the pure key gives 1 - 0 = 1 and stays key, while the
            // gold gives about 0.27 - 0.54, below zero, and is left alone.
            const float fKey = std::min(p.r, p.b) - p.g;
            if (fKey > 0.45f)
                c.Set(x, y, key);
            else if (fKey > 0.1f)
                c.Set(x, y, DT_Rgb(0x2A2016));
        }
}

SColor DT_DialogGold()
{
    return DT_Rgb(0xB08A44);
}

void DT_BuildDialogPicture(CBuildContext& context, const std::string& treePath, int width, int height,
                           const std::function<void(CCanvas&)>& paint, bool bKeyed)
{
    if (context.IsUpToDate({treePath}, {}))
        return;
    CCanvas canvas(width, height, bKeyed ? DT_DialogKeyColour() : SColor{0, 0, 0, 1});
    paint(canvas);
    // Set after paint, which may have covered the corner.
    if (bKeyed)
        canvas.Set(0, 0, DT_DialogKeyColour());
    DT_SavePicture(context, treePath, canvas);
}

void DT_PaintDialogPlates(CCanvas& canvas, uint32_t base, int nCells)
{
    const int w = canvas.Width() / nCells, h = canvas.Height();
    for (int i = 0; i < nCells; ++i)
    {
        // A single cell is also the last one, yet it stays unpressed.
        const bool bPressed = i == nCells - 1 && nCells > 1;
        const bool bLit = nCells == 3 && i == 1;
        const float x0 = static_cast<float>(i * w);
        SColor top = DT_Rgb(base), bottom = DT_Mix(DT_Rgb(base), DT_Rgb(0x000000), 0.5f);
        if (bLit)
            top = DT_Mix(top, DT_Rgb(0xFFE8A0), 0.35f);
        canvas.FillRoundRect(x0 + 1, 1, x0 + w - 1, static_cast<float>(h - 1), 6, DT_DialogGold());
        canvas.FillRoundRectGradient(x0 + 3, 3, x0 + w - 3, static_cast<float>(h - 3), 5, bPressed ? bottom : top,
                                     bPressed ? top : bottom);
        canvas.Bevel(static_cast<int>(x0) + 3, 3, static_cast<int>(x0) + w - 3, h - 3, 2, 0.3f, bPressed);
    }
}
