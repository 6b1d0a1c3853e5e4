// The set-up lobby's army message: the sender's generals as the bytes of a person-list file.
#pragma once

#include "persons/PersonList.h"
#include "platform/WinTypes.h"

#include <vector>

// Empty when the army is empty: an empty army is never sent.
std::vector<BYTE> MULTISETUP_BuildArmyMessage(CPersonList& army);
// One to twelve generals of distinct person ids, filling the payload exactly; on refusal (false, a
// log line) the list is left empty. The persons read are the caller's to delete.
bool MULTISETUP_ReadArmyMessage(const BYTE* pData, DWORD nSize, CPersonList& army);
