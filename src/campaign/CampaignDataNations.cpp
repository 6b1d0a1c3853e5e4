// What the nations of a campaign ask of it: their castles by id, the totals over the castles each
// nation owns, the persons of those castles, and travel turns between two castles.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/MathHelpers.h"

#include <algorithm>

namespace
{
// A turn of movement is 15 units of move cost (900 units of move time).
constexpr double MOVE_COST_PER_TURN = 15.0;
// Persons with a value above this are too notable for a plain post.
constexpr int32_t NOTABLE_VALUE = 90;

// The conditions combine with "and": each one that is switched on can only turn a person away, so
// a filter with nothing switched on still drops visitors and ninjas, because bWithVisitors has to
// be set to let them in.
bool PassesFilter(const CPerson& person, const SNationPersonFilter& filter)
{
    if (filter.bAliveAtHome && (!person.IsAliveAdult() || person.m_nAwayState != 0))
        return false;
    // A ninja is held back together with the visitors, even when IsVisitor() is false for him.
    if (!filter.bWithVisitors && (person.IsVisitor() || person.GetJob() == PERSON_JOB_NINJA))
        return false;
    // The limit itself does not pass: with nMinLoyalty 70, a loyalty of 70 is refused and 71 is
    // accepted. The value -1 switches the test off, while 0 is a real limit that refuses loyalty
    // 0.
    if (filter.nMinLoyalty != -1 && person.GetLoyalty() <= filter.nMinLoyalty)
        return false;
    // Despite its name, bWithPlain narrows the choice: it keeps only appointable persons with no
    // stat above NOTABLE_VALUE, so a stat of 90 still passes and 91 does not.
    if (filter.bWithPlain && (!person.IsAppointable() || person.HasStatAbove(NOTABLE_VALUE)))
        return false;
    return !filter.bAdultsOnly || person.IsAdult();
}
} // namespace

// Null means either that no castle has this id or that another nation holds it; callers that must
// tell the two apart need FindCastle.
CCastle* CCampaignData::FindCastleOfNation(int32_t nCastleID, int32_t nNationID) const
{
    CCastle* pCastle = FindCastle(nCastleID);
    return pCastle && pCastle->GetNationID() == nNationID ? pCastle : nullptr;
}

int32_t CCampaignData::GetCastleCount(int32_t nNationID) const
{
    return static_cast<int32_t>(std::count_if(m_CastleList.begin(), m_CastleList.end(),
                                              [nNationID](const CCastle* p) { return p->GetNationID() == nNationID; }));
}

int32_t CCampaignData::GetTotalPopulation(int32_t nNationID) const
{
    int32_t nTotal = 0;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            nTotal += pCastle->GetPopulation();
    return nTotal;
}

double CCampaignData::GetMeanEconomy(int32_t nNationID) const
{
    const int32_t nPopulation = GetTotalPopulation(nNationID);
    double dWealth = 0.0;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            dWealth += pCastle->m_nWealth;
    return nPopulation > 0 ? dWealth / nPopulation : 0.0;
}

// Each castle's m_nOrder weighs by its population: 1000 people at 80 and 3000 at 40 give 200000 /
// 4000 = 50, where a plain mean of the castles would give 60.
double CCampaignData::GetMeanHappiness(int32_t nNationID) const
{
    const int32_t nPopulation = GetTotalPopulation(nNationID);
    double dWeighted = 0.0;
    // The cast to double comes before the multiplication, so a large population times its order
    // cannot overflow int32_t.
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            dWeighted += static_cast<double>(pCastle->GetPopulation()) * pCastle->m_nOrder;
    return nPopulation > 0 ? dWeighted / nPopulation : 0.0;
}

double CCampaignData::GetValuePerCapita(int32_t nNationID) const
{
    const int32_t nPopulation = GetTotalPopulation(nNationID);
    double dValue = 0.0;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            dValue += pCastle->GetCastleScore();
    return nPopulation > 0 ? dValue / nPopulation : 0.0;
}

// The inner min limits the loss to what the castle has, so a positive amount stops at 0: order 30
// lowered by 50 becomes 0. A negative amount raises the order, and the outer min then holds it at
// 100: order 95 with amount -10 ends at 100.
void CCampaignData::LowerHappiness(int32_t nNationID, int32_t nAmount)
{
    for (CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            pCastle->m_nOrder = std::min(pCastle->m_nOrder - std::min(nAmount, pCastle->m_nOrder), 100);
}

// An army counts for the nation that now owns its base castle, whatever nation the army itself
// belongs to. An army whose base castle is not found counts for nobody.
int32_t CCampaignData::GetCastleArmyCount(int32_t nNationID) const
{
    int32_t nCount = 0;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (const CCastle* pBase = FindCastle(pArmy->m_nBaseCastleID); pBase && pBase->GetNationID() == nNationID)
            ++nCount;
    return nCount;
}

// Reads the castles' general lists, not the army list; a general counts only while alive and with
// troops of his own.
int32_t CCampaignData::CountCastleCommanders(int32_t nNationID) const
{
    int32_t nCount = 0;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            for (const CPerson* pPerson : pCastle->m_GeneralList)
                nCount += pPerson->m_bAlive && pPerson->GetTroops() > 0 ? 1 : 0;
    return nCount;
}

// Persons are added to what the list already holds, so a caller wanting only this result must pass
// an empty list. They come in castle order, then in each castle's person order.
void CCampaignData::CollectCastlePersons(const CNation& nation, CPersonList& out,
                                         const SNationPersonFilter& filter) const
{
    for (const CCastle* pCastle : m_CastleList)
    {
        // The castle limits add up: with bOnlyCapital and nOnlyCastleID both set, anything is
        // found only if that castle is the capital. An nOnlyCastleID of -1 sets no limit.
        if (pCastle->GetNationID() != nation.GetID() ||
            (filter.bOnlyCapital && pCastle->m_nCastleID != nation.m_nCapitalID) ||
            (filter.nOnlyCastleID != -1 && pCastle->m_nCastleID != filter.nOnlyCastleID))
            continue;
        for (CPerson* pPerson : pCastle->m_PersonList)
            if (PassesFilter(*pPerson, filter))
                out.Add(pPerson);
    }
}

// On false nGold is left as it was, so the caller must check the result before using it.
bool CCampaignData::GetCastleGold(int32_t nCastleID, int32_t& nGold) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    if (!pCastle)
        return false;
    nGold = pCastle->m_Resource.m_nGold;
    return true;
}

void CCampaignData::SetCastleGold(int32_t nCastleID, int32_t nGold)
{
    if (CCastle* pCastle = FindCastle(nCastleID))
        pCastle->m_Resource.m_nGold = nGold;
}

bool CCampaignData::GetCastleMapPoint(int32_t nCastleID, CPoint2i& point) const
{
    const CCastle* pCastle = FindCastle(nCastleID);
    if (!pCastle)
        return false;
    point = pCastle->GetMapPoint();
    return true;
}

// The influence map holds costs by starting castle id and target cell, so only the destination is
// turned into a cell. A cost of 45 makes 45 / 15 = 3 turns. An unknown castle at either end gives
// 0, the same answer as a cost that rounds to nothing.
int32_t CCampaignData::GetMoveTurnsBetween(int32_t nFromCastleID, int32_t nToCastleID) const
{
    const CCastle* pFrom = FindCastle(nFromCastleID);
    const CCastle* pTo = FindCastle(nToCastleID);
    if (!pFrom || !pTo)
        return 0;
    const CPoint2i cell = m_PathMapInfo.WorldToCell(pTo->GetMapPoint());
    return MATH_Round(m_InfluenceMap.GetMoveCost(nFromCastleID, cell) / MOVE_COST_PER_TURN);
}

void CCampaignData::TransferPerson(CPerson& person, int32_t nToCastleID)
{
    CCastle* pTo = FindCastle(nToCastleID);
    // A person with no base castle has nobody to send him, so the destination carries out the
    // transfer to itself.
    CCastle* pFrom = person.m_pBaseCity ? person.m_pBaseCity : pTo;
    if (pTo && pFrom)
        pFrom->TransferPerson(&person, pTo, CPoint2i(CCastle::NO_POINT, CCastle::NO_POINT), false, false);
}

void CCampaignData::OfferGovernorship(int32_t nCastleID, CPerson& person)
{
    if (CCastle* pCastle = FindCastle(nCastleID))
        pCastle->ReplaceGovernor(&person, person.GetJob(), PERSON_JOB_GENERAL, pCastle);
}

void CCampaignData::CollectTerritoriesOf(int32_t nNationID, CTerritoryList& out) const
{
    m_TerritoryList.CollectByOwner(nNationID, out);
}

// Goes from the army's position to a map cell, to the castle whose area holds that cell, to that
// castle's owner; the army's own nation plays no part. Where no castle is found the answer is -1.
int32_t CCampaignData::GetAreaNationOfArmy(const CWorldArmy& army) const
{
    const CCastle* pCastle =
        FindCastle(m_InfluenceMap.GetCastleIDAt(m_PathMapInfo.WorldToCell(army.m_ptPosition), false));
    return pCastle ? pCastle->GetNationID() : -1;
}

CWorldArmy* CCampaignData::FindArmyByOfficer(const CIntList& armyIDs, int32_t nPersonID) const
{
    // CIntList counts from 1, so the loop runs up to and including GetCount(). Ids that match no
    // army are passed over, and the first army in list order with this officer wins.
    for (int32_t i = 1; i <= armyIDs.GetCount(); ++i)
    {
        int32_t nArmyID = -1;
        armyIDs.GetAt(i, nArmyID);
        CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID);
        if (pArmy && pArmy->m_Officers.FindByID(nPersonID))
            return pArmy;
    }
    return nullptr;
}
