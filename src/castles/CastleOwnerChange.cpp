// A castle changing hands: its stocks shrink by the loss, its persons join the new owner, flee to
// the old owner's capital, are captured or die, and the nations' castle lists follow.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleFlagBits.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"

#include <vector>

namespace
{
constexpr int32_t SATISFACTION_CAUSE_CONQUEST = 8;
// These are bit masks tested with &, so a person holding just one of the posts matches.
constexpr int32_t JOB_GENERAL_OR_GOVERNOR = PERSON_JOB_GENERAL | PERSON_JOB_GOVERNOR;
constexpr int32_t JOB_RULER_OR_OFFICE = 0x4750;
// Bit 0x2 is among the bits cleared, so ChangeOwnerNation has to set it again afterwards when the
// new owner is not the player's nation.
constexpr DWORD FLAGS_CLEARED_ON_CHANGE = 0x1 | 0x2 | 0x80000 | 0x100000;
constexpr DWORD FLAG_NOT_PLAYERS = 0x2;
// A refuge takes armies up to three; the castles of the old owner within this move time are refuges.
constexpr int32_t ARMIES_PER_REFUGE = 3;
constexpr int32_t REFUGE_MOVE_TIME = 2700;
constexpr int32_t RELATION_OWN_NATION = 32;

// Each call is a fresh draw from 1 to 100. Two calls in one condition are therefore independent
// rolls, and a condition decided by its first half makes one draw fewer.
int32_t DrawOwnerChangePercent()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

bool IsKeepingPostsEdition()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}
} // namespace

// Counts the castle in the history record that the new nation's ruler has for that nation. Without
// a ruler or such a record, nothing is counted.
void CCastle::CountInReign(const CNation& nation, bool bConquest) const
{
    const CPerson* pRuler = nation.GetRuler(false);
    CHistoryRecord* pReign = pRuler ? pRuler->m_lstHistoryRefs.FindLatestForNation(nation.GetID()) : nullptr;
    if (pReign)
        ++pReign->m_anReign[bConquest ? CHistoryRecord::REIGN_CASTLES_GAINED : CHistoryRecord::REIGN_CASTLES_GAINED2];
}

// False means the player's nation has lost its last possible capital, and ChangeOwnerNation then
// stops before the owner changes. True with pNewCapital null means another nation had no castle to
// move to: its armies are disbanded here and the takeover goes on.
bool CCastle::LoseCapital(int32_t nOldID, int32_t nNewID, CCastle*& pNewCapital)
{
    pNewCapital = m_pCampaignData->ChooseNewCapital(nOldID, nNewID);
    if (pNewCapital)
        return true;
    m_pCampaignData->VerifyCampaignIntegrity();
    if (nOldID == m_pCampaignData->GetPlayerNationID())
    {
        if (CPerson* pRuler = m_pCampaignData->GetNationRuler(nOldID, false))
            pRuler->Kill(KILL_CAUSE_TAKEOVER, -1, true);
        return false;
    }
    GatherRulerAndOfficials();
    CWorldArmyList armies;
    // The armies are gathered into a list of their own, so taking them out of the castle's list
    // does not disturb the walk. Each is removed before Disband, which deletes it.
    m_pCampaignData->CollectNationArmies(nOldID, armies);
    for (CWorldArmy* pArmy : armies)
    {
        m_WorldArmyList.Remove(pArmy, false);
        pArmy->Disband(0.05, true, KILL_CAUSE_CAPTIVE, false);
    }
    return true;
}

// Runs once LoseCapital has let the takeover go on, whether or not a new capital was found.
// Territories belonging to this castle are passed over.
void CCastle::HandOverTerritories(int32_t nOldID, int32_t nNewID)
{
    CTerritoryList territories;
    m_pCampaignData->CollectNationTerritories(nOldID, territories);
    for (CTerritory* pTerritory : territories)
        if (pTerritory && pTerritory->m_nCastleID != m_nCastleID)
            pTerritory->SetOwnerNation(nNewID);
}

// Runs before SetOwner, while the castle still belongs to the old nation. The garrison is
// disbanded first, so that only field armies take up the places at the refuges. Armies that find
// no place stay in this castle's list.
void CCastle::SettleConquest(int32_t nOldID, int32_t nNewID, CCastle* pNewCapital)
{
    if (nOldID != -1)
        m_pCampaignData->AdjustNationFriendliness(nOldID, nNewID, -100, SATISFACTION_CAUSE_CONQUEST);
    if (nNewID != -1)
        m_pCampaignData->NoteConquest(m_nCastleID, nOldID, nNewID);
    // The garrison does not survive its castle: its troops of persons of no renown are lost.
    for (CWorldArmy* pArmy : CWorldArmyList(m_WorldArmyList))
    {
        // The walk goes over a copy of the army list, because garrisons are removed from the real
        // one on the way.
        if ((pArmy->m_dwUnitFlags & UNIT_FLAG_GARRISON) == 0)
            continue;
        for (CPerson* pOfficer : pArmy->m_Officers)
            if (pOfficer && !pOfficer->m_bListed)
                pOfficer->SetTroopCount(0);
        // Disbanding deletes the army: the castle lets it go first.
        m_WorldArmyList.Remove(pArmy, false);
        pArmy->Disband(0.95, true, KILL_CAUSE_BATTLE, false);
    }
    // Fills one refuge up to three armies. With five armies here and one already at the target,
    // two leave and three remain for the next refuge. The loop ends only when the target is full
    // or this castle is empty, so each move must change one of the two lists.
    auto sendArmies = [&](CCastle& to)
    {
        while (to.m_WorldArmyList.GetCount() < ARMIES_PER_REFUGE && !m_WorldArmyList.IsEmpty())
            MoveWorldArmyTo(&to, m_WorldArmyList.GetFirst(), pNewCapital);
    };
    // The new capital is served before the castles nearby. If it turns up again among those, the
    // second call does nothing, since by then it is full or no army is left here.
    if (pNewCapital && pNewCapital != this)
        sendArmies(*pNewCapital);
    CCastleList nearby;
    m_pCampaignData->GetCastleList().CollectWithinMoveTime(m_ptMapPosition, &nearby, RELATION_OWN_NATION,
                                                           REFUGE_MOVE_TIME, nOldID);
    for (CCastle* pCastle : nearby)
        if (pCastle && pCastle != this && !m_WorldArmyList.IsEmpty())
            sendArmies(*pCastle);
}

// An officer fleeing to a refuge his army does not go to leaves it: an army's officers stay at its
// base. His army, left without officers, is gone.
void CCastle::LeaveArmyStayingBehind(CPerson& person, const CCastle& refuge)
{
    // Relies on SettleConquest having moved the armies already: an officer whose army is now based
    // at the same refuge stays with it.
    if (!m_pCampaignData || person.m_nWorldArmyID == -1)
        return;
    CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(person.m_nWorldArmyID);
    if (!pArmy || pArmy->m_nBaseCastleID == refuge.m_nCastleID)
        return;
    pArmy->RemoveOfficer(&person, true);
}

// The order matters: the capital and the armies are settled first, then the stocks, then the
// persons, and only then the owner, the deaths and the nations' lists. The result is the new
// capital when a capital was lost and replaced. Null is also the result of an ordinary change, so
// callers can't read it as failure.
CCastle* CCastle::ChangeOwnerNation(CNation* pNewNation, double dLoss, bool bConquest)
{
    if (!pNewNation)
        return nullptr;
    const int32_t nOldID = GetNationID();
    const int32_t nNewID = pNewNation->GetID();
    CountInReign(*pNewNation, bConquest);
    CCastle* pNewCapital = nullptr;
    if (m_pCampaignData && nOldID != -1 && IsCapital())
    {
        if (!LoseCapital(nOldID, nNewID, pNewCapital))
            return nullptr;
        HandOverTerritories(nOldID, nNewID);
    }
    if (bConquest && m_pCampaignData)
        SettleConquest(nOldID, nNewID, pNewCapital);
    // Soldiers take the full loss, supplies half of it. With dLoss 0.4 the soldiers are scaled by
    // 0.6, and 1000 supplies become 800.
    if (dLoss > 0.0)
    {
        m_Resource.ScaleSoldiers(1.0 - dLoss);
        m_Resource.m_nSupplies += static_cast<int32_t>(-m_Resource.m_nSupplies * dLoss * 0.5);
    }
    // The fleeing go to the newly chosen capital or, if this castle was no capital, to the one the
    // old nation already has. The castle being lost can't be its own refuge, so that case counts
    // as having none.
    CCastle* pRefuge = pNewCapital;
    if (!pRefuge && m_pCampaignData && nOldID != -1)
        pRefuge = m_pCampaignData->GetCastleList().FindByID(m_pCampaignData->GetNationCapitalID(nOldID));
    if (pRefuge == this)
        pRefuge = nullptr;
    const CPerson* pNewRuler = pNewNation->GetRuler(false);
    const int32_t nNewRulerID = pNewRuler ? pNewRuler->m_nID : -1;
    // The dying are killed after the walk, by id: a death takes the person out of every list.
    std::vector<int32_t> dying;
    // The visitor job is written last, after the general's and governor's posts are given up, so
    // it is the job that remains.
    auto leavePosts = [this](CPerson& person)
    {
        m_GeneralList.Remove(&person, false);
        if (m_pGovernor == &person)
            SetGovernor(-1);
        person.m_dwJob = PERSON_JOB_VISITOR;
        person.MarkChanged();
    };
    // A person taken by the conqueror, captured or won over: the screen hears of him first.
    auto join = [&](CPerson& person)
    {
        if (m_pCampaignData)
            m_pCampaignData->NotePersonCaptured(person);
        person.SetNationID(nNewID);
        person.AdjustSatisfaction(-10, SATISFACTION_CAUSE_CONQUEST);
    };
    for (CPerson* pPerson : CPersonList(m_PersonList))
    {
        if (!pPerson)
            continue;
        // Agents become visitors before anything else is decided, so the job tests further down no
        // longer see them as agents.
        if (pPerson->m_dwJob == PERSON_JOB_NINJA)
            leavePosts(*pPerson);
        // Without a conquest everybody present joins the new nation at a small cost in
        // satisfaction, and nobody flees or dies.
        if (!bConquest)
        {
            pPerson->SetNationID(nNewID);
            pPerson->AdjustSatisfaction(-5, SATISFACTION_CAUSE_CONQUEST);
            continue;
        }
        // A conquest spares only listed persons and those with a stat above 90. In the Bexa
        // edition it spares nobody.
        if (GAME_GetEdition() == EDITION_BEXA || (!pPerson->HasStatAbove(90) && !pPerson->m_bListed))
        {
            dying.push_back(pPerson->m_nID);
            continue;
        }
        // Fleeing takes two rolls. A luck of 60 beats first draws of 1 to 59, and the second draw
        // must then be below 90. From a luck of 100 on, the second roll no longer matters.
        const int32_t nLuck = pPerson->GetLuck(true);
        const bool bFlees = nLuck > DrawOwnerChangePercent() && (DrawOwnerChangePercent() < 90 || nLuck >= 100);
        if (bFlees && pRefuge)
        {
            // Has to come before the new post or the transfer, while he still carries the id of
            // his old army.
            LeaveArmyStayingBehind(*pPerson, *pRefuge);
            // The general and governor bits are tested first, so a person who also holds an office
            // bit becomes a general at the refuge instead of being put among the dying.
            if (pPerson->m_dwJob & JOB_GENERAL_OR_GOVERNOR)
                pRefuge->AssignGeneral(pPerson);
            else if (pPerson->m_dwJob & JOB_RULER_OR_OFFICE)
                dying.push_back(pPerson->m_nID);
            else
            {
                const int32_t nJob = pPerson->m_dwJob;
                TransferPerson(pPerson, pRefuge, CPoint2i(NO_POINT, NO_POINT), true, false);
                // He keeps his own job at the refuge and is none of its generals.
                pPerson->m_dwJob = nJob;
                pRefuge->m_GeneralList.Remove(pPerson, false);
            }
            continue;
        }
        if (bFlees)
        {
            // Nowhere to flee: captured by the new owner.
            join(*pPerson);
            if (nNewRulerID != -1)
                pPerson->GetMemory().m_lstEnemyIDs.Add(nNewRulerID);
            // The lower his affinity to the new ruler, the likelier he loses his posts: with 70,
            // draws of 70 and above make him a visitor.
            if (IsKeepingPostsEdition() && pPerson->GetRulerAffinity(nNewID, -1) <= DrawOwnerChangePercent())
                leavePosts(*pPerson);
            // A captured ruler can't rule under the conqueror and is made governor of this castle.
            // One who has just lost his posts is a visitor by now and is not affected.
            if (pPerson->m_dwJob & PERSON_JOB_RULER)
            {
                pPerson->m_dwJob = PERSON_JOB_GOVERNOR;
                SetGovernor(pPerson->m_nID);
            }
            continue;
        }
        // Someone who did not flee gets two chances to join. With an affinity of 40 a first draw
        // up to 39 wins him over. Otherwise he still joins if the second draw is above 10, and
        // dies if it is not.
        if (pPerson->GetRulerAffinity(nNewID, -1) > DrawOwnerChangePercent() || DrawOwnerChangePercent() > 10)
            join(*pPerson);
        else
            dying.push_back(pPerson->m_nID);
    }
    SetOwner(nNewID, pNewNation);
    // The ids are looked up in the list as it stands now, so a person who has left it in the
    // meantime is skipped.
    for (int32_t nID : dying)
        if (CPerson* pPerson = m_PersonList.FindByID(nID))
            pPerson->Kill(KILL_CAUSE_NONE, -1, true);
    m_dwFlags &= ~FLAGS_CLEARED_ON_CHANGE;
    if (!m_pCampaignData || nNewID != m_pCampaignData->GetPlayerNationID())
        m_dwFlags |= FLAG_NOT_PLAYERS;
    if (m_pCampaignData)
    {
        // The castle leaves the old list before the count is taken, so a nation that has just lost
        // its last castle is seen as empty and removed. When old and new owner are the same, the
        // nation is kept and the castle is simply put back.
        CCastleList* pOld = m_pCampaignData->GetNationCastles(nOldID);
        if (pOld)
            pOld->Remove(this);
        if (pOld && pOld->GetCount() == 0 && nOldID != nNewID)
            m_pCampaignData->RemoveNation(nOldID, nNewID);
        if (CCastleList* pNew = m_pCampaignData->GetNationCastles(nNewID))
            pNew->Add(this);
    }
    return pNewCapital;
}
