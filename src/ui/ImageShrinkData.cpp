/*
 * Keeps the rectangles of a packed sheet's cells, loads and saves them, and turns the draw of a
 * whole cell into a draw of its packed part. The cells lie row by row in three parallel vectors,
 * filled by Read or by SetSize followed by SetCell. AdjustForDraw works from the rectangles alone.
 * AdjustForScaledDraw also needs the trims in 1/4096, which GetRenderData computes at first use
 * and keeps until SetSize or SetCell drops them.
 */
#include "ui/ImageShrinkData.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"

#include <cstdlib>

namespace
{
constexpr int32_t SHRINK_DATA_VERSION = 1;
constexpr DWORD CELL_RECORD_BYTES = 3 * 20; // three rectangle records of version and four edges

// ((a - b) << 12) / size, 0 for an empty full cell (whose fractions mean nothing).
int32_t Trim(int32_t nPart, int32_t nSize)
{
    if (nSize == 0)
        return 0;
    // Multiplies in 64 bits because a large edge difference times 4096 does not fit 32 bits. The
    // division drops the remainder: 20 of 100 pixels give 819, not 819.2.
    return static_cast<int32_t>((static_cast<int64_t>(nPart) * 4096) / nSize);
}

// Cell rectangles lie on pictures; edges far beyond any picture are a broken file (and would
// overflow the arithmetic of the trims and moves).
constexpr int32_t MAX_EDGE = 0x100000;

bool IsSaneRect(const CRect2i& rc)
{
    for (int32_t edge : {rc.left, rc.top, rc.right, rc.bottom})
        if (edge < -MAX_EDGE || edge > MAX_EDGE)
            return false;
    return true;
}

bool IsNoClip(const CRect2i* prcClip)
{
    return !prcClip || (prcClip->left == 0 && prcClip->top == 0 && prcClip->right == 0 && prcClip->bottom == 0);
}

// The trimmed part of a product: (size x trim) >> 12 taken as unsigned 32-bit values.
int32_t Scale(int32_t nSize, int32_t nTrim)
{
    // A size of 200 with a trim of 1024 (a quarter) gives 50. The product is kept to 32 bits, so
    // with a full trim of 4096 the size must stay below 0x100000.
    return static_cast<int32_t>((static_cast<DWORD>(nSize) * static_cast<DWORD>(nTrim)) >> 12);
}
} // namespace

CImageShrinkData::CRenderData::CRenderData(const CImageShrinkData& data)
    : m_nRows(data.m_nRows), m_nColumns(data.m_nColumns)
{
    size_t nCells = static_cast<size_t>(m_nRows) * m_nColumns;
    m_aLeft.resize(nCells);
    m_aTop.resize(nCells);
    m_aRight.resize(nCells);
    m_aBottom.resize(nCells);
    for (size_t i = 0; i < nCells; ++i)
    {
        const CRect2i& f = data.m_aFull[i];
        const CRect2i& v = data.m_aVisible[i];
        int32_t nWidth = std::abs(f.right - f.left), nHeight = std::abs(f.bottom - f.top);
        // Left and top trims are measured from the full cell's near edges, right and bottom trims
        // from its far edges, so all are positive for a visible part inside the cell. A cell from
        // 0 to 100 with 25 to 80 visible gets left 1024 and right 819.
        m_aLeft[i] = Trim(v.left - f.left, nWidth);
        m_aTop[i] = Trim(v.top - f.top, nHeight);
        m_aRight[i] = Trim(f.right - v.right, nWidth);
        m_aBottom[i] = Trim(f.bottom - v.bottom, nHeight);
    }
}

CImageShrinkData::CImageShrinkData() = default;
CImageShrinkData::~CImageShrinkData() = default;

bool CImageShrinkData::SetSize(int32_t nRows, int32_t nColumns)
{
    // The product is taken in 64 bits so that two large counts cannot wrap around to a small one
    // and pass the limit.
    if (nRows <= 0 || nColumns <= 0 || static_cast<int64_t>(nRows) * nColumns > 0x100000)
        return false;
    m_nRows = nRows;
    m_nColumns = nColumns;
    size_t nCells = static_cast<size_t>(nRows) * nColumns;
    m_aFull.assign(nCells, CRect2i());
    m_aVisible.assign(nCells, CRect2i());
    m_aPacked.assign(nCells, CRect2i());
    // The cached trims were sized and computed for the old cells. Pointers handed out by
    // GetRenderData end here, and also in SetCell.
    m_pRenderData.reset();
    return true;
}

bool CImageShrinkData::SetCell(int32_t nRow, int32_t nColumn, const CRect2i& full, const CRect2i& visible,
                               const CRect2i& packed)
{
    if (!HasCell(nRow, nColumn))
        return false;
    m_aFull[Index(nRow, nColumn)] = full;
    m_aVisible[Index(nRow, nColumn)] = visible;
    m_aPacked[Index(nRow, nColumn)] = packed;
    m_pRenderData.reset();
    return true;
}

bool CImageShrinkData::Read(CFileStream& stream)
{
    int32_t nVersion = 0, nRows = 0, nColumns = 0;
    if (!stream.ReadValue(nVersion) || nVersion != SHRINK_DATA_VERSION)
        return false;
    if (!stream.ReadValue(nRows) || !stream.ReadValue(nColumns))
        return false;
    // A sheet has at least one cell, and every cell record must be in the file.
    DWORD nLeft = stream.GetSize() - stream.GetPosition();
    // Checked before anything is allocated, so a broken count cannot ask for huge vectors. A sheet
    // of 2 x 3 cells needs 360 more bytes in the stream.
    if (nRows <= 0 || nColumns <= 0 ||
        static_cast<uint64_t>(nRows) * static_cast<uint64_t>(nColumns) * CELL_RECORD_BYTES > nLeft)
    {
        LOG_Message(100, "CImageShrinkData::Read - Error: bad cell count %d x %d\n", nRows, nColumns);
        return false;
    }
    SetSize(nRows, nColumns);
    for (size_t i = 0; i < m_aFull.size(); ++i)
    {
        // A rectangle of a wrong version stays empty; reading goes on after it.
        m_aFull[i].Read(stream);
        m_aVisible[i].Read(stream);
        m_aPacked[i].Read(stream);
        if (!IsSaneRect(m_aFull[i]) || !IsSaneRect(m_aVisible[i]) || !IsSaneRect(m_aPacked[i]))
        {
            LOG_Message(100, "CImageShrinkData::Read - Error: cell rectangle out of range\n");
            // The counts go to zero together with the vectors, so HasCell refuses every cell and
            // no index can reach the emptied storage.
            m_nRows = m_nColumns = 0;
            m_aFull.clear();
            m_aVisible.clear();
            m_aPacked.clear();
            return false;
        }
    }
    return true;
}

bool CImageShrinkData::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(SHRINK_DATA_VERSION) && stream.WriteValue(m_nRows) && stream.WriteValue(m_nColumns);
    for (size_t i = 0; i < m_aFull.size() && bOk; ++i)
        bOk = m_aFull[i].Write(stream) && m_aVisible[i].Write(stream) && m_aPacked[i].Write(stream);
    return bOk;
}

const CImageShrinkData::CRenderData* CImageShrinkData::GetRenderData()
{
    // Built on demand, which is why this method and AdjustForScaledDraw are not const.
    if (!m_pRenderData)
        m_pRenderData = std::make_unique<CRenderData>(*this);
    return m_pRenderData.get();
}

bool CImageShrinkData::AdjustForDraw(CRect2i* prcSrc, int32_t* pnX, int32_t* pnY, int32_t nRow, int32_t nColumn) const
{
    if (!prcSrc || !pnX || !pnY || !HasCell(nRow, nColumn))
        return false;
    // With the full cell starting at 100 and the visible part at 110, the pen moves 10 to the
    // right, over the empty margin that was not packed.
    const CRect2i& f = GetFullRect(nRow, nColumn);
    const CRect2i& v = GetVisibleRect(nRow, nColumn);
    *pnX += v.left - f.left;
    *pnY += v.top - f.top;
    *prcSrc = GetPackedRect(nRow, nColumn);
    return true;
}

bool CImageShrinkData::AdjustForScaledDraw(CRect2i* prcSrc, CRect2i* prcDest, const CRect2i* prcClip, bool bMirrored,
                                           int32_t nRow, int32_t nColumn)
{
    if (!prcSrc || !prcDest || !HasCell(nRow, nColumn))
        return false;
    const CRenderData* pTrims = GetRenderData();
    const CRect2i& f = GetFullRect(nRow, nColumn);
    const CRect2i& v = GetVisibleRect(nRow, nColumn);
    const CRect2i& p = GetPackedRect(nRow, nColumn);
    // A copy, because d refers to the caller's rectangle and its edges move below, while the sizes
    // and the clip still need the original place.
    const CRect2i given = *prcDest;
    CRect2i& d = *prcDest;
    bool bClip = !IsNoClip(prcClip);
    // Must be decided before *prcSrc is overwritten with the packed rectangle, since it compares
    // the sizes the caller passed in.
    bool bNaturalSize = prcSrc->Width() == given.Width() && prcSrc->Height() == given.Height();

    // The clip mapped into the packed image: moved by the full cell's corner, then from the
    // visible part's place to the packed part's place.
    CRect2i packedClip;
    // With full left 100, visible left 110 and packed left 4, a clip edge at 20 lands on 14: 10
    // pixels into the visible part and 10 into the packed one.
    if (bClip)
        packedClip = prcClip->GetOffsetBy(CPoint2i(f.left + p.left - v.left, f.top + p.top - v.top));
    *prcSrc = bClip ? p.GetIntersection(packedClip) : p;

    CRect2i destClip;
    if (bNaturalSize)
    {
        d.top += v.top - f.top;
        d.bottom += v.bottom - f.bottom;
        if (!bMirrored)
        {
            d.left += v.left - f.left;
            d.right += v.right - f.right;
        }
        else
        {
            // Mirroring swaps the margins: with 10 empty pixels on the left and 4 on the right,
            // the left edge moves in by 4 and the right edge by 10.
            d.left += f.right - v.right;
            d.right += f.left - v.left;
        }
        if (bClip)
            destClip = prcClip->GetOffsetBy(CPoint2i(given.left, given.top));
    }
    else
    {
        // The cell's size in the file no longer matches the drawn size, so the trims are applied
        // as fractions of the destination.
        int32_t nDw = std::abs(given.Width()), nDh = std::abs(given.Height());
        d.top += Scale(nDh, pTrims->GetTopTrim(nRow, nColumn));
        d.bottom -= Scale(nDh, pTrims->GetBottomTrim(nRow, nColumn));
        int32_t nLeftTrim = pTrims->GetLeftTrim(nRow, nColumn), nRightTrim = pTrims->GetRightTrim(nRow, nColumn);
        d.left += Scale(nDw, bMirrored ? nRightTrim : nLeftTrim);
        d.right -= Scale(nDw, bMirrored ? nLeftTrim : nRightTrim);
        if (bClip)
        {
            int32_t nFullWidth = std::abs(f.Width()), nFullHeight = std::abs(f.Height());
            // A full cell without width or height has no scale; 0 avoids the division and makes
            // the clip empty in that direction.
            float rx = nFullWidth ? static_cast<float>(nDw) / static_cast<float>(nFullWidth) : 0.0f;
            float ry = nFullHeight ? static_cast<float>(nDh) / static_cast<float>(nFullHeight) : 0.0f;
            destClip.left = static_cast<int32_t>(rx * prcClip->left + given.left);
            destClip.top = static_cast<int32_t>(ry * prcClip->top + given.top);
            destClip.right = destClip.left + static_cast<int32_t>(prcClip->Width() * rx);
            destClip.bottom = destClip.top + static_cast<int32_t>(prcClip->Height() * ry);
        }
    }
    // destClip is filled only when there is a clip, so the cut has to be skipped otherwise.
    if (bClip)
        d = d.GetIntersection(destClip);
    return true;
}
