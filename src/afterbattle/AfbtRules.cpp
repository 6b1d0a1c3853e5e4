/*
 * Turns the outcome recorded in a CAfbtInfo into changes to persons, items, armies and the network
 * profile, and works out the medals, panel positions and next screen. CAfbtRules keeps no state:
 * its methods write straight into the records handed in, so counting a battle or giving a medal
 * twice doubles it. Items pass from CollectSideItems to ChooseRewardItems, and what is left in the
 * collection can then go to ScatterItems or LoseItems. The item draws share the campaign's random
 * stream, so their number and order affect every later draw from it.
 */
#include "afterbattle/AfbtRules.h"

#include "afterbattle/AfbtScreenLayout.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "divisions/AfbtInfo.h"
#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/SpecialItem.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiSetupArmy.h"

#include <algorithm>

namespace
{
// What a battle's result does to persons who did not die in it: nothing beyond the results.
constexpr int32_t NO_DEATH_VALUE = -1;
// The campaign menu's (or mission briefing's) choice that halves the merit a medal costs.
constexpr DWORD EDITION_CHOICE_BIT = 0x8;
constexpr int32_t DIVISOR_OWN_FEATURES = 1000;
constexpr int32_t DIVISOR_OWN_FEATURES_CHOICE = 500;
constexpr int32_t DIVISOR_OTHERS = 5000;
const CPoint2i FIRST_PANEL(12, 180);
// Captured soldiers join the winner's army as soldiers of this unit type, in portions of this
// share (per cent) of a full division.
constexpr int32_t CAPTIVE_UNIT_TYPE = 0;
constexpr int32_t CAPTIVE_PORTION_PERCENT = 20;
// In this mission the player plays nation 1 whatever the campaign says.
constexpr int32_t MISSION_OF_NATION_1 = 29;

// GetNextMode gets the game type as a plain integer and compares it with these, so the numbers
// must stay those its callers pass.
enum EGameType
{
    GAME_QUICK = 0,
    GAME_CAMPAIGN = 1,
    GAME_NETWORK = 2,
    GAME_MISSION = 3,
    GAME_TOURNAMENT = 4,
};

void CountBattle(const CPersonList& persons, bool bVictory)
{
    for (CPerson* pPerson : persons)
        if (pPerson)
        {
            CReward& reward = pPerson->GetReward();
            (bVictory ? reward.m_nBattlesA : reward.m_nBattlesB) += 1;
        }
}

// The dead owner's nation decides; an owner the campaign does not know keeps his item.
bool IsFromFallenOf(const CSpecialItem& item, const CPersonList& persons, int32_t nNationID)
{
    // Both IDs use -1 for none. Without this test an unused nation or an item without an owner
    // would go on to the person search.
    if (nNationID == -1 || item.m_nOwnerID == -1)
        return false;
    const CPerson* pOwner = persons.FindByID(item.m_nOwnerID);
    return pOwner && !pOwner->m_bAlive && pOwner->GetNationID() == nNationID;
}
} // namespace

void SAfbtBattleStatistics::AddDivision(bool bOwnSide, int32_t nUnitsKilled, int32_t nSpecialMerit)
{
    // Each count is entered twice, once for each side. An own division with 40 killed and a
    // special merit of 2 adds 40 lost and merit 2 to the player, and 40 killed and 2 against to
    // the opponent, so one side's losses stay equal to the other's kills.
    SNationBattleStats& losing = bOwnSide ? m_Player : m_Opponent;
    SNationBattleStats& other = bOwnSide ? m_Opponent : m_Player;
    losing.m_nUnitsLost += nUnitsKilled;
    losing.m_nSpecialMerit += nSpecialMerit;
    other.m_nUnitsKilled += nUnitsKilled;
    other.m_nSpecialMeritsAgainst += nSpecialMerit;
}

void CAfbtRules::ApplyBattleResults(CAfbtInfo& info)
{
    info.m_OwnResults.ApplyResults(NO_DEATH_VALUE);
    for (int32_t k = 0; k < CAfbtInfo::SLOTS; ++k)
    {
        info.m_aAllyResults[k].ApplyResults(NO_DEATH_VALUE);
        info.m_aEnemyResults[k].ApplyResults(NO_DEATH_VALUE);
    }
}

void CAfbtRules::CountVictoriesAndDefeats(CAfbtInfo& info)
{
    // Only the value 1 is a victory; any other value counts as a defeat for the own and allied
    // lists and as a victory for the enemy lists.
    const bool bVictory = info.m_bVictory == 1;
    CountBattle(info.m_OwnPersons, bVictory);
    for (int32_t k = 0; k < CAfbtInfo::SLOTS; ++k)
    {
        CountBattle(info.m_aAllyPersons[k], bVictory);
        CountBattle(info.m_aEnemyPersons[k], !bVictory);
    }
}

void CAfbtRules::AbsorbCapturedTroops(CAfbtInfo& info)
{
    if (!info.m_pCampaignData)
        return;
    const bool bVictory = info.m_bVictory == 1;
    // A defeat hands over the own army's losses: the soldiers its captors took.
    const int32_t nWinnerID = bVictory ? info.m_nOwnCommanderID : info.m_aEnemyCommanderIDs[0];
    const int32_t nCaptured = bVictory ? info.m_aEnemyResults[0].m_nLost : info.m_OwnResults.m_nLost;
    const CPerson* pWinner = info.m_pCampaignData->FindPerson(nWinnerID);
    const CNation* pNation = pWinner ? pWinner->GetNation() : nullptr;
    // A missing winner leaves pNation null and ends here too. The ability is looked up in the
    // winner's nation, which after a defeat is the nation of the commander in enemy slot 0.
    if (!pNation || nCaptured <= 0 || !(pNation->m_dwActiveAbilities & NATION_ABILITY_PRISONER_SOLDIER))
        return;
    if (CWorldArmy* pArmy = pWinner->FindWorldArmy())
        pArmy->AddRecruits(CAPTIVE_UNIT_TYPE, nCaptured, CAPTIVE_PORTION_PERCENT);
}

int32_t CAfbtRules::GetRewardDivisor(DWORD dwEditionFlags)
{
    // This test comes first, so the choice bit changes nothing in the other editions.
    if ((dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0)
        return DIVISOR_OTHERS;
    return (dwEditionFlags & EDITION_CHOICE_BIT) ? DIVISOR_OWN_FEATURES_CHOICE : DIVISOR_OWN_FEATURES;
}

int32_t CAfbtRules::ComputeRewardCount(int32_t nMeritScore, DWORD dwEditionFlags)
{
    // The integer division drops the remainder before the cap applies. A score of 2600 earns 2
    // medals at 1000 points each, 5 at 500 and none at 5000; 7200 at 1000 gives 7, cut to 5.
    return std::min(nMeritScore / GetRewardDivisor(dwEditionFlags), MAX_REWARDS);
}

bool CAfbtRules::CanReceiveMedal(const CPerson& person)
{
    // The test of the battle stars limits a general to one medal a battle, because GiveMedal
    // raises that count.
    return person.m_bAlive && person.GetRewardStars() < MAX_REWARD_STARS && person.GetReward().GetBattleStars() == 0;
}

void CAfbtRules::GiveMedal(CPerson& person)
{
    person.AdjustRewardStars(1);
    person.GetReward().AddBattleStars(1);
}

bool CAfbtRules::CanReceiveMedalWithoutFlag(const CPerson& person)
{
    // Unlike CanReceiveMedal, one open condition is enough: a general with three stars can be
    // asked about again in the same battle, one with five stars only while his battle stars are 0.
    // OfferMedalWithoutFlag raises that count, which ends the asking for him.
    return person.m_bAlive && (person.GetRewardStars() < MAX_REWARD_STARS || person.GetReward().GetBattleStars() == 0);
}

void CAfbtRules::OfferMedalWithoutFlag(CPerson& person)
{
    person.GetReward().AddBattleStars(1);
}

void CAfbtRules::GiveStarWithoutFlag(CPerson& person)
{
    person.AdjustRewardStars(1);
}

CPoint2i CAfbtRules::GetPanelPosition(int32_t n)
{
    CPoint2i at = FIRST_PANEL;
    // Walks from panel to panel, starting a new row at each multiple of PANELS_PER_ROW. For n = 4
    // the steps reach (348, 180), (684, 180), (12, 312) and (348, 312); n = 0 stays at the first
    // panel.
    for (int32_t i = 1; i <= n; ++i)
    {
        if (i % PANELS_PER_ROW == 0)
        {
            at.y += PANEL_STEP_Y;
            at.x = FIRST_PANEL.x;
        }
        else
            at.x += PANEL_STEP_X;
    }
    return at;
}

int32_t CAfbtRules::GetFlagsTaken(const CBattleResultsDiv& result)
{
    return result.m_Reward.m_anCounters[CReward::COUNTER_FLAGS_TAKEN];
}

int32_t CAfbtRules::GetSpecialMerit(const CBattleResultsDiv& result)
{
    return result.m_Reward.m_anCounters[CReward::COUNTER_HEADS_TAKEN] +
           result.m_Reward.m_anCounters[CReward::COUNTER_HEADS_TAKEN2];
}

CSpecialItemList CAfbtRules::CollectSideItems(const CSpecialItemList& items, const CPersonList& persons,
                                              int32_t nNationID, int32_t nSecondNationID)
{
    CSpecialItemList collected;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (CSpecialItem* pItem = items.GetAt(i); pItem && IsFromFallenOf(*pItem, persons, nNationID))
            collected.Add(pItem);
    // A second pass puts this nation's items after all of the first one's. AddUnique keeps an item
    // from entering twice when both IDs name the same nation.
    if (nSecondNationID != -1)
        for (int32_t i = 0; i < items.GetCount(); ++i)
            if (CSpecialItem* pItem = items.GetAt(i); pItem && IsFromFallenOf(*pItem, persons, nSecondNationID))
                collected.AddUnique(pItem);
    return collected;
}

void CAfbtRules::ChooseRewardItems(CSpecialItemList& collection, CSpecialItemList& rewards)
{
    rewards.Clear(false);
    // With five items or fewer nothing is drawn, so the campaign's stream does not advance. The
    // append has to come before the collection is cleared.
    if (collection.GetCount() <= MAX_REWARD_ITEMS)
    {
        rewards.Append(collection);
        collection.Clear(false);
        return;
    }
    // Drawn one at a time, so that the same seed gives the same items in the same order.
    std::vector<CSpecialItem*> left;
    for (int32_t i = 0; i < collection.GetCount(); ++i)
        left.push_back(collection.GetAt(i));
    while (rewards.GetCount() < MAX_REWARD_ITEMS && !left.empty())
    {
        const int32_t n = static_cast<int32_t>(left.size());
        // The range shrinks with each pick: seven items are drawn from 0 to 6, then 0 to 5, down
        // to 0 to 2, which leaves two. Erasing keeps the others in their order, and in that order
        // they return to the collection.
        const int32_t nPick = MATH_RandomInRange(0, n - 1, CAMPAIGN_STREAM, __FILE__, __LINE__);
        rewards.Add(left[static_cast<size_t>(nPick)]);
        left.erase(left.begin() + nPick);
    }
    collection.Clear(false);
    for (CSpecialItem* pItem : left)
        collection.Add(pItem);
}

void CAfbtRules::ScatterItems(const CSpecialItemList& items, int32_t nCastleID)
{
    if (nCastleID == -1)
        return;
    for (int32_t i = 0; i < items.GetCount(); ++i)
    {
        CSpecialItem* pItem = items.GetAt(i);
        // One draw for each item, in list order; reordering the list changes which items are lost.
        if (MATH_RandomInRange(0, 1, CAMPAIGN_STREAM, __FILE__, __LINE__) == 0)
            pItem->ClearOwner();
        else
            pItem->PlaceAtCastle(nCastleID);
    }
}

void CAfbtRules::LoseItems(const CSpecialItemList& items)
{
    for (int32_t i = 0; i < items.GetCount(); ++i)
        items.GetAt(i)->ClearOwner();
}

std::vector<CPerson*> CAfbtRules::SelectCapturedPersons(const CPersonList& enemies)
{
    std::vector<CPerson*> chosen;
    // Starting one below the count leaves at least one person of that count unchosen; a count of 0
    // or 1 selects nobody.
    int32_t nBudget = enemies.GetCount(true) - 1;
    for (CPerson* pPerson : enemies)
    {
        if (nBudget <= 0)
            break;
        if (!pPerson || !pPerson->m_bAlive || pPerson->IsRuler())
            continue;
        // The roll comes before the listed check, so it is also made for persons who are then
        // refused. Once the budget is used up, the loop ends and nobody further down the list is
        // rolled for.
        if (!pPerson->RollDeathFromWounds() || !pPerson->m_bListed)
            continue;
        --nBudget;
        chosen.push_back(pPerson);
    }
    return chosen;
}

void CAfbtRules::GetStatisticsNations(const CCampaignData& campaign, int32_t& nPlayerNationID,
                                      int32_t& nOpponentNationID)
{
    // Set first because the choice of the opponent compares with it. With player nation 5, sides A
    // = 2 and B = 5 give opponent 2, while A = 5 and B = 3 give 3.
    nPlayerNationID = campaign.m_nMissionNumber == MISSION_OF_NATION_1 ? 1 : campaign.m_nPlayerNationID;
    nOpponentNationID = campaign.m_nLastBattleNationSideB != nPlayerNationID ? campaign.m_nLastBattleNationSideB
                                                                             : campaign.m_nLastBattleNationSideA;
}

int32_t CAfbtRules::GetNextMode(int32_t nGameType, bool bHasCampaignData, DWORD dwEditionFlags)
{
    switch (nGameType)
    {
    case GAME_CAMPAIGN:
        return bHasCampaignData ? MODE_WRLD : MODE_MENU;
    case GAME_TOURNAMENT:
        return bHasCampaignData ? MODE_TOURNAMENT : MODE_MENU;
    case GAME_MISSION:
        return bHasCampaignData && (dwEditionFlags & EDITION_MASK_BEXA_FAMILY) ? MODE_MISSION : MODE_MENU;
    case GAME_QUICK:
    case GAME_NETWORK:
    default:
        return MODE_MENU;
    }
}

std::vector<CPerson*> CAfbtRules::GetSurvivingGenerals(const CAfbtInfo& info)
{
    std::vector<CPerson*> survivors;
    for (int32_t nDivision = 0; nDivision < CAfbtInfo::DIVISIONS; ++nDivision)
    {
        const CBattleResultsDiv* pResult = info.m_OwnResults.m_apDivisionResults[nDivision];
        if (!pResult || pResult->m_bCommanderFallen)
            continue;
        CPerson* pGeneral = info.m_OwnPersons.FindByID(info.m_aOwnDivGeneralIDs[nDivision]);
        // A general found for several divisions is listed once. He still counts as a survivor when
        // the leader of one of them fell, as long as another came through.
        if (pGeneral && std::find(survivors.begin(), survivors.end(), pGeneral) == survivors.end())
            survivors.push_back(pGeneral);
    }
    return survivors;
}

void CAfbtRules::CollectBattlePersons(const CAfbtInfo& info, CPersonList& persons)
{
    const auto append = [&persons](const CPersonList& list)
    {
        // Persons are matched by ID and the first one found stays, so the own list wins over the
        // allied and enemy ones. Whatever the caller's list already holds is kept as well.
        for (CPerson* pPerson : list)
            if (pPerson && !persons.FindByID(pPerson->GetID()))
                persons.Add(pPerson);
    };
    append(info.m_OwnPersons);
    // The slots are filled from 0 up: the first without a commander ends a side.
    for (int32_t nSlot = 0; nSlot < CAfbtInfo::SLOTS && info.m_aAllyCommanderIDs[nSlot] != -1; ++nSlot)
        append(info.m_aAllyPersons[nSlot]);
    for (int32_t nSlot = 0; nSlot < CAfbtInfo::SLOTS && info.m_aEnemyCommanderIDs[nSlot] != -1; ++nSlot)
        append(info.m_aEnemyPersons[nSlot]);
}

void CAfbtRules::UpdateArmyProfile(CMultiSetupArmy& profile, CPersonList& generals,
                                   const std::vector<CPerson*>& survivors, int32_t nScore, bool bVictory)
{
    generals.Clear(true);
    for (CPerson* pSurvivor : survivors)
        if (pSurvivor)
            generals.Add(pSurvivor);
    // The first survivor becomes the chosen general, and -1 stands for none.
    profile.m_nChosenGeneral = survivors.empty() || !survivors.front() ? -1 : survivors.front()->GetID();
    // A score of -250 is stored as 0, and the bonus is still marked as pending.
    profile.m_nBonusGold = std::max(0, nScore);
    profile.m_bBonusGoldPending = true;
    ++profile.m_anReserved[bVictory ? CMultiSetupArmy::VICTORIES : CMultiSetupArmy::DEFEATS];
}

void CAfbtRules::ResetRewards(CAfbtInfo& info)
{
    info.m_OwnResults.m_Reward = CReward();
    for (int32_t k = 0; k < CAfbtInfo::SLOTS; ++k)
    {
        info.m_aAllyResults[k].m_Reward = CReward();
        info.m_aEnemyResults[k].m_Reward = CReward();
    }
}
