// What the castle tests share: a campaign that answers the castles' and persons' questions from a
// few tables the test fills, and persons and castles made from a seeded default stream.
#pragma once

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"

#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// A nation of the stand-in campaign.
struct STestNation
{
    // -1 stands for no capital, and likewise for no prime minister below.
    int32_t nCapitalID = -1;
    // A nation is the computer's unless the test says otherwise, so a player's nation has to clear
    // this.
    bool bComputer = true;
    double dTaxRate = 0.0;
    double dPoliticalFactor = 0.5;
    CPerson* pRuler = nullptr;
    int32_t nPrimeMinisterID = -1;
    // The list points at castles owned by the tests.
    CCastleList castles;
    DWORD dwAbilities = 0;
    int32_t nIncomeEstimate = 0;
    int32_t nTurnIncome = 0;
    int32_t nTreasuryTally = 0;
    int32_t nWealthChange = 0;
    int32_t nArmies = 0;
};

// One object serves both the castle and the person interface, so a castle and its persons see the
// same nations, persons and relations. Queries read tables that the test fills and fall back to a
// fixed value where an entry is missing. Commands change those tables or just count and record the
// call, so that a test can check it.
class CTestCastleCampaign : public CCastleCampaign, public CPersonCampaign
{
public:
    static constexpr int32_t MAX_NATIONS = 16;

    // The castles belong to the tests, so the list is emptied without deleting them.
    ~CTestCastleCampaign() override { m_Castles.RemoveAll(false); }

    // A nation of the id (0..15), created on first use.
    STestNation& Nation(int32_t nID) { return m_Nations[nID]; }
    // The token is the address of one cell of m_anNationTokens, dressed up as a nation pointer. It
    // is unique per id and can be compared or turned back into the id, but there is no CNation
    // behind it to read. An id out of range or a nation not yet made gives null.
    CNation* NationToken(int32_t nID) const
    {
        return nID >= 0 && nID < MAX_NATIONS && m_Nations.count(nID) != 0
                   ? reinterpret_cast<CNation*>(const_cast<int*>(&m_anNationTokens[nID]))
                   : nullptr;
    }
    std::map<int32_t, CNation*> NationMap() const
    {
        std::map<int32_t, CNation*> map;
        for (const auto& [nID, nation] : m_Nations)
            map[nID] = NationToken(nID);
        return map;
    }
    // The castle joins the campaign's list and takes the campaign; its owner is the nation (-1 none).
    void AddCastle(CCastle& castle, int32_t nNationID)
    {
        castle.SetCampaignData(this);
        // The token is taken before Nation() below can create the entry, so a nation not yet made
        // would leave the castle with a null owner. Make the nation first.
        castle.SetOwner(nNationID, NationToken(nNationID));
        m_Castles.Add(&castle);
        // The check for -1 keeps an unowned castle from creating a nation of id -1. Adding the
        // castle again under another nation does not take it out of the earlier nation's list.
        if (nNationID != -1)
            Nation(nNationID).castles.Add(&castle);
    }
    // The person belongs to the campaign, stays at the castle and is of the nation.
    void Place(CPerson& person, CCastle* pCastle, int32_t nNationID)
    {
        person.SetCampaign(this);
        person.SetBaseCity(pCastle);
        person.m_nNationID = nNationID;
        // An earlier person with the same id is replaced in the table. The table does not own the
        // person, who has to live as long as lookups may return him.
        m_Persons[person.GetID()] = &person;
    }

    // The castle side.
    int32_t GetPlayerNationID() const override { return m_nPlayerNationID; }
    CCastleList& GetCastleList() override { return m_Castles; }
    CPerson* FindPerson(int32_t nPersonID) const override
    {
        const auto it = m_Persons.find(nPersonID);
        return it != m_Persons.end() ? it->second : nullptr;
    }
    CNation* FindNation(int32_t nNationID) const override { return NationToken(nNationID); }
    int32_t GetNationCapitalID(int32_t nNationID) const override
    {
        const STestNation* pNation = Find(nNationID);
        return pNation ? pNation->nCapitalID : -1;
    }
    // An id without a record is not computer controlled, whereas a record made by Nation() is by
    // default.
    bool IsNationComputerControlled(int32_t nNationID) const override
    {
        const STestNation* pNation = Find(nNationID);
        return pNation && pNation->bComputer;
    }
    double GetNationalTaxRate(int32_t nNationID) const override
    {
        const STestNation* pNation = Find(nNationID);
        return pNation ? pNation->dTaxRate : 0.0;
    }
    int32_t GetRelationLevel(int32_t nNationID, int32_t nOtherNationID) const override
    {
        // A nation stands at level 5 with itself, whatever the table holds. Other pairs are looked
        // up in the given order, so setting {1, 2} does not answer for {2, 1}, and a missing pair
        // gives 2.
        if (nNationID == nOtherNationID)
            return 5;
        const auto it = m_Relations.find({nNationID, nOtherNationID});
        return it != m_Relations.end() ? it->second : 2;
    }
    bool IsFriendOfEnemy(int32_t nNationID, int32_t nOtherNationID) const override
    {
        return GetRelationLevel(nNationID, nOtherNationID) == 0;
    }
    double GetRulerPoliticalFactor(int32_t nNationID, int32_t) const override
    {
        const STestNation* pNation = Find(nNationID);
        return pNation ? pNation->dPoliticalFactor : 0.0;
    }
    CPerson* GetNationRuler(int32_t nNationID, bool) const override
    {
        const STestNation* pNation = Find(nNationID);
        return pNation ? pNation->pRuler : nullptr;
    }
    int32_t GetPrimeMinisterID(int32_t nNationID) const override
    {
        const STestNation* pNation = Find(nNationID);
        return pNation ? pNation->nPrimeMinisterID : -1;
    }
    // The result points into the nation table, so changes made through it are seen by later calls.
    CCastleList* GetNationCastles(int32_t nNationID) override
    {
        const auto it = m_Nations.find(nNationID);
        return it != m_Nations.end() ? &it->second.castles : nullptr;
    }
    int32_t GetMoveCost(int32_t nCastleID, const CPoint2i& ptTarget) const override
    {
        // Without a hook each move costs 0.
        return m_moveCost ? m_moveCost(nCastleID, ptTarget) : 0;
    }
    int32_t GetCastleAt(const CPoint2i&) const override { return m_nCastleAt; }
    int32_t GetArmySoldiers(const CCastle& castle, int32_t nKind) const override
    {
        // Only the castle named in m_nArmyCastleID has armies. The number depends on the kind, 100
        // for kind 0 and 300 for kind 2, so a swapped kind shows in the result.
        return castle.m_nCastleID == m_nArmyCastleID ? 100 * (nKind + 1) : 0;
    }
    int32_t GetArmySupplies(const CCastle& castle) const override
    {
        return castle.m_nCastleID == m_nArmyCastleID ? 7 : 0;
    }
    int32_t GetArmyOfficerCount(const CCastle& castle) const override { return Value(m_officers, castle); }
    int32_t GetMilitaryPower(const CCastle& castle) const override { return Value(m_military, castle); }
    int32_t GetArmyStrengthInRange(int32_t nNationID, int32_t nRelationMask, int32_t nMaxMoveTime,
                                   const CPoint2i&) const override
    {
        // The time limit is not applied, only kept for the test to check, which is why the member
        // is mutable. The strength is found by nation and exact relation mask, and the point is
        // ignored.
        m_nLastMoveTime = nMaxMoveTime;
        const auto it = m_armyStrength.find({nNationID, nRelationMask});
        return it != m_armyStrength.end() ? it->second : 0;
    }
    int32_t GetNearbyArmyStrength(const CCastle& castle, bool bFriendly) const override
    {
        return Value(bFriendly ? m_friendlyNear : m_hostileNear, castle);
    }
    int32_t GetPrestige(const CCastle& castle) const override { return Value(m_prestige, castle); }
    int32_t GetSupplyScore(const CCastle& castle) const override { return Value(m_supplyScore, castle); }
    int32_t GetProduction(const CCastle& castle, int32_t nCategory) const override
    {
        // The category is packed into the last digit: a table value of 4 gives 43 for category 3,
        // so a test sees both the castle and the category that were asked for.
        return Value(m_production, castle) * 10 + nCategory;
    }
    void ChangeCastleOwner(CCastle& castle, int32_t nNationID, double, bool) override
    {
        // Just the owner changes and the call is counted. The nations' castle lists stay as they
        // were.
        castle.SetOwner(nNationID, NationToken(nNationID));
        ++m_nOwnerChanges;
    }
    int32_t GetCampaignID() const override { return 3; }

    // The economy side.
    DWORD GetNationAbilities(int32_t nNationID) const override
    {
        const STestNation* pNation = Find(nNationID);
        return pNation ? pNation->dwAbilities : 0;
    }
    bool HasTradeTreaty(int32_t nNationID, int32_t nOtherNationID) const override
    {
        return m_TradeTreaties.count({nNationID, nOtherNationID}) != 0;
    }
    int32_t GetNationIncomeEstimate(int32_t nNationID, bool bWithTrade, double) const override
    {
        const STestNation* pNation = Find(nNationID);
        // The extra 1 shows the test that the caller asked for trade to be included.
        return pNation ? pNation->nIncomeEstimate + (bWithTrade ? 1 : 0) : 0;
    }
    void AddNationIncome(int32_t nNationID, int32_t nAmount, int32_t nCapitalGold) override
    {
        STestNation& nation = Nation(nNationID);
        nation.nTurnIncome += nAmount;
        // A negative tally means "not started" and is first replaced by the capital's gold. From
        // -1, with 500 gold and an income of 40, it becomes 540; a further 10 makes 550, whatever
        // gold is passed then. With the default of 0 the gold is ignored.
        if (nation.nTreasuryTally < 0)
            nation.nTreasuryTally = nCapitalGold;
        nation.nTreasuryTally += nAmount;
    }
    void AddNationWealth(int32_t nNationID, int32_t nChange) override { Nation(nNationID).nWealthChange += nChange; }
    CDate GetCurrentDate() const override { return m_Date; }
    CTerritory* CreateTerritory(int32_t) override
    {
        // The campaign owns the record. Growing the vector moves the unique_ptr and not the
        // territory, so pointers handed out earlier stay valid.
        m_Territories.push_back(std::make_unique<CTerritory>());
        return m_Territories.back().get();
    }
    void DeleteTerritory(CTerritory* pTerritory) override
    {
        for (auto it = m_Territories.begin(); it != m_Territories.end(); ++it)
            if (it->get() == pTerritory)
            {
                // Erasing frees the territory and invalidates the iterator, so the loop must end
                // here. A pointer that is not in the list is ignored.
                m_Territories.erase(it);
                return;
            }
    }
    bool GetCityRoute(int32_t, int32_t, std::vector<CPoint2i>& route) const override
    {
        // The same route answers for any pair of cities. An empty one counts as no route, and the
        // caller's vector is then emptied too.
        route = m_Route;
        return !m_Route.empty();
    }
    int32_t GetStepMoveCost(const CPoint2i&, const CPoint2i&) const override { return m_nStepCost; }
    int32_t GetArmiesStrength(const CCastle& castle, bool bNation) const override
    {
        // The flag picks the table, the whole nation's armies or just the castle's, and both are
        // keyed by castle id.
        return Value(bNation ? m_nationArmyStrength : m_armyStrengthOf, castle);
    }
    int32_t GetArmiesSoldierTotal(const CCastle& castle, bool bNation) const override
    {
        return Value(bNation ? m_nationArmySoldiers : m_armySoldiersOf, castle);
    }
    int32_t GetLandArmyCount(const CCastle& castle) const override { return Value(m_landArmies, castle); }
    void GetArmySupplyReserves(const CCastle& castle, std::vector<std::pair<int32_t, int32_t>>& out) const override
    {
        // Without an entry the caller's vector is left as it came, not cleared.
        const auto it = m_supplyReserves.find(castle.m_nCastleID);
        if (it != m_supplyReserves.end())
            out = it->second;
    }
    int32_t GetArmyStrengthNear(const CCastle& castle, int32_t, bool bFriendly) const override
    {
        // The range is ignored, so this reads the same tables as GetNearbyArmyStrength.
        return GetNearbyArmyStrength(castle, bFriendly);
    }
    int32_t GetNationArmyCount(int32_t nNationID) const override
    {
        const STestNation* pNation = Find(nNationID);
        return pNation ? pNation->nArmies : 0;
    }
    int32_t GetPathCellWidth() const override { return 10; }
    // A person's strength is his soldiers times his leadership in percent.
    double GetUnitTypeStrength(const CPerson& person, int32_t, int32_t nSoldiers) const override
    {
        // For example, 200 soldiers under a leadership of 75 count as 150. GetTroopStrength uses
        // the same formula, so a test cannot tell the two apart by value.
        return nSoldiers * (person.m_nLeadership / 100.0);
    }
    double GetTroopStrength(const CPerson& person, int32_t, int32_t nSoldiers) const override
    {
        return nSoldiers * (person.m_nLeadership / 100.0);
    }
    void AdjustPopularity(CPerson& person, int32_t nChange, int32_t) override { person.m_nPopularity += nChange; }
    void AdjustHonour(CPerson& person, int32_t nChange) override { person.m_nHonour += nChange; }
    DWORD GetStoryEventFlags2() const override { return m_dwStoryFlags2; }
    CPerson* GetPersonInCharge(int32_t nNationID) const override { return GetNationRuler(nNationID, false); }
    // The stand-in keeps merit in the person's first spare value.
    int32_t GetMerit(const CPerson& person) const override
    {
        // Bravery points are kept apart by person id and added on top, so SetBraveryPoints changes
        // the merit without touching m_nValue1.
        return person.m_nValue1 + Value(m_bravery, person.GetID());
    }
    void SetBraveryPoints(CPerson& person, int32_t nPoints) override { m_bravery[person.GetID()] = nPoints; }
    bool IsWorldArmyOfficer(int32_t nPersonID) const override { return m_armyOfficers.count(nPersonID) != 0; }
    bool IsWorldArmyCommander(int32_t nPersonID) const override { return m_armyCommanders.count(nPersonID) != 0; }
    void AddCampaignPerson(CPerson& person) override
    {
        // The first person with an id stays, unlike in Place, which replaces him.
        if (!FindPerson(person.GetID()))
            m_Persons[person.GetID()] = &person;
    }
    CPerson* GetNationOfficeHolder(int32_t nNationID, int32_t nOffice) const override
    {
        const auto it = m_offices.find({nNationID, nOffice});
        return it != m_offices.end() ? it->second : nullptr;
    }
    void SetNationRuler(int32_t nNationID, CPerson* pRuler) override { Nation(nNationID).pRuler = pRuler; }
    // New persons belong to the stand-in, under the next id from 20000.
    CPerson* CreateCampaignPerson(int32_t nPersonID) override
    {
        // A free id is used as asked. For -1 or a taken id, the larger of the counter and one past
        // the highest known id is chosen, which cannot clash. With no persons yet the first is
        // 20000.
        if (nPersonID == -1 || FindPerson(nPersonID))
            nPersonID = std::max(m_nNextPersonID, m_Persons.empty() ? 0 : m_Persons.rbegin()->first + 1);
        // An id given by the caller moves the counter as well: creating person 50 sets it to 51.
        m_nNextPersonID = nPersonID + 1;
        m_Created.push_back(std::make_unique<CPerson>(true));
        CPerson* pPerson = m_Created.back().get();
        // The id has to be set before the person goes into the table. m_Created owns him, and
        // m_Persons just points at him.
        pPerson->m_nID = nPersonID;
        pPerson->m_nWorldArmyID = -1;
        pPerson->SetCampaign(this);
        m_Persons[nPersonID] = pPerson;
        return pPerson;
    }
    void DeleteCampaignPerson(CPerson& person) override
    {
        // The table entry goes first, because the next step may destroy the person and his id
        // could then no longer be read. A person owned by the test is merely forgotten.
        m_Persons.erase(person.GetID());
        std::erase_if(m_Created, [&](const std::unique_ptr<CPerson>& p) { return p.get() == &person; });
    }
    // Armies come from the hook when the test sets one (a campaign record's), else the stand-in's own.
    CWorldArmy* CreateWorldArmy() override
    {
        if (m_createArmy)
            return m_createArmy();
        m_OwnArmies.push_back(std::make_unique<CWorldArmy>());
        // The id is the number of armies after adding this one, so the first gets 1.
        m_OwnArmies.back()->m_nArmyID = static_cast<int32_t>(m_OwnArmies.size());
        return m_OwnArmies.back().get();
    }
    void DeleteWorldArmy(CWorldArmy& army) override
    {
        ++m_nDeletedArmies;
        // The army is unlinked from the campaign's castles before it is destroyed, or their lists
        // would keep a pointer to freed memory.
        for (CCastle* pCastle : m_Castles)
            pCastle->m_WorldArmyList.Remove(&army, false);
        if (m_deleteArmy)
            m_deleteArmy(army);
        else
            std::erase_if(m_OwnArmies, [&](const std::unique_ptr<CWorldArmy>& p) { return p.get() == &army; });
    }
    CWorldArmy* FindWorldArmy(int32_t nArmyID) const override
    {
        // A hook replaces the search entirely; its null is not followed by a look at m_OwnArmies.
        if (m_findArmy)
            return m_findArmy(nArmyID);
        for (const auto& pArmy : m_OwnArmies)
            if (pArmy->m_nArmyID == nArmyID)
                return pArmy.get();
        return nullptr;
    }
    void CollectArmiesInRange(int32_t, int32_t, int32_t, const CPoint2i&, CWorldArmyList& out) const override
    {
        // Nation, range and point are ignored: the test puts in exactly the armies it wants found,
        // and they are appended to what the caller already holds.
        out.AppendAll(m_ArmiesInRange);
    }
    void CollectNationArmies(int32_t, CWorldArmyList& out) const override { out.AppendAll(m_NationArmies); }
    void MoveNationCapital(int32_t nNationID, int32_t nCastleID) override { Nation(nNationID).nCapitalID = nCastleID; }
    void NotePersonCaptured(CPerson& person) override { m_Captured.push_back(person.m_nID); }
    int32_t GetPortNodeID(int32_t) const override { return -1; }
    // The new capital the test names for a nation (none by default), made the capital.
    CCastle* ChooseNewCapital(int32_t nNationID, int32_t) override
    {
        const auto it = m_newCapitals.find(nNationID);
        CCastle* pCapital = it != m_newCapitals.end() ? it->second : nullptr;
        // Without a named castle the result is null and the old capital id stays.
        if (pCapital)
            Nation(nNationID).nCapitalID = pCapital->m_nCastleID;
        return pCapital;
    }
    void VerifyCampaignIntegrity() override { ++m_nIntegrityChecks; }
    void CollectNationTerritories(int32_t nNationID, CTerritoryList& out) const override
    {
        for (const auto& pTerritory : m_Territories)
            if (pTerritory->m_nNationID == nNationID)
                out.Add(pTerritory.get());
    }
    void AdjustNationFriendliness(int32_t nNationID, int32_t nTowardNationID, int32_t nAmount, DWORD) override
    {
        // Changes add up from 0, so several calls for one pair show as a single sum.
        m_friendliness[{nNationID, nTowardNationID}] += nAmount;
    }
    // The nations here are tokens: the conquests are only noted.
    void NoteConquest(int32_t nCastleID, int32_t nOldNationID, int32_t nConquerorID) override
    {
        m_conquests.push_back({nCastleID, nOldNationID, nConquerorID});
    }
    std::vector<std::array<int32_t, 3>> m_conquests;
    void RemoveNation(int32_t nNationID, int32_t nConquerorID) override
    {
        m_removedNations.push_back({nNationID, nConquerorID});
    }

    // The person side.
    int32_t GetCurrentYear() const override { return 1600; }
    CNation* GetNationOfPerson(const CPerson& person) const override { return NationToken(person.m_nNationID); }
    // A nation token stands for its id: the ruler of that nation, -1 none.
    int32_t GetRulerID(const CNation& nation) const override
    {
        // Subtracting the array start turns the token back into its id: the address of cell 3
        // gives 3. The nation must be a token of this same object. An id without a record or a
        // nation without a ruler gives -1.
        const auto nIndex = reinterpret_cast<const int*>(&nation) - m_anNationTokens;
        const STestNation* pNation = nIndex >= 0 && nIndex < MAX_NATIONS ? Find(static_cast<int32_t>(nIndex)) : nullptr;
        return pNation && pNation->pRuler ? pNation->pRuler->GetID() : -1;
    }
    bool IsCastleGovernor(const CPerson&) const override { return false; }
    void CollectCastlePersons(const CPerson&, CPersonList&) const override {}
    int32_t GetCastleSoldierCount(const CPerson&) const override { return 0; }
    int32_t GetCastleSpecialUnitID(const CPerson&) const override { return 0; }
    bool HasArmyCommandedBy(const CCastleList&, const CPerson&) const override { return false; }
    // The person is not noted, only the number of calls.
    void MarkPersonChanged(CPerson&) override { ++m_nChangedPersons; }

    int32_t m_nPlayerNationID = 1;
    int32_t m_nNextPersonID = 20000;
    int32_t m_nDeletedArmies = 0;
    // Persons made through CreateCampaignPerson live here, while those from MakeCastlePerson stay
    // with the test.
    std::vector<std::unique_ptr<CPerson>> m_Created;
    std::vector<std::unique_ptr<CWorldArmy>> m_OwnArmies;
    // These three hooks belong together. An army made by a hook is not in m_OwnArmies, so finding
    // or deleting it works only if the other two are set as well.
    std::function<CWorldArmy*()> m_createArmy;
    std::function<void(CWorldArmy&)> m_deleteArmy;
    std::function<CWorldArmy*(int32_t)> m_findArmy;
    CWorldArmyList m_ArmiesInRange, m_NationArmies;
    std::map<int32_t, CCastle*> m_newCapitals;
    int32_t m_nIntegrityChecks = 0;
    // The persons the screen was told of as captured, in order.
    std::vector<int32_t> m_Captured;
    std::map<std::pair<int32_t, int32_t>, int32_t> m_friendliness;
    std::vector<std::pair<int32_t, int32_t>> m_removedNations;
    // This is the answer for any point on the map, -1 for no castle.
    int32_t m_nCastleAt = -1;
    int32_t m_nArmyCastleID = -1;
    int32_t m_nChangedPersons = 0;
    int32_t m_nOwnerChanges = 0;
    std::function<int32_t(int32_t, const CPoint2i&)> m_moveCost;
    std::map<std::pair<int32_t, int32_t>, int32_t> m_Relations;
    // Army strengths by nation and relation mask, and the move time last asked for.
    std::map<std::pair<int32_t, int32_t>, int32_t> m_armyStrength;
    mutable int32_t m_nLastMoveTime = 0;
    // Values by castle id.
    CDate m_Date;
    DWORD m_dwStoryFlags2 = 0;
    std::map<int32_t, int32_t> m_bravery;
    std::set<int32_t> m_armyOfficers, m_armyCommanders;
    std::map<std::pair<int32_t, int32_t>, CPerson*> m_offices;
    std::vector<CPoint2i> m_Route;
    int32_t m_nStepCost = 0;
    std::set<std::pair<int32_t, int32_t>> m_TradeTreaties;
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> m_supplyReserves;
    std::map<int32_t, int32_t> m_armyStrengthOf, m_nationArmyStrength, m_armySoldiersOf, m_nationArmySoldiers,
        m_landArmies;
    std::vector<std::unique_ptr<CTerritory>> m_Territories;
    std::map<int32_t, int32_t> m_officers, m_military, m_prestige, m_supplyScore, m_production, m_friendlyNear,
        m_hostileNear;

private:
    // Unlike Nation(), this does not create an entry, so asking about a nation cannot bring it
    // into being and thereby give it a token.
    const STestNation* Find(int32_t nNationID) const
    {
        const auto it = m_Nations.find(nNationID);
        return it != m_Nations.end() ? &it->second : nullptr;
    }
    static int32_t Value(const std::map<int32_t, int32_t>& values, const CCastle& castle)
    {
        return Value(values, castle.m_nCastleID);
    }
    static int32_t Value(const std::map<int32_t, int32_t>& values, int32_t nID)
    {
        // A missing id counts as 0, so tests fill in just the castles or persons that matter to
        // them.
        const auto it = values.find(nID);
        return it != values.end() ? it->second : 0;
    }

    // Only the addresses of the cells are used; the zeros in them carry no meaning.
    int m_anNationTokens[MAX_NATIONS] = {};
    std::map<int32_t, STestNation> m_Nations;
    // The map is ordered by id, and CreateCampaignPerson relies on that to find the highest id at
    // the end.
    std::map<int32_t, CPerson*> m_Persons;
    CCastleList m_Castles;
};

// A castle of a seeded default stream, with an id and a name.
inline std::unique_ptr<CCastle> MakeCastle(int32_t nID, const char* pName = "Castle", DWORD nSeed = 1)
{
    // The stream is seeded before the castle is built, so whatever its constructor draws is the
    // same in each run. This restarts the default stream, so a test that needs a certain roll has
    // to seed after making its castles and persons.
    MATH_SeedRandomStream(0, nSeed);
    auto pCastle = std::make_unique<CCastle>();
    pCastle->m_nCastleID = nID;
    pCastle->m_strName.SetText(pName);
    return pCastle;
}

// A person of a seeded default stream: an alive adult at home, of the id and job.
inline std::unique_ptr<CPerson> MakeCastlePerson(int32_t nID, int32_t nJob = PERSON_JOB_GENERAL)
{
    // Each person starts from the same seed, so two of them differ just by what is set here and in
    // the test.
    MATH_SeedRandomStream(0, 7);
    auto pPerson = std::make_unique<CPerson>(true);
    pPerson->m_nID = nID;
    pPerson->m_dwJob = nJob;
    pPerson->m_bAlive = true;
    // This is 80 years before the fixed 1600 that GetCurrentYear reports.
    pPerson->m_nBirthYear = 1520;
    return pPerson;
}
