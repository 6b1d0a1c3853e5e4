// A person's display name from the name texts: his name key (or stored name) through the
// person-name map to its text block. The models ask for names through the lookup that persons
// declare; the program installs this one at start-up, so every card, list and pop-up shows the
// names the data tree wrote.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>

class CPerson;

// Appends the text of the name or key to pOut (nOutChars units, terminator included). A key the
// texts lack falls back, for the person's own full name, to his family and given names joined;
// anything else writes "Unknown" in place of pOut.
void GAME_GetPersonNameText(const char* pTag, const CPerson* pPerson, WCHAR* pOut, size_t nOutChars);

// Makes the persons ask GAME_GetPersonNameText for their names, and the talk texts the text-tag
// index for their numbers.
void GAME_InstallPersonNameLookup();
