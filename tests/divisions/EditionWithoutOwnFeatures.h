// Runs a division test under the stance tables of the editions without their own features: clears
// their flags (0x700000) from the edition word and puts the word back afterwards. Defined once for
// the division tests, whose files are also compiled together.
#pragma once

#include "foundation/FlagWords.h"

struct SEditionWithoutOwnFeatures
{
    DWORD dwSaved = g_dwEditionFlags;
    SEditionWithoutOwnFeatures() { g_dwEditionFlags &= ~static_cast<DWORD>(0x700000); }
    ~SEditionWithoutOwnFeatures() { g_dwEditionFlags = dwSaved; }
};
