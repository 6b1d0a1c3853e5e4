/*
 * Maps the edition flag word to a single edition: the first flag found in test order wins, so a
 * word with both Dolv and Bexa set answers Dolv.
 */
#include "divisions/FormationEdition.h"

#include "shell/GameFlags.h"

EFormationEdition FORMATION_GetEdition()
{
    if (g_dwEditionFlags & EDITION_FLAG_CIRN)
        return FORMATION_EDITION_CIRN;
    if (g_dwEditionFlags & EDITION_FLAG_DOLV)
        return FORMATION_EDITION_DOLV;
    if (g_dwEditionFlags & EDITION_FLAG_BEXA)
        return FORMATION_EDITION_BEXA;
    if (g_dwEditionFlags & EDITION_FLAG_YARV)
        return FORMATION_EDITION_YARV;
    return FORMATION_EDITION_JUSK;
}

bool FORMATION_HasOwnFeatures()
{
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}
