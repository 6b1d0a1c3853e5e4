// A rebel founds a nation with the castles whose leaders follow him: his own castle, those that
// weigh his chances and join, and those that go over to the new capital when it lies nearer than
// the old one.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

#include <algorithm>
#include <vector>

namespace
{
// The reason a new nation gives for its war on the nation it left.
constexpr int32_t WAR_REASON_NEW_NATION = 36;
// A castle goes over to the new capital with this chance, less 40 for each time further it lies
// from the new capital than from the old.
constexpr int32_t GO_OVER_CHANCE = 60;
constexpr double GO_OVER_FALL = 40.0;
constexpr DWORD NATION_FLAG_FOUNDED = 0x1;

int32_t DrawFounding()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

// The person who speaks for a castle: its governor, else its best leader; null when none.
CPerson* LeaderOf(const CCastle& castle)
{
    CPerson* pLeader = castle.GetGovernor();
    return pLeader ? pLeader : castle.FindBestLeader();
}

// The least loyal governor of the nation's castles other than the capital; null when none.
CCastle* CastleOfLeastLoyalGovernor(const CCastleList& castles, const CCastle* pCapital)
{
    CCastle* pFound = nullptr;
    for (CCastle* pCastle : castles)
    {
        const CPerson* pGovernor = pCastle != pCapital ? pCastle->GetGovernor() : nullptr;
        // Sorted by loyalty, highest first, the last is taken: among equals the later castle.
        if (pGovernor && (!pFound || pGovernor->m_nLoyalty <= pFound->GetGovernor()->m_nLoyalty))
            pFound = pCastle;
    }
    return pFound;
}

void AddOnce(CCastleList& list, CCastle* pCastle)
{
    if (pCastle && !list.Contains(pCastle))
        list.Add(pCastle);
}
} // namespace

CNation* CCampaignData::CreateANewNation(CPerson* pRebel, int32_t nJoinBonus, const CCastleList* pJoining,
                                         int32_t /*nUnused*/, const CMyString& strName, int32_t nRequestedID)
{
    LOG_Message(25, "Entering CCampaignData::CreateANewNation:\n");
    CNation* pOld = pRebel ? FindNation(pRebel->m_nNationID) : nullptr;
    CCastleList followers;
    if (pOld)
        GatherRebelCastles(*pRebel, *pOld, nJoinBonus, pJoining, followers);
    CCastle* pCapital = followers.FindMostPopulous(-1);
    if (!pCapital)
    {
        LOG_Message(25, "Leaving CCampaignData::CreateANewNation\n");
        return nullptr;
    }
    CNation* pNew = CreateNation(nRequestedID);
    // Our names carry no text number: a name given is the name, else the rebel's (his family's
    // outside this edition).
    const char* pOwn = GAME_GetEdition() == EDITION_CIRN ? pRebel->GetFullName() : pRebel->GetFamilyName();
    const CMyString ruler = strName.GetLength() > 0 ? strName : CMyString(pOwn);
    for (CMyString* pText : {&pNew->m_strName, &pNew->m_strPeopleName, &pNew->m_strAdjective, &pNew->m_strTitle})
        *pText = ruler;
    if (nRequestedID != -1)
        pNew->m_nNationFlagID = pNew->m_nAltNationFlagID = nRequestedID;
    pNew->m_nCapitalID = pCapital->m_nCastleID;
    const CPoint2i oldCapital =
        FindCastle(pOld->m_nCapitalID) ? FindCastle(pOld->m_nCapitalID)->GetMapPoint() : pCapital->GetMapPoint();
    const int32_t nOldID = pOld->m_nID;
    InstallRebelRuler(*pRebel, *pNew, *pCapital);
    for (CCastle* pCastle : CCastleList(followers))
        TakeOverFollower(*pCastle, *pNew, *pRebel, *pCapital, oldCapital);
    pNew->ResetFriendliness();
    pNew->AI_Check_GovernmentPersonnel(-1);
    pNew->UpdateIntelligence();
    pNew->m_dwPolicyFlags |= NATION_FLAG_FOUNDED;
    // The old nation is gone when every castle it had went over (the rebel sat in its capital).
    if (CNation* pLeft = FindNation(nOldID))
        pNew->DeclareWar(pLeft, WAR_REASON_NEW_NATION, 0, nullptr, nullptr);
    LOG_Message(25, "Leaving CCampaignData::CreateANewNation\n");
    return pNew;
}

void CCampaignData::GatherRebelCastles(CPerson& rebel, CNation& old, int32_t nJoinBonus, const CCastleList* pJoining,
                                       CCastleList& followers)
{
    CCastleList* pOwn = GetNationCastles(old.m_nID);
    if (!pOwn)
        return;
    const CCastleList castles(*pOwn);
    const CCastle* pOldCapital = FindCastle(old.m_nCapitalID);
    CCastle* pRebelCastle = FindCastle(rebel.m_nBaseCityID);
    const bool bInCapital = pRebelCastle && pRebelCastle == pOldCapital;
    CCastleList candidates;
    for (CCastle* pCastle : castles)
    {
        if (pCastle == pOldCapital)
            continue;
        const CPerson* pLeader = pCastle == pRebelCastle ? nullptr : LeaderOf(*pCastle);
        if (pCastle == pRebelCastle || !pLeader ||
            pLeader->GetChancesToJoinRebel(&rebel, nJoinBonus, 0.0f) >= DrawFounding())
            candidates.Add(pCastle);
    }
    if (candidates.GetCount() == 0)
        AddOnce(candidates, CastleOfLeastLoyalGovernor(castles, pOldCapital));
    CCastleList others;
    for (CCastle* pCastle : castles)
        if (!candidates.Contains(pCastle))
            others.Add(pCastle);
    const int32_t nRebelPower = candidates.GetTotalMilitaryPower();
    const int32_t nLoyalPower = others.GetTotalMilitaryPower();
    for (CCastle* pCastle : candidates)
    {
        const CPerson* pLeader = LeaderOf(*pCastle);
        if ((pCastle == pRebelCastle && !bInCapital) || !pLeader ||
            pLeader->DecideToJoinRebel(&rebel, nRebelPower, nLoyalPower, nJoinBonus))
            followers.Add(pCastle);
    }
    if (bInCapital)
    {
        CPersonList weaker;
        old.CollectWeakerGovernors(&rebel, weaker);
        for (CCastle* pCastle : castles)
            if (pCastle->GetGovernor() && weaker.FindByID(pCastle->GetGovernor()->GetID()))
                AddOnce(followers, pCastle);
    }
    if (followers.GetCount() == 0)
        AddOnce(followers, CastleOfLeastLoyalGovernor(castles, pOldCapital));
    if (followers.GetCount() == 0)
        AddOnce(followers, pRebelCastle);
    if (pJoining)
        for (CCastle* pCastle : *pJoining)
            if (pCastle && pCastle->GetNationID() == old.m_nID)
                AddOnce(followers, pCastle);
}

void CCampaignData::InstallRebelRuler(CPerson& rebel, CNation& nation, CCastle& capital)
{
    rebel.RemoveFromPosts(true);
    if (CCastle* pFrom = rebel.GetCastle())
        pFrom->TransferPerson(&rebel, &capital, CPoint2i(CCastle::NO_POINT, CCastle::NO_POINT), true, false);
    else
        rebel.MoveToCastle(capital.m_nCastleID, false, true, true);
    // The capital joins the nation's list only while the ruler is set: its change of owner, which
    // follows, adds it for good.
    CCastleList* pCastles = GetNationCastles(nation.m_nID);
    if (pCastles)
        pCastles->Add(&capital);
    SetNationRuler(nation.m_nID, &rebel);
    if (pCastles)
        pCastles->Remove(&capital);
}

void CCampaignData::TakeOverFollower(CCastle& castle, CNation& nation, const CPerson& rebel, const CCastle& capital,
                                     const CPoint2i& oldCapital)
{
    if (castle.m_nCastleID == rebel.m_nBaseCityID)
    {
        castle.ChangeOwnerNation(&nation, 0.0, false);
        return;
    }
    // How much further the castle lies from the new capital than from the old one; a castle with no
    // way to the old capital stays unless it is the new capital itself.
    const int32_t nToOld = GetMoveCost(castle.m_nCastleID, oldCapital);
    const int32_t nToNew = &castle == &capital ? 0 : GetMoveCost(castle.m_nCastleID, capital.GetMapPoint());
    int32_t nFall = -static_cast<int32_t>(GO_OVER_FALL);
    if (nToOld > 0)
        nFall = MATH_Round((static_cast<double>(nToNew) / nToOld - 1.0) * GO_OVER_FALL);
    else if (nToNew > 0)
        nFall = GO_OVER_CHANCE;
    if (DrawFounding() > GO_OVER_CHANCE - nFall)
        return;
    if (&castle != &capital)
        castle.AppointGovernorIfNone();
    CPerson* pGovernor = castle.GetGovernor();
    if (!pGovernor)
        return;
    // The governor defects: a castle he governs goes with him.
    pGovernor->DefectToNation(nation.m_nID);
}
