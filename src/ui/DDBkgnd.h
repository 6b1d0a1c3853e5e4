// The background picture of a scene or dialog: drawn as it is at the top-left corner, or, for
// scrolling and zooming scenes, through a buffer of the view's size into which the part of the
// picture in view is scaled.
#pragma once

#include "platform/WinTypes.h"

class CDDImageSet;
class CMyImage;
class CRect2i;

class CDDBkgnd
{
public:
    // Takes ownership of the picture (through the background set).
    explicit CDDBkgnd(CMyImage* pPicture);
    virtual ~CDDBkgnd();
    CDDBkgnd(const CDDBkgnd&) = delete;
    CDDBkgnd& operator=(const CDDBkgnd&) = delete;

    int32_t GetWidth() const;
    int32_t GetHeight() const;
    bool HasBuffer() const { return m_pBufferSet != nullptr; }
    // A buffer of the screen rectangle's size in the renderer's pitch and format. A second call
    // replaces the first buffer.
    HRESULT InitBuffer(const CRect2i& rcScreen, int32_t nPitch, DWORD nFormat);
    // Scales the picture's source rectangle into the whole buffer; E_NOTIMPL (buffer unchanged)
    // for mixed scaling or a picture format the copy does not handle.
    HRESULT UpdateBuffer(const CRect2i& rcSource);

    CDDImageSet* GetImageSet() const { return m_pBackgroundSet; }
    CDDImageSet* GetBufferSet() const { return m_pBufferSet; }
    const CRect2i* GetBufferRect() const { return m_prcBuffer; }
    const CRect2i* GetScreenRect() const { return m_prcScreen; }
    bool IsLoaded() const { return m_bLoaded; }
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float fAlpha) { m_fAlpha = fAlpha; }
    bool IsTranslucent() const { return m_bTranslucent; }
    void SetTranslucent(bool bTranslucent) { m_bTranslucent = bTranslucent; }

private:
    void ReleaseBuffer();

    CDDImageSet* m_pBackgroundSet = nullptr;
    CDDImageSet* m_pBufferSet = nullptr;
    CRect2i* m_prcBuffer = nullptr;
    CRect2i* m_prcScreen = nullptr;
    bool m_bLoaded = false;
    float m_fAlpha = 1.0f;
    bool m_bTranslucent = false;
};
