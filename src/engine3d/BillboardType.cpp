#include "engine3d/BillboardType.h"

#include "foundation/FileStream.h"
#include "foundation/MathHelpers.h"
#include "ui/MyImage.h"

#include <cmath>

int32_t CBillboardType::GetTexture(int32_t nRow, int32_t nColumn) const
{
    if (m_nTextureMode == BILLBOARD_ONE_TEXTURE)
        return m_nFirstTexture;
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
    if (nColumns <= 0 || nRows <= 0 || static_cast<int64_t>(nColumns) * nRows > MAX_FRAMES)
    {
        m_nColumns = m_nRows = 1;
        return 0;
    }
    m_nColumns = nColumns;
    m_nRows = nRows;
    int32_t nQuadWidth = static_cast<int32_t>(std::floor(static_cast<float>(nWidth) / nColumns + 0.5f));
    int32_t nQuadHeight = static_cast<int32_t>(std::floor(static_cast<float>(nHeight) / nRows + 0.5f));
    for (int32_t i = 0; i < nRows; ++i)
        for (int32_t j = 0; j < nColumns; ++j)
        {
            m_aFrameRects.push_back(CRect2i(0, 0, nQuadWidth, nQuadHeight));
            CRect2f texture;
            texture.Set(static_cast<float>(j) / nColumns, static_cast<float>(i + 1) / nRows,
                        static_cast<float>(j + 1) / nColumns, static_cast<float>(i) / nRows);
            m_aTextureRects.push_back(texture);
        }
    return 0;
}
