// Texts the palace writes into its blocks: names as the campaign spells them, numbers, and a
// block's text copied from the localised text file by its tag.
#pragma once

#include "dialogs/DialogHelpers.h"
#include "ui/TextBlock.h"

#include <string>

inline std::u16string PalaceWiden(const char* p)
{
    std::u16string text;
    for (; p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

inline std::u16string PalaceNumber(int32_t n)
{
    return PalaceWiden(std::to_string(n).c_str());
}

inline std::u16string PalaceTagText(const char* pTag)
{
    const CTextBlock* pBlock = DLG_GetTextTemplate(pTag);
    return pBlock ? pBlock->GetTextString() : std::u16string();
}
