/*
 * Looks a nation's name up in the text file and, where that gives nothing usable, widens the
 * stored name one byte at a time.
 */
#include "frontend/NationNameText.h"

#include "foundation/CodePage1252.h"
#include "nations/Nation.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

std::u16string FRONTEND_GetNationNameText(const CNation& nation)
{
    const CMyString name = nation.GetName();
    const int32_t nIndex = GAME_LookupNationNameId(name.GetText());
    const CTextBlock* pBlock = g_pLocalTextManager && nIndex > 0 && nIndex != UNKNOWN_NATION_NAME_INDEX
                                   ? g_pLocalTextManager->GetTextBlock(nIndex)
                                   : nullptr;
    if (pBlock && !pBlock->GetTextString().empty() && pBlock->GetTextString() != u"?")
        return pBlock->GetTextString();
    std::u16string text;
    // A null name gives an empty result; the unsigned cast keeps bytes from 0x80 up from turning
    // negative before the code page conversion.
    for (const char* p = name.GetText() ? name.GetText() : ""; *p; ++p)
        text += CP1252_ToWide(static_cast<unsigned char>(*p));
    return text;
}
