// What the persons of a campaign ask of it: their nation and castle, its governor and soldiers, the
// armies of a castle and the campaign's special items.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

// The castle's nation serves as a shortcut only while its id agrees with the person's own. Someone
// of nation 5 based in a castle of nation 3 is looked up by id 5, so the person's own nation id
// decides.
CNation* CCampaignData::GetNationOfPerson(const CPerson& person) const
{
    const CCastle* pCastle = person.m_pBaseCity;
    if (pCastle && pCastle->GetNationID() == person.GetNationID())
        return pCastle->GetNation();
    return FindNation(person.GetNationID());
}

double CCampaignData::GetNationalTax(const CNation& nation) const
{
    return nation.m_dNationalTax;
}

bool CCampaignData::IsNationAtWar(const CNation& nation) const
{
    return !nation.m_setAtWar.empty();
}

void CCampaignData::CollectMostPopularPersons(const CNation& nation, int32_t nMax, int32_t nPerCastle,
                                              CPersonList& out) const
{
    nation.CollectMostPopularPersons(out, nMax, nPerCastle, true, true);
}

// Both conditions must hold: the nation still owns its capital, which can raise an army beyond its
// reserve, and the existing armies are weak. A lost capital gives false, since FindCastleOfNation
// then returns null.
bool CCampaignData::NeedsImperialArmies(const CNation& nation, double dKeptFraction) const
{
    // The capital keeps a reserve of its soldiers; the nation's own armies count as weak below
    // this strength.
    constexpr int32_t CAPITAL_RESERVE = 700;
    constexpr int64_t WEAK_ARMIES = 2500;
    const CCastle* pCapital = FindCastleOfNation(nation.m_nCapitalID, nation.GetID());
    // The armies' strength is summed only once the capital has passed. The comparison is strict:
    // 2499 counts as weak, 2500 does not.
    return pCapital && pCapital->CanRaiseArmy(pCapital->m_nArmyTypeCode, dKeptFraction, CAPITAL_RESERVE) &&
           GetArmiesStrength(nation.m_listArmies) < WEAK_ARMIES;
}

// An id of -1 stands for a nation without a ruler.
int32_t CCampaignData::GetRulerID(const CNation& nation) const
{
    return nation.GetRulerNoCheck() ? nation.GetRulerNoCheck()->GetID() : -1;
}

// Compares object addresses, not ids, so the person passed must be the campaign's own object; a
// copy would never match.
bool CCampaignData::IsCastleGovernor(const CPerson& person) const
{
    return person.m_pBaseCity && person.m_pBaseCity->GetGovernor() == &person;
}

// Unlike the overload that takes a nation, this one applies no filter: everyone on the castle's
// person list is added to out, including the person asked about if listed there. Without a base
// castle out stays unchanged.
void CCampaignData::CollectCastlePersons(const CPerson& person, CPersonList& out) const
{
    if (person.m_pBaseCity)
        for (CPerson* pPerson : person.m_pBaseCity->m_PersonList)
            out.Add(pPerson);
}

int32_t CCampaignData::GetCastleSoldierCount(const CPerson& person) const
{
    return person.m_pBaseCity ? person.m_pBaseCity->GetTotalSoldiers() : 0;
}

int32_t CCampaignData::GetCastleSoldiersOfType(const CPerson& person, int32_t nDivisionType) const
{
    return person.m_pBaseCity ? person.m_pBaseCity->GetSoldiersOfDivType(nDivisionType) : 0;
}

// Here -1 rather than 0 answers for a person without a base castle, as the result is an id and not
// a count.
int32_t CCampaignData::GetCastleSpecialUnitID(const CPerson& person) const
{
    return person.m_pBaseCity ? person.m_pBaseCity->m_nSpecialUnitID : -1;
}

// Three things must agree: his base castle is in the given list, the army is based at that same
// castle, and he is its commander. An army he leads from another base does not count.
bool CCampaignData::HasArmyCommandedBy(const CCastleList& castles, const CPerson& person) const
{
    const CCastle* pCastle = castles.FindByID(person.m_nBaseCityID);
    if (!pCastle)
        return false;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy->m_nBaseCastleID == pCastle->m_nCastleID && pArmy->m_nCommanderID == person.GetID())
            return true;
    return false;
}

CPerson* CCampaignData::GetCastleGovernor(int32_t nCastleID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle ? pCastle->GetGovernor() : nullptr;
}

int32_t CCampaignData::GetNationCapitalID(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->m_nCapitalID : -1;
}

// Stricter than FindCastleOfNation: the nation itself must also be found, so a castle still
// carrying the id of a nation that is gone gives false.
bool CCampaignData::IsCastleOfNation(int32_t nCastleID, int32_t nNationID) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    return pCastle && FindNation(nNationID) && pCastle->GetNationID() == nNationID;
}

// The pointer leads to the campaign's own list, not to a copy: changes made through it change the
// campaign although the method is const, and the caller must not delete it.
CSpecialItemList* CCampaignData::GetSpecialItems() const
{
    return const_cast<CSpecialItemList*>(&m_SpecialItemList);
}

int32_t CCampaignData::GetNationColorIndex(const CNation& nation) const
{
    return nation.m_nColorIndex;
}

// The bit is cleared only in the returned value; the nation's own word keeps it.
DWORD CCampaignData::GetNationTraits(const CNation& nation) const
{
    // The top bit only tells the palace that nothing was bought yet; it is no ability.
    return nation.m_dwActiveAbilities & ~static_cast<DWORD>(NATION_ABILITY_NONE_BOUGHT);
}

// Hands over to the TransferPerson overload that takes a castle, not the one above that takes an
// id. An unknown id leaves the person where he is.
void CCampaignData::MovePersonToCastle(CPerson& person, int32_t nCastleID)
{
    if (CCastle* pCastle = FindCastle(nCastleID))
        TransferPerson(person, *pCastle, true);
}

void CCampaignData::AddToCastlePresent(CPerson& person, int32_t nCastleID)
{
    if (CCastle* pCastle = FindCastle(nCastleID))
        pCastle->AddPresentPerson(&person);
}

// Takes him off this one list and does nothing more here: his job and base castle are left for the
// caller to settle.
void CCampaignData::RemoveFromCastleGenerals(CPerson& person, int32_t nCastleID)
{
    if (CCastle* pCastle = FindCastle(nCastleID))
        pCastle->m_GeneralList.Remove(&person, false);
}
