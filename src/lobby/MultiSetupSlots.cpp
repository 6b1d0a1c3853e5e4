/*
 * Holds who sits where in the lobby: human and computer records, closed slots and the colours in
 * use. A slot's state is not stored but derived from these lists by GetSlotState, and
 * m_TakenColors has to follow each change of a record's colour, which is why colours are freed and
 * taken around each edit. The host gives out slots and colours as players are added; the Apply
 * methods bring in lists received from the other peer, with the host's own assignments protected.
 * The two player lists own their records, and m_pLocalPlayer only points into one of them.
 */
#include "lobby/MultiSetupSlots.h"

#include "lobby/MultiSetupMessage.h"
#include "lobby/PlayerNameFile.h"

#include <memory>
#include <vector>

namespace
{
// The editions' nation orders, as the nation arrows run through them: the right arrow goes to the
// next, the left arrow to the previous, and a nation outside the order goes to the first.
const std::vector<int32_t>& SLOTS_GetNationOrder(EEdition eEdition)
{
    // The position in the list is what counts, not the number: the order {12, 9, 22} runs 12, 9,
    // 22 and back to 12. The lists are static, so the returned reference stays valid.
    static const std::vector<int32_t> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static const std::vector<int32_t> bexa = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    static const std::vector<int32_t> yarv = {1, 8, 5};
    static const std::vector<int32_t> jusk = {12, 9, 22};
    switch (eEdition)
    {
    case EDITION_BEXA:
        return bexa;
    case EDITION_YARV:
        return yarv;
    case EDITION_JUSK:
        return jusk;
    default:
        return twelve;
    }
}

int32_t SLOTS_FindInOrder(const std::vector<int32_t>& order, int32_t nNation)
{
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == nNation)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t SLOTS_Wrap(int32_t nColour)
{
    // The count is added first because the remainder of a negative number is negative in C++. So
    // -1 becomes the last colour and MULTISETUP_COLOUR_COUNT becomes 0; values below
    // -MULTISETUP_COLOUR_COUNT are not covered.
    return (nColour + MULTISETUP_COLOUR_COUNT) % MULTISETUP_COLOUR_COUNT;
}
} // namespace

CMultiSetupSlots::CMultiSetupSlots(bool bSkipFiveColours) : m_bSkipFiveColours(bSkipFiveColours) {}

CMultiSetupSlots::~CMultiSetupSlots()
{
    // m_pLocalPlayer needs no delete of its own, as its record is in m_Players.
    m_Players.Clear(true);
    m_ComputerPlayers.Clear(true);
}

CMultiPlayerInfo* CMultiSetupSlots::AddHumanPlayer(const SDPNPlayerInfo& info, DPNID dpnid, bool bLocal,
                                                   bool bLocalIsHost)
{
    // The bounded name must live until SetPlayerInfo has run, because the copied structure points
    // into it. A null name stays null.
    const std::u16string name = CPlayerNameFile::BoundName(info.pwszName, PLAYER_NAME_MAX_CHARS);
    SDPNPlayerInfo bounded = info;
    bounded.pwszName = info.pwszName ? name.c_str() : nullptr;
    auto pRecord = std::make_unique<CMultiPlayerInfo>();
    pRecord->m_dpnid = dpnid;
    pRecord->SetPlayerInfo(&bounded);
    CMultiPlayerInfo* pPlayer = pRecord.get();
    m_Players.InsertSorted(pRecord.release());
    // On a client no slot or colour is given here, not even to the local player: they come with
    // the host's list through ApplyPlayers. The host takes slot 0 and his fixed colour for
    // himself, and gives each newcomer the first free colour and slot.
    if (bLocal)
    {
        m_pLocalPlayer = pPlayer;
        if (bLocalIsHost)
        {
            pPlayer->m_nOrderKey = 0;
            pPlayer->m_nColour = MULTISETUP_HOST_COLOUR;
            TakeColour(MULTISETUP_HOST_COLOUR);
        }
    }
    else if (bLocalIsHost)
    {
        pPlayer->m_nColour = FindFreeColorUp(0);
        TakeColour(pPlayer->m_nColour);
        // FindFreeSlot gives -1 when no slot is open, and the player then stays without one.
        pPlayer->m_nOrderKey = FindFreeSlot();
    }
    return pPlayer;
}

bool CMultiSetupSlots::RemoveHumanPlayer(DPNID dpnid)
{
    CMultiPlayerInfo* pPlayer = FindPlayerByID(dpnid);
    if (!pPlayer)
        return false;
    // Remove only takes the record out of the list; its colour is still read afterwards, so the
    // delete comes last. The local pointer is cleared so that it does not outlive its record.
    m_Players.Remove(pPlayer);
    FreeColour(pPlayer->m_nColour);
    if (pPlayer == m_pLocalPlayer)
        m_pLocalPlayer = nullptr;
    delete pPlayer;
    return true;
}

EMultiSetupSlotState CMultiSetupSlots::GetSlotState(int32_t nSlot) const
{
    // The order of the tests decides when lists overlap: a human hides a closed mark on the same
    // slot, and a slot found in none of the lists is open.
    if (IsHumanSlot(nSlot))
        return MULTISETUP_SLOT_HUMAN;
    if (FindComputerPlayer(nSlot))
        return MULTISETUP_SLOT_COMPUTER;
    if (m_ClosedSlots.Contains(nSlot))
        return MULTISETUP_SLOT_CLOSED;
    return MULTISETUP_SLOT_OPEN;
}

int32_t CMultiSetupSlots::FindFreeSlot() const
{
    for (int32_t nSlot = 0; nSlot < MULTISETUP_SLOT_COUNT; ++nSlot)
        if (GetSlotState(nSlot) == MULTISETUP_SLOT_OPEN)
            return nSlot;
    return -1;
}

bool CMultiSetupSlots::IsHumanSlot(int32_t nSlot) const
{
    return FindHumanPlayer(nSlot) != nullptr;
}

CMultiPlayerInfo* CMultiSetupSlots::FindComputerPlayer(int32_t nSlot) const
{
    for (CMultiPlayerInfo* pPlayer : m_ComputerPlayers)
        if (pPlayer->m_nOrderKey == nSlot)
            return pPlayer;
    return nullptr;
}

CMultiPlayerInfo* CMultiSetupSlots::FindHumanPlayer(int32_t nSlot) const
{
    // Players without a slot carry a negative key, so a search for -1 would otherwise find one of
    // them.
    if (nSlot < 0)
        return nullptr;
    for (CMultiPlayerInfo* pPlayer : m_Players)
        if (pPlayer->m_nOrderKey == nSlot)
            return pPlayer;
    return nullptr;
}

CMultiPlayerInfo* CMultiSetupSlots::FindPlayerByID(DPNID dpnid) const
{
    for (CMultiPlayerInfo* pPlayer : m_Players)
        if (pPlayer->m_dpnid == dpnid)
            return pPlayer;
    return nullptr;
}

bool CMultiSetupSlots::CanAcceptPlayer() const
{
    // The host's own record already counts as 1, so one more player is accepted only while there
    // is no other human, computer side or closed slot. The host alone gives 1 and accepts; the
    // host with one closed slot gives 2 and refuses.
    return m_Players.GetCount() + m_ComputerPlayers.GetCount() + m_ClosedSlots.GetCount() <= 1 && !m_bStarting;
}

// True means that a team is empty, so the start must be refused. Two players both on side 0 give
// the counts 2 and 0 and the result true. Sides outside the team range are not counted for either
// team.
bool CMultiSetupSlots::CheckTeams() const
{
    int32_t anOnTeam[MULTISETUP_TEAM_COUNT] = {};
    for (const CMultiPlayerInfoList* pList : {&m_Players, &m_ComputerPlayers})
        for (const CMultiPlayerInfo* pPlayer : *pList)
            if (pPlayer->m_nSide >= 0 && pPlayer->m_nSide < MULTISETUP_TEAM_COUNT)
                ++anOnTeam[pPlayer->m_nSide];
    return anOnTeam[0] < 1 || anOnTeam[1] < 1;
}

// Only humans are asked; AddComputerPlayer sets the flag of its records itself. An empty list
// counts as ready.
bool CMultiSetupSlots::AreAllHumansReady() const
{
    for (const CMultiPlayerInfo* pPlayer : m_Players)
        if (!pPlayer->m_bFlag)
            return false;
    return true;
}

bool CMultiSetupSlots::IsOffered(int32_t nColour) const
{
    if (!m_bSkipFiveColours)
        return true;
    // No two of these numbers are neighbours, and 0 is always offered. The searches below rely on
    // this: after one withheld colour they step once more without testing again.
    return nColour != 2 && nColour != 6 && nColour != 10 && nColour != 12 && nColour != 16;
}

int32_t CMultiSetupSlots::FindFreeColorUp(int32_t nStart) const
{
    // A start outside the range, such as the -1 from AddComputerPlayer, begins at colour 0.
    int32_t nColour = nStart >= 0 && nStart < MULTISETUP_COLOUR_COUNT ? nStart : 0;
    if (!IsOffered(nColour))
        nColour = SLOTS_Wrap(nColour + 1);
    // With five colours withheld and 5 taken, a search from 5 steps to 6, passes it and tests 7,
    // which counts as two steps. The step count ends the search after one round; the colour
    // returned then is a taken one, so a caller who needs a free colour must test it, as
    // ChangeColour does.
    for (int32_t nSteps = 0; nSteps < MULTISETUP_COLOUR_COUNT;)
    {
        if (!IsTaken(nColour))
            return nColour;
        nColour = SLOTS_Wrap(nColour + 1);
        ++nSteps;
        if (!IsOffered(nColour))
        {
            nColour = SLOTS_Wrap(nColour + 1);
            ++nSteps;
        }
    }
    return nColour;
}

int32_t CMultiSetupSlots::FindFreeColorDown(int32_t nStart) const
{
    int32_t nColour = nStart >= 0 && nStart < MULTISETUP_COLOUR_COUNT ? nStart : 0;
    if (!IsOffered(nColour))
        nColour = SLOTS_Wrap(nColour - 1);
    // Same walk downwards: with five colours withheld and 3 taken, a search from 3 passes 2 and
    // tests 1.
    for (int32_t nSteps = 0; nSteps < MULTISETUP_COLOUR_COUNT;)
    {
        if (!IsTaken(nColour))
            return nColour;
        nColour = SLOTS_Wrap(nColour - 1);
        ++nSteps;
        if (!IsOffered(nColour))
        {
            nColour = SLOTS_Wrap(nColour - 1);
            ++nSteps;
        }
    }
    return nColour;
}

void CMultiSetupSlots::ChangeColour(CMultiPlayerInfo& player, bool bUp)
{
    const int32_t nOld = player.m_nColour;
    // The search begins beside the old colour, which is still marked as taken and so is passed
    // over. It is freed only once a free one is found; otherwise the player keeps what he has.
    const int32_t nNew = bUp ? FindFreeColorUp(SLOTS_Wrap(nOld + 1)) : FindFreeColorDown(SLOTS_Wrap(nOld - 1));
    if (nNew == nOld || IsTaken(nNew))
        return;
    FreeColour(nOld);
    player.m_nColour = nNew;
    TakeColour(nNew);
}

bool CMultiSetupSlots::IsColourFreeFor(int32_t nColour, const CMultiPlayerInfo& player) const
{
    if (nColour < 0 || nColour >= MULTISETUP_COLOUR_COUNT || !IsOffered(nColour))
        return false;
    // The records are searched instead of m_TakenColors because ApplyPlayers calls this after
    // freeing the other humans' colours, when that list is incomplete. The player's own record is
    // left out, since it already carries the colour being tested.
    for (const CMultiPlayerInfo* pOther : m_Players)
        if (pOther != &player && pOther->m_nColour == nColour)
            return false;
    for (const CMultiPlayerInfo* pOther : m_ComputerPlayers)
        if (pOther->m_nColour == nColour)
            return false;
    return true;
}

void CMultiSetupSlots::TakeColour(int32_t nColour)
{
    // Negative means no colour and is not stored. Keeping each colour once lets a single
    // FreeColour release it.
    if (nColour >= 0 && !IsTaken(nColour))
        m_TakenColors.Add(nColour);
}

void CMultiSetupSlots::FreeColour(int32_t nColour)
{
    m_TakenColors.Remove(nColour);
}

bool CMultiSetupSlots::CycleSlotState(int32_t nSlot, bool bForward)
{
    if (nSlot < 0 || nSlot >= MULTISETUP_SLOT_COUNT)
        return false;
    // Forward runs open, closed, computer, open; backward runs open, computer, closed, open. A
    // human's slot does not move, and false tells the caller that nothing changed.
    switch (GetSlotState(nSlot))
    {
    case MULTISETUP_SLOT_HUMAN:
        return false;
    case MULTISETUP_SLOT_COMPUTER:
        RemoveComputerPlayer(nSlot);
        if (!bForward)
            m_ClosedSlots.Add(nSlot);
        return true;
    case MULTISETUP_SLOT_OPEN:
        if (bForward)
            m_ClosedSlots.Add(nSlot);
        else
            AddComputerPlayer(nSlot);
        return true;
    case MULTISETUP_SLOT_CLOSED:
        m_ClosedSlots.Remove(nSlot);
        if (bForward)
            AddComputerPlayer(nSlot);
        return true;
    }
    return false;
}

void CMultiSetupSlots::AddComputerPlayer(int32_t nSlot)
{
    auto pRecord = std::make_unique<CMultiPlayerInfo>();
    pRecord->m_nSide = 0;
    pRecord->m_nNation = MULTISETUP_NEW_COMPUTER_NATION;
    pRecord->m_nOrderKey = nSlot;
    pRecord->m_bFlag = true;
    // The colour is marked as taken at once, so the next side added does not get the same one
    // while another is free.
    pRecord->m_nColour = FindFreeColorUp(-1);
    TakeColour(pRecord->m_nColour);
    m_ComputerPlayers.InsertSorted(pRecord.release());
}

void CMultiSetupSlots::RemoveComputerPlayer(int32_t nSlot)
{
    CMultiPlayerInfo* pPlayer = FindComputerPlayer(nSlot);
    if (!pPlayer)
        return;
    m_ComputerPlayers.Remove(pPlayer);
    FreeColour(pPlayer->m_nColour);
    delete pPlayer;
}

int32_t CMultiSetupSlots::GetNextNation(int32_t nNation, EEdition eEdition)
{
    const std::vector<int32_t>& order = SLOTS_GetNationOrder(eEdition);
    const int32_t nAt = SLOTS_FindInOrder(order, nNation);
    // A nation outside the order starts at its first entry: with {1, 8, 5}, nation 8 leads to 5, 5
    // leads back to 1, and 7 leads to 1.
    if (nAt < 0)
        return order.front();
    return order[(static_cast<size_t>(nAt) + 1) % order.size()];
}

int32_t CMultiSetupSlots::GetPreviousNation(int32_t nNation, EEdition eEdition)
{
    const std::vector<int32_t>& order = SLOTS_GetNationOrder(eEdition);
    const int32_t nAt = SLOTS_FindInOrder(order, nNation);
    if (nAt < 0)
        return order.front();
    // The size is added before 1 is subtracted because size_t cannot go below zero: in {1, 8, 5}
    // nation 1 stands at 0, and (0 + 3 - 1) % 3 = 2 gives nation 5.
    return order[(static_cast<size_t>(nAt) + order.size() - 1) % order.size()];
}

void CMultiSetupSlots::ApplyComputerPlayers(CMultiPlayerInfoList& received)
{
    // The colours are freed while the records still exist, as Clear(true) deletes them.
    for (CMultiPlayerInfo* pPlayer : m_ComputerPlayers)
        FreeColour(pPlayer->m_nColour);
    m_ComputerPlayers.Clear(true);
    // The pointers are copied out and received is emptied without deleting, so the records now
    // belong to this method: each one is either put into m_ComputerPlayers or deleted.
    std::vector<CMultiPlayerInfo*> records(received.begin(), received.end());
    received.Clear(false);
    for (CMultiPlayerInfo* pPlayer : records)
    {
        // A computer side on a slot that a human holds (or on none) cannot be shown: dropped.
        if (pPlayer->m_nOrderKey < 0 || IsHumanSlot(pPlayer->m_nOrderKey))
        {
            delete pPlayer;
            continue;
        }
        m_ComputerPlayers.InsertSorted(pPlayer);
        TakeColour(pPlayer->m_nColour);
    }
}

void CMultiSetupSlots::ApplyPlayers(const CMultiPlayerInfoList& received, bool bLocalIsHost)
{
    // The other humans' colours are released for the length of the update and taken again at the
    // end, so that a colour changed by the list does not leave its old entry behind.
    for (CMultiPlayerInfo* pPlayer : m_Players)
        if (pPlayer != m_pLocalPlayer)
            FreeColour(pPlayer->m_nColour);
    for (const CMultiPlayerInfo* pReceived : received)
    {
        if (m_pLocalPlayer && pReceived->m_dpnid == m_pLocalPlayer->m_dpnid)
        {
            // The host ignores what a client's list says of him. A client always takes his slot
            // from the list but a colour only while he has none, so a colour he has chosen since
            // is not overwritten.
            if (!bLocalIsHost)
            {
                m_pLocalPlayer->m_nOrderKey = pReceived->m_nOrderKey;
                if (m_pLocalPlayer->m_nColour == -1)
                    m_pLocalPlayer->m_nColour = pReceived->m_nColour;
            }
            continue;
        }
        CMultiPlayerInfo* pOwn = FindPlayerByID(pReceived->m_dpnid);
        // The list updates known players and creates none; records come from AddHumanPlayer alone.
        if (!pOwn)
            continue;
        // The host gives the slots: a client's list cannot move him to another one, nor onto a
        // colour another side holds or the edition does not offer.
        const int32_t nSlot = pOwn->m_nOrderKey;
        // Slot and colour are saved first because CopyFrom overwrites them. On the host the slot
        // is then put back, and a new colour stands only if it is free: a player with colour 4
        // whose list asks for 5, held by a computer side, stays on 4.
        const int32_t nColour = pOwn->m_nColour;
        pOwn->CopyFrom(*pReceived);
        if (!bLocalIsHost)
            continue;
        pOwn->m_nOrderKey = nSlot;
        if (pOwn->m_nColour != nColour && !IsColourFreeFor(pOwn->m_nColour, *pOwn))
            pOwn->m_nColour = nColour;
    }
    for (CMultiPlayerInfo* pPlayer : m_Players)
        if (pPlayer != m_pLocalPlayer)
            TakeColour(pPlayer->m_nColour);
    // The local player may have received his first colour above, so it is marked too; TakeColour
    // ignores one that is already in the list.
    if (m_pLocalPlayer)
        TakeColour(m_pLocalPlayer->m_nColour);
}

void CMultiSetupSlots::ApplyClosedSlots(const CIntList& received)
{
    // The received list replaces the old one whole, so a slot missing from it is no longer closed.
    m_ClosedSlots = received;
}
