// The base of everything a 2-D screen draws: sprites, buttons, text blocks, lines, rectangles and
// polygons. Scenes and dialogs own them, list the visible ones by depth and hand them to the
// renderer, which draws each by its kind.
#pragma once

#include "platform/WinTypes.h"

// Render flags (m_dwFlags). An object with none of the kind bits text, line, polygon and
// rectangle is a sprite.
constexpr DWORD RENDER_FLAG_HIDDEN = 0x001;   // left out of draw lists and hit tests
constexpr DWORD RENDER_FLAG_FIELD = 0x002;    // placed in the field of a scrolling scene
constexpr DWORD RENDER_FLAG_BUTTON = 0x004;   // a command button
constexpr DWORD RENDER_FLAG_MIRRORED = 0x008; // drawn and hit-tested flipped left to right
constexpr DWORD RENDER_FLAG_OVERLAY = 0x010;  // above the field of a scrolling scene
constexpr DWORD RENDER_FLAG_TEXT = 0x020;
constexpr DWORD RENDER_FLAG_LINE = 0x040;
constexpr DWORD RENDER_FLAG_POLYGON = 0x080;
constexpr DWORD RENDER_FLAG_RECT = 0x100;
constexpr DWORD RENDER_FLAG_TRANSLUCENT = 0x200; // drawn with m_fAlpha
constexpr DWORD RENDER_FLAG_KIND_MASK = RENDER_FLAG_TEXT | RENDER_FLAG_LINE | RENDER_FLAG_POLYGON | RENDER_FLAG_RECT;

// The largest depth a sprite takes; tool tips are drawn at it.
constexpr int32_t RENDER_MAX_SPRITE_DEPTH = 0x7FFF;

class CRenderObj
{
public:
    CRenderObj() = default;
    virtual ~CRenderObj() = default;
    CRenderObj(const CRenderObj&) = delete;
    CRenderObj& operator=(const CRenderObj&) = delete;

    // Back to the construction values: id -1, alpha 1.0, everything else 0.
    void Reset();

    // Clears (show) or sets (hide) the hidden bit of this object only.
    void SetVisible(bool bShow);
    bool IsVisible() const { return (m_dwFlags & RENDER_FLAG_HIDDEN) == 0; }
    void SetAlpha(float fAlpha) { m_fAlpha = fAlpha; }
    float GetAlpha() const { return m_fAlpha; }

    bool IsText() const { return (m_dwFlags & RENDER_FLAG_TEXT) != 0; }
    bool IsSprite() const { return (m_dwFlags & RENDER_FLAG_KIND_MASK) == 0; }
    bool IsTranslucent() const { return (m_dwFlags & RENDER_FLAG_TRANSLUCENT) != 0; }

    // The record, in its order; the renderers and the screens work on it directly.
    int32_t m_nUserData1 = 0; // the owning screen's words; the framework never reads them
    int32_t m_nUserData2 = 0;
    DWORD m_dwFlags = 0;
    int32_t m_nDepth = 0; // larger is drawn later, on top
    int32_t m_nX = 0;     // top-left corner
    int32_t m_nY = 0;
    int32_t m_nID = -1;
    int32_t m_nHeight = 0;
    int32_t m_nWidth = 0;
    float m_fAlpha = 1.0f;
};

// The draw order of every draw list and hit test: ascending depth, then y, then x, then id.
struct SDrawOrderKey
{
    int32_t nDepth;
    int32_t nY;
    int32_t nX;
    int32_t nID;

    bool operator<(const SDrawOrderKey& other) const
    {
        if (nDepth != other.nDepth)
            return nDepth < other.nDepth;
        if (nY != other.nY)
            return nY < other.nY;
        if (nX != other.nX)
            return nX < other.nX;
        return nID < other.nID;
    }
};
inline SDrawOrderKey RENDER_GetDrawOrderKey(const CRenderObj* p)
{
    return {p->m_nDepth, p->m_nY, p->m_nX, p->m_nID};
}
bool RENDER_DrawsBefore(const CRenderObj* pA, const CRenderObj* pB);
