// Nations joining others (see NationJoining.h).
#include "campaign/NationJoining.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmyTurn.h"

#include "castles/Castle.h"
#include "nations/Nation.h"

#include "foundation/Log.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
bool Contains(const std::vector<int32_t>& ids, int32_t nID)
{
    return std::find(ids.begin(), ids.end(), nID) != ids.end();
}

// The treaty of a kind ends on both sides, its dates with it.
void DropTreaty(CNation& a, CNation& b, CIntSet CNation::*pSet, std::map<int32_t, CDate> CNation::*pDates)
{
    (a.*pSet).erase(b.GetID());
    (b.*pSet).erase(a.GetID());
    (a.*pDates).erase(b.GetID());
    (b.*pDates).erase(a.GetID());
}
} // namespace

CNationJoining::CNationJoining(CCampaignData& campaign) : m_Campaign(campaign) {}

// Runs in two phases: the loops only collect who joins whom, and the annexations follow once every
// nation has been considered, so no nation disappears from the campaign through a joining of this
// round while the choices are still being made. A nation that takes part in one joining is marked
// handled and takes part in no other.
void CNationJoining::AI_MainNationsWantingToJoinOthers()
{
    LOG_Message(25, "Entering CDDModeWrld::AI_MainNationsWantingToJoinOthers():\n");
    CNation* pPlayer = m_Campaign.FindNation(m_Campaign.m_nPlayerNationID);
    std::vector<int32_t> ids;
    // Ids are kept instead of pointers, and each is looked up again when its turn comes; one that
    // no longer names a nation is passed over.
    for (const CNation* pNation : m_Campaign.m_NationList)
        ids.push_back(pNation->GetID());
    std::vector<int32_t> handled;
    std::vector<int32_t> joiningPlayer;
    // A joining nation's id to its new master's, in ascending order of the joining nation.
    std::map<int32_t, int32_t> joins;
    for (int32_t nID : ids)
    {
        CNation* pNation = m_Campaign.FindNation(nID);
        if (!pNation || pNation == pPlayer || Contains(handled, nID))
            continue;
        // The player comes before every other candidate. A nation that wants to join him is
        // handled whatever he answers, so one he turns away neither looks for another master nor
        // serves as one this round. It counts as a surrender only when both nations hold
        // themselves at war with each other.
        if (pPlayer && pNation->WantsToJoinNation(pPlayer))
        {
            handled.push_back(nID);
            const bool bSurrender = pNation->IsAtWarWithNation(pPlayer) && pPlayer->IsAtWarWithNation(pNation);
            if (m_Campaign.GetCampaignInterface()->OnNationOffersToJoin(nID, bSurrender))
                joiningPlayer.push_back(nID);
            continue;
        }
        for (int32_t nOtherID : ids)
        {
            const CNation* pOther = m_Campaign.FindNation(nOtherID);
            if (!pOther || pOther == pPlayer || nOtherID == nID || Contains(handled, nOtherID))
                continue;
            if (!pNation->WantsToJoinNation(pOther))
                continue;
            // Marking both sides prevents chains. If 3 joins 5, then 5 is skipped when its own
            // turn comes, and 8 can choose neither of them, so no master is itself annexed in the
            // same pass. Should 3 find a further match later in this search, that one replaces 5
            // in the map.
            handled.push_back(nID);
            handled.push_back(nOtherID);
            joins[nID] = nOtherID;
        }
    }
    // The joinings among computer nations are carried out first, by ascending id, then those to
    // the player in the order he accepted them. Only the former send a notice, since the player
    // has already answered for the others himself.
    for (const auto& [nJoiningID, nMasterID] : joins)
        Annex(nMasterID, nJoiningID, true);
    for (int32_t nJoiningID : joiningPlayer)
        Annex(m_Campaign.m_nPlayerNationID, nJoiningID, false);
    LOG_Message(25, "Leaving CDDModeWrld::AI_MainNationsWantingToJoinOthers()\n");
}

void CNationJoining::Annex(int32_t nAnnexingID, int32_t nAnnexedID, bool bTell)
{
    // Both nations are looked up afresh because an earlier annexation may have removed one; in
    // that case nothing is handed over and nothing is told.
    CNation* pAnnexing = m_Campaign.FindNation(nAnnexingID);
    CNation* pAnnexed = m_Campaign.FindNation(nAnnexedID);
    if (!pAnnexing || !pAnnexed)
        return;
    ProcessNationAnnexation(*pAnnexing, *pAnnexed);
    if (!bTell)
        return;
    // The notice goes out after the hand-over and carries ids only, as the annexed nation may be
    // gone by then.
    SDiplomacyNotice notice;
    notice.nKind = DIPLOMACY_NOTICE_NATION_JOINED;
    notice.nNationID = nAnnexedID;
    notice.nOtherNationID = nAnnexingID;
    m_Campaign.GetCampaignInterface()->OnDiplomacyNotice(notice);
}

void CNationJoining::ProcessNationAnnexation(CNation& annexing, CNation& annexed)
{
    LOG_Message(100, "CDDModeWrld::ProcessNationAnnexation - start\n");
    if (&annexing == &annexed)
        return;
    LeaveWarsAndTreaties(annexing, annexed);
    // The ids are copied before the first castle changes hands. The annexed nation leaves the
    // campaign with its last castle, so its reference must not be used inside the loop.
    const int32_t nAnnexingID = annexing.GetID();
    const int32_t nAnnexedID = annexed.GetID();
    while (m_Campaign.FindNation(nAnnexedID))
    {
        const int32_t nCount = m_Campaign.GetCastleCount(nAnnexedID);
        LOG_Message(100, "CDDModeWrld::ProcessNationAnnexation - loop. CastleCount = %d\n", nCount);
        // The capital goes last: first the first castle of the list that is not the capital.
        CCastle* pCastle = nullptr;
        // The count is taken anew on each pass. With a capital A listed before B and C, the passes
        // see 3, 2 and 1 castles and hand over B, then C, then A, because the capital is accepted
        // only once a single castle is left.
        for (CCastle* pCandidate : m_Campaign.m_CastleList)
            if (pCandidate->GetNationID() == nAnnexedID && (nCount <= 1 || !pCandidate->IsCapital()))
            {
                pCastle = pCandidate;
                break;
            }
        // A nation without a castle has nothing left to hand over.
        if (!pCastle)
            break;
        CWorldArmyTurn(m_Campaign).ChangeCityClan(*pCastle, nAnnexingID, false, true);
        // A hand-over that did not happen would be tried for ever.
        if (pCastle->GetNationID() == nAnnexedID)
        {
            LOG_Message(100, "CDDModeWrld::ProcessNationAnnexation - castle %d stayed\n", pCastle->m_nCastleID);
            break;
        }
    }
    LOG_Message(100, "CDDModeWrld::ProcessNationAnnexation - end\n");
}

// Must run before the castles go, while the annexed nation still exists. Relations with the
// annexing nation are left as they are.
void CNationJoining::LeaveWarsAndTreaties(const CNation& annexing, CNation& annexed)
{
    std::vector<int32_t> ids;
    for (const CNation* pNation : m_Campaign.m_NationList)
        ids.push_back(pNation->GetID());
    for (int32_t nID : ids)
    {
        CNation* pOther = m_Campaign.FindNation(nID);
        if (!pOther || pOther == &annexing || pOther == &annexed)
            continue;
        // The other nation's record names its organizer, so only a joint attack that the annexed
        // nation organized is ended here.
        if (pOther->m_JointAttack.m_nOrganizerID == annexed.GetID())
            annexed.EndJointAttack(pOther, nullptr);
        pOther->m_setAtWar.erase(annexed.GetID());
        annexed.m_setAtWar.erase(nID);
        DropTreaty(annexed, *pOther, &CNation::m_setMilitaryTreaties, &CNation::m_mapMilitaryTreatyDates);
        DropTreaty(annexed, *pOther, &CNation::m_setPoliticalTreaties, &CNation::m_mapPoliticalTreatyDates);
        DropTreaty(annexed, *pOther, &CNation::m_setTradeTreaties, &CNation::m_mapTradeTreatyDates);
    }
}
