// The edition the formation tables answer for, read from the program-wide flag word at every call
// (tests change the word and restore it).
#pragma once

enum EFormationEdition
{
    FORMATION_EDITION_CIRN,
    FORMATION_EDITION_DOLV,
    FORMATION_EDITION_BEXA,
    FORMATION_EDITION_YARV,
    FORMATION_EDITION_JUSK, // none of the four flags
};

// Tested Cirn, Dolv, Bexa, Yarv, as every edition choice of the program.
EFormationEdition FORMATION_GetEdition();
// Any of the Yarv, Bexa and Cirn flags (the editions with their own features).
bool FORMATION_HasOwnFeatures();
