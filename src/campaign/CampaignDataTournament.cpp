// The tournament's campaign between rounds: each capital's soldiers for the round, the clearing of
// a capital too weak to fight, and the persons of a defeated capital who go over to the player.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// A capital that can field more generals than this, with at least the soldiers, is not weak.
constexpr int32_t STRONG_CAPITAL_GENERALS = 8;
constexpr int32_t STRONG_CAPITAL_SOLDIERS = 900;
// A capital with fewer soldiers than this is cleared between rounds.
constexpr int32_t WEAK_CAPITAL_SOLDIERS = 200;
// The soldier categories the tournament hands out (heavy and light infantry, cavalry, archers).
constexpr int32_t TOURNAMENT_CATEGORIES = 4;
constexpr int32_t FIRST_ROUND_SOLDIERS[TOURNAMENT_CATEGORIES] = {200, 1000, 120, 200};
constexpr int32_t VICTOR_REWARD_SOLDIERS[TOURNAMENT_CATEGORIES] = {80, 200, 60, 60};
constexpr int32_t ROUND_SOLDIERS[TOURNAMENT_CATEGORIES] = {40, 160, 20, 20};
constexpr int32_t ROUND_SOLDIER_CAPS[TOURNAMENT_CATEGORIES] = {1000, 2000, 1000, 1000};
// The nation that never hands its capital's persons over, and each person's chance in percent to
// go over to the player.
constexpr int32_t NATION_NEVER_TRANSFERRED = 9;
constexpr int32_t TRANSFER_CHANCE = 15;

void AddSoldiers(CCastle& castle, const int32_t (&anAmounts)[TOURNAMENT_CATEGORIES])
{
    for (int32_t nCategory = 0; nCategory < TOURNAMENT_CATEGORIES; ++nCategory)
        castle.AddResource(anAmounts[nCategory], nCategory, false);
}
} // namespace

bool CCampaignData::IsMarkedNation(int32_t nNationID) const
{
    return m_bBattleNationsSet && nNationID == m_nBattleNationID && m_bBattleFlag == (nNationID != m_nPlayerNationID);
}

bool CCampaignData::IsCapitalWeak(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    CCastle* pCapital = pNation ? FindCastleOfNation(pNation->m_nCapitalID, nNationID) : nullptr;
    if (!pCapital)
        return true;
    CPersonList generals;
    pCapital->SelectGeneralsForArmy(&generals, true, -1, false, false, 0, nullptr);
    return !(generals.GetCount() + 1 > STRONG_CAPITAL_GENERALS &&
             pCapital->GetTotalSoldiers() >= STRONG_CAPITAL_SOLDIERS);
}

bool CCampaignData::IsNationOutOfTournament(int32_t nNationID)
{
    const CNation* pNation = FindNation(nNationID);
    CCastle* pCapital = pNation ? FindCastleOfNation(pNation->m_nCapitalID, nNationID) : nullptr;
    if (!pCapital)
        return false;
    const int32_t nCommanders = pCapital->m_PersonList.CountCommandersWithTroops(1, true);
    if (pCapital->GetTotalSoldiers() >= WEAK_CAPITAL_SOLDIERS && nCommanders > 0 && !IsMarkedNation(nNationID))
        return false;
    for (int32_t nCategory = 0; nCategory < TOURNAMENT_CATEGORIES; ++nCategory)
        if (int32_t* pStock = pCapital->GetCategoryStock(nCategory))
            *pStock = 0;
    return true;
}

void CCampaignData::ReplenishTournamentCapitals(bool bFirstRound)
{
    if (GAME_GetEdition() == EDITION_JUSK)
        return;
    const CNation* pPlayer = FindNation(m_nPlayerNationID);
    CCastle* pPlayerCapital = pPlayer ? FindCastleOfNation(pPlayer->m_nCapitalID, m_nPlayerNationID) : nullptr;
    for (const CNation* pNation : m_NationList)
    {
        CCastle* pCapital = FindCastleOfNation(pNation->m_nCapitalID, pNation->GetID());
        if (!pCapital)
            continue;
        if (bFirstRound)
        {
            pCapital->m_Resource.ScaleSoldiers(0.0);
            AddSoldiers(*pCapital, FIRST_ROUND_SOLDIERS);
            continue;
        }
        if (IsNationOutOfTournament(pNation->GetID()))
        {
            // The player, who beat the battle nation, takes a reward of soldiers at his capital.
            if (IsMarkedNation(pNation->GetID()) && pPlayerCapital)
                AddSoldiers(*pPlayerCapital, VICTOR_REWARD_SOLDIERS);
            continue;
        }
        AddSoldiers(*pCapital, ROUND_SOLDIERS);
        for (int32_t nCategory = 0; nCategory < TOURNAMENT_CATEGORIES; ++nCategory)
            if (int32_t* pStock = pCapital->GetCategoryStock(nCategory))
                *pStock = std::min(*pStock, ROUND_SOLDIER_CAPS[nCategory]);
    }
}

void CCampaignData::TransferDefeatedCapitalPersons()
{
    const CNation* pPlayer = FindNation(m_nPlayerNationID);
    const CCastle* pPlayerCapital = pPlayer ? FindCastleOfNation(pPlayer->m_nCapitalID, m_nPlayerNationID) : nullptr;
    if (!pPlayerCapital)
        return;
    CIntList moving;
    for (const CNation* pNation : m_NationList)
    {
        const int32_t nNationID = pNation->GetID();
        if (nNationID == m_nPlayerNationID || nNationID == NATION_NEVER_TRANSFERRED || !IsMarkedNation(nNationID))
            continue;
        const CCastle* pCapital = FindCastleOfNation(pNation->m_nCapitalID, nNationID);
        if (!pCapital)
            continue;
        for (CPerson* pPerson : m_PersonList)
        {
            if (!pPerson || pPerson->m_nBaseCityID != pCapital->m_nCastleID)
                continue;
            const bool bAvailable = pPerson->m_bAlive && pPerson->IsAdult() && pPerson->m_nAwayState == 0;
            if (bAvailable && MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) <= TRANSFER_CHANCE)
            {
                moving.Add(pPerson->GetID());
                m_TransferredPersonIDs.Add(pPerson->GetID());
            }
            else
                pPerson->SetAliveState(false, GetCurrentYear());
        }
    }
    TransferPersonsToCastle(pPlayerCapital->m_nCastleID, moving, nullptr);
}
