// A campaign whose nations, castles and world armies answer the person rules: the persons are the
// campaign's own (deleted by it), and nations, castles and armies are small records of ids that each
// test fills. It keeps what the rules did to it (deaths told, successions, deletions) for the tests.
#pragma once

#include "GenerationCampaign.h"

#include "foundation/IntList.h"
#include "persons/PersonMission.h"
#include "persons/PersonWorld.h"

#include <algorithm>
#include <set>
#include <vector>

// Answers the person rules from plain maps and vectors that a test can fill and read directly. A
// nation lives in two places, the inherited m_nations for ruler, capital and castles and
// m_worldNations for the remaining values, and AddWorldNation fills both. Queries mostly go
// through World and Castle, which give default values for an unknown id. Actions change the
// records, log the call in a public vector or counter, or do both. Armies are handed out as
// disguised SArmy addresses, so they must come back to this same object.
class CWorldCampaign : public CGenerationCampaign, public CPersonWorld
{
public:
    // Scripted answers for one nation: the queries return these as they stand and compute nothing
    // from persons or armies. An unknown nation answers with these same defaults through World.
    struct SWorldNation
    {
        int32_t nPrimeMinisterID = -1;
        int32_t nMinister2ID = -1;
        int32_t nFavour = 0;
        bool bPlayer = false;
        int32_t nWorldArmyTroops = 0;
        // Hides the ruler only from callers of GetRuler that ask for a present one; he keeps the
        // office.
        bool bRulerAway = false;
        int32_t nWeakerGovernors = 0;
        // The military-power row of the intelligence table, by relation level.
        int32_t anStrength[7] = {};
        // What the diagnosis finds, and the problems reported with their reporters.
        DWORD dwProblems = 0;
        // GetReportedProblems hands out the addresses of these two lists, so the rules write
        // straight into the record and a test reads the result here.
        CIntList reportedProblems;
        CIntList reporters;
    };
    // The defaults also answer for a castle id that was never added: it belongs to nation -1 and
    // has full strength 1.
    struct SWorldCastle
    {
        int32_t nNationID = -1;
        int32_t nSupplies = 0;
        int32_t nPopulation = 0;
        // Starts at 1 and not 0, so a castle that a test leaves unfilled still has a nonzero full
        // strength.
        int32_t nFullStrength = 1;
        DWORD dwStateFlags = 0;
        int32_t nPhilosophy = -1;
        int32_t nMoveCostToCapital = 0;
        int32_t nBestLeaderID = -1;
        int32_t nMilitaryPower = 0;
        int64_t nX = 0, nY = 0;
        int32_t anValue[6] = {};
        int32_t anCapacity[6] = {};
        int32_t nBaseSupplyCapacity = 0;
        // Gold, and how often its standing rose.
        int32_t nGold = 0;
        int32_t nStandingRaises = 0;
    };
    // The commander is kept apart from the officers. Searches by commander look only at
    // nCommanderID, and an army counts as empty by its officers alone, so a test that wants a
    // commander to be an officer too must enter him in both.
    struct SArmy
    {
        int32_t nCastleID = -1;
        std::vector<int32_t> officers;
        int32_t nCommanderID = -1;
    };

    // The query is const but the rules need a world they can change, so the const is cast away.
    // This holds only as long as the campaign object itself was not created const.
    CPersonWorld* GetWorld() const override { return const_cast<CWorldCampaign*>(this); }
    bool IsCastleGovernor(const CPerson& person) const override
    {
        // The lookup starts from the person's base city. Someone entered as governor of castle 5
        // whose base city is 7 does not count as a governor.
        auto it = m_governors.find(person.m_nBaseCityID);
        return it != m_governors.end() && it->second == person.m_nID;
    }
    void MarkPersonChanged(CPerson& person) override { m_changed.push_back(person.m_nID); }

    // A nation with a capital castle and its ruler.
    void AddWorldNation(int32_t nNationID, int32_t nCapitalID, int32_t nRulerID)
    {
        // The ruler is stored as an id only, and the person must be added separately. Calling this
        // again for the same nation resets its world values to the defaults.
        SNation nation;
        nation.nRulerID = nRulerID;
        nation.nCapitalID = nCapitalID;
        nation.castles.push_back(nCapitalID);
        AddNation(nNationID, nation);
        m_worldNations[nNationID] = SWorldNation();
        m_worldCastles[nCapitalID].nNationID = nNationID;
    }
    void AddWorldCastle(int32_t nCastleID, int32_t nNationID)
    {
        // Add the nation first: the subscript would otherwise create a bare entry in m_nations
        // without its record in m_worldNations, and WorldNation throws for such a nation.
        m_nations[nNationID].castles.push_back(nCastleID);
        m_worldCastles[nCastleID].nNationID = nNationID;
    }
    // A nation's world values to set; the nation must have been added.
    SWorldNation& WorldNation(int32_t nNationID) { return m_worldNations.at(nNationID); }
    // A person of the campaign placed in a castle of its nation.
    CPerson* AddPlaced(int32_t nID, int32_t nCastleID, int32_t dwJob = PERSON_JOB_GENERAL)
    {
        CPerson* pPerson = AddPerson(nID);
        // The nation comes from the castle's record, so the castle must be registered before the
        // person is placed; an unregistered one is created here with nation -1.
        Place(*pPerson, nCastleID, m_worldCastles[nCastleID].nNationID);
        pPerson->m_dwJob = dwJob;
        // Makes the person 30 years old by the campaign's date, for example born in 170 when the
        // year is 200. Set the date before adding people, as the birth year does not follow later
        // changes.
        pPerson->m_nBirthYear = m_date.GetYear() - 30;
        pPerson->m_bMale = 1;
        pPerson->m_nPopularity = 100;
        return pPerson;
    }
    // Every id any list of the world still holds: none may be of a deleted person.
    std::vector<int32_t> HeldIDs() const
    {
        // Gathers rulers, army officers and castle governors. A person with several posts appears
        // several times, so compare by presence and not by count.
        std::vector<int32_t> ids;
        for (const auto& [nID, nation] : m_nations)
            ids.push_back(nation.nRulerID);
        for (const SArmy& army : m_armies)
            ids.insert(ids.end(), army.officers.begin(), army.officers.end());
        for (const auto& [nCastle, nGovernor] : m_governors)
            ids.push_back(nGovernor);
        // Vacant posts hold -1 and are dropped, so only ids of persons remain.
        ids.erase(std::remove(ids.begin(), ids.end(), -1), ids.end());
        return ids;
    }

    CPerson* GetRuler(int32_t nNationID, bool bPresentOnly) const override
    {
        auto it = m_nations.find(nNationID);
        // The away flag is looked up only when a present ruler is asked for. That lookup throws if
        // the nation is in m_nations but has no world record.
        if (it == m_nations.end() || (bPresentOnly && m_worldNations.at(nNationID).bRulerAway))
            return nullptr;
        return FindPerson(it->second.nRulerID);
    }
    CPerson* GetPrimeMinister(int32_t nNationID) const override
    {
        auto it = m_worldNations.find(nNationID);
        return it == m_worldNations.end() ? nullptr : FindPerson(it->second.nPrimeMinisterID);
    }
    int32_t GetMinister2ID(int32_t nNationID) const override { return World(nNationID).nMinister2ID; }
    int32_t GetNationCastleCount(int32_t nNationID) const override
    {
        auto it = m_nations.find(nNationID);
        return it == m_nations.end() ? 0 : static_cast<int32_t>(it->second.castles.size());
    }
    int32_t GetCapitalID(int32_t nNationID) const override { return GetNationCapitalID(nNationID); }
    // Any value from 0 up overrides the real number, so a test can claim more nations than it has
    // set up; a negative one counts m_nations.
    int32_t GetNationCount() const override { return m_nNationCount >= 0 ? m_nNationCount : int32_t(m_nations.size()); }
    int32_t GetImperialFavour(int32_t nNationID) const override { return World(nNationID).nFavour; }
    bool IsPlayerNation(int32_t nNationID) const override { return World(nNationID).bPlayer; }
    int32_t CountWeakerGovernors(int32_t nNationID, const CPerson&) const override
    {
        return World(nNationID).nWeakerGovernors;
    }
    void CollectNationCastlePersons(int32_t nNationID, CPersonList& out) const override
    {
        // Membership is decided by the person's nation id alone, in the order of the campaign's
        // list. Castle and away state play no part.
        for (CPerson* pPerson : m_persons)
            if (pPerson->m_nNationID == nNationID)
                out.Add(pPerson);
    }
    void CollectRulerFamily(int32_t nNationID, CPersonList& out, bool bWithRuler, bool bAdultsOnly,
                            bool bWithSpouse) const override
    {
        // Asks for the ruler even when he is away, since his family does not depend on his
        // presence. Without a ruler the list stays as it came in.
        const CPerson* pRuler = GetRuler(nNationID, false);
        if (!pRuler)
            return;
        for (CPerson* pPerson : m_persons)
        {
            const bool bSpouse = pPerson->m_nID == pRuler->m_nSpouseID;
            // The adult condition applies to children only, so ruler and spouse enter by their own
            // flags. People are added in the order of the campaign's list, so the ruler is not
            // necessarily first.
            if ((pPerson == pRuler && bWithRuler) || (bSpouse && bWithSpouse) ||
                (pPerson->IsChildOf(pRuler->m_nID) && (!bAdultsOnly || pPerson->IsAdult())))
                out.Add(pPerson);
        }
    }
    void SetRuler(int32_t nNationID, CPerson* pRuler) override
    {
        // Changes the nation's record only. The person's job is left alone, which is why
        // ChooseSuccessor sets it separately; null leaves the throne vacant as -1.
        m_nations[nNationID].nRulerID = pRuler ? pRuler->m_nID : -1;
    }
    void ChooseSuccessor(int32_t nNationID, int32_t nFormerRulerID, const CPersonList& family) override
    {
        m_successions.push_back(nFormerRulerID);
        // Every member must still be a person of the campaign.
        for (CPerson* pMember : family)
            m_successorCandidates.push_back(FindPerson(pMember->m_nID) == pMember ? pMember->m_nID : -999);
        // The first member simply takes the throne, with no weighing of candidates. Positions
        // start at 1. With an empty family the nation's ruler id is left unchanged.
        if (family.GetCount() > 0)
        {
            family.GetAt(1)->m_dwJob = PERSON_JOB_RULER;
            SetRuler(nNationID, family.GetAt(1));
        }
    }
    void AdjustFriendliness(int32_t nNationID, int32_t nTowardNationID, int32_t nAmount, DWORD) override
    {
        // Amounts add up per direction: +5 and then -2 from nation 1 toward nation 2 leave 3,
        // while the entry from 2 toward 1 is untouched.
        m_friendliness[{nNationID, nTowardNationID}] += nAmount;
    }
    void CollectNationIDs(std::vector<int32_t>& out) const override
    {
        for (const auto& [nID, nation] : m_nations)
            out.push_back(nID);
    }
    void CollectNationCastleIDs(int32_t nNationID, std::vector<int32_t>& out) const override
    {
        auto it = m_nations.find(nNationID);
        if (it != m_nations.end())
            out.insert(out.end(), it->second.castles.begin(), it->second.castles.end());
    }
    // Nations are at peace (level 3) unless the test says otherwise.
    int32_t GetRelationFlag(int32_t nNationID, int32_t nTowardNationID) const override
    {
        auto it = m_relationFlags.find({nNationID, nTowardNationID});
        // The flag is one bit per relation level, and 1 << 3 = 0x8. Entries work in one direction,
        // so a test that wants both sides to agree must set both pairs.
        return it == m_relationFlags.end() ? 0x8 : it->second;
    }
    bool AreNationsWithin(int32_t nNationID, int32_t nOtherNationID, int32_t nDistance) const override
    {
        // Only the distance 3600 can be answered with yes; any other gives false even for
        // neighbours. A border entered in one order counts in both.
        return nDistance == 3600 &&
               (m_borders.count({nNationID, nOtherNationID}) != 0 || m_borders.count({nOtherNationID, nNationID}) != 0);
    }
    int32_t GetIntelligenceStrength(int32_t nNationID, int32_t nLevel) const override
    {
        // The level is used as an index unchecked and must lie between 0 and 6.
        return World(nNationID).anStrength[nLevel];
    }
    DWORD DiagnoseNationProblems(int32_t nNationID, const CPerson&) const override
    {
        return World(nNationID).dwProblems;
    }
    bool GetReportedProblems(int32_t nNationID, CIntList*& pProblems, CIntList*& pReporters) override
    {
        auto it = m_worldNations.find(nNationID);
        if (it == m_worldNations.end())
            return false;
        // The pointers stay valid while other nations are added, because std::map does not move
        // its elements. For an unknown nation both arguments are left as they were.
        pProblems = &it->second.reportedProblems;
        pReporters = &it->second.reporters;
        return true;
    }
    int64_t GetCapitalDistanceSquared(int32_t nNationID, int32_t nCastleID) const override
    {
        const int32_t nCapitalID = GetNationCapitalID(nNationID);
        // Returns -1 when there is no capital or either castle has no record, so callers must test
        // for it before comparing distances.
        if (nCapitalID == -1 || !m_worldCastles.count(nCapitalID) || !m_worldCastles.count(nCastleID))
            return -1;
        const SWorldCastle a = Castle(nCapitalID);
        const SWorldCastle b = Castle(nCastleID);
        // The distance stays squared, so no root is taken: a castle 3 and 4 away from the capital
        // along the axes gives 25.
        return (a.nX - b.nX) * (a.nX - b.nX) + (a.nY - b.nY) * (a.nY - b.nY);
    }
    // Takes the person out of the throne, both offices and the armies based at the nation's
    // castles. A castle governorship is not touched; RemoveFromCastlePosts handles that. The call
    // is logged even if the person held nothing.
    void RemoveFromNationPosts(CPerson& person, int32_t nNationID) override
    {
        m_nationPostsLeft.push_back(person.m_nID);
        if (m_nations[nNationID].nRulerID == person.m_nID)
            m_nations[nNationID].nRulerID = -1;
        SWorldNation& nation = m_worldNations[nNationID];
        for (int32_t* pOffice : {&nation.nPrimeMinisterID, &nation.nMinister2ID})
            if (*pOffice == person.m_nID)
                *pOffice = -1;
        // The army's nation is read from its castle's current owner, so a castle that changed
        // hands takes its armies along.
        LeaveArmies(person, [&](const SArmy& army) { return Castle(army.nCastleID).nNationID == nNationID; });
    }
    int32_t GetCastleNationID(int32_t nCastleID) const override { return Castle(nCastleID).nNationID; }
    int32_t GetCastleSupplies(int32_t nCastleID) const override { return Castle(nCastleID).nSupplies; }
    int32_t GetCastlePopulation(int32_t nCastleID) const override { return Castle(nCastleID).nPopulation; }
    DWORD GetCastleStateFlags(int32_t nCastleID) const override { return Castle(nCastleID).dwStateFlags; }
    int32_t GetCastlePhilosophy(int32_t nCastleID) const override { return Castle(nCastleID).nPhilosophy; }
    int32_t GetDivisionFullStrength(int32_t nCastleID, int32_t) const override
    {
        return Castle(nCastleID).nFullStrength;
    }
    CCastle* FindCastle(int32_t nCastleID) const override
    {
        if (!m_worldCastles.count(nCastleID))
            return nullptr;
        // The token must be entered before Token looks it up. An unknown castle returns null above
        // and leaves no token behind.
        m_castleTokens[nCastleID] = nCastleID;
        return Token<CCastle>(m_castleTokens, nCastleID);
    }
    CPerson* GetCastleBestLeader(int32_t nCastleID) const override
    {
        return FindPerson(Castle(nCastleID).nBestLeaderID);
    }
    int32_t GetCastleMilitaryPower(int32_t nCastleID) const override { return Castle(nCastleID).nMilitaryPower; }
    bool AddPersonToCastle(CPerson& person, int32_t nCastleID) override
    {
        // Logs the arrival and moves the person to the castle's nation, but leaves the base city
        // as it was. A test that needs a full move uses Place or TransferPerson.
        m_arrivals.push_back({person.m_nID, nCastleID});
        person.m_nNationID = Castle(nCastleID).nNationID;
        return true;
    }
    void RemoveFromCastlePosts(CPerson& person, int32_t nCastleID, bool bLeaveArmies) override
    {
        m_castlePostsLeft.push_back({person.m_nID, nCastleID});
        auto itGovernor = m_governors.find(nCastleID);
        // The post is cleared only if this person holds it, so a successor who is already
        // installed keeps it.
        if (itGovernor != m_governors.end() && itGovernor->second == person.m_nID)
            m_governors.erase(itGovernor);
        // Only armies based at this castle are affected; with the flag off the person stays an
        // officer in all of them.
        if (bLeaveArmies)
            LeaveArmies(person, [&](const SArmy& army) { return army.nCastleID == nCastleID; });
    }
    bool IsHomeAtCastle(int32_t nPersonID, int32_t nCastleID) const override
    {
        const CPerson* pPerson = FindPerson(nPersonID);
        // Requires both the right base city and an away state of 0, so a person who is travelling
        // is not at home in his own castle.
        return pPerson && pPerson->m_nBaseCityID == nCastleID && pPerson->m_nAwayState == 0;
    }
    void RemovePersonFromCastle(CPerson& person, int32_t nCastleID, bool, bool bLeaveArmies) override
    {
        m_departures.push_back({person.m_nID, nCastleID});
        auto itGovernor = m_governors.find(nCastleID);
        if (itGovernor != m_governors.end() && itGovernor->second == person.m_nID)
            m_governors.erase(itGovernor);
        // An officer leaves his army; an emptied army is deleted.
        for (SArmy& army : m_armies)
            if (bLeaveArmies || army.nCastleID != nCastleID)
                army.officers.erase(std::remove(army.officers.begin(), army.officers.end(), person.m_nID),
                                    army.officers.end());
        const size_t nBefore = m_armies.size();
        m_armies.erase(
            std::remove_if(m_armies.begin(), m_armies.end(), [](const SArmy& army) { return army.officers.empty(); }),
            m_armies.end());
        // Counts by the change in size, so one call may add more than one.
        m_nArmiesDeleted += static_cast<int32_t>(nBefore - m_armies.size());
    }
    void TransferPerson(CPerson& person, int32_t nToCastleID) override
    {
        // Whatever post the person held, he arrives as a general. Neither an arrival nor a
        // departure is logged, and the governor table is not changed.
        person.m_dwJob = PERSON_JOB_GENERAL;
        Place(person, nToCastleID, Castle(nToCastleID).nNationID);
    }
    bool IsWorldArmyOfficer(int32_t nPersonID) const override
    {
        for (const SArmy& army : m_armies)
            if (std::find(army.officers.begin(), army.officers.end(), nPersonID) != army.officers.end())
                return true;
        return false;
    }
    CWorldArmy* FindArmyAtCastle(int32_t nCastleID, int32_t nPersonID, bool bCommander) const override
    {
        return FindArmy(nPersonID, bCommander, [&](const SArmy& army) { return army.nCastleID == nCastleID; });
    }
    CWorldArmy* FindArmyOfNation(int32_t nNationID, int32_t nPersonID, bool bCommander) const override
    {
        return FindArmy(nPersonID, bCommander,
                        [&](const SArmy& army) { return Castle(army.nCastleID).nNationID == nNationID; });
    }
    CWorldArmy* FindArmyAnywhere(int32_t nPersonID, bool bCommander) const override
    {
        return FindArmy(nPersonID, bCommander, [](const SArmy&) { return true; });
    }
    void CollectArmyOfficers(const CWorldArmy& army, CPersonList& out) const override
    {
        // Turns the disguised pointer back into the SArmy it was made from. This works only for
        // armies obtained from the Find methods of this class; another CWorldArmy would be read as
        // the wrong type.
        for (int32_t nID : reinterpret_cast<const SArmy&>(army).officers)
            out.Add(FindPerson(nID));
    }
    int32_t GetCastleGovernorID(int32_t nCastleID) const override
    {
        auto it = m_governors.find(nCastleID);
        return it == m_governors.end() ? -1 : it->second;
    }
    // Writes the table only: the person's job stays as it was and nothing is logged, unlike
    // ReplaceCastleGovernor.
    void SetCastleGovernor(int32_t nCastleID, int32_t nPersonID) override { m_governors[nCastleID] = nPersonID; }
    void ReplaceCastleGovernor(int32_t nCastleID, CPerson& person, int32_t dwJob) override
    {
        // The former governor is logged before he is overwritten. For a castle without an entry
        // the subscript creates one, so the logged id is 0 and not -1.
        m_replacedGovernors.push_back(m_governors[nCastleID]);
        m_governors[nCastleID] = person.m_nID;
        person.m_dwJob = dwJob;
    }
    bool IsCastleGeneral(int32_t nCastleID, int32_t nPersonID) const override
    {
        return m_generals.count({nCastleID, nPersonID}) != 0;
    }
    int32_t GetCastleResourceValue(int32_t nCastleID, int32_t nCategory) const override
    {
        // The category is an unchecked index from 0 to 5, here and for the capacity below.
        return Castle(nCastleID).anValue[nCategory];
    }
    int32_t GetCastleResourceCapacity(int32_t nCastleID, int32_t nCategory) const override
    {
        return Castle(nCastleID).anCapacity[nCategory];
    }
    int32_t GetCastleBaseSupplyCapacity(int32_t nCastleID) const override
    {
        return Castle(nCastleID).nBaseSupplyCapacity;
    }
    int32_t GetNationWorldArmyTroops(int32_t nNationID) const override { return World(nNationID).nWorldArmyTroops; }
    void AdjustCapitalGold(int32_t nNationID, int32_t nAmount) override
    {
        const int32_t nCapitalID = GetCapitalID(nNationID);
        // Without a recorded capital the amount is dropped, so no castle entry is created for id
        // -1. Gold has no lower bound and may become negative.
        if (m_worldCastles.count(nCapitalID) != 0)
            m_worldCastles[nCapitalID].nGold += nAmount;
    }
    // The subscript registers the castle if it was unknown, after which FindCastle finds it.
    void RaiseCastleStanding(int32_t nCastleID) override { ++m_worldCastles[nCastleID].nStandingRaises; }
    int32_t GetMoveCostToCapital(int32_t nCastleID, int32_t) const override
    {
        return Castle(nCastleID).nMoveCostToCapital;
    }
    // Only notes the person and the cause. Removal is a separate step through DeletePerson.
    void OnPersonDeath(CPerson& person, int32_t nCause) override { m_deaths.push_back({person.m_nID, nCause}); }
    bool RecordDeadPlayerRuler(CPerson& person) override
    {
        // Holds one dead ruler at a time: the first is accepted, and others are refused until the
        // id is set back to -1.
        if (m_nDeadPlayerRulerID != -1)
            return false;
        m_nDeadPlayerRulerID = person.m_nID;
        return true;
    }
    void ClearRulerEventFlags() override { ++m_nRulerFlagClears; }
    void DeletePerson(CPerson& person) override
    {
        // The id must be read before the last line, since Remove is what deletes the person and
        // the reference is dead afterwards. Posts and armies are not cleared here, so the rules
        // must do it first; HeldIDs lets a test see whether they did.
        m_deleted.push_back(person.m_nID);
        // Drops every mention of the person, as MarkPersonChanged may have entered him more than
        // once.
        m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), person.m_nID), m_changed.end());
        m_persons.Remove(&person, true);
    }
    void CollectCastlesWithinMoveTime(int32_t nCastleID, int32_t, std::vector<int32_t>& out) const override
    {
        // The travel time is ignored: a test lists the reachable castles itself, and a castle
        // without a list reaches none.
        const auto it = m_inReach.find(nCastleID);
        if (it != m_inReach.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
    }
    bool IsNationOfficeHolder(int32_t nNationID, int32_t nPersonID) const override
    {
        return World(nNationID).nPrimeMinisterID == nPersonID || World(nNationID).nMinister2ID == nPersonID;
    }
    bool GetMission(int32_t nJobID, SPersonMission& out) const override
    {
        const auto it = m_missions.find(nJobID);
        if (it == m_missions.end())
            return false;
        // The mission is handed out as a copy, and the output is left untouched when the job has
        // none.
        out = it->second;
        return true;
    }

    std::map<std::pair<int32_t, int32_t>, int32_t> m_relationFlags;
    std::set<std::pair<int32_t, int32_t>> m_borders;
    // Pairs of person and castle in the order of the calls, as in the two vectors below.
    std::vector<std::pair<int32_t, int32_t>> m_arrivals;
    std::vector<std::pair<int32_t, int32_t>> m_departures;
    std::vector<std::pair<int32_t, int32_t>> m_castlePostsLeft;
    std::vector<int32_t> m_nationPostsLeft;
    std::vector<int32_t> m_replacedGovernors;
    // Pairs of castle and person, the reverse of the order used for arrivals and departures.
    std::set<std::pair<int32_t, int32_t>> m_generals;
    std::map<int32_t, SWorldNation> m_worldNations;
    std::map<int32_t, SPersonMission> m_missions;
    // The castles within a visitor's reach of each castle.
    std::map<int32_t, std::vector<int32_t>> m_inReach;
    std::map<int32_t, SWorldCastle> m_worldCastles;
    // The Find methods return addresses inside this vector. Adding an army, or removing one when
    // it is emptied, can move the others, so fetch an army again after such a change.
    std::vector<SArmy> m_armies;
    int32_t m_nNationCount = -1;
    std::vector<int32_t> m_changed;
    std::vector<std::pair<int32_t, int32_t>> m_deaths;
    std::vector<int32_t> m_deleted;
    // Holds the id of the former ruler for each call, whether or not anybody followed him.
    std::vector<int32_t> m_successions;
    std::vector<int32_t> m_successorCandidates;
    std::map<std::pair<int32_t, int32_t>, int32_t> m_friendliness;
    int32_t m_nDeadPlayerRulerID = -1;
    int32_t m_nRulerFlagClears = 0;
    int32_t m_nArmiesDeleted = 0;

private:
    // The first army the filter picks that holds the person (as commander with bCommander); the
    // army's address stands for the world army.
    template <class TFilter> CWorldArmy* FindArmy(int32_t nPersonID, bool bCommander, TFilter filter) const
    {
        for (const SArmy& army : m_armies)
        {
            // As commander the person need not be among the officers, and an officer who does not
            // command is not found with bCommander set.
            const bool bHolds =
                bCommander ? army.nCommanderID == nPersonID
                           : std::find(army.officers.begin(), army.officers.end(), nPersonID) != army.officers.end();
            if (filter(army) && bHolds)
                return reinterpret_cast<CWorldArmy*>(const_cast<SArmy*>(&army));
        }
        return nullptr;
    }
    // The person leaves the armies that the filter picks; an emptied army is deleted.
    template <class TFilter> void LeaveArmies(const CPerson& person, TFilter filter)
    {
        // Takes the person off the officer lists only; nCommanderID keeps its value, so a
        // surviving army can still be found by its former commander.
        for (SArmy& army : m_armies)
            if (filter(army))
                army.officers.erase(std::remove(army.officers.begin(), army.officers.end(), person.m_nID),
                                    army.officers.end());
        const size_t nBefore = m_armies.size();
        // Sweeps all armies and not just the filtered ones, so an army that a test added without
        // officers disappears here too.
        m_armies.erase(
            std::remove_if(m_armies.begin(), m_armies.end(), [](const SArmy& army) { return army.officers.empty(); }),
            m_armies.end());
        m_nArmiesDeleted += static_cast<int32_t>(nBefore - m_armies.size());
    }
    SWorldNation World(int32_t nNationID) const
    {
        // Returns a copy, so changing the result has no effect on the campaign; methods that write
        // go to m_worldNations directly. The lookup avoids the subscript because a query must not
        // create a nation.
        auto it = m_worldNations.find(nNationID);
        return it == m_worldNations.end() ? SWorldNation() : it->second;
    }
    SWorldCastle Castle(int32_t nCastleID) const
    {
        // A copy as well, with the default castle for an unknown id. Callers that must tell
        // unknown from default, such as FindCastle and GetCapitalDistanceSquared, check
        // m_worldCastles themselves.
        auto it = m_worldCastles.find(nCastleID);
        return it == m_worldCastles.end() ? SWorldCastle() : it->second;
    }
};
