/*
 * Builds the frame lists of a billboard sheet and tells which texture a frame shows. Each loader
 * empties the quads and texture rectangles first, then adds one of each per cell, row by row, so
 * one index serves both lists. The image is opened only to learn its size in pixels, which is
 * dropped again once the lists are made.
 */
#include "engine3d/BillboardType.h"

#include "foundation/FileStream.h"
#include "foundation/MathHelpers.h"
#include "ui/ImageShrinkData.h"
#include "ui/MyImage.h"

#include <cmath>
#include <cstdlib>

int32_t CBillboardType::GetTexture(int32_t nRow, int32_t nColumn) const
{
    if (m_nTextureMode == BILLBOARD_ONE_TEXTURE)
        return m_nFirstTexture;
    // Frames take consecutive texture ids, row by row. With first texture 10 and 4 columns, row 1,
    // column 2 gives 10 + 4 + 2 = 16.
    return m_nFirstTexture + nRow * m_nColumns + nColumn;
}

void CBillboardType::GetImageSize(const char* pImagePath, int32_t& nWidth, int32_t& nHeight)
{
    CMyImage image;
    if (!pImagePath || image.LoadBmp(pImagePath) < 0)
    {
        nWidth = nHeight = 0;
        return;
    }
    nWidth = image.GetWidth();
    nHeight = image.GetHeight();
}

int32_t CBillboardType::LoadGrid(int32_t nColumns, int32_t nRows, const char* pImagePath)
{
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    GetImageSize(pImagePath, nWidth, nHeight);
    m_aFrameRects.clear();
    m_aTextureRects.clear();
    // The product is formed in 64 bits, so two large counts cannot overflow below the limit. The
    // lists are already empty here, so HasFrame refuses any index.
    if (nColumns <= 0 || nRows <= 0 || static_cast<int64_t>(nColumns) * nRows > MAX_FRAMES)
    {
        m_nColumns = m_nRows = 1;
        return 0;
    }
    m_nColumns = nColumns;
    m_nRows = nRows;
    // Quads are rounded to whole pixels while the texture coordinates stay exact fractions: 100
    // pixels in 3 columns give quads 33 wide, yet each still shows a full third of the image.
    int32_t nQuadWidth = static_cast<int32_t>(std::floor(static_cast<float>(nWidth) / nColumns + 0.5f));
    int32_t nQuadHeight = static_cast<int32_t>(std::floor(static_cast<float>(nHeight) / nRows + 0.5f));
    for (int32_t i = 0; i < nRows; ++i)
        for (int32_t j = 0; j < nColumns; ++j)
        {
            m_aFrameRects.push_back(CRect2i(0, 0, nQuadWidth, nQuadHeight));
            CRect2f texture;
            // The lower edge's v comes second because the quad's y runs upwards. In a sheet of 4
            // columns and 2 rows, row 0, column 1 spans u 0.25 to 0.5, with v 0.5 at its lower
            // edge and 0 at its upper.
            texture.Set(static_cast<float>(j) / nColumns, static_cast<float>(i + 1) / nRows,
                        static_cast<float>(j + 1) / nColumns, static_cast<float>(i) / nRows);
            m_aTextureRects.push_back(texture);
        }
    return 0;
}

int32_t CBillboardType::LoadFromShrinkData(const char* pShrinkDataPath, const char* pImagePath)
{
    m_aFrameRects.clear();
    m_aTextureRects.clear();
    CImageShrinkData data;
    CFileStream stream;
    if (!pShrinkDataPath || !stream.Open(pShrinkDataPath, "rb") || !data.Read(stream) ||
        static_cast<int64_t>(data.GetRows()) * data.GetColumns() > MAX_FRAMES)
        return 0;
    stream.Close();
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    GetImageSize(pImagePath, nWidth, nHeight);
    m_nRows = data.GetRows();
    m_nColumns = data.GetColumns();
    float fWidth = static_cast<float>(nWidth);
    float fHeight = static_cast<float>(nHeight);
    for (int32_t i = 0; i < m_nRows; ++i)
        for (int32_t j = 0; j < m_nColumns; ++j)
        {
            const CRect2i& cell = data.GetFullRect(i, j);
            const CRect2i& shown = data.GetVisibleRect(i, j);
            const CRect2i& packed = data.GetPackedRect(i, j);
            // Image rows run downwards; the quad's y runs upwards from the cell's lower row.
            int32_t nLowerRow = cell.top + std::abs(cell.top - cell.bottom);
            // A cell from row 100 to 164 has its lower row at 164. A part shown from row 110 to
            // 150 then spans y 14 to 54, so trimmed frames keep their place instead of jumping.
            m_aFrameRects.push_back(CRect2i(shown.left - cell.left, nLowerRow - shown.bottom, shown.right - cell.left,
                                            nLowerRow - shown.top));
            CRect2f texture;
            // Without a texture image the coordinates stay 0.
            if (nWidth > 0 && nHeight > 0)
                texture.Set(packed.left / fWidth, packed.bottom / fHeight, packed.right / fWidth, packed.top / fHeight);
            m_aTextureRects.push_back(texture);
        }
    return 0;
}
