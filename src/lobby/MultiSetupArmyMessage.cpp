/*
 * Packs an army of persons behind a type byte and reads such a message back, refusing one whose
 * list is empty or repeats a person id.
 */
#include "lobby/MultiSetupArmyMessage.h"

#include "lobby/MultiSetupMessage.h"
#include "persons/Person.h"

#include <set>

namespace
{
bool MULTISETUP_ARMY_HasDistinctIDs(const CPersonList& army)
{
    std::set<int32_t> ids;
    // The insertion fails on an id already in the set, so one pass finds a repeat.
    for (const CPerson* pPerson : army)
        if (!pPerson || !ids.insert(pPerson->GetID()).second)
            return false;
    return true;
}
} // namespace

std::vector<BYTE> MULTISETUP_BuildArmyMessage(CPersonList& army)
{
    if (army.GetCount() == 0)
        return {};
    const int32_t nPacked = army.GetPackedSize();
    std::vector<BYTE> packed(static_cast<size_t>(nPacked));
    army.PackToBuffer(packed.data(), nPacked);
    return DPLAY_BuildMessage(MULTISETUP_MSG_ARMY, packed.data(), static_cast<DWORD>(packed.size()));
}

bool MULTISETUP_ReadArmyMessage(const BYTE* pData, DWORD nSize, CPersonList& army)
{
    // Emptied before any check, so an early refusal leaves none of the former persons behind.
    army.Clear(true);
    // At least one byte must follow the type byte.
    if (!pData || nSize < 2 || pData[0] != MULTISETUP_MSG_ARMY)
        return MULTISETUP_Refuse("army");
    // The person list itself refuses a wrong size, more generals than an army holds and bytes
    // left after the list.
    if (!army.UnpackFromBuffer(pData + 1, static_cast<int32_t>(nSize - 1)) || army.GetCount() == 0 ||
        !MULTISETUP_ARMY_HasDistinctIDs(army))
    {
        // Unpacking may have succeeded and only a later check failed, so the persons read are
        // dropped here.
        army.Clear(true);
        return MULTISETUP_Refuse("army");
    }
    return true;
}
