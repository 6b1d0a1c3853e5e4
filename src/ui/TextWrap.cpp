/*
 * Wraps through a temporary zero-filled buffer that the font writes into.
 */
#include "ui/TextWrap.h"

#include "ui/GameFont.h"

#include <vector>

std::u16string TEXT_Wrap(const CGameFont& font, const std::u16string& text, int32_t nMaxWidth)
{
    // Five characters give 11: five characters, five line feeds and the terminator.
    int32_t nCapacity = static_cast<int32_t>(2 * text.size() + 1);
    std::vector<WCHAR> buffer(static_cast<size_t>(nCapacity) + 1, 0);
    font.WrapText(text.c_str(), buffer.data(), nCapacity, nMaxWidth);
    return std::u16string(buffer.data());
}
