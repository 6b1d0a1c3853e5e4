// Which edition's rules a person follows: the messenger editions (Bexa, Cirn, Dolv) and the ninja
// editions (Yarv, and Jusk, the edition without a flag).
#pragma once

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

inline bool PERSON_IsMessengerEdition()
{
    return (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0;
}

inline bool PERSON_IsJuskEdition()
{
    return (g_dwEditionFlags & EDITION_MASK_ROOTED) == 0;
}

inline bool PERSON_IsBexaEdition()
{
    return (g_dwEditionFlags & EDITION_FLAG_BEXA) != 0;
}

// Yarv, Bexa and Cirn reward stars with bonus points; Dolv and Jusk with popularity.
inline bool PERSON_IsOwnFeaturesEdition()
{
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}
