/*
 * Keeps the local army beside one received list per slot and converts armies to and from message
 * bytes. A received list owns its generals, so it is cleared with deletion before being refilled.
 * An empty list counts as no army.
 */
#include "lobby/LobbyArmies.h"

#include "lobby/MultiSetupArmyMessage.h"
#include "persons/Person.h"

CLobbyArmies::~CLobbyArmies()
{
    ClearReceivedArmies();
}

std::vector<BYTE> CLobbyArmies::BuildLocalArmyMessage()
{
    return MULTISETUP_BuildArmyMessage(m_LocalArmy.GetGenerals());
}

bool CLobbyArmies::StoreReceivedArmy(int32_t nSlot, const BYTE* pData, DWORD nSize)
{
    if (nSlot < 0 || nSlot >= MULTISETUP_SLOT_COUNT)
        return false;
    CPersonList received;
    if (!MULTISETUP_ReadArmyMessage(pData, nSize, received))
        return false;
    m_aReceivedArmy[nSlot].Clear(true);
    m_aReceivedArmy[nSlot] = received;
    return true;
}

bool CLobbyArmies::HasReceivedArmy(int32_t nSlot) const
{
    const CPersonList* pArmy = GetReceivedArmy(nSlot);
    return pArmy && pArmy->GetCount() > 0;
}

void CLobbyArmies::ClearReceivedArmies()
{
    for (CPersonList& army : m_aReceivedArmy)
        army.Clear(true);
}

const CPersonList* CLobbyArmies::GetReceivedArmy(int32_t nSlot) const
{
    return nSlot >= 0 && nSlot < MULTISETUP_SLOT_COUNT ? &m_aReceivedArmy[nSlot] : nullptr;
}

int32_t CLobbyArmies::GetSlotCommanderID(int32_t nSlot, int32_t nLocalSlot) const
{
    if (nSlot == nLocalSlot)
        return m_LocalArmy.GetCommanderID();
    const CPersonList* pArmy = GetReceivedArmy(nSlot);
    if (!pArmy || pArmy->GetCount() == 0)
        return -1;
    // A lone general has no subordinate whose superior id could name him, so the search below
    // would miss him.
    if (pArmy->GetCount() == 1)
        return pArmy->GetAt(1)->GetID();
    // The commander himself carries -1, so the first subordinate names him: with 50001 holding -1
    // and 50002 holding 50001, the result is 50001.
    for (const CPerson* pGeneral : *pArmy)
        if (pGeneral->m_nCommanderID != -1)
            return pGeneral->m_nCommanderID;
    return -1;
}
