// The scripted history of the Jusk edition among the clans the player may not rule: the quarrel
// over nation 22's succession, nation 22 winning its civil war against nation 10, the alliance of
// nations 10, 11 and 12, the new nation nation 10's heir founds in the north, and nation 10's great
// campaign. Each runs in the month's general events (CampaignDataJuskEvents.cpp) and needs the
// start list's nations and persons it names: without them it does nothing.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "persons/Person.h"

#include <tuple>
#include <vector>

namespace
{
// The ids are plain integers from three separate lists: nations, castles (HISTORY_NEW_CAPITAL) and
// persons (HISTORY_HEIR, HISTORY_GORVESSAN_LORD). The compiler will not notice one passed to the
// wrong Find call.
constexpr int32_t HISTORY_GORVESSAN = 10;
constexpr int32_t HISTORY_THROSK = 11;
constexpr int32_t HISTORY_VAROSA = 12;
constexpr int32_t HISTORY_HESK = 9;
constexpr int32_t HISTORY_ULVRETH = 22;
constexpr int32_t HISTORY_PROTECTOR = 14;
constexpr int32_t HISTORY_NEW_CAPITAL = 29;
constexpr int32_t HISTORY_HEIR = 242;
constexpr int32_t HISTORY_GORVESSAN_LORD = 266;
constexpr int32_t HISTORY_NORTH_NATION = 61;
constexpr const char* HISTORY_NORTH_NAME = "Halvoresk";
// These bits live in m_adwEventFlags[JUSK_GENERAL_WORD_2], which the faith events use too, with
// 0x1 and 0x40000. A new bit must differ from those as well.
constexpr DWORD HISTORY_FLAG_ALLIANCE = 0x8;
constexpr DWORD HISTORY_FLAG_CAMPAIGN = 0x10;
constexpr DWORD HISTORY_FLAG_CIVIL_WAR = 0x80000;
constexpr DWORD HISTORY_CAUSE = 0x400;
constexpr int32_t HISTORY_ENMITY = -70;
constexpr int32_t HISTORY_KINSHIP = 100;
constexpr int32_t HISTORY_WAR_CAUSE = 25;
constexpr int32_t HISTORY_DEFENCE_CAUSE = 24;
constexpr int32_t HISTORY_ARMY_TYPE = 25635;
constexpr int32_t CLAN_WAR_MIN_STRENGTH = 200;
constexpr int32_t CLAN_WAR_TALLY_DIVISOR = 50;

// Goes out in the general category, unlike FaithTell, which leaves the notice's group at its
// default.
void HistoryTell(CCampaignData& campaign, const char* pKey, const char* pPicture)
{
    SStoryEventNotice notice;
    notice.nGroup = CLAN_EVENT_CATEGORY_GENERAL;
    notice.pKey = pKey;
    notice.pPicture = pPicture;
    campaign.GetCampaignInterface()->OnStoryNotice(notice);
}

bool HistoryTreaty(const CNation& first, const CNation& second)
{
    return first.HasMilitaryTreatyWith(&second);
}

// Friendliness is adjusted from each side separately, so both calls are needed for the enmity to
// be mutual.
void HistoryEnmity(CNation& first, CNation& second)
{
    first.AdjustFriendliness(&second, HISTORY_ENMITY, HISTORY_CAUSE);
    second.AdjustFriendliness(&first, HISTORY_ENMITY, HISTORY_CAUSE);
}
} // namespace

// Either nation is enough, so the answer stays true after nation 10 has lost everything to nation
// 22.
bool CCampaignData::HasScriptedHistory() const
{
    return FindNation(HISTORY_GORVESSAN) || FindNation(HISTORY_ULVRETH);
}

// All three share one draw, and the order matters. With a draw of 97 in 1550 both the civil war
// and the alliance could pass; the civil war runs first and hands over nation 10's castles before
// the alliance asks whether it holds more than one.
void CCampaignData::CheckJuskHistory(int32_t nDraw)
{
    CheckSuccessionQuarrel();
    CheckUlvrethCivilWar(nDraw);
    CheckThreeNationAlliance(nDraw);
}

void CCampaignData::CheckSuccessionQuarrel()
{
    CNation* pUlvreth = FindNation(HISTORY_ULVRETH);
    const CPerson* pRuler = pUlvreth ? pUlvreth->GetRuler(false) : nullptr;
    // Both persons must still serve nation 22. They are only a condition for the quarrel and are
    // not passed on to RaiseRivalHeir.
    const CPerson* pFirst = FindPerson(293);
    const CPerson* pSecond = FindPerson(505);
    DWORD& dwFlags = m_adwEventFlags[STORY_WORD_2];
    // A found ruler implies a found nation, so testing pRuler before pUlvreth->GetID() also covers
    // a missing nation 22.
    if ((dwFlags & STORY_FLAG_SUCCESSION_QUARREL) != 0 || !pRuler || pRuler->m_nFatherID != ULVRETH_OLD_LORD ||
        pUlvreth->GetID() == m_nPlayerNationID || !pFirst || !pSecond || pFirst->GetNationID() != pUlvreth->GetID() ||
        pSecond->GetNationID() != pUlvreth->GetID())
        return;
    // Marked before the heir is raised, so the quarrel is tried once whatever RaiseRivalHeir
    // achieves.
    dwFlags |= STORY_FLAG_SUCCESSION_QUARREL;
    RaiseRivalHeir(*pUlvreth, false);
}

// Happens once, from 1549 on, in a month whose draw is 50 or more: a draw of 49 waits for a later
// month. Nation 22 must exist and not be the player's.
void CCampaignData::CheckUlvrethCivilWar(int32_t nDraw)
{
    CNation* pUlvreth = FindNation(HISTORY_ULVRETH);
    CNation* pGorvessan = FindNation(HISTORY_GORVESSAN);
    DWORD& dwFlags = m_adwEventFlags[JUSK_GENERAL_WORD_2];
    if ((dwFlags & HISTORY_FLAG_CIVIL_WAR) != 0 || !pUlvreth || pUlvreth->GetID() == m_nPlayerNationID || !pGorvessan ||
        GetCurrentYear() < 1549 || nDraw < 50)
        return;
    dwFlags |= HISTORY_FLAG_CIVIL_WAR;
    // Its castles go over, the capital last; nation 10 is gone once it holds none.
    std::vector<int32_t> castleIDs;
    // Read before any castle changes hands, because the handover itself may affect which castle
    // nation 10 calls its capital.
    const CCastle* pCapital = pGorvessan->GetCapital();
    // Ids are gathered first and looked up again below, so the handover does not depend on this
    // walk or its pointers staying valid while castles change owner.
    for (CCastle* pCastle : m_CastleList)
        if (pCastle && pCastle->GetNationID() == HISTORY_GORVESSAN && pCastle != pCapital)
            castleIDs.push_back(pCastle->m_nCastleID);
    if (pCapital)
        castleIDs.push_back(pCapital->m_nCastleID);
    CWorldArmyTurn turn(*this);
    for (int32_t nCastleID : castleIDs)
        if (CCastle* pCastle = FindCastle(nCastleID))
            turn.ChangeCityClan(*pCastle, HISTORY_ULVRETH, false);
    // Done after the handover, so castle 29 also counts when it came from nation 10 a moment ago.
    // If nation 22 does not hold it, the capital stays where it is.
    if (CCastle* pSeat = FindCastleOfNation(HISTORY_NEW_CAPITAL, HISTORY_ULVRETH))
        pUlvreth->MoveCapitalTo(pSeat);
    if (CNation* pProtector = FindNation(HISTORY_PROTECTOR);
        pProtector && pProtector != pUlvreth && !HistoryTreaty(*pProtector, *pUlvreth))
    {
        AllyNations(*pProtector, *pUlvreth);
        AllyNations(*pUlvreth, *pProtector);
    }
    HistoryTell(*this, "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_ULVRETH_WYSTREVAN_WON",
                "images\\wrld\\dlgEvent_bkgnd_DlgUlvrethWystrevanWoncivilwar.bmp");
}

// Possible once, from 1550 to 1564 inclusive, with a draw of 97 or more. Nations 10 and 11 need at
// least two castles each; nation 12 only has to exist and not be the player's. If all three
// treaties already stand, it returns without setting the flag, so it can still happen later should
// one of them end.
void CCampaignData::CheckThreeNationAlliance(int32_t nDraw)
{
    CNation* pVarosa = FindNation(HISTORY_VAROSA);
    CNation* pThrosk = FindNation(HISTORY_THROSK);
    CNation* pGorvessan = FindNation(HISTORY_GORVESSAN);
    DWORD& dwFlags = m_adwEventFlags[JUSK_GENERAL_WORD_2];
    const int32_t nYear = GetCurrentYear();
    if ((dwFlags & HISTORY_FLAG_ALLIANCE) != 0 || !pVarosa || !pThrosk || !pGorvessan ||
        m_nPlayerNationID == HISTORY_VAROSA ||
        (HistoryTreaty(*pVarosa, *pThrosk) && HistoryTreaty(*pVarosa, *pGorvessan) &&
         HistoryTreaty(*pGorvessan, *pThrosk)) ||
        pGorvessan->GetCastleCount() <= 1 || pThrosk->GetCastleCount() <= 1 || nYear < 1550 || nYear > 1564 ||
        nDraw <= 96)
        return;
    dwFlags |= HISTORY_FLAG_ALLIANCE;
    // Each tuple puts one nation first and its two partners after it, giving six calls: every pair
    // is allied in both directions.
    for (auto [pA, pB, pC] : {std::tuple{pGorvessan, pThrosk, pVarosa}, std::tuple{pThrosk, pVarosa, pGorvessan},
                              std::tuple{pVarosa, pThrosk, pGorvessan}})
    {
        AllyNations(*pA, *pB);
        AllyNations(*pA, *pC);
    }
    HistoryTell(*this, "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_VAROSA_ALLY_THROSK_DORVELSK",
                "images\\wrld\\dorvelsk_alliance_result_y.bmp");
}

// No event flag guards this. What limits it is that the heir must still belong to nation 10 when
// the new nation is made.
void CCampaignData::CheckNorthernNation()
{
    CNation* pGorvessan = FindNation(HISTORY_GORVESSAN);
    CPerson* pHeir = FindPerson(HISTORY_HEIR);
    const CPerson* pLord = FindPerson(HISTORY_GORVESSAN_LORD);
    // A lord who cannot be found counts as dead; only a living one holds the heir back.
    if (!pGorvessan || !pHeir || !pHeir->m_bAlive || !pHeir->IsAdult() || (pLord && pLord->m_bAlive))
        return;
    CCastleList castles;
    // Only those of the three castles that nation 10 still holds go to the new nation.
    for (int32_t nCastleID : {14, 15, 16})
        if (CCastle* pCastle = FindCastleOfNation(nCastleID, HISTORY_GORVESSAN))
            castles.Add(pCastle);
    // One castle is enough, and IsAbleToRebel is then not asked. Without any, the heir must pass
    // that test and starts with an empty list.
    const bool bMayRise = castles.GetCount() > 0 || pHeir->IsAbleToRebel(100);
    if (bMayRise && pHeir->GetNationID() == HISTORY_GORVESSAN && pHeir->IsActiveAdult())
    {
        CreateANewNationWithRuler(*pHeir, &castles, CMyString(HISTORY_NORTH_NAME), HISTORY_NORTH_NATION);
        // The new nation is looked up by its name, so creation and search must use the same
        // constant. If nothing is found, the friendship with nation 9 is skipped.
        CNation* pNorth = m_NationList.FindByName(HISTORY_NORTH_NAME);
        if (CNation* pHesk = FindNation(HISTORY_HESK); pNorth && pHesk && pNorth != pHesk)
        {
            pNorth->AdjustFriendliness(pHesk, HISTORY_KINSHIP, HISTORY_CAUSE);
            pHesk->AdjustFriendliness(pNorth, HISTORY_KINSHIP, HISTORY_CAUSE);
        }
    }
    // The castles belong to the campaign; this list only pointed at them and is emptied before it
    // goes out of scope.
    castles.RemoveAll(false);
}

// Aims at whoever owns castle 5 at the moment, not at a fixed nation. The living lord must rule
// nation 10 himself, with five castles or more and treaties all round among nations 10, 11 and 12.
// Before 1557 nation 9 must also hold at least three castles; from 1557 it only has to exist.
void CCampaignData::CheckGorvessanCampaign()
{
    CNation* pGorvessan = FindNation(HISTORY_GORVESSAN);
    const CCastle* pGate = FindCastle(5);
    CNation* pTarget = pGate ? FindNation(pGate->GetNationID()) : nullptr;
    CPerson* pLord = FindPerson(HISTORY_GORVESSAN_LORD);
    CNation* pThrosk = FindNation(HISTORY_THROSK);
    CNation* pVarosa = FindNation(HISTORY_VAROSA);
    const CNation* pHesk = FindNation(HISTORY_HESK);
    DWORD& dwFlags = m_adwEventFlags[JUSK_GENERAL_WORD_2];
    if ((dwFlags & HISTORY_FLAG_CAMPAIGN) != 0 || !pGorvessan || !pTarget || pTarget == pGorvessan || !pLord ||
        !pLord->m_bAlive || pGorvessan->GetRulerID(false) != pLord->GetID() || pGorvessan->GetCastleCount() <= 4 ||
        !pThrosk || !pVarosa || !pHesk || !HistoryTreaty(*pGorvessan, *pVarosa) || !HistoryTreaty(*pVarosa, *pThrosk) ||
        !HistoryTreaty(*pThrosk, *pGorvessan) || (GetCurrentYear() < 1557 && pHesk->GetCastleCount() <= 2))
        return;
    dwFlags |= HISTORY_FLAG_CAMPAIGN;
    // Each side is tested on its own just before declaring, so a war that already stands is not
    // declared again.
    if (!pGorvessan->IsAtWarWithNation(pTarget))
        pGorvessan->DeclareWar(pTarget, HISTORY_WAR_CAUSE, 0, nullptr, nullptr);
    if (!pTarget->IsAtWarWithNation(pGorvessan))
        pTarget->DeclareWar(pGorvessan, HISTORY_DEFENCE_CAUSE, 0, nullptr, nullptr);
    HistoryEnmity(*pGorvessan, *pTarget);
    // The lords of the castles on the campaign's road are at war with nation 10 from now on,
    // unless they are its allies or the player, who decides his wars himself.
    CNationList owners;
    // AddUnique keeps each owner once, so a lord holding both 14 and 15 is put through the loop
    // below one time, not two.
    for (int32_t nCastleID : {17, 16, 15, 14, 12, 13, 6, 5})
        if (const CCastle* pCastle = FindCastle(nCastleID); pCastle && pCastle->GetNationID() != HISTORY_GORVESSAN)
            if (CNation* pOwner = FindNation(pCastle->GetNationID()))
                owners.AddUnique(pOwner);
    for (CNation* pOwner : owners)
        if (pOwner && pOwner->GetID() != m_nPlayerNationID && !HistoryTreaty(*pOwner, *pGorvessan))
        {
            // War is entered straight into both nations' sets, without DeclareWar; both entries
            // are needed for the two sides to agree.
            pOwner->m_setAtWar.insert(HISTORY_GORVESSAN);
            pGorvessan->m_setAtWar.insert(pOwner->GetID());
            HistoryEnmity(*pOwner, *pGorvessan);
        }
    // An army the lord already leads is used as it is. Only without one is an army raised, and
    // that needs a capital.
    CWorldArmy* pArmy = pLord->FindWorldArmy();
    if (CCastle* pCapital = pGorvessan->GetCapital(); !pArmy && pCapital)
    {
        CWorldArmyTurn turn(*this);
        pArmy = turn.RaiseLandArmy(*pCapital, HISTORY_ARMY_TYPE, 3, 24, 0, false);
    }
    if (pArmy)
    {
        // If the player rules nation 9 the army marches on castle 13, otherwise on castle 5. The
        // attack target below stays the owner of castle 5 either way.
        if (CCastle* pGoal = FindCastle(m_nPlayerNationID == HISTORY_HESK ? 13 : 5))
            pArmy->SetTarget(pGoal->GetMapPoint(), pGoal);
        // Only the id is kept, so later users must look the army up again. With no army the old id
        // stays.
        m_nCampaignArmyID = pArmy->m_nArmyID;
    }
    pGorvessan->SetAttackTarget(pTarget);
    HistoryTell(*this, "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_GORVESSAN_CAMPAIGN_TO_BROSK",
                "images\\wrld\\dlgEvent_bkgnd_DlgDorvelskStartCampaignToBrosk.bmp");
}

// Adds a battle's size to the running tally, in whole points. Both strengths must exceed 200: 201
// against 300 gives 501 / 50 = 10, while 200 against 5000 gives nothing. The remainder is dropped
// for each battle.
void CCampaignData::TallyClanWar(int32_t nNationA, int32_t nNationB, int32_t nStrengthA, int32_t nStrengthB)
{
    const EEdition edition = GAME_GetEdition();
    // The two nations may come in either order, as attacker and defender are not told apart.
    const bool bClanWar = (nNationA == HISTORY_HESK && nNationB == HISTORY_GORVESSAN) ||
                          (nNationA == HISTORY_GORVESSAN && nNationB == HISTORY_HESK);
    // Only the battles of nation 10's campaign count, and only those of two real armies.
    if ((edition != EDITION_JUSK && edition != EDITION_YARV) || !bClanWar ||
        (m_adwEventFlags[JUSK_GENERAL_WORD_2] & HISTORY_FLAG_CAMPAIGN) == 0 || nStrengthA <= CLAN_WAR_MIN_STRENGTH ||
        nStrengthB <= CLAN_WAR_MIN_STRENGTH)
        return;
    m_nClanWarTally += (nStrengthA + nStrengthB) / CLAN_WAR_TALLY_DIVISOR;
}
