// The running edition's texts that screens show as text blocks of the text manager. Kept apart
// from the edition's paths and text keys (EditionPaths.h), which the models use without any text
// block or screen.
#pragma once

#include "platform/WinTypes.h"

class CTextBlock;

// The text block of a palace rank title (ranks 0 to 47), null for other ranks.
CTextBlock* GAME_GetPalaceRankTitle(int32_t nRank);
