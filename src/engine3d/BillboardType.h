// A sheet of billboard frames cut from one image, as a regular grid or through the image's shrink
// data: per frame the quad in pixels (y upwards) and the matching texture coordinates.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2f.h"
#include "foundation/Rect2i.h"
#include "platform/WinTypes.h"

#include <vector>

// Texture mode 1: one texture for every frame; any other: one texture per frame.
constexpr int32_t BILLBOARD_ONE_TEXTURE = 1;

class CBillboardType
{
public:
    // The most frames a sheet may have.
    static constexpr int32_t MAX_FRAMES = 65536;

    // The first texture for mode 1, else the texture of that frame.
    int32_t GetTexture(int32_t nRow, int32_t nColumn) const;
    int32_t GetFrameIndex(int32_t nRow, int32_t nColumn) const { return nColumn + nRow * m_nColumns; }
    int32_t GetFrameCount() const { return static_cast<int32_t>(m_aFrameRects.size()); }
    bool HasFrame(int32_t nFrame) const { return nFrame >= 0 && nFrame < GetFrameCount(); }

    // Equal frames of a columns by rows grid over the image, which is loaded only for its size.
    // A grid without columns or rows, or of more than MAX_FRAMES frames, gives no frames. Returns 0.
    int32_t LoadGrid(int32_t nColumns, int32_t nRows, const char* pImagePath);
    // Frames placed as the shrink data's cells say, each keeping its place within its cell; a file
    // that cannot be read gives no frames. Returns 0.
    int32_t LoadFromShrinkData(const char* pShrinkDataPath, const char* pImagePath);

    int32_t m_nFirstTexture = -1;
    int32_t m_nTextureMode = BILLBOARD_ONE_TEXTURE;
    // Quads in pixels: left x0, right x1, top the lower edge y0, bottom the upper edge y1.
    std::vector<CRect2i> m_aFrameRects;
    // Texture coordinates: left u0, right u1, bottom the upper edge's v, top the lower edge's v.
    std::vector<CRect2f> m_aTextureRects;
    int32_t m_nColumns = 1;
    int32_t m_nRows = 1;
    // Added to every frame's quad, in pixels.
    CPoint2i m_ptPivot{0, 0};
    int32_t m_nId = 0;

private:
    // The image's width and height, 0 when it cannot be loaded.
    static void GetImageSize(const char* pImagePath, int32_t& nWidth, int32_t& nHeight);
};
