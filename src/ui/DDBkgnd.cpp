#include "ui/DDBkgnd.h"

#include "foundation/Log.h"
#include "foundation/Rect2i.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include <cstdlib>

CDDBkgnd::CDDBkgnd(CMyImage* pPicture)
{
    LOG_Message(25, "CDDBkgnd constructor2\n");
    int32_t nWidth = pPicture ? pPicture->m_nWidth : 0;
    int32_t nHeight = pPicture ? pPicture->m_nHeight : 0;
    bool bAlpha = pPicture && CMyImage::GetBPPForImageFormat(pPicture->m_nFormat) == 32;
    m_pBackgroundSet = new CDDImageSet(0, 1, 1, nWidth, nHeight, false, bAlpha, pPicture, nullptr);
    m_bLoaded = true;
}

CDDBkgnd::~CDDBkgnd()
{
    delete m_pBackgroundSet;
    ReleaseBuffer();
}

void CDDBkgnd::ReleaseBuffer()
{
    delete m_pBufferSet;
    delete m_prcBuffer;
    delete m_prcScreen;
    m_pBufferSet = nullptr;
    m_prcBuffer = nullptr;
    m_prcScreen = nullptr;
}

int32_t CDDBkgnd::GetWidth() const
{
    return m_pBackgroundSet->GetCellWidth();
}

int32_t CDDBkgnd::GetHeight() const
{
    return m_pBackgroundSet->GetCellHeight();
}

HRESULT CDDBkgnd::InitBuffer(const CRect2i& rcScreen, int32_t nPitch, DWORD nFormat)
{
    LOG_Message(25, "DDBkgnd::InitBuffer\n");
    ReleaseBuffer();
    m_prcScreen = new CRect2i(rcScreen);
    int32_t nWidth = std::abs(rcScreen.Width()), nHeight = std::abs(rcScreen.Height());
    m_prcBuffer = new CRect2i(0, 0, nWidth, nHeight);
    CMyImage* pBuffer = new CMyImage;
    HRESULT hr = pBuffer->Create(nHeight, nWidth, nPitch, nFormat);
    m_pBufferSet = new CDDImageSet(0, 1, 1, nWidth, nHeight, false, false, pBuffer, nullptr);
    return hr;
}

HRESULT CDDBkgnd::UpdateBuffer(const CRect2i& rcSource)
{
    LOG_Message(25, "CDDBkgnd UpdateBuffer(%s)", rcSource.ToString());
    if (!m_pBufferSet)
        return E_FAIL;
    CMyImage* pPicture = m_pBackgroundSet->GetImage();
    CMyImage* pBuffer = m_pBufferSet->GetImage();
    if (!pPicture || !pBuffer)
        return E_FAIL;
    // The copy does not clip: a view outside the picture would read past its rows.
    if (rcSource.left < 0 || rcSource.top < 0 || rcSource.right > pPicture->m_nWidth ||
        rcSource.bottom > pPicture->m_nHeight)
        return E_INVALIDARG;
    return pPicture->Draw2(pBuffer->m_pPixels, pBuffer->m_nFormat, pBuffer->m_nPitch, &rcSource, m_prcBuffer,
                           DRAW_STYLE_COPY, nullptr);
}
