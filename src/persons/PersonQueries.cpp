// What screens and the campaign ask of a person: his close relatives, whether he may be picked or
// posted, a visitor's wandering, whether he is where his job places him, and his governor's
// request to raise a stock limit.
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"
#include "persons/PersonThresholds.h"
#include "persons/PersonWorld.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A visitor looks no further than this move time for a castle to go to, and stays most months:
// with n castles in reach he moves with the chance n / (n + 26).
constexpr int32_t WANDER_MOVE_TIME = 800;
constexpr int32_t WANDER_STAYS = 26;
// The trait of a lord who spends his nation's gold on his castle, and the months he then waits.
constexpr int32_t GENEROUS_TRAIT = 0x80;
constexpr int32_t GENEROSITY_COOLDOWN = 10;
} // namespace

void CPerson::CollectCloseRelatives(CPersonList* pOut, bool bIncludeSpouse, bool bIncludeSelf, bool bAnyNation,
                                    bool bIncludeChildren) const
{
    if (!pOut)
        return;
    if (bIncludeSelf)
        pOut->Add(const_cast<CPerson*>(this));
    const CPersonList* pPersons = m_pCampaign ? m_pCampaign->GetPersons() : nullptr;
    if (!pPersons)
        return;
    for (CPerson* pRelative : *pPersons)
        if (pRelative && pRelative != this && pRelative->IsCloseRelativeOf(*this) && pRelative->m_bAlive &&
            (bAnyNation || pRelative->m_nNationID == m_nNationID) && (bIncludeChildren || !pRelative->IsChild(true)) &&
            (bIncludeSpouse || pRelative->m_nSpouseID != m_nID))
            pOut->InsertByAgeDesc(pRelative, CURRENT_YEAR);
}

BYTE CPerson::GetSelectionBlockers(int32_t nYear) const
{
    if (nYear == CURRENT_YEAR)
        nYear = GetCurrentYear();
    const int32_t nAge = nYear - m_nBirthYear;
    const CPersonWorld* pWorld = GetWorld();
    BYTE nBlockers = 0;
    if (!IsAliveAdult() || m_nAwayState != 0)
        nBlockers |= 0x4;
    if (m_dwJob == PERSON_JOB_NINJA)
        nBlockers |= 0x2;
    if (nAge < ADULT_AGE)
        nBlockers |= 0x8;
    if ((pWorld && pWorld->IsWorldArmyOfficer(m_nID)) || (m_nAwayState > 0 && nAge >= ADULT_AGE))
        nBlockers |= 0x10;
    return nBlockers == 0 ? 0x1 : nBlockers;
}

bool CPerson::IsAvailableAtHome() const
{
    const CPersonWorld* pWorld = GetWorld();
    return IsAliveAdult() && m_nAwayState == 0 && m_dwJob != PERSON_JOB_VISITOR && m_dwJob != PERSON_JOB_NINJA &&
           m_dwJob != PERSON_JOB_RULER && !(pWorld && pWorld->IsWorldArmyOfficer(m_nID));
}

bool CPerson::IsGovernorCandidate() const
{
    if (IsRuler())
        return true;
    if (CanBeReassigned(false) || !IsAdult())
        return false;
    const CPersonWorld* pWorld = GetWorld();
    const CPerson* pRuler = pWorld ? pWorld->GetRuler(m_nNationID, false) : nullptr;
    return !pRuler || pRuler->m_nSpouseID != m_nID;
}

namespace
{
constexpr int32_t STOCK_CATEGORIES = 6;
constexpr int32_t SUPPLIES = 5;

// The gold a raise of the stock limit costs before the governor's politics, by category.
int32_t BaseRaiseCost(int32_t nCategory, int32_t nNationID, int32_t nFootRoom)
{
    switch (nCategory)
    {
    case 0:
        return nNationID == 22 ? 800 : 1600;
    case 1:
        return nFootRoom >= 1 ? nFootRoom * 10 : 1000;
    case 2:
        return nNationID == 12 ? 1100 : 2200;
    case 3:
        return 1400;
    case 4:
        return nNationID == 9 ? 1500 : 3000;
    case SUPPLIES:
        return 1000;
    default:
        return 0;
    }
}

// A shrewd governor bargains the cost down.
int32_t BargainedCost(int32_t nCost, int32_t nPoliticalSkill)
{
    if (nPoliticalSkill >= 80 && nPoliticalSkill <= 89)
        return static_cast<int32_t>(nCost * 0.9);
    if (nPoliticalSkill >= 90 && nPoliticalSkill <= 98)
        return static_cast<int32_t>(nCost * 0.8);
    if (nPoliticalSkill == 99)
        return static_cast<int32_t>(nCost * 0.65);
    return nCost;
}
} // namespace

bool CPerson::GetStockFigures(int32_t nCategory, int32_t& nValue, int32_t& nCapacity) const
{
    const CPersonWorld* pWorld = GetWorld();
    if (!pWorld || nCategory < 0 || nCategory >= STOCK_CATEGORIES || m_nBaseCityID == -1)
        return false;
    nValue = pWorld->GetCastleResourceValue(m_nBaseCityID, nCategory);
    nCapacity = pWorld->GetCastleResourceCapacity(m_nBaseCityID, nCategory);
    return true;
}

int32_t CPerson::GetInventoryRaise(int32_t nCategory) const
{
    int32_t v = 0;
    int32_t nCapacity = 0;
    if (!GetStockFigures(nCategory, v, nCapacity))
        return 0;
    // The soldiers' room is measured against the capacity with its bonuses; the supplies' against
    // the stored base of their capacity, though the raise is still reckoned from the full capacity.
    const int64_t nRoomCapacity =
        nCategory == SUPPLIES ? GetWorld()->GetCastleBaseSupplyCapacity(m_nBaseCityID) : nCapacity;
    const int64_t d = nRoomCapacity - v;
    const auto nTenth = static_cast<int64_t>(v * 0.1);
    int64_t nRaise = -int64_t{nCapacity} + static_cast<int64_t>(0.2 * v);
    if (d >= 1)
        nRaise = static_cast<int64_t>(std::floor(10.0f / static_cast<float>(d) + 1.0f)) * nTenth - nCapacity;
    return static_cast<int32_t>(std::clamp<int64_t>(nRaise, INT32_MIN, INT32_MAX));
}

int32_t CPerson::GetInventoryRaiseCost(int32_t /*nAmount*/, int32_t nCategory) const
{
    int32_t nFootRoom = 0;
    int32_t v = 0;
    int32_t nCapacity = 0;
    if (nCategory == 1 && GetStockFigures(1, v, nCapacity))
        nFootRoom = nCapacity - v;
    return BargainedCost(BaseRaiseCost(nCategory, m_nNationID, nFootRoom), m_nPoliticalSkill);
}

bool CPerson::RollRaiseMaxInventory(int32_t nCategory) const
{
    const int32_t nSkill = nCategory == SUPPLIES ? m_nPoliticalSkill : GetDivisionTypeSkill(nCategory);
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) <= nSkill;
}

void CPerson::WanderToRandomCastle()
{
    const CPersonWorld* pWorld = GetWorld();
    if (!pWorld || m_dwJob != PERSON_JOB_VISITOR || m_nBaseCityID == -1)
        return;
    std::vector<int32_t> inReach;
    pWorld->CollectCastlesWithinMoveTime(m_nBaseCityID, WANDER_MOVE_TIME, inReach);
    const auto nCount = static_cast<int32_t>(inReach.size());
    const int32_t nDraw = MATH_RandomInRange(1, nCount + WANDER_STAYS, 0, __FILE__, __LINE__);
    if (nDraw <= nCount)
        MoveToCastle(inReach[static_cast<size_t>(nDraw - 1)], false, false, true);
}

bool CPerson::IsPlacedByCapital(int32_t nCastleID) const
{
    const CPersonWorld* pWorld = GetWorld();
    const int32_t nCastleNationID = pWorld->GetCastleNationID(nCastleID);
    if (nCastleNationID == -1 || pWorld->GetCapitalID(nCastleNationID) != nCastleID)
        return false;
    const CPerson* pRuler = pWorld->GetRuler(m_nNationID, false);
    return (pRuler && (pRuler == this || pRuler->m_nSpouseID == m_nID)) ||
           pWorld->IsNationOfficeHolder(m_nNationID, m_nID) || pWorld->FindArmyOfNation(m_nNationID, m_nID, false);
}

bool CPerson::IsJobFlagValid() const
{
    const CPersonWorld* pWorld = GetWorld();
    const int32_t nCastleID = pWorld && m_pBaseCity ? m_nBaseCityID : -1;
    bool bValid = m_dwJob == PERSON_JOB_VISITOR || m_dwJob == PERSON_JOB_NINJA ||
                  (IsChild(true) && m_dwJob == PERSON_JOB_RULER_SPOUSE);
    if (!bValid && nCastleID != -1)
    {
        // The castle's head: the ruler at a capital, the governor elsewhere.
        const int32_t nCastleNationID = pWorld->GetCastleNationID(nCastleID);
        const bool bCapital = nCastleNationID != -1 && pWorld->GetCapitalID(nCastleNationID) == nCastleID;
        const CPerson* pRuler = bCapital ? pWorld->GetRuler(nCastleNationID, false) : nullptr;
        CPersonList present;
        m_pCampaign->CollectCastlePersons(*this, present);
        bValid = (bCapital ? pRuler == this : pWorld->GetCastleGovernorID(nCastleID) == m_nID) ||
                 present.FindByID(m_nID) || pWorld->FindArmyAtCastle(nCastleID, m_nID, false) ||
                 IsPlacedByCapital(nCastleID);
    }
    if (!bValid)
        LOG_Message(100, "Person's job flag not valid:(name:%s, id:%d, job:%d)\n", m_szName, m_nID, m_dwJob);
    return bValid;
}

void CPerson::ApplyGenerosity(int32_t nAmount)
{
    CPersonWorld* pWorld = GetWorld();
    if ((m_dwTraits & GENEROUS_TRAIT) == 0 || !pWorld || m_nBaseCityID == -1)
        return;
    // A generous lord is not asked again for a while.
    m_nEventCooldown += GENEROSITY_COOLDOWN;
    pWorld->AdjustCapitalGold(m_nNationID, -nAmount);
    pWorld->RaiseCastleStanding(m_nBaseCityID);
}
