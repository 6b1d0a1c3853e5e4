// The fixed rule tables of a castle's soldiers (costs, full division strengths, army-type factors,
// recruitment by civilization) and the operations that count, test and move its soldiers.
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleDivisionTypes.h"
#include "castles/CastleList.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"

namespace
{
// Cost of one soldier by civilization 1..9 and division type 0..8, in supplies.
constexpr int32_t SOLDIER_COSTS[9][DIVISION_TYPE_COUNT] = {
    {1, 2, 10, 6, 1, 25, 50, 60, 180},  // 1
    {1, 2, 10, 6, 1, 25, 50, 60, 90},   // 2
    {1, 2, 8, 6, 1, 25, 50, 60, 180},   // 3
    {1, 2, 10, 6, 1, 25, 50, 60, 180},  // 4
    {1, 2, 10, 6, 1, 25, 50, 60, 180},  // 5
    {1, 2, 10, 6, 1, 25, 50, 60, 180},  // 6
    {1, 2, 30, 30, 1, 25, 50, 60, 180}, // 7
    {0, 2, 10, 6, 1, 25, 50, 60, 180},  // 8
    {1, 2, 10, 30, 1, 1, 1, 1, 1},      // 9
};

// The division types 0..7 a civilization may not recruit, as bits.
constexpr DWORD UNAVAILABLE_TYPES[9] = {
    0xE8, 0xA8, 0xE0, 0xE8, 0xA8, 0xE0, 0xE8, 0xE0, 0xE0,
};

// The argument of the armies' soldier count for categories 0..4 (their own numbering of kinds).
constexpr int32_t ARMY_SOLDIER_KINDS[5] = {1, 0, 2, 3, 6};

// The minimum soldiers of one division type that bits 19..24 of an army-type code ask for.
struct SMinimum
{
    // Tested against the whole army-type code, whose low four bits GetArmyTypeFactor reads.
    DWORD dwBit;
    int32_t nDivisionType;
    int32_t nCount;
};
// A code may carry several of these bits, and then every minimum applies: 0x280000 asks for 10
// heavy infantry and 5 cavalry.
constexpr SMinimum ARMY_MINIMUMS[] = {
    {0x80000, 1, 10}, {0x100000, 0, 10}, {0x200000, 2, 5}, {0x400000, 6, 1}, {0x800000, 4, 10}, {0x1000000, 3, 10},
};

bool IsValidCivilization(int32_t nCivilization)
{
    return nCivilization >= 1 && nCivilization <= 9;
}
} // namespace

// Type -1 costs nothing, while an unknown type or civilization costs 1. Otherwise the row is the
// civilization less one: cavalry of civilization 7 is row 6, column 2, which gives 30.
int32_t CCastle::GetSoldierCost(int32_t nDivisionType, int32_t nCivilization)
{
    if (nDivisionType == -1)
        return 0;
    if (!IsValidCivilization(nCivilization) || nDivisionType < 0 || nDivisionType >= DIVISION_TYPE_COUNT)
        return 1;
    return SOLDIER_COSTS[nCivilization - 1][nDivisionType];
}

// Recruits are free in the three editions named here; elsewhere the castle's own civilization sets
// the price.
int32_t CCastle::GetRecruitCost(int32_t nDivisionType) const
{
    const EEdition edition = GAME_GetEdition();
    if (nDivisionType == -1 || edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV)
        return 0;
    return GetSoldierCost(nDivisionType, m_nCivilization);
}

int32_t CCastle::GetDivisionFullStrength(int32_t nDivisionType)
{
    switch (nDivisionType)
    {
    case 1:
    {
        const EEdition edition = GAME_GetEdition();
        return edition == EDITION_CIRN || edition == EDITION_BEXA ? 60 : GetMaxDivisionStrength();
    }
    case 2:
        return 40;
    case 5:
    case 6:
        return 3;
    case 7:
    case 8:
        return 1;
    // Takes types 0, 3 and 4, and also any unknown number.
    default:
        return GetMaxDivisionStrength();
    }
}

// Types 0, 1, 3 and 4 need 10, as does any number outside 0 to 8.
int32_t CCastle::GetMinDivisionSoldiers(int32_t nDivisionType)
{
    if (nDivisionType == 2)
        return 5;
    return nDivisionType >= 5 && nDivisionType <= 8 ? 1 : 10;
}

// Only the low four bits count, so 0x80003 gives 0.85 just as 3 does. The factor scales the
// soldiers needed in CanRaiseArmy; at 0.0 none are needed beyond the minimums.
double CCastle::GetArmyTypeFactor(int32_t nCode)
{
    switch (nCode & 0xF)
    {
    case 1:
        return 0.95;
    case 3:
        return 0.85;
    case 7:
        return 0.75;
    case 11:
        return 0.65;
    case 15:
        return 0.0;
    default:
        return 1.0;
    }
}

int32_t CCastle::GetCivilization() const
{
    return IsValidCivilization(m_nCivilization) ? m_nCivilization : 0;
}

double CCastle::GetCivilizationFactor() const
{
    switch (m_nCivilization)
    {
    case 7:
        return 0.05;
    case 8:
        return 0.25;
    case 9:
        return 1.15;
    default:
        return IsValidCivilization(m_nCivilization) ? 1.0 : 0.0;
    }
}

// Type 8 depends on the castle's special unit alone, not on its civilization.
bool CCastle::IsDivTypeAvailable(int32_t nDivisionType) const
{
    if (nDivisionType == -1)
        return true;
    if (nDivisionType == 8)
        return m_nSpecialUnitID != -1;
    if (nDivisionType < 0 || nDivisionType > 8 || !IsValidCivilization(m_nCivilization))
        return false;
    // Example: civilization 2 has 0xA8, bits 3, 5 and 7. Type 3 tests 0x08, which is set, so it is
    // refused; type 6 tests 0x40, which is clear, so it is allowed.
    return (UNAVAILABLE_TYPES[m_nCivilization - 1] & (1u << nDivisionType)) == 0;
}

bool CCastle::SetArmyTypeCode(int32_t nCode)
{
    // The whole code is kept, with the minimum bits above the low four.
    m_nArmyTypeCode = nCode;
    return GetArmyTypeFactor(nCode) >= 0.0;
}

// Stricter than the resource's own getter: chariots and navy are logged and answered with 0 here,
// even when the castle holds some.
int32_t CCastle::GetSoldiersOfDivType(int32_t nDivisionType) const
{
    if (nDivisionType < 0 || nDivisionType > 8 || nDivisionType == 5 || nDivisionType == 7)
    {
        LOG_Message(100, "unspecified div type.");
        return 0;
    }
    return m_Resource.GetSoldiersOf(nDivisionType);
}

// Categories 3 and 4 are types 4 and 3, so a category must not be used as a division type without
// this step.
int32_t CCastle::GetCategoryDivisionType(int32_t nCategory)
{
    constexpr int32_t anTypes[5] = {1, 0, 2, 4, 3};
    return nCategory >= 0 && nCategory <= 4 ? anTypes[nCategory] : -1;
}

int32_t* CCastle::GetCategoryStock(int32_t nCategory)
{
    if (nCategory == CASTLE_CATEGORY_SUPPLIES)
        return &m_Resource.m_nSupplies;
    const int32_t nType = GetCategoryDivisionType(nCategory);
    return nType < 0 ? nullptr : m_Resource.GetSoldierCount(nType);
}

// Soldiers in the castle plus those of the holders asked for, summed in 64 bits and clamped at the
// end. Supplies heed only bWithArmies.
int32_t CCastle::GetResourceTotal(int32_t nCategory, bool bWithArmies, bool bWithGenerals, bool bWithRuler,
                                  bool bWithGovernor) const
{
    if (nCategory == CASTLE_CATEGORY_SOLDIERS)
    {
        int64_t nSum = 0;
        // These are categories, not division types. Together they cover types 0 to 4, so elephants
        // and special units are not in the sum.
        for (int32_t nPart : {1, 0, 2, 3, 4})
            nSum += GetResourceTotal(nPart, bWithArmies, bWithGenerals, bWithRuler, bWithGovernor);
        return CASTLE_ClampToInt(nSum);
    }
    if (nCategory < 0 || nCategory > CASTLE_CATEGORY_SUPPLIES)
        return 0;
    if (nCategory == CASTLE_CATEGORY_SUPPLIES)
        return CASTLE_ClampToInt(int64_t{m_Resource.m_nSupplies} +
                                 (bWithArmies && m_pCampaignData ? m_pCampaignData->GetArmySupplies(*this) : 0));
    const int32_t nType = GetCategoryDivisionType(nCategory);
    int64_t nTotal = m_Resource.GetSoldiersOf(nType);
    // Indexed by category, not by nType; supplies have returned above, so the index stays within 0
    // to 4.
    if (bWithArmies && m_pCampaignData)
        nTotal += m_pCampaignData->GetArmySoldiers(*this, ARMY_SOLDIER_KINDS[nCategory]);
    if (bWithGenerals)
        for (const CPerson* pGeneral : m_GeneralList)
            nTotal += CASTLE_TroopsOfType(pGeneral, nType);
    if (bWithRuler && IsCapital())
        nTotal += CASTLE_TroopsOfType(m_pCampaignData->GetNationRuler(m_nOwnerNationID, false), nType);
    if (bWithGovernor)
        nTotal += CASTLE_TroopsOfType(m_pGovernor, nType);
    return CASTLE_ClampToInt(nTotal);
}

int32_t CCastle::GetTotalSoldiers() const
{
    return GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, true, true, true, true);
}

// Example: code 7 needs 1920 x 0.75 = 1440 soldiers. A kept fraction of 0.25 lowers that to 1080,
// and with a reserve of 200 the castle must hold 1280.
bool CCastle::CanRaiseArmy(int32_t nCode, double dKeptFraction, int32_t nReserve) const
{
    const int32_t nNeeded = static_cast<int32_t>(1920 * GetArmyTypeFactor(nCode));
    const int64_t nAvailable = int64_t{m_Resource.GetSoldiers(false, false, 0, -1)} - nReserve;
    // The minimums are compared with the full stock of the type; nReserve does not reduce it.
    for (const SMinimum& minimum : ARMY_MINIMUMS)
        if ((static_cast<DWORD>(nCode) & minimum.dwBit) != 0 &&
            m_Resource.GetSoldiersOf(minimum.nDivisionType) < minimum.nCount)
            return false;
    return nNeeded * (1.0 - dKeptFraction) <= nAvailable;
}

void CCastle::TakeBackTroops(CPerson& person)
{
    const int32_t n = person.m_nTroops;
    const int32_t t = person.m_nUnitType;
    if (n != 0)
    {
        // One soldier stays with the person, except for types 6 and 8, which return in full: 30
        // cavalry add 29 to the stock, 3 elephants add 3. The listed types all have a count, so
        // the pointer is not null.
        if (t == 0 || t == 1 || t == 2 || t == 4 || t == 6 || t == 8)
            CASTLE_AddTo(*m_Resource.GetSoldierCount(t), (t == 6 || t == 8) ? int64_t{n} : int64_t{n} - 1);
        else
        {
            LOG_Message(100, "unspecified div type.");
            return;
        }
    }
    // The person is left with a single soldier of type 0, also when he had none before.
    person.m_nTroops = 1;
    person.m_nUnitType = 0;
    if (person.GetCampaign())
        person.GetCampaign()->MarkPersonChanged(person);
}

void CCastle::SendStocksToCapital()
{
    if (!m_pNation || !m_pCampaignData || IsCapital())
        return;
    CCastle* pCapital =
        m_pCampaignData->GetCastleList().FindByID(m_pCampaignData->GetNationCapitalID(m_nOwnerNationID));
    // Without the second test a castle would add its stocks to itself and then clear them.
    if (!pCapital || pCapital == this)
        return;
    // Moves the soldiers of types 0 to 4 and the supplies; gold and the other types stay. Each
    // stock is cleared only after it has been added.
    for (int32_t nCategory = 0; nCategory <= CASTLE_CATEGORY_SUPPLIES; ++nCategory)
    {
        CASTLE_AddTo(*pCapital->GetCategoryStock(nCategory), *GetCategoryStock(nCategory));
        *GetCategoryStock(nCategory) = 0;
    }
}

// The upper bounds belong to the lower quarter: 25 gives 1, 26 gives 2 and 76 gives 4. Values
// outside 0 to 100 give 1, so 101 does not count as the top quarter.
int32_t CCastle::GetQuarterLevel(int32_t nValue)
{
    if (nValue >= 0 && nValue <= 100)
        return nValue <= 25 ? 1 : (nValue <= 50 ? 2 : (nValue <= 75 ? 3 : 4));
    return 1;
}
