#include "shell/TextFitting.h"

#include "foundation/Log.h"
#include "foundation/StringLists.h"
#include "shell/EditionPaths.h"
#include "shell/GameFlags.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"
#include "ui/TextBlock.h"
#include "ui/TextWrap.h"
#include "ui/UIShellInterface.h"

#include <algorithm>
#include <string>

namespace
{
const CSize2i UNMEASURED(50, 50);

bool UsesTextVariants()
{
    return (g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS) != 0;
}

bool IsSeparator(char16_t c)
{
    return c == u' ' || c == u'\n' || c == u'\r';
}

bool Fits(const std::u16string& text, CGameFont* pFont, int32_t nWidth, int32_t nHeight)
{
    CSize2i size = GAME_GetWrappedTextSize(text.c_str(), pFont, nWidth);
    return size.cx <= nWidth && (nHeight == -1 || size.cy <= nHeight);
}

// One step of shortening a page that does not fit.
void ShortenPage(std::u16string& page, bool bAnyCharacter)
{
    if (bAnyCharacter)
    {
        page.pop_back();
        if (!page.empty() && IsSeparator(page.back()))
            page.pop_back();
        return;
    }
    if (page.back() == u'\r')
    {
        page.pop_back();
        return;
    }
    size_t separator = page.find_last_of(u" \n\r");
    page.erase(separator == std::u16string::npos ? 0 : separator);
}

// The text services the framework asks the shell for.
class CGameUIShellInterface : public CUIShellInterface
{
public:
    void FitTextToWidth(CTextBlock* pBlock, int32_t nWidth, int32_t nHeight, int32_t nDots) override
    {
        GAME_FitTextToWidth(pBlock, nWidth, nHeight, nDots);
    }
    const char* MakeTextKey(const char* pName, bool bPlain) override { return GAME_MakeTextKey(pName, bPlain); }
};
} // namespace

CSize2i GAME_GetWrappedTextSize(const WCHAR* pText, CGameFont* pFont, int32_t nWidth)
{
    if (!pFont)
        return UNMEASURED;
    std::u16string wrapped = TEXT_Wrap(*pFont, pText ? pText : u"", nWidth);
    return pFont->GetTextSize(wrapped.c_str(), 0);
}

CSize2i GAME_GetTextBlockSize(CTextBlock* pBlock, int32_t nWidth)
{
    if (!pBlock)
        return UNMEASURED;
    if (nWidth < 0)
        nWidth = pBlock->m_nWidth;
    CGameFont* pFont = pBlock->m_nFontID < 0 ? nullptr : FONT_GetManager().GetFont(pBlock->m_nFontID);
    if (!pFont)
        return UNMEASURED;
    // Wrapped with room for a break before every character, so that no text is cut.
    std::u16string wrapped = TEXT_Wrap(*pFont, pBlock->GetTextString(), nWidth);
    CSize2i size = pFont->GetTextSize(wrapped.c_str(), 1);
    pBlock->SetText(wrapped);
    return size;
}

void GAME_FitTextToWidth(CTextBlock* pBlock, int32_t nWidth, int32_t nHeight, int32_t nDots)
{
    if (!pBlock)
        return;
    if (UsesTextVariants())
        nDots = 1;
    auto fits = [&](const CSize2i& size) { return size.cx <= nWidth && (nHeight == -1 || size.cy <= nHeight); };
    // Measuring wraps the block's text; the cut shortens the text as written, so that a width too
    // narrow for a character (the wrap breaks before every one) still ends the cut.
    std::u16string source = pBlock->GetTextString();
    CSize2i size = GAME_GetTextBlockSize(pBlock, nWidth);
    if (fits(size))
        return;
    while (!source.empty() && !fits(size))
    {
        source.pop_back();
        pBlock->SetText(source);
        size = GAME_GetTextBlockSize(pBlock, nWidth);
    }
    std::u16string text = pBlock->GetTextString();
    if (text.empty())
        return;
    size_t nMarked = std::min<size_t>(nDots > 0 ? static_cast<size_t>(nDots) : 0, text.size());
    // The dots follow the last word kept: a cut just after a space would read "Kessol ." (the
    // text only grows shorter, so it still fits).
    text.erase(text.size() - nMarked);
    while (!text.empty() && IsSeparator(text.back()))
        text.pop_back();
    text.append(nMarked, u'.');
    pBlock->SetText(text);
}

void GAME_SplitTextToPages(const WCHAR* pText, CGameFont* pFont, int32_t nWidth, int32_t nHeight,
                           CMyWideStringList& pages)
{
    std::u16string text = pText ? pText : u"";
    if (Fits(text, pFont, nWidth, nHeight))
    {
        pages.Add(CMyWideString(text.c_str()));
        return;
    }
    bool bAnyCharacter = UsesTextVariants();
    size_t pos = 0;
    while (pos < text.size())
    {
        std::u16string page = text.substr(pos);
        while (!page.empty() && !Fits(page, pFont, nWidth, nHeight))
            ShortenPage(page, bAnyCharacter);
        if (page.empty())
        {
            page = text.substr(pos);
            while (!page.empty() && !Fits(page, pFont, nWidth, nHeight))
                ShortenPage(page, true);
        }
        if (page.empty())
        {
            // Not even one character fits the box: paging further would never end.
            LOG_Message(100, "GAME_SplitTextToPages: no character fits a box of %d x %d\n", nWidth, nHeight);
            return;
        }
        size_t n = page.size();
        if (IsSeparator(page.front()))
            page.erase(0, 1);
        pages.Add(CMyWideString(page.c_str()));
        pos += n;
    }
}

void GAME_InstallUIShellInterface()
{
    static CGameUIShellInterface s_interface;
    UI_SetShellInterface(&s_interface);
}
