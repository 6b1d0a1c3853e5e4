// The lookup that turns a person's name key (or stored name) into the text shown for him. The
// name texts belong to the local text manager of the screens, which the models do not see: the
// program installs its lookup at start-up, and without one (a headless battle, the model tests)
// a stored name is shown as it is and a number-only key, which only the texts could turn into a
// name, gives "Unknown".
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>

class CPerson;

// Writes the text of pKey for the person into pOut (nOutChars units, terminator included).
using PFN_PERSON_NAME_TEXT = void (*)(const char* pKey, const CPerson* pPerson, WCHAR* pOut, size_t nOutChars);

// Installs a lookup; null puts the headless one back.
void PERSON_SetNameTextLookup(PFN_PERSON_NAME_TEXT pfnLookup);
void PERSON_GetNameText(const char* pKey, const CPerson* pPerson, WCHAR* pOut, size_t nOutChars);
