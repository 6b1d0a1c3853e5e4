// Where the cells of a packed image sheet lie: for every cell its full rectangle in the unpacked
// sheet, the visible part within it, and where that part was put in the packed image (".isd").
#pragma once

#include "foundation/Rect2i.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CFileStream;

class CImageShrinkData
{
public:
    // The trims of each cell's visible part as fractions of its full cell, in 1/4096.
    class CRenderData
    {
    public:
        explicit CRenderData(const CImageShrinkData& data);
        virtual ~CRenderData() = default;
        int32_t GetLeftTrim(int32_t nRow, int32_t nColumn) const { return m_aLeft[Index(nRow, nColumn)]; }
        int32_t GetTopTrim(int32_t nRow, int32_t nColumn) const { return m_aTop[Index(nRow, nColumn)]; }
        int32_t GetRightTrim(int32_t nRow, int32_t nColumn) const { return m_aRight[Index(nRow, nColumn)]; }
        int32_t GetBottomTrim(int32_t nRow, int32_t nColumn) const { return m_aBottom[Index(nRow, nColumn)]; }

    private:
        size_t Index(int32_t nRow, int32_t nColumn) const { return static_cast<size_t>(nRow) * m_nColumns + nColumn; }
        std::vector<int32_t> m_aLeft, m_aTop, m_aRight, m_aBottom;
        int32_t m_nRows = 0;
        int32_t m_nColumns = 0;
    };

    CImageShrinkData();
    virtual ~CImageShrinkData();

    // Version 1 only; refuses an empty or negative cell count and cells the stream does not hold.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;
    // Sets the cell count (all rectangles empty); for builders of packed sheets and tests.
    bool SetSize(int32_t nRows, int32_t nColumns);
    bool SetCell(int32_t nRow, int32_t nColumn, const CRect2i& full, const CRect2i& visible, const CRect2i& packed);

    int32_t GetRows() const { return m_nRows; }
    int32_t GetColumns() const { return m_nColumns; }
    bool HasCell(int32_t nRow, int32_t nColumn) const
    {
        return nRow >= 0 && nColumn >= 0 && nRow < m_nRows && nColumn < m_nColumns;
    }
    const CRect2i& GetFullRect(int32_t nRow, int32_t nColumn) const { return m_aFull[Index(nRow, nColumn)]; }
    const CRect2i& GetVisibleRect(int32_t nRow, int32_t nColumn) const { return m_aVisible[Index(nRow, nColumn)]; }
    const CRect2i& GetPackedRect(int32_t nRow, int32_t nColumn) const { return m_aPacked[Index(nRow, nColumn)]; }
    const CRenderData* GetRenderData();

    // A sprite drawn at its cell's natural size, not mirrored: moves the pen to the visible part
    // and gives the packed rectangle as the source. False (nothing changed) for a cell it lacks.
    bool AdjustForDraw(CRect2i* prcSrc, int32_t* pnX, int32_t* pnY, int32_t nRow, int32_t nColumn) const;
    // A sprite drawn scaled or mirrored, optionally clipped (prcClip in cell pixels relative to
    // the full cell; null or all zero means no clip).
    bool AdjustForScaledDraw(CRect2i* prcSrc, CRect2i* prcDest, const CRect2i* prcClip, bool bMirrored, int32_t nRow,
                             int32_t nColumn);

private:
    size_t Index(int32_t nRow, int32_t nColumn) const { return static_cast<size_t>(nRow) * m_nColumns + nColumn; }

    int32_t m_nRows = 0;
    int32_t m_nColumns = 0;
    std::vector<CRect2i> m_aFull;
    std::vector<CRect2i> m_aVisible;
    std::vector<CRect2i> m_aPacked;
    std::unique_ptr<CRenderData> m_pRenderData;
};
