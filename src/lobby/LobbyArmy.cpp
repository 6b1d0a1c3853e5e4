/*
 * Buys, dismisses and renumbers generals while keeping four things in step: the person list, the
 * holder bookkeeping, the source map and the gold. The holders decide who commands, and
 * ApplyCommand then copies that decision into the generals. An operation that changes membership,
 * ids or command therefore ends with ApplyCommand, except a disbanding, which leaves no general to
 * update.
 */
#include "lobby/LobbyArmy.h"

#include "persons/Person.h"

#include <algorithm>
#include <map>

CLobbyArmy::~CLobbyArmy()
{
    m_Generals.Clear(true);
}

bool CLobbyArmy::AddGeneral(CPerson* pGeneral)
{
    // All refusals come before the first change, so a refused general stays with the caller; an id
    // already in the army is refused too.
    if (!pGeneral || m_Holders.IsFull() || m_Generals.FindByID(pGeneral->GetID()))
        return false;
    const int32_t nRating = pGeneral->GetOverallRating();
    if (nRating > m_nGold)
        return false;
    m_Holders.TakeFirstFreeHolder(pGeneral->GetID());
    m_nGold -= nRating;
    m_Holders.RecordPrice(pGeneral->GetID(), nRating);
    m_Generals.Add(pGeneral);
    if (m_Holders.GetCommanderID() == -1)
        m_Holders.SetCommanderID(pGeneral->GetID());
    ApplyCommand();
    return true;
}

bool CLobbyArmy::DismissGeneral(int32_t nPersonID)
{
    CPerson* pGeneral = m_Generals.FindByID(nPersonID);
    if (!pGeneral)
        return false;
    m_nGold += m_Holders.TakeRefund(nPersonID);
    m_Holders.ReleaseHolder(nPersonID);
    m_Generals.Remove(pGeneral, true);
    m_SourceOf.erase(nPersonID);
    // The holders have closed up by now, so the first one shows the successor; the id is compared
    // because the general is already deleted.
    if (m_Holders.GetCommanderID() == nPersonID)
        m_Holders.ChooseCommanderAfterDismissal();
    ApplyCommand();
    return true;
}

void CLobbyArmy::DisbandArmy(int32_t nStartingGold)
{
    m_Generals.Clear(true);
    m_Holders.Reset();
    m_SourceOf.clear();
    m_nGold = nStartingGold;
}

bool CLobbyArmy::DropCardOn(int32_t nDraggedID, int32_t nTargetID)
{
    if (m_Holders.DropCardOn(nDraggedID, nTargetID) == -1)
        return false;
    ApplyCommand();
    return true;
}

void CLobbyArmy::RenumberArmy(int32_t nSlot)
{
    std::map<int32_t, int32_t> newIdOf;
    // Ids must differ modulo 50000 or two generals would merge: for slot 1, 3 becomes 50003; for
    // slot 0, 50003 becomes 3.
    for (CPerson* pGeneral : m_Generals)
        newIdOf[pGeneral->GetID()] = pGeneral->GetID() % LOBBY_ARMY_ID_SPAN + nSlot * LOBBY_ARMY_ID_SPAN;
    CLobbyArmyHolders renumbered;
    // Walking the holders in order gives each general his old place again, since the holders in
    // use have no gap.
    for (int32_t i = 0; i < LOBBY_HOLDER_COUNT; ++i)
    {
        const int32_t nPersonID = m_Holders.GetPersonInHolder(i);
        if (nPersonID != -1)
            renumbered.TakeFirstFreeHolder(newIdOf[nPersonID]);
    }
    for (CPerson* pGeneral : m_Generals)
    {
        // The old id is still the key to the price and the command, so the general takes his new
        // id last.
        const int32_t nOldID = pGeneral->GetID();
        renumbered.RecordPrice(newIdOf[nOldID], m_Holders.TakeRefund(nOldID));
        if (m_Holders.GetCommanderID() == nOldID)
            renumbered.SetCommanderID(newIdOf[nOldID]);
        pGeneral->m_nID = newIdOf[nOldID];
    }
    m_Holders = renumbered;
    std::map<int32_t, int32_t> sources;
    for (const auto& [nOldID, nSourceID] : m_SourceOf)
        if (newIdOf.count(nOldID))
            sources[newIdOf[nOldID]] = nSourceID;
    m_SourceOf = sources;
    ApplyCommand();
}

int32_t CLobbyArmy::GetNextPersonID(const CPersonList& otherArmy) const
{
    // An empty pair of armies gives 1; highest ids 3 and 50002 give 50003.
    int32_t nHighest = 0;
    for (const CPersonList* pList : {&m_Generals, &otherArmy})
        for (const CPerson* pGeneral : *pList)
            nHighest = std::max(nHighest, pGeneral->GetID());
    return nHighest + 1;
}

void CLobbyArmy::ApplyCommand()
{
    CPerson* pCommander = m_Generals.FindByID(m_Holders.GetCommanderID());
    for (CPerson* pGeneral : m_Generals)
    {
        // Without a commander every general gets -1 and a null pointer; a commander has -1 but
        // points to himself.
        pGeneral->m_nCommanderID = pGeneral == pCommander ? -1 : (pCommander ? pCommander->GetID() : -1);
        pGeneral->m_pCommander = pCommander;
    }
}
