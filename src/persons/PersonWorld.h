// What the rules of a person ask of the nations, castles and world armies of his campaign. The
// persons know nations and castles by id only; the campaign hands out its implementation through
// CPersonCampaign::GetWorld, and a campaign without one (a battle's persons, a lobby's) leaves every
// rule that needs a nation or castle at its early return.
#pragma once

#include "platform/WinTypes.h"

#include <vector>

class CCastle;
class CIntList;
class CPerson;
class CPersonList;
class CWorldArmy;
struct SPersonMission;

class CPersonWorld
{
public:
    virtual ~CPersonWorld() = default;

    // Nations, by id.
    // The ruler; with bPresentOnly only a ruler alive and at home. Null when none.
    virtual CPerson* GetRuler(int32_t nNationID, bool bPresentOnly) const = 0;
    virtual CPerson* GetPrimeMinister(int32_t nNationID) const = 0;
    virtual int32_t GetMinister2ID(int32_t nNationID) const = 0;
    virtual int32_t GetNationCastleCount(int32_t nNationID) const = 0;
    virtual int32_t GetCapitalID(int32_t nNationID) const = 0;
    virtual int32_t GetNationCount() const = 0;
    virtual int32_t GetImperialFavour(int32_t nNationID) const = 0;
    virtual bool IsPlayerNation(int32_t nNationID) const = 0;
    // How many governors of the nation would follow the person if he rose (the nation's weaker
    // governors: outshone by him, not kept loyal).
    virtual int32_t CountWeakerGovernors(int32_t nNationID, const CPerson& person) const = 0;
    // Appends the persons of every castle of the nation.
    virtual void CollectNationCastlePersons(int32_t nNationID, CPersonList& out) const = 0;
    // Appends the ruler's family: the ruler himself and his spouse when asked, adults only when asked.
    virtual void CollectRulerFamily(int32_t nNationID, CPersonList& out, bool bWithRuler, bool bAdultsOnly,
                                    bool bWithSpouse) const = 0;
    // Puts a ruler into the office (null leaves it vacant).
    virtual void SetRuler(int32_t nNationID, CPerson* pRuler) = 0;
    // Installs a successor of the former ruler, from his family first.
    virtual void ChooseSuccessor(int32_t nNationID, int32_t nFormerRulerID, const CPersonList& family) = 0;
    virtual void AdjustFriendliness(int32_t nNationID, int32_t nTowardNationID, int32_t nAmount, DWORD dwCause) = 0;
    // The nations of the campaign and the castles of one, each in the campaign's order.
    virtual void CollectNationIDs(std::vector<int32_t>& out) const = 0;
    virtual void CollectNationCastleIDs(int32_t nNationID, std::vector<int32_t>& out) const = 0;
    // The relation of one nation toward another as one bit (1 at war .. 0x40 no nation).
    virtual int32_t GetRelationFlag(int32_t nNationID, int32_t nTowardNationID) const = 0;
    // Whether some castle of each nation lies within the distance of a castle of the other.
    virtual bool AreNationsWithin(int32_t nNationID, int32_t nOtherNationID, int32_t nDistance) const = 0;
    // A column (a relation level) of the military-power row of the nation's intelligence table.
    virtual int32_t GetIntelligenceStrength(int32_t nNationID, int32_t nLevel) const = 0;
    // The squared map distance from the nation's capital to a castle; -1 when either is missing.
    virtual int64_t GetCapitalDistanceSquared(int32_t nNationID, int32_t nCastleID) const = 0;
    // Leaves every office of the nation that the person holds vacant, and takes him out of every
    // world army of the nation.
    virtual void RemoveFromNationPosts(CPerson& person, int32_t nNationID) = 0;
    // The person now belongs to another nation: the nations' lists of their persons follow him.
    virtual void OnPersonNationChanged(CPerson&, int32_t /*nOldNationID*/) {}
    // The problems of the nation as its diagnosis finds them with the person in charge: the
    // problem bits of its situation word; 0 without the nation.
    virtual DWORD DiagnoseNationProblems(int32_t nNationID, const CPerson& person) const = 0;
    // The nation's record of the problems its officials reported and of who reported each (two
    // lists in step); false without the nation.
    virtual bool GetReportedProblems(int32_t nNationID, CIntList*& pProblems, CIntList*& pReporters) = 0;

    // Castles, by id.
    virtual int32_t GetCastleNationID(int32_t nCastleID) const = 0;
    // The castle's supplies with the ruler's and governor's shares, without armies and generals.
    virtual int32_t GetCastleSupplies(int32_t nCastleID) const = 0;
    virtual int32_t GetCastlePopulation(int32_t nCastleID) const = 0;
    // The castle's state flag word (its stance bits 1 attack, 2 defence, 4 defence ranging further).
    virtual DWORD GetCastleStateFlags(int32_t nCastleID) const = 0;
    // The castle's philosophy code; -1 without the castle.
    virtual int32_t GetCastlePhilosophy(int32_t nCastleID) const = 0;
    // The figures of a full division of the unit type raised there; -1 without the castle.
    virtual int32_t GetDivisionFullStrength(int32_t nCastleID, int32_t nUnitType) const = 0;
    virtual CCastle* FindCastle(int32_t nCastleID) const = 0;
    // The castle's best leader among its persons (null when none) and its military power.
    virtual CPerson* GetCastleBestLeader(int32_t nCastleID) const = 0;
    virtual int32_t GetCastleMilitaryPower(int32_t nCastleID) const = 0;
    // Whether the person is among the persons at home in the castle.
    virtual bool IsHomeAtCastle(int32_t nPersonID, int32_t nCastleID) const = 0;
    // The castle lets the person go: his posts (kept unless dropped), its present persons, and with
    // bLeaveArmies the world armies stationed there, an emptied army being deleted.
    virtual void RemovePersonFromCastle(CPerson& person, int32_t nCastleID, bool bDropPosts, bool bLeaveArmies) = 0;
    // The castle takes the person in (its generals, its persons, its nation); whether it did.
    virtual bool AddPersonToCastle(CPerson& person, int32_t nCastleID) = 0;
    // The castle loses the person as its governor and general; with bLeaveArmies the world armies
    // stationed there let him go, an emptied army being deleted.
    virtual void RemoveFromCastlePosts(CPerson& person, int32_t nCastleID, bool bLeaveArmies) = 0;
    // Moves the person to the castle with his job kept or changed as the castle's rules say.
    virtual void TransferPerson(CPerson& person, int32_t nToCastleID) = 0;
    virtual bool IsWorldArmyOfficer(int32_t nPersonID) const = 0;
    // The first world army that holds the person as officer (bCommander: as commander), among the
    // armies stationed at a castle, the armies of a nation, or all the campaign's; null when none.
    virtual CWorldArmy* FindArmyAtCastle(int32_t nCastleID, int32_t nPersonID, bool bCommander) const = 0;
    virtual CWorldArmy* FindArmyOfNation(int32_t nNationID, int32_t nPersonID, bool bCommander) const = 0;
    virtual CWorldArmy* FindArmyAnywhere(int32_t nPersonID, bool bCommander) const = 0;
    // Appends an army's officers, in its order.
    virtual void CollectArmyOfficers(const CWorldArmy& army, CPersonList& out) const = 0;
    // The castle's governor seat: the governor's id (-1 none), a new governor, and the castle's
    // change of governor to a person with his new job.
    virtual int32_t GetCastleGovernorID(int32_t nCastleID) const = 0;
    virtual void SetCastleGovernor(int32_t nCastleID, int32_t nPersonID) = 0;
    virtual void ReplaceCastleGovernor(int32_t nCastleID, CPerson& person, int32_t dwJob) = 0;
    virtual bool IsCastleGeneral(int32_t nCastleID, int32_t nPersonID) const = 0;
    // A category's (0..5) current value and capacity with the developments' bonuses.
    virtual int32_t GetCastleResourceValue(int32_t nCastleID, int32_t nCategory) const = 0;
    virtual int32_t GetCastleResourceCapacity(int32_t nCastleID, int32_t nCategory) const = 0;
    // The castle goes over to the nation with its governor and persons (its change of owner).
    virtual void ChangeCastleOwnerNation(int32_t /*nCastleID*/, int32_t /*nNationID*/) {}
    // The move cost on the world map from the castle to the nation's capital.
    virtual int32_t GetMoveCostToCapital(int32_t nCastleID, int32_t nNationID) const = 0;

    // The campaign.
    virtual void OnPersonDeath(CPerson& person, int32_t nCause) = 0;
    // Records the dead ruler of the player's nation once; true when he was recorded now.
    virtual bool RecordDeadPlayerRuler(CPerson& person) = 0;
    virtual void ClearRulerEventFlags() = 0;
    // Takes the person out of the changed persons and the person list, which deletes him.
    virtual void DeletePerson(CPerson& person) = 0;
    // The castles whose move time from the castle is at most the given time, the castle itself
    // among them, in the campaign's order.
    virtual void CollectCastlesWithinMoveTime(int32_t /*nCastleID*/, int32_t /*nMoveTime*/,
                                              std::vector<int32_t>& /*out*/) const
    {
    }
    // Whether the person holds an office of the nation (the ruler's or a minister's).
    virtual bool IsNationOfficeHolder(int32_t /*nNationID*/, int32_t /*nPersonID*/) const { return false; }
    // One of the campaign's missions, by id; false when it keeps none of that id.
    virtual bool GetMission(int32_t /*nJobID*/, SPersonMission& /*out*/) const { return false; }
    // The soldiers of the nation's world armies.
    virtual int32_t GetNationWorldArmyTroops(int32_t /*nNationID*/) const { return 0; }
    // The gold of the nation's capital moves by the amount.
    virtual void AdjustCapitalGold(int32_t /*nNationID*/, int32_t /*nAmount*/) {}
    // The castle's standing, the value behind its stock capacities and its defence, rises by a
    // tenth of itself, rounded.
    virtual void RaiseCastleStanding(int32_t /*nCastleID*/) {}
    // The stored base of the castle's supply capacity, without the nation's and the developments'
    // bonuses.
    virtual int32_t GetCastleBaseSupplyCapacity(int32_t /*nCastleID*/) const { return 0; }
};
