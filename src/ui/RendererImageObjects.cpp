// The objects of 2-D scenes that are drawn from pictures: sprites (cells of image sets) with
// their labels, text in bitmap fonts, and backgrounds.
#include "ui/Renderer.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/StringConversion.h"
#include "ui/DDBkgnd.h"
#include "ui/DDSprite.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"
#include "ui/ImageSet.h"
#include "ui/ImageShrinkData.h"
#include "ui/MyImage.h"
#include "ui/TextBlock.h"

#include <string>
#include <vector>

namespace
{
// The blit style of an image set at an opacity; mirrored sprites use the mirrored variant.
int32_t ImageSetStyle(const CDDImageSet* pSet, float fAlpha)
{
    // Opacity is decided first, so a set with an alpha channel or a colour key also takes the
    // translucent style once it is not fully opaque. The exact comparison works because opaque
    // callers pass the literal 1.0f.
    if (fAlpha != 1.0f)
        return DRAW_STYLE_TRANSLUCENT;
    if (pSet->UsesAlpha())
        return DRAW_STYLE_ALPHA;
    if (pSet->UsesColorKey())
        return DRAW_STYLE_COLORKEY;
    return DRAW_STYLE_COPY;
}

// A sprite's opacity counts only while its translucent flag is set; without the flag, m_fAlpha is
// ignored.
float SpriteAlpha(const CDDSprite* pSprite)
{
    return (pSprite->m_dwFlags & RENDER_FLAG_TRANSLUCENT) ? pSprite->m_fAlpha : 1.0f;
}

bool IsMirrored(const CRenderObj* pObj)
{
    return (pObj->m_dwFlags & RENDER_FLAG_MIRRORED) != 0;
}
} // namespace

// Draws part of a set's picture at its own size. The source must already be clipped, because
// BltIBuf refuses a block that leaves either image.
HRESULT CRenderer::DrawImageSetRect(int32_t x, int32_t y, CDDImageSet* pSet, const CRect2i* prcSource, float fAlpha)
{
    if (!prcSource)
        return E_INVALIDARG;
    if (!pSet)
        return E_POINTER;
    return BltIBuf(x, y, pSet->GetImage(), prcSource, ImageSetStyle(pSet, fAlpha), fAlpha);
}

HRESULT CRenderer::DrawImageSetRectScaled(const CRect2i* prcDest, CDDImageSet* pSet, const CRect2i* prcSource,
                                          DWORD dwFlags, float fAlpha)
{
    if (!prcSource)
        return E_INVALIDARG;
    if (!pSet)
        return E_POINTER;
    // A copy of the screen rectangle in the type BltIBuf2 takes, used when the caller gives no
    // destination.
    CRect2i rcScreen(m_rcScreen);
    // Adding 1 relies on each mirrored style having the number right after its plain one, so the
    // order of the DRAW_STYLE values must be kept.
    int32_t nStyle = ImageSetStyle(pSet, fAlpha) + ((dwFlags & RENDER_FLAG_MIRRORED) ? 1 : 0);
    return BltIBuf2(prcDest ? prcDest : &rcScreen, pSet->GetImage(), prcSource, nStyle, dwFlags, fAlpha);
}

// Step 3 of a sprite: stretched or mirrored into a destination, trimmed and clipped.
HRESULT CRenderer::DrawSpriteScaled(CDDSprite* pSprite, CRect2i rcDest, bool* pbVisible)
{
    // rcDest arrives by value, so trimming and clipping leave the caller's rectangle alone. The
    // visible flag reports the clipping result, not the success of the blit, and the callers use
    // it to decide about the label.
    CDDImageSet* pSet = pSprite->m_pImageSet;
    CRect2i rcSource;
    *pbVisible = false;
    if (FAILED(pSet->GetSrcRect(pSprite->m_nRow, pSprite->m_nColumn, &rcSource)))
        return S_OK; // a cell the set does not have draws nothing
    bool bMirrored = IsMirrored(pSprite);
    // The shrink data corrects source and destination together. This has to happen before
    // clipping, which works out its cuts from the final sizes of both.
    if (CImageShrinkData* pShrink = pSet->GetShrinkData())
        pShrink->AdjustForScaledDraw(&rcSource, &rcDest, nullptr, bMirrored, pSprite->m_nRow, pSprite->m_nColumn);
    *pbVisible = ClipScaledToScreen(rcDest, rcSource, bMirrored);
    // A sprite wholly off the screen is a success with nothing drawn.
    if (!*pbVisible)
        return S_OK;
    return DrawImageSetRectScaled(&rcDest, pSet, &rcSource, pSprite->m_dwFlags & RENDER_FLAG_MIRRORED,
                                  SpriteAlpha(pSprite));
}

// The label's position is an offset from the sprite's.
void CRenderer::DrawSpriteLabel(CDDSprite* pSprite, bool bLogText)
{
    CRenderObj* pLabel = pSprite->m_pLabel;
    // The label is moved to its screen position for the time of the drawing and moved back below.
    // Without the way back, the offset would be added again at every frame and the label would
    // drift away.
    pLabel->m_nX += pSprite->m_nX;
    pLabel->m_nY += pSprite->m_nY;
    if (bLogText && pLabel->IsText())
    {
        std::u16string text = static_cast<CTextBlock*>(pLabel)->GetTextString();
        // One more element than the text has units, for the terminator; the full size is passed on
        // as the limit.
        std::string narrow(text.size() + 1, '\0');
        STR_WideToNarrow(narrow.data(), text.c_str(), static_cast<int32_t>(narrow.size()));
        LOG_Message(75, "Rendering text Block with text :%s\n", narrow.c_str());
    }
    RenderObj(pLabel);
    pLabel->m_nX -= pSprite->m_nX;
    pLabel->m_nY -= pSprite->m_nY;
}

// Draws a sprite in screen coordinates by one of two ways: a plain copy when it has the size of
// its cell and is not mirrored, otherwise a stretch through DrawSpriteScaled. A sprite without a
// set or picture draws nothing and counts as a success.
HRESULT CRenderer::RenderSprite(CDDSprite* pSprite)
{
    if (!pSprite || !pSprite->m_pImageSet || !pSprite->m_pImageSet->GetImage())
        return S_OK;
    CDDImageSet* pSet = pSprite->m_pImageSet;
    HRESULT hr = S_OK;
    bool bVisible = false;
    bool bNaturalSize = pSprite->m_nWidth == pSet->GetCellWidth() && pSprite->m_nHeight == pSet->GetCellHeight();
    // A mirrored sprite takes the scaled way even at its natural size, because the unscaled one
    // has no mirrored style. With cells of 64 x 64, a sprite of 128 x 64 goes there too.
    if (bNaturalSize && !IsMirrored(pSprite))
    {
        CRect2i rcSource;
        if (FAILED(pSet->GetSrcRect(pSprite->m_nRow, pSprite->m_nColumn, &rcSource)))
            return S_OK; // a cell the set does not have draws nothing
        int32_t x = pSprite->m_nX;
        int32_t y = pSprite->m_nY;
        // Trimming can move the position as well as the source, so x and y are local copies and
        // the sprite itself stays where it is.
        if (CImageShrinkData* pShrink = pSet->GetShrinkData())
            pShrink->AdjustForDraw(&rcSource, &x, &y, pSprite->m_nRow, pSprite->m_nColumn);
        bVisible = ClipToScreen(x, y, rcSource, false);
        if (bVisible)
            hr = DrawImageSetRect(x, y, pSet, &rcSource, SpriteAlpha(pSprite));
    }
    else
    {
        CRect2i rcDest(pSprite->m_nX, pSprite->m_nY, pSprite->m_nX + pSprite->m_nWidth,
                       pSprite->m_nY + pSprite->m_nHeight);
        hr = DrawSpriteScaled(pSprite, rcDest, &bVisible);
    }
    // The label is tied to the sprite's visibility: once the sprite is wholly off the screen, its
    // label is not drawn either.
    if (bVisible && pSprite->m_pLabel)
        DrawSpriteLabel(pSprite, !bNaturalSize || IsMirrored(pSprite));
    return hr;
}

HRESULT CRenderer::RenderSp2(CDDSprite* pSprite, const CRect2i& rcView, double dZoom)
{
    LOG_Message(25, "Entering CDisplay::RenderSp2 (zoom %f)\n", dZoom);
    if (!pSprite || !pSprite->m_pImageSet || !pSprite->m_pImageSet->GetImage())
        return S_OK;
    // With the view's left at 100 and a zoom of 0.5, a sprite at 300 and 64 wide goes to 0.5 * 200
    // = 100 and becomes 32 wide.
    int32_t nLeft = MATH_Round(dZoom * (pSprite->m_nX - rcView.left));
    int32_t nTop = MATH_Round(dZoom * (pSprite->m_nY - rcView.top));
    int32_t nWidth = MATH_Round(dZoom * pSprite->m_nWidth);
    int32_t nHeight = MATH_Round(dZoom * pSprite->m_nHeight);
    // Far zoomed out, a size can round to 0: 4 pixels at zoom 0.1 give 0.4. At least one pixel is
    // kept, so that the sprite does not vanish.
    nWidth = nWidth < 1 ? 1 : nWidth;
    nHeight = nHeight < 1 ? 1 : nHeight;
    bool bVisible = false;
    HRESULT hr = DrawSpriteScaled(pSprite, CRect2i(nLeft, nTop, nLeft + nWidth, nTop + nHeight), &bVisible);
    if (bVisible && SUCCEEDED(hr) && pSprite->m_pLabel)
        DrawSpriteLabel(pSprite, false);
    return hr;
}

// pText must not be null. The font is merely looked up here, so a caller that needs it present has
// to obtain it first, as RenderText does.
void CRenderer::WrapTextBlock(CTextBlock* pText, WCHAR* pBuffer, int32_t nCapacity)
{
    if (!pBuffer || nCapacity <= 0)
        return;
    // Terminated first, so that each early return below leaves an empty string.
    pBuffer[0] = 0;
    CGameFont* pFont = FONT_GetManager().FindFont(pText->m_nFontID);
    if (!pFont || pText->GetTextLength() == 0)
        return;
    // One unit of the buffer is held back from the limit for the terminator.
    pFont->WrapText(pText->GetText(), pBuffer, nCapacity - 1, pText->m_nWidth);
}

// Wraps the block's text and draws it glyph by glyph, moving x by the width DrawGlyph returns. The
// result is 1 without a block or a font, otherwise 0.
int32_t CRenderer::RenderText(CTextBlock* pText)
{
    if (!pText)
        return 1;
    CFontManager& fonts = FONT_GetManager();
    CGameFont* pFont = fonts.FindFont(pText->m_nFontID);
    if (!pFont)
    {
        // The lookup failed, so the manager is asked for the font and the lookup is repeated once.
        fonts.GetFont(pText->m_nFontID);
        pFont = fonts.FindFont(pText->m_nFontID);
    }
    if (!pFont)
        return 1;
    // Room for one line break after every character and the terminator: a text of 5 units gets 11.
    std::vector<WCHAR> aWrapped(static_cast<size_t>(2 * pText->GetTextLength() + 1), 0);
    WrapTextBlock(pText, aWrapped.data(), static_cast<int32_t>(aWrapped.size()));
    const int32_t nLineHeight = static_cast<int32_t>(pFont->GetHeight());
    int32_t y = pText->m_nY;
    if (pText->m_nAlignment == 1)
    {
        std::u16string text(aWrapped.data());
        size_t nStart = 0;
        // A start equal to the length is still valid for substr and gives an empty last line, as
        // after a closing line break. The loop ends when no further break is found.
        while (nStart <= text.size())
        {
            size_t nEnd = text.find(u'\n', nStart);
            std::u16string line =
                text.substr(nStart, nEnd == std::u16string::npos ? std::u16string::npos : nEnd - nStart);
            int32_t nLineWidth = pFont->GetTextSize(line.c_str(), 1).cx;
            // Half of the free width goes to the left: in a block 200 wide, a line of 120 starts
            // 40 further right. A line of 240 gives -20 and sticks out equally on both sides.
            int32_t x = pText->m_nX + (pText->m_nWidth - nLineWidth) / 2;
            for (WCHAR c : line)
                if (c != u'\r' && c != u'\n')
                    x += DrawGlyph(pFont, x, y, c, pText->m_fAlpha);
            if (nEnd == std::u16string::npos)
                break;
            nStart = nEnd + 1;
            y += nLineHeight;
        }
        return 0;
    }
    // Left-aligned (right-aligned blocks are placed the same way).
    int32_t x = pText->m_nX;
    for (const WCHAR* p = aWrapped.data(); *p; ++p)
    {
        if (*p == u'\n')
        {
            x = pText->m_nX;
            y += nLineHeight;
            continue;
        }
        x += DrawGlyph(pFont, x, y, *p, pText->m_fAlpha);
    }
    return 0;
}

int32_t CRenderer::DrawGlyph(CGameFont* pFont, int32_t x, int32_t y, WCHAR character, float fAlpha)
{
    // Without a picture the advance is 0, so the pen stays where it is.
    if (!pFont || !pFont->GetPicture())
        return 0;
    CRect2i rcGlyph = pFont->GetGlyphRect(character);
    if (ClipToScreen(x, y, rcGlyph, false))
    {
        const CMyImage* pPicture = pFont->GetPicture();
        // Pictures with an alpha channel are blended by it or by the opacity. Other formats are
        // drawn by colour key at full opacity, whatever fAlpha says.
        if (pPicture->GetFormat() == IMAGE_FORMAT_B8G8R8A8)
            BltIBuf(x, y, pPicture, &rcGlyph, fAlpha == 1.0f ? DRAW_STYLE_ALPHA : DRAW_STYLE_TRANSLUCENT, fAlpha);
        else
            BltIBuf(x, y, pPicture, &rcGlyph, DRAW_STYLE_COLORKEY, 1.0f);
    }
    return rcGlyph.Width();
}

HRESULT CRenderer::RenderBackground(CDDBkgnd* pBackground)
{
    LOG_Message(25, "CDisplay::Render(Bkgnd)\n");
    if (!pBackground || !pBackground->IsLoaded())
        return S_OK;
    float fAlpha = pBackground->IsTranslucent() ? pBackground->GetAlpha() : 1.0f;
    // A background with a buffer is stretched from its buffer rectangle to its screen rectangle,
    // and draws nothing while one of them is absent.
    if (pBackground->HasBuffer())
    {
        if (!pBackground->GetBufferRect() || !pBackground->GetScreenRect())
            return S_OK;
        // Copies, because clipping changes both rectangles and the background's own must last for
        // the next frame.
        CRect2i rcSource = *pBackground->GetBufferRect();
        CRect2i rcDest = *pBackground->GetScreenRect();
        if (!ClipScaledToScreen(rcDest, rcSource, false))
            return S_OK;
        return DrawImageSetRectScaled(&rcDest, pBackground->GetBufferSet(), &rcSource, 0, fAlpha);
    }
    // A picture larger than the screen is cut to it.
    int32_t x = 0, y = 0;
    // The picture is drawn unscaled from the top left corner: on a screen of 800 x 600, one of
    // 1024 x 768 is cut to its first 800 x 600 pixels.
    CRect2i rcSource(0, 0, pBackground->GetWidth(), pBackground->GetHeight());
    if (!ClipToScreen(x, y, rcSource, false))
        return S_OK;
    return DrawImageSetRect(x, y, pBackground->GetImageSet(), &rcSource, fAlpha);
}

// Draws a given part of the background's picture into a given place, as dialogs need. It takes the
// image set even when the background has a buffer.
HRESULT CRenderer::RenderBackgroundAt(CDDBkgnd* pBackground, const CRect2i& rcSourceIn, const CRect2i& rcDestIn)
{
    if (!pBackground || !pBackground->IsLoaded())
        return S_OK;
    LOG_Message(25, "CDisplay::Render(bkgnd2)\n");
    float fAlpha = pBackground->IsTranslucent() ? pBackground->GetAlpha() : 1.0f;
    CRect2i rcSource = rcSourceIn;
    CRect2i rcDest = rcDestIn;
    if (!ClipScaledToScreen(rcDest, rcSource, false))
        return S_OK;
    return DrawImageSetRectScaled(&rcDest, pBackground->GetImageSet(), &rcSource, 0, fAlpha);
}
