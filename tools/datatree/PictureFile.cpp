/*
 * Turns a drawn canvas into an image file in three layers: the plain write, the write that also
 * reports and counts, and the one that paints first if needed.
 */
#include "PictureFile.h"

#include "BuildContext.h"

#include "ui/MyImage.h"

bool DT_WriteBitmap(const std::string& treePath, const CCanvas& canvas, bool bAlpha)
{
    CMyImage image;
    canvas.ToImage(image, bAlpha);
    // Save returns 0 on success.
    return image.Save(CBuildContext::PrepareOutput(treePath).c_str()) == 0;
}

bool DT_SavePicture(CBuildContext& context, const std::string& treePath, const CCanvas& canvas, bool bAlpha)
{
    if (!DT_WriteBitmap(treePath, canvas, bAlpha))
    {
        context.Fail("cannot write " + treePath);
        return false;
    }
    context.CountWritten();
    return true;
}

void DT_BuildPicture(CBuildContext& context, const std::string& treePath, int width, int height,
                     const std::function<void(CCanvas&)>& paint)
{
    // No inputs are given, as the picture comes from code alone; when up to date, paint is never
    // called.
    if (context.IsUpToDate({treePath}, {}))
        return;
    CCanvas canvas(width, height);
    paint(canvas);
    DT_SavePicture(context, treePath, canvas);
}
