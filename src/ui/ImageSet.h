// A sheet of equal cells cut from one image (button states, portraits, animation strips,
// backgrounds), keyed by one colour or drawn with the image's alpha, never both; and the list of
// sets a scene or dialog owns.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <vector>

class CMyImage;
class CImageShrinkData;
class CRect2i;

constexpr DWORD IMAGESET_HAS_IMAGE = 0x1;
constexpr DWORD IMAGESET_COLOR_KEY = 0x2;
constexpr DWORD IMAGESET_ALPHA = 0x4;

class CDDImageSet
{
public:
    // Takes ownership of the image and the shrink data. A keyed set takes its key from the
    // image's top-left pixel; asked for both key and alpha, it uses alpha only.
    CDDImageSet(int32_t nID, int32_t nRows, int32_t nColumns, int32_t nCellWidth, int32_t nCellHeight,
                bool bUsesColorKey, bool bUsesAlpha, CMyImage* pImage, CImageShrinkData* pShrinkData);
    virtual ~CDDImageSet();
    CDDImageSet(const CDDImageSet&) = delete;
    CDDImageSet& operator=(const CDDImageSet&) = delete;

    void Init(int32_t nID, int32_t nRows, int32_t nColumns, int32_t nCellWidth, int32_t nCellHeight, bool bUsesColorKey,
              bool bUsesAlpha);
    // The cell's rectangle in the image; E_FAIL (rectangle unchanged) for a cell outside the set.
    HRESULT GetSrcRect(int32_t nRow, int32_t nColumn, CRect2i* prcOut) const;
    // (x, y) in image pixels.
    bool PtIsTransparent(int32_t x, int32_t y) const;

    int32_t GetID() const { return m_nID; }
    int32_t GetRows() const { return m_nRows; }
    int32_t GetColumns() const { return m_nColumns; }
    int32_t GetCellWidth() const { return m_nCellWidth; }
    int32_t GetCellHeight() const { return m_nCellHeight; }
    DWORD GetFlags() const { return m_dwFlags; }
    bool UsesColorKey() const { return m_dwFlags & IMAGESET_COLOR_KEY; }
    bool UsesAlpha() const { return m_dwFlags & IMAGESET_ALPHA; }
    CMyImage* GetImage() const { return m_pImage; }
    CImageShrinkData* GetShrinkData() const { return m_pShrinkData; }
    const CPoint2i& GetOrigin() const { return m_origin; }
    void SetOrigin(const CPoint2i& origin) { m_origin = origin; }

private:
    CPoint2i m_origin;
    int32_t m_nID = 0;
    int32_t m_nColumns = 0;
    int32_t m_nRows = 0;
    int32_t m_nCellHeight = 0;
    int32_t m_nCellWidth = 0;
    DWORD m_dwFlags = 0;
    CMyImage* m_pImage = nullptr;
    CImageShrinkData* m_pShrinkData = nullptr;
};

// The sets of a scene or dialog, in the order added; owns them.
class CDDImageSetList
{
public:
    CDDImageSetList();
    virtual ~CDDImageSetList();
    CDDImageSetList(const CDDImageSetList&) = delete;
    CDDImageSetList& operator=(const CDDImageSetList&) = delete;

    void AddTail(CDDImageSet* pSet);
    // The first set with the id, or null.
    CDDImageSet* GetImageSet(int32_t nID) const;
    // Deletes the set and drops it from the list; false when the list does not hold it.
    bool Remove(CDDImageSet* pSet);
    // Drops the set from the list without deleting it; false when the list does not hold it.
    bool Detach(CDDImageSet* pSet);
    void RemoveAll();
    int32_t GetCount() const { return static_cast<int32_t>(m_aSets.size()); }
    std::vector<CDDImageSet*>::const_iterator begin() const { return m_aSets.begin(); }
    std::vector<CDDImageSet*>::const_iterator end() const { return m_aSets.end(); }

private:
    std::vector<CDDImageSet*> m_aSets;
};
