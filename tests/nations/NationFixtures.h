// What the nation tests share: a campaign that answers a nation's questions from a few fields per
// nation and per castle, and grown-up persons.
#pragma once

#include "campaign/WorldArmy.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "nations/Treaty.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

// Tests set the public fields directly or through AddCastle, AddArmy and SetMoveTime, and the
// overrides answer from them. When the nation gives an order instead of asking, the call is noted
// in a vector or counter that a test can check. Some orders, such as a transfer or an offered
// governorship, also change the person or castle, so later questions see the result. Castles sit
// in a std::map, so walks over them run in rising id.
class CNationTestCampaign : public CNationCampaign
{
public:
    struct SCastle
    {
        // A castle left at -1 has no nation: counts for a real nation pass it over, while the
        // campaign-wide totals include it.
        int32_t nNationID = -1;
        int32_t nGold = 0;
        int32_t nPopulation = 0;
        double dEconomy = 0.0;
        double dHappiness = 0.0;
        // The worth of the whole castle, not a figure per head: GetValuePerCapita adds these up
        // before dividing by the people.
        double dValue = 0.0;
        CPoint2i point;
        CPerson* pGovernor = nullptr;
    };

    ~CNationTestCampaign() override { m_notices.DeleteAll(true); }

    CDate GetCurrentDate() const override { return m_date; }
    // Searches m_persons, which is separate from m_castlePersons. A person who must be found by id
    // and also turn up among the castles' persons has to be entered in both.
    CPerson* FindPerson(int32_t nPersonID) const override
    {
        for (CPerson* pPerson : m_persons)
            if (pPerson->m_nID == nPersonID)
                return pPerson;
        return nullptr;
    }
    // The draw is fixed by the test and is not fitted to the range, so m_nSeededDraw has to lie
    // within the range the tested code asks for. The ranges are kept in call order to let a test
    // check what was asked.
    int32_t SeededRandomInRange(int32_t nLow, int32_t nHigh) override
    {
        m_anDrawRanges.push_back({nLow, nHigh});
        return m_nSeededDraw;
    }
    // A castle held by another nation gives null just as an unknown id does, so changing nNationID
    // is enough to make a nation lose it.
    CCastle* FindCastleOfNation(int32_t nCastleID, int32_t nNationID) const override
    {
        auto found = m_castles.find(nCastleID);
        if (found == m_castles.end() || found->second.nNationID != nNationID)
            return nullptr;
        // The nation passes the castle on and never looks into it.
        return reinterpret_cast<CCastle*>(const_cast<SCastle*>(&found->second));
    }
    int32_t GetCastleCount(int32_t nNationID) const override
    {
        int32_t n = 0;
        for (const auto& [nID, castle] : m_castles)
            n += castle.nNationID == nNationID ? 1 : 0;
        return n;
    }
    int32_t GetTotalPopulation(int32_t nNationID) const override
    {
        int32_t n = 0;
        for (const auto& [nID, castle] : m_castles)
            n += castle.nNationID == nNationID ? castle.nPopulation : 0;
        return n;
    }
    // Both means go through Mean, which weights each castle by its population.
    double GetMeanEconomy(int32_t nNationID) const override { return Mean(nNationID, &SCastle::dEconomy); }
    double GetMeanHappiness(int32_t nNationID) const override { return Mean(nNationID, &SCastle::dHappiness); }
    // Population is the divisor, so the nation needs people before this is asked; AddCastle gives
    // none by default. Castles worth 300.0 and 100.0 with 150 and 50 people give 400.0 / 200 =
    // 2.0.
    double GetValuePerCapita(int32_t nNationID) const override
    {
        double dValue = 0.0;
        for (const auto& [nID, castle] : m_castles)
            dValue += castle.nNationID == nNationID ? castle.dValue : 0.0;
        return dValue / GetTotalPopulation(nNationID);
    }
    // The loss is recorded but not applied: dHappiness stays as it was, and GetMeanHappiness
    // answers the same afterwards.
    void LowerHappiness(int32_t nNationID, int32_t nAmount) override
    {
        m_happinessLost.push_back({nNationID, nAmount});
    }
    int32_t GetCastleArmyCount(int32_t nNationID) const override { return Lookup(m_castleArmies, nNationID); }
    int32_t CountCastleCommanders(int32_t nNationID) const override { return Lookup(m_commanders, nNationID); }
    // One list serves whichever nation asks, so a test with several nations fills it for the one
    // it is asking about. With bAliveAtHome set, a person must be a living adult and have away
    // state 0. The persons are added to what out already holds.
    void CollectCastlePersons(const CNation&, CPersonList& out, const SNationPersonFilter& filter) const override
    {
        for (CPerson* pPerson : m_castlePersons)
            if (!filter.bAliveAtHome || (pPerson->IsAliveAdult() && pPerson->m_nAwayState == 0))
                out.Add(pPerson);
    }
    // For an unknown castle nGold keeps the caller's value, so the result has to be looked at
    // before the amount.
    bool GetCastleGold(int32_t nCastleID, int32_t& nGold) const override
    {
        auto found = m_castles.find(nCastleID);
        if (found == m_castles.end())
            return false;
        nGold = found->second.nGold;
        return true;
    }
    // An id not seen before gets a new castle with no nation, which from then on counts in
    // GetTotalCastleCount.
    void SetCastleGold(int32_t nCastleID, int32_t nGold) override { m_castles[nCastleID].nGold = nGold; }
    bool GetCastleMapPoint(int32_t nCastleID, CPoint2i& point) const override
    {
        auto found = m_castles.find(nCastleID);
        if (found == m_castles.end())
            return false;
        point = found->second.point;
        return true;
    }
    // One answer for every pair of castles, unlike GetMoveTimeBetweenCastles, which looks up each
    // pair.
    int32_t GetMoveTurnsBetween(int32_t, int32_t) const override { return m_nMoveTurns; }
    CPerson* GetCastleGovernor(int32_t nCastleID) const override
    {
        auto found = m_castles.find(nCastleID);
        return found == m_castles.end() ? nullptr : found->second.pGovernor;
    }

    // The move takes effect at once, without any travel: the person is based at the new castle and
    // made a general, whatever post he held before.
    void TransferPerson(CPerson& person, int32_t nToCastleID) override
    {
        m_transfers.push_back({person.m_nID, nToCastleID});
        person.m_nBaseCityID = nToCastleID;
        person.m_dwJob = PERSON_JOB_GENERAL;
    }

    // Every offer is taken, as by a person who does not mind the post.
    void OfferGovernorship(int32_t nCastleID, CPerson& person) override
    {
        // Castle first and person second, the reverse of the pairs in m_transfers.
        m_offers.push_back({nCastleID, person.m_nID});
        m_castles[nCastleID].pGovernor = &person;
        person.m_nBaseCityID = nCastleID;
        person.m_dwJob = PERSON_JOB_GOVERNOR;
    }

    void CollectTerritoriesOf(int32_t nNationID, CTerritoryList& out) const override
    {
        m_territories.CollectByOwner(nNationID, out);
    }
    // The nation whose area holds an army, by the army's id (-1 for an army outside every area).
    int32_t GetAreaNationOfArmy(const CWorldArmy& army) const override
    {
        auto found = m_armyAreas.find(army.GetID());
        return found == m_armyAreas.end() ? -1 : found->second;
    }
    CWorldArmy* FindArmyByOfficer(const CIntList& armyIDs, int32_t nPersonID) const override
    {
        // The positions of a CIntList are counted from 1, hence the start at 1 and the inclusive
        // end. An id with no army in m_armies is passed over, and the first army in list order
        // that has the officer is the answer.
        for (int32_t i = 1; i <= armyIDs.GetCount(); ++i)
        {
            int32_t nArmyID = -1;
            armyIDs.GetAt(i, nArmyID);
            auto found = m_armies.find(nArmyID);
            if (found != m_armies.end() && found->second->m_Officers.FindByID(nPersonID))
                return found->second.get();
        }
        return nullptr;
    }
    // A world army of the id, standing in the area of a nation, with the person as its officer
    // (the person stays the test's).
    CWorldArmy& AddArmy(int32_t nArmyID, int32_t nAreaNationID, CPerson* pOfficer = nullptr)
    {
        // Using an id again replaces the army and destroys the earlier one, so a reference kept
        // from the first call must no longer be used. The army is not entered in the nation's
        // m_listArmies; a test that needs it there adds the id itself.
        auto& pArmy = m_armies[nArmyID];
        pArmy = std::make_unique<CWorldArmy>();
        pArmy->m_nArmyID = nArmyID;
        if (pOfficer)
            pArmy->m_Officers.Add(pOfficer);
        m_armyAreas[nArmyID] = nAreaNationID;
        return *pArmy;
    }

    const CNationList& GetNationList() const override { return m_nations; }
    void CollectCastleIDsOf(int32_t nNationID, CIntList& out) const override
    {
        for (const auto& [nID, castle] : m_castles)
            if (castle.nNationID == nNationID)
                out.Add(nID);
    }
    // A pair without a time of its own is far apart.
    int32_t GetMoveTimeBetweenCastles(int32_t nFromCastleID, int32_t nToCastleID) const override
    {
        auto found = m_moveTimes.find({nFromCastleID, nToCastleID});
        return found == m_moveTimes.end() ? 1000000 : found->second;
    }
    int32_t GetTotalCastleCount() const override { return static_cast<int32_t>(m_castles.size()); }
    int32_t GetTotalCampaignPopulation() const override
    {
        int32_t n = 0;
        for (const auto& [nID, castle] : m_castles)
            n += castle.nPopulation;
        return n;
    }
    // By distance on the map, the first of equals.
    int32_t FindNearestCastleOf(int32_t nNationID, const CPoint2i& point) const override
    {
        // -1 marks that no castle of the nation has been seen yet, so the first one is taken at
        // any distance, and it is also the answer for a nation without castles. Only a strictly
        // smaller distance replaces the best: with castles 10 and 30 both 5 away, 10 stays.
        int32_t nBestID = -1;
        int32_t nBest = 0;
        for (const auto& [nID, castle] : m_castles)
        {
            const int32_t nDistance = MATH_RoundedDistance(castle.point, point);
            if (castle.nNationID == nNationID && (nBestID == -1 || nDistance < nBest))
            {
                nBestID = nID;
                nBest = nDistance;
            }
        }
        return nBestID;
    }
    // The third argument is ignored; an army is near exactly when the pair is in m_armiesNear.
    bool HasArmyNear(int32_t nNationID, int32_t nCastleID, int32_t) const override
    {
        return m_armiesNear.count({nNationID, nCastleID}) != 0;
    }
    int32_t GetPlayerNationID() const override { return m_nPlayerNationID; }
    int32_t GetMilitaryPowerOf(int32_t nNationID) const override { return Lookup(m_militaryPower, nNationID); }
    CTreatyList& GetPendingNotices() override { return m_notices; }
    int32_t GetSeedValue() const override { return m_nSeedValue; }
    // The list is rebuilt from m_persons on each call, so changes to that vector show up the next
    // time. The pointer is to the same member every time, and a later call refills the list a
    // caller still holds. Clear(false) empties it without deleting the persons, who belong to the
    // test.
    const CPersonList* GetPersons() const override
    {
        m_listedPersons.Clear(false);
        for (CPerson* pPerson : m_persons)
            m_listedPersons.Add(pPerson);
        return &m_listedPersons;
    }
    void GetCastleFigures(int32_t nNationID, SNationCastleFigures& out) const override
    {
        auto found = m_figures.find(nNationID);
        out = found == m_figures.end() ? SNationCastleFigures() : found->second;
    }
    // Strengths come from m_armyStrengths and not from the armies in m_armies, so an id needs no
    // CWorldArmy to count, and one without an entry adds 0. The sum is 64 bits wide, as several
    // large 32-bit strengths may exceed 32 bits.
    int64_t GetArmiesStrength(const CIntList& armyIDs) const override
    {
        int64_t nTotal = 0;
        for (int32_t nArmyID : armyIDs)
            nTotal += Lookup(m_armyStrengths, nArmyID);
        return nTotal;
    }
    // The same strength is returned for any nation, place and radius; the radius is kept so that a
    // test can check how far the nation looked.
    int64_t GetHostileStrengthNear(const CNation&, int32_t, int32_t nMoveTime) const override
    {
        m_nAskedThreatRadius = nMoveTime;
        return m_nHostileStrength;
    }
    int32_t GetCastleEffectiveStrength(int32_t nCastleID) const override
    {
        return Lookup(m_effectiveStrengths, nCastleID);
    }
    CPerson* GetCastleBestLeader(int32_t nCastleID) const override
    {
        auto found = m_bestLeaders.find(nCastleID);
        return found == m_bestLeaders.end() ? nullptr : found->second;
    }
    CWorldArmy* FindWorldArmy(int32_t nArmyID) const override
    {
        auto found = m_armies.find(nArmyID);
        return found == m_armies.end() ? nullptr : found->second.get();
    }
    void DeployCastleArmies(int32_t nCastleID) override { m_deployedCastles.push_back(nCastleID); }
    bool CanCastleRaiseArmy(int32_t, int32_t, double, int32_t) const override { return m_bCanRaiseArmy; }
    // A land army at the castle's point, counted against nothing: the nation keeps its own limit.
    CWorldArmy* RaiseNationalArmy(int32_t nCastleID, int32_t, int32_t, int32_t) override
    {
        ++m_nRaisedArmies;
        // One above the highest id in use, which is the last key of the map: with armies 3 and 7
        // the new one is 8. It is worked out before the insertion below, which would otherwise
        // change the last key.
        const int32_t nArmyID = m_armies.empty() ? 1 : m_armies.rbegin()->first + 1;
        CWorldArmy& army = *(m_armies[nArmyID] = std::make_unique<CWorldArmy>());
        army.m_nArmyID = nArmyID;
        army.m_bNationalArmy = true;
        // No entry is made in m_armyAreas, so GetAreaNationOfArmy answers -1 for a raised army
        // until the test sets one.
        army.m_ptPosition = m_castles[nCastleID].point;
        return &army;
    }
    // Replaces the contents of out, unlike the Collect methods, which append. A nation without
    // figures gets an empty vector.
    void GetCastlePolicyFigures(int32_t nNationID, double dAggressiveness,
                                std::vector<SCastlePolicyFigures>& out) const override
    {
        m_dAskedAggressiveness = dAggressiveness;
        auto found = m_policyFigures.find(nNationID);
        out = found == m_policyFigures.end() ? std::vector<SCastlePolicyFigures>() : found->second;
    }
    void ApplyCastlePolicy(const SCastlePolicySetting& setting) override { m_policySettings.push_back(setting); }
    DWORD GetStoryEventFlags2() const override { return m_dwStoryFlags2; }
    // The same move time both ways.
    void SetMoveTime(int32_t nCastleA, int32_t nCastleB, int32_t nTime)
    {
        m_moveTimes[{nCastleA, nCastleB}] = nTime;
        m_moveTimes[{nCastleB, nCastleA}] = nTime;
    }

    // Setting up an existing id again overwrites the figures listed here but keeps its point and
    // governor. The returned reference stays good while more castles are added, since a std::map
    // does not move its elements.
    SCastle& AddCastle(int32_t nCastleID, int32_t nNationID, int32_t nGold = 0, int32_t nPopulation = 0,
                       double dEconomy = 0.0, double dHappiness = 0.0, double dValue = 0.0)
    {
        SCastle& castle = m_castles[nCastleID];
        castle.nNationID = nNationID;
        castle.nGold = nGold;
        castle.nPopulation = nPopulation;
        castle.dEconomy = dEconomy;
        castle.dHappiness = dHappiness;
        castle.dValue = dValue;
        return castle;
    }

    CDate m_date = CDate(1548, 0, 1, 0, 0);
    std::vector<CPerson*> m_persons;
    CPersonList m_castlePersons;
    std::map<int32_t, SCastle> m_castles;
    std::map<int32_t, int32_t> m_castleArmies;
    std::map<int32_t, int32_t> m_commanders;
    int32_t m_nSeededDraw = 0;
    int32_t m_nMoveTurns = 0;
    std::vector<std::pair<int32_t, int32_t>> m_anDrawRanges;
    std::vector<std::pair<int32_t, int32_t>> m_happinessLost;
    // (person, castle) of every transfer, in order.
    std::vector<std::pair<int32_t, int32_t>> m_transfers;
    // (castle, person) of every governorship offered.
    std::vector<std::pair<int32_t, int32_t>> m_offers;
    CTerritoryList m_territories;
    // The world armies by id, and the nation whose area holds each.
    std::map<int32_t, std::unique_ptr<CWorldArmy>> m_armies;
    std::map<int32_t, int32_t> m_armyAreas;
    // The castles asked to deploy their armies, in order, and the national armies raised.
    std::vector<int32_t> m_deployedCastles;
    bool m_bCanRaiseArmy = true;
    int32_t m_nRaisedArmies = 0;
    CNationList m_nations;
    std::map<std::pair<int32_t, int32_t>, int32_t> m_moveTimes;
    // (nation, castle) pairs with an army of the nation at the castle's gates.
    std::set<std::pair<int32_t, int32_t>> m_armiesNear;
    int32_t m_nPlayerNationID = -1;
    std::map<int32_t, int32_t> m_militaryPower;
    CTreatyList m_notices;
    int32_t m_nSeedValue = 1;
    mutable CPersonList m_listedPersons;
    std::map<int32_t, SNationCastleFigures> m_figures;
    std::map<int32_t, int32_t> m_armyStrengths;
    int64_t m_nHostileStrength = 0;
    // Stays -1 until GetHostileStrengthNear is asked, which shows a test whether the nation looked
    // for threats at all. It is mutable because the question is const.
    mutable int32_t m_nAskedThreatRadius = -1;
    std::map<int32_t, int32_t> m_effectiveStrengths;
    std::map<int32_t, CPerson*> m_bestLeaders;
    // The castle policy's figures by nation, and the settings it made in order.
    std::map<int32_t, std::vector<SCastlePolicyFigures>> m_policyFigures;
    std::vector<SCastlePolicySetting> m_policySettings;
    mutable double m_dAskedAggressiveness = -1.0;
    DWORD m_dwStoryFlags2 = 0;

private:
    // A mean weighted by population: 100 people at 50.0 and 300 at 10.0 give (5000 + 3000) / 400 =
    // 20.0, where a plain mean would be 30.0. The nation must have people, as their number is the
    // divisor.
    double Mean(int32_t nNationID, double SCastle::*pField) const
    {
        double dSum = 0.0;
        for (const auto& [nID, castle] : m_castles)
            dSum += castle.nNationID == nNationID ? castle.*pField * castle.nPopulation : 0.0;
        return dSum / GetTotalPopulation(nNationID);
    }
    // A missing key counts as 0, so a test enters just the values it cares about. The key is not
    // always a nation: GetArmiesStrength passes army ids and GetCastleEffectiveStrength castle
    // ids.
    static int32_t Lookup(const std::map<int32_t, int32_t>& values, int32_t nNationID)
    {
        auto found = values.find(nNationID);
        return found == values.end() ? 0 : found->second;
    }
};

// A living grown-up person of the id, at home, of the nation.
inline std::unique_ptr<CPerson> MakeAdult(int32_t nID, int32_t nNationID = 0)
{
    // Seeded anew before each construction, so whatever the constructor draws from this stream is
    // the same for every person and run. It also resets the stream for the test, so a test that
    // wants its own seed sets it after making its persons.
    MATH_SeedRandomStream(0, 7);
    auto pPerson = std::make_unique<CPerson>(true);
    pPerson->m_nID = nID;
    pPerson->m_nNationID = nNationID;
    pPerson->m_bAlive = true;
    pPerson->m_nBirthYear = 1500;
    pPerson->m_nAwayState = 0;
    return pPerson;
}

// A nation of the id in the campaign.
inline std::unique_ptr<CNation> MakeNation(int32_t nID, CNationCampaign* pCampaign = nullptr)
{
    // The nation knows the campaign but is not entered in its m_nations; a test that relies on
    // GetNationList adds it there.
    auto pNation = std::make_unique<CNation>();
    pNation->m_nID = nID;
    pNation->SetCampaign(pCampaign);
    return pNation;
}
