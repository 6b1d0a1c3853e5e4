// The lookup that turns a talk key into its text index. The texts belong to the local text manager
// of the screens, which the models do not see: the program installs its lookup at start-up, and
// without one (headless, the model tests) every key gives 0.
#pragma once

#include "platform/WinTypes.h"

using PFN_PERSON_TEXT_INDEX = int32_t (*)(const char* pKey);

// Installs a lookup; null puts the headless one back.
void PERSON_SetTextIndexLookup(PFN_PERSON_TEXT_INDEX pfnLookup);
int32_t PERSON_GetTextIndex(const char* pKey);
