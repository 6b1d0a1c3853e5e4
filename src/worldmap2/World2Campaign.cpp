/*
 * Runs the second map's sub-campaign on the campaign it is given: it creates and links the
 * territories, tests the current part's goal and home castle, and plays a month for a visit.
 * Progress is kept in words of the campaign, so the object itself holds nothing but a reference.
 * Territories must be created before they are linked, since neighbours are looked up in the
 * campaign's list. PlayVisit either completes the part or plays a month; MoveToNextPart is a
 * separate step that comes after completion, which still reads the current part.
 */
#include "worldmap2/World2Campaign.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "worldmap2/World2Tables.h"

#include <algorithm>

namespace
{
// The event-word bits that lead into part 3A, and the one that also wins part 2.
constexpr uint32_t EVENT_A_PART_3A = 0x20 | 0x8000 | 0x40000;
constexpr uint32_t EVENT_A_WINS_PART_2 = 0x8000;
// The alliance of part 1 agreed to (read by the question after part 2).
constexpr uint32_t EVENT_A_ALLIANCE = 0x1;
// The questions after parts 1 and 2, asked once each.
constexpr uint32_t EVENT_B_ALLIANCE_ASKED = 0x1;
constexpr uint32_t EVENT_B_BREAK_ASKED = 0x2;
constexpr int32_t PART_END_FILE_ID = 10206;

// The campaign's words are stored signed; the map treats them as bit words.
uint32_t& AsBits(int32_t& n)
{
    // Signed and unsigned forms of one integer type may alias, so bits set through the result land
    // in the campaign's own word.
    return reinterpret_cast<uint32_t&>(n);
}
} // namespace

uint32_t& CWorld2Campaign::SubCampaignFlags()
{
    return m_Campaign.m_dwWorld2Flags;
}

uint32_t& CWorld2Campaign::EventFlagsA()
{
    return AsBits(m_Campaign.m_nWorld2Value1);
}

uint32_t& CWorld2Campaign::EventFlagsB()
{
    return AsBits(m_Campaign.m_nWorld2Value2);
}

uint32_t& CWorld2Campaign::StartPicturesShown()
{
    return AsBits(m_Campaign.m_nWorld2Value3);
}

int32_t& CWorld2Campaign::MerchantPaid()
{
    return m_Campaign.m_nWorld2Value4;
}

bool CWorld2Campaign::CreateTerritories(const std::vector<int32_t>& anIDs)
{
    std::vector<int32_t> anAll = anIDs;
    if (anAll.empty())
        for (int32_t nID = 1; nID <= WORLD2_TERRITORY_COUNT; ++nID)
            anAll.push_back(nID);
    CTerritoryList& list = m_Campaign.GetTerritoryList();
    const int32_t nBefore = list.GetCount();
    for (int32_t nID : anAll)
    {
        auto* pTerritory = new CTerritory;
        pTerritory->m_nTerritoryID = nID;
        // The id goes in first: these calls take no argument, and the id is all the new object has
        // been given to tell which territory it is.
        pTerritory->SetWorld2Castle();
        pTerritory->SetWorld2SecondCastle();
        pTerritory->SetWorld2Owner();
        pTerritory->SetWorld2Lock();
        // A locked territory is the player's for good: stored directly, as no owner change may
        // touch it.
        if (pTerritory->m_bOwnerLocked)
            pTerritory->m_nNationID = m_Campaign.GetPlayerNationID();
        list.Add(pTerritory);
    }
    // This runs over the whole list, so territories that were there before the call get the
    // pointer as well.
    for (CTerritory* pTerritory : list)
        pTerritory->m_pCampaignData = &m_Campaign;
    return list.GetCount() - nBefore == static_cast<int32_t>(anAll.size());
}

void CWorld2Campaign::BuildTerritoryNeighbours()
{
    CTerritoryList& list = m_Campaign.GetTerritoryList();
    for (CTerritory* pTerritory : list)
    {
        pTerritory->m_lstLinked.clear();
        for (int32_t nID : WORLD2_Neighbours(pTerritory->m_nTerritoryID))
        {
            CTerritory* pNeighbour = list.FindByID(nID);
            auto& linked = pTerritory->m_lstLinked;
            // The search keeps a neighbour from being linked twice if the table names it twice.
            if (pNeighbour && std::find(linked.begin(), linked.end(), pNeighbour) == linked.end())
                linked.push_back(pNeighbour);
        }
    }
}

CNation* CWorld2Campaign::GetClan() const
{
    return m_Campaign.FindNation(WORLD2_CLAN_NATION_ID);
}

CNation* CWorld2Campaign::GetPlayerNation() const
{
    return m_Campaign.FindNation(m_Campaign.GetPlayerNationID());
}

CCastle* CWorld2Campaign::GetCapital() const
{
    CNation* pNation = GetPlayerNation();
    return pNation ? pNation->GetCapital() : nullptr;
}

bool CWorld2Campaign::IsClanCastle(int32_t nCastleID) const
{
    const CCastle* pCastle = m_Campaign.FindCastle(nCastleID);
    // The clan must exist as a nation; a castle that merely carries its id does not count.
    return pCastle && GetClan() && pCastle->GetNationID() == WORLD2_CLAN_NATION_ID;
}

bool CWorld2Campaign::IsPart(uint32_t dwBit) const
{
    const SWorld2Part* pPart = WORLD2_FindPart(m_Campaign.m_dwWorld2Flags);
    return pPart && pPart->dwBit == dwBit;
}

bool CWorld2Campaign::IsSubCampaignGoalReached() const
{
    const SWorld2Part* pPart = WORLD2_FindPart(m_Campaign.m_dwWorld2Flags);
    if (!pPart)
        return false;
    if (pPart->dwBit == WORLD2_PART_2 && (static_cast<uint32_t>(m_Campaign.m_nWorld2Value1) & EVENT_A_WINS_PART_2))
        return true;
    return IsClanCastle(pPart->nGoalCastleID);
}

bool CWorld2Campaign::IsHomeCastleLost() const
{
    const SWorld2Part* pPart = WORLD2_FindPart(m_Campaign.m_dwWorld2Flags);
    // A home castle that cannot be found, or a missing clan nation, counts as lost, because
    // IsClanCastle is false for both.
    return pPart && !IsClanCastle(pPart->nHomeCastleID);
}

uint32_t CWorld2Campaign::GetNextPart() const
{
    const SWorld2Part* pPart = WORLD2_FindPart(m_Campaign.m_dwWorld2Flags);
    switch (pPart ? pPart->dwBit : 0)
    {
    case WORLD2_PART_1:
        return WORLD2_PART_2;
    case WORLD2_PART_2:
        // One of the three bits is enough. Bit 0x8000 stands in both masks, so winning part 2 by
        // it leads to part 3A, while taking the goal castle with none of the three set leads to
        // 3B.
        return (static_cast<uint32_t>(m_Campaign.m_nWorld2Value1) & EVENT_A_PART_3A) ? WORLD2_PART_3A : WORLD2_PART_3B;
    case WORLD2_PART_3A:
    case WORLD2_PART_3B:
        return WORLD2_PART_4;
    default:
        return WORLD2_PART_1;
    }
}

const char* CWorld2Campaign::GetSubCampaignStartTextKey() const
{
    const SWorld2Part* pPart = WORLD2_FindPart(m_Campaign.m_dwWorld2Flags);
    return pPart ? pPart->pStartTextKey : "LOCALTEXT_Bexa_CMPG1_DESCRIPTION_1";
}

void CWorld2Campaign::CompleteSubCampaign(std::vector<SWorld2Event>& events)
{
    const SWorld2Part* pPart = WORLD2_FindPart(m_Campaign.m_dwWorld2Flags);
    SWorld2Event end;
    end.bPartEnd = true;
    end.nFileID = PART_END_FILE_ID;
    end.strTextKey = pPart ? pPart->pEndTextKey : WORLD2_Parts().front().pEndTextKey;
    events.push_back(end);
    // This must run while the part bits still name the part that ended, as the choice of question
    // depends on them.
    CheckAllianceEvents(events);
    if (!pPart)
        return;
    const int32_t nPlayer = m_Campaign.GetPlayerNationID();
    for (int32_t nID : pPart->anCompletionTerritories)
    {
        CTerritory* pTerritory = m_Campaign.GetTerritoryList().FindByID(nID);
        if (pTerritory && pTerritory->m_nNationID != nPlayer)
            pTerritory->SetOwnerNation(nPlayer);
    }
}

void CWorld2Campaign::CheckAllianceEvents(std::vector<SWorld2Event>& events)
{
    auto ask = [&events](const char* pKey, int32_t nFileID)
    {
        SWorld2Event question;
        question.bQuestion = true;
        question.strTextKey = pKey;
        question.strDialogIDKey = pKey;
        question.nFileID = nFileID;
        events.push_back(question);
    };
    uint32_t& dwB = EventFlagsB();
    if (IsPart(WORLD2_PART_1) && !(dwB & EVENT_B_ALLIANCE_ASKED))
    {
        // The bit is set when the question is queued, not when it is answered, so completing the
        // part again adds no second question.
        dwB |= EVENT_B_ALLIANCE_ASKED;
        ask("LOCALTEXT_Bexa_EVENTS_QUES_SIGN_OSKER_VUND_ALLIANCE", 10154);
    }
    else if (IsPart(WORLD2_PART_2) && !(dwB & EVENT_B_BREAK_ASKED) && (EventFlagsA() & EVENT_A_ALLIANCE))
    {
        dwB |= EVENT_B_BREAK_ASKED;
        ask("LOCALTEXT_Bexa_EVENTS_QUES_BREAK_OSKER_VUND_ALLIANCE", 10155);
    }
}

void CWorld2Campaign::MoveToNextPart()
{
    // The part word is replaced as a whole. The event words stay as they are, and later parts
    // still read them.
    m_Campaign.m_dwWorld2Flags = GetNextPart();
}

void CWorld2Campaign::AdvanceTurns(int32_t n)
{
    m_Campaign.AdvanceMonths(n);
    // A counter of 2 with n = 3 ends at 0, not at -1.
    for (CPerson* pPerson : m_Campaign.GetPersonList())
        if (pPerson && pPerson->m_nAwayState > 0)
            pPerson->m_nAwayState = std::max(0, pPerson->m_nAwayState - n);
}

bool CWorld2Campaign::PlayVisit(std::vector<SWorld2Event>& events)
{
    // The goal is tested before the month, so a goal castle already won ends the part without
    // another month, while a winning bit set by CheckForEvents below counts only at the next
    // visit.
    if (IsSubCampaignGoalReached())
    {
        CompleteSubCampaign(events);
        return false;
    }
    ++m_Campaign.m_nRandomSeed;
    AdvanceTurns(1);
    CheckForEvents(events);
    return true;
}
