// Measuring texts in their bitmap fonts, shortening a text block until it fits its box, and
// splitting a long text into pages. Bit 0x200 of the edition flags selects the variants that mark
// a cut with one dot and split pages at any character.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Size2i.h"
#include "platform/WinTypes.h"

class CGameFont;
class CMyWideStringList;
class CTextBlock;

// The size of the text wrapped to the width (the last line's width).
CSize2i GAME_GetWrappedTextSize(const WCHAR* pText, CGameFont* pFont, int32_t nWidth);
// The size of the block's text wrapped to the width (negative: the block's own width), the widest
// line's width; the block keeps the wrapped text. 50 x 50 when the block has no font.
CSize2i GAME_GetTextBlockSize(CTextBlock* pBlock, int32_t nWidth);
// Shortens the block's text until it fits the width and the height (-1: any height), marking the
// cut with dots.
void GAME_FitTextToWidth(CTextBlock* pBlock, int32_t nWidth, int32_t nHeight, int32_t nDots);
// Appends the pages of the text to the list. A box in which no character fits ends the split
// (what is left is not paged).
void GAME_SplitTextToPages(const WCHAR* pText, CGameFont* pFont, int32_t nWidth, int32_t nHeight,
                           CMyWideStringList& pages);

// Gives the user-interface framework the running edition and these text services.
void GAME_InstallUIShellInterface();
