// The editions of the game and the bits of the edition flag word that select them. Which edition a
// flag word stands for is decided here alone: every caller that must pick one edition asks
// EDITION_FromFlags (or GAME_GetEdition for the running word).
#pragma once

#include "platform/WinTypes.h"

// In the order their bits are tested; Jusk is the edition without any of the four bits.
enum EEdition : int32_t
{
    EDITION_CIRN,
    EDITION_BEXA,
    EDITION_DOLV,
    EDITION_YARV,
    EDITION_JUSK,
};
constexpr int32_t NUM_EDITIONS = EDITION_JUSK + 1;

constexpr DWORD EDITION_FLAG_YARV = 0x100000;
constexpr DWORD EDITION_FLAG_BEXA = 0x200000;
constexpr DWORD EDITION_FLAG_CIRN = 0x400000;
constexpr DWORD EDITION_FLAG_DOLV = 0x2000000;
// Yarv, Bexa or Cirn: own cursors, the frame limiter and the display-mode option.
constexpr DWORD EDITION_MASK_OWN_FEATURES = EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN;
// Every edition with its own root folder (all but Jusk).
constexpr DWORD EDITION_MASK_ROOTED = EDITION_MASK_OWN_FEATURES | EDITION_FLAG_DOLV;
// The editions the Bexa-named screens and dialogs serve (three-cell buttons, the standard labels).
constexpr DWORD EDITION_MASK_BEXA_FAMILY = EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV;

// The orders in which the bits are tested when more than one is set. Every choice of an edition
// uses the common order (Cirn, Bexa, Dolv, Yarv); the file-id catalogue alone picks its table
// Cirn, Dolv, Bexa, Yarv.
enum EEditionOrder : int32_t
{
    EDITION_ORDER_COMMON,
    EDITION_ORDER_FILE_TABLES,
};

// The edition a flag word selects: the first edition of the order whose bit is set, else Jusk.
EEdition EDITION_FromFlags(DWORD dwFlags, EEditionOrder order = EDITION_ORDER_COMMON);
// The edition's bit; 0 for Jusk and for anything that is not an edition.
DWORD EDITION_GetFlag(EEdition edition);
// "Cirn", "Bexa", "Dolv", "Yarv"; "" for Jusk and for anything that is not an edition.
const char* EDITION_GetCode(EEdition edition);
// The edition's root folder of the data tree: "Cirn\" ... "Yarv\"; "" for Jusk, which has none.
const char* EDITION_GetRootFolder(EEdition edition);
