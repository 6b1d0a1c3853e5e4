// Writing pictures drawn by code into the tree: every builder saves its canvases this one way, so
// that a picture that cannot be written always fails the build and every written one is counted.
#pragma once

#include "Canvas.h"

#include <functional>
#include <string>

class CBuildContext;

// Writes the canvas as a bitmap at the tree path (its folders made), with its alpha when bAlpha.
bool DT_WriteBitmap(const std::string& treePath, const CCanvas& canvas, bool bAlpha = false);
// Writes the canvas and counts it; a failed write is a build failure.
bool DT_SavePicture(CBuildContext& context, const std::string& treePath, const CCanvas& canvas, bool bAlpha = false);
// Paints a blank canvas of the size and saves it, unless the tree holds the picture up to date.
void DT_BuildPicture(CBuildContext& context, const std::string& treePath, int width, int height,
                     const std::function<void(CCanvas&)>& paint);
