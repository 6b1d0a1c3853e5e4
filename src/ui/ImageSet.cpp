/*
 * Maps rows and columns to pixel rectangles of one image, tells see-through pixels from solid ones
 * for hit tests, and keeps lists of such sets. A set's constructor runs Init, which settles the
 * flags, before it attaches the image. A list deletes the sets it still holds, while Detach hands
 * one back to the caller.
 */
#include "ui/ImageSet.h"

#include "foundation/Log.h"
#include "foundation/Rect2i.h"
#include "ui/ImageShrinkData.h"
#include "ui/MyImage.h"

#include <algorithm>

namespace
{
// Alpha at or below this counts as a hole for hit tests.
constexpr DWORD TRANSPARENT_ALPHA = 20;
} // namespace

// The order matters: Init clears the flags and both pointers, so the image and shrink data are
// stored after it. The key is written into the image itself.
CDDImageSet::CDDImageSet(int32_t nID, int32_t nRows, int32_t nColumns, int32_t nCellWidth, int32_t nCellHeight,
                         bool bUsesColorKey, bool bUsesAlpha, CMyImage* pImage, CImageShrinkData* pShrinkData)
{
    Init(nID, nRows, nColumns, nCellWidth, nCellHeight, bUsesColorKey, bUsesAlpha);
    // Init has already chosen alpha over a key; the key is taken only when it is in use.
    if ((m_dwFlags & IMAGESET_COLOR_KEY) && pImage)
    {
        pImage->m_dwColorKey = pImage->GetPixel(0, 0);
        pImage->m_bColorKeyEnabled = true;
    }
    m_dwFlags |= IMAGESET_HAS_IMAGE;
    m_pImage = pImage;
    m_pShrinkData = pShrinkData;
}

CDDImageSet::~CDDImageSet()
{
    delete m_pImage;
    delete m_pShrinkData;
}

// The pointers are set to null without a delete, so Init belongs before the image is attached, as
// in the constructor.
void CDDImageSet::Init(int32_t nID, int32_t nRows, int32_t nColumns, int32_t nCellWidth, int32_t nCellHeight,
                       bool bUsesColorKey, bool bUsesAlpha)
{
    LOG_Message(25,
                "Entering CDDImageSet::Init(nID:%d,nRows:%d,nCols:%d,nCellWidth:%d,nCellHeight:%d,bUsesColorKey:%d,"
                "bUsesAlpha:%d)\n",
                nID, nRows, nColumns, nCellWidth, nCellHeight, bUsesColorKey, bUsesAlpha);
    m_nID = nID;
    m_nRows = nRows;
    m_nColumns = nColumns;
    m_nCellWidth = nCellWidth;
    m_nCellHeight = nCellHeight;
    m_pImage = nullptr;
    m_pShrinkData = nullptr;
    m_dwFlags = 0;
    if (bUsesColorKey)
        m_dwFlags |= IMAGESET_COLOR_KEY;
    if (bUsesAlpha)
        m_dwFlags |= IMAGESET_ALPHA;
    if (bUsesColorKey && bUsesAlpha)
    {
        m_dwFlags &= ~IMAGESET_COLOR_KEY;
        LOG_Message(75,
                    "Error in CDDImageSet::Init:  can't turn on both transparency AND alpha, only on or the other.\n");
    }
    m_origin = CPoint2i(0, 0);
}

HRESULT CDDImageSet::GetSrcRect(int32_t nRow, int32_t nColumn, CRect2i* prcOut) const
{
    // Negative cells are refused as well: they would name pixels before the image.
    if (nRow < 0 || nColumn < 0 || nRow >= m_nRows || nColumn >= m_nColumns || !prcOut)
    {
        LOG_Message(100, "Failed getting src rect for row:\ntotalr:%d\ntotalc:%d\nr:%d\nc:%d\n", m_nRows, m_nColumns,
                    nRow, nColumn);
        return E_FAIL;
    }
    *prcOut =
        CRect2i(nColumn * m_nCellWidth, nRow * m_nCellHeight, (nColumn + 1) * m_nCellWidth, (nRow + 1) * m_nCellHeight);
    return S_OK;
}

// Without an image, or with neither key nor alpha in use, every point counts as solid.
bool CDDImageSet::PtIsTransparent(int32_t x, int32_t y) const
{
    LOG_Message(25, "CDDImageSet::Entering PtIsTransparent(%d, %d)\n", x, y);
    if (!m_pImage)
        return false;
    if ((m_dwFlags & IMAGESET_COLOR_KEY) && m_pImage->m_bColorKeyEnabled)
        return m_pImage->GetPixel(x, y) == m_pImage->m_dwColorKey;
    if (m_dwFlags & IMAGESET_ALPHA)
    {
        DWORD raw = m_pImage->GetPixel(x, y);
        // The alpha byte is the top byte of a 32-bit pixel and the second byte of an indexed one.
        DWORD alpha = m_pImage->m_nFormat == IMAGE_FORMAT_P8A8 ? (raw >> 8) & 0xFF : raw >> 24;
        // A raw 32-bit pixel 0x14FFFFFF has alpha 20 and is a hole; an indexed 0x1505 has alpha 21
        // and is solid.
        return alpha <= TRANSPARENT_ALPHA;
    }
    return false;
}

CDDImageSetList::CDDImageSetList() = default;

CDDImageSetList::~CDDImageSetList()
{
    RemoveAll();
}

// Null is ignored, duplicates are not checked: a set must be added only once, because RemoveAll
// deletes every entry.
void CDDImageSetList::AddTail(CDDImageSet* pSet)
{
    if (pSet)
        m_aSets.push_back(pSet);
}

// When ids repeat, the set added earlier hides the later one.
CDDImageSet* CDDImageSetList::GetImageSet(int32_t nID) const
{
    for (CDDImageSet* pSet : m_aSets)
        if (pSet->GetID() == nID)
            return pSet;
    return nullptr;
}

// The set is deleted only after it is found, so a pointer the list does not hold is left alone.
bool CDDImageSetList::Remove(CDDImageSet* pSet)
{
    auto it = std::find(m_aSets.begin(), m_aSets.end(), pSet);
    if (it == m_aSets.end())
        return false;
    m_aSets.erase(it);
    delete pSet;
    return true;
}

// After a true result the caller owns the set and has to delete it.
bool CDDImageSetList::Detach(CDDImageSet* pSet)
{
    auto it = std::find(m_aSets.begin(), m_aSets.end(), pSet);
    if (it == m_aSets.end())
        return false;
    m_aSets.erase(it);
    return true;
}

void CDDImageSetList::RemoveAll()
{
    for (CDDImageSet* pSet : m_aSets)
        delete pSet;
    // Clearing drops the deleted pointers, so the list can be filled again.
    m_aSets.clear();
}
