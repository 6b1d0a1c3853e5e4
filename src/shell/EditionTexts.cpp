/*
 * Builds the text tag of a palace rank and asks the text manager for its block; eight ranks have a
 * word of their own in the tag, the others a number.
 */
#include "shell/EditionTexts.h"

#include "ui/LocalTextManager.h"

#include <cstdio>
#include <string>

CTextBlock* GAME_GetPalaceRankTitle(int32_t nRank)
{
    if (nRank < 0 || nRank > 47 || !g_pLocalTextManager)
        return nullptr;
    std::string part;
    switch (nRank)
    {
    case 0:
        part = "EMPEROR";
        break;
    case 1:
        part = "PRIME_MINISTER";
        break;
    case 3:
        part = "BROSK_VICEROY_TEMP";
        break;
    case 4:
        part = "DROVASK_VICEROY_TEMP";
        break;
    case 5:
        part = "CHIEF_MINISTER_TEMP";
        break;
    case 32:
        part = "GOVERNOR";
        break;
    case 42:
        part = "SAMURAI_TEMP";
        break;
    case 47:
        part = "PEASANT";
        break;
    default:
    {
        // The number counts from one and has two digits: rank 2 gives 03 and rank 46 gives 47.
        char number[8] = {};
        std::snprintf(number, sizeof(number), "%02d", nRank + 1);
        part = number;
    }
    }
    std::string tag = "LOCALTEXT_Cirn_PALACE_RANK_" + part + "_TITLE_NAME";
    return g_pLocalTextManager->GetTextBlockByTag(tag.c_str());
}
