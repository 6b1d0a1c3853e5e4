// What territories, castles and castle lists ask of the campaign that holds them: its nations (by
// id, so that the castle needs nothing of the nation class but its name), its persons, its castle
// list, the move costs of its influence map and the world armies that stand at a castle. The
// campaign data implements it; the tests give a small stand-in.
#pragma once

#include "foundation/Date.h"
#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <utility>
#include <vector>

class CCastle;
class CCastleList;
class CNation;
class CPerson;
class CTerritory;
class CTerritoryList;
class CWorldArmy;
class CWorldArmyList;

// The national ability bit that raises a castle's capacities and its farms' yield.
constexpr DWORD NATION_ABILITY_STORES = 0x10;

class CCastleCampaign
{
public:
    virtual ~CCastleCampaign() = default;

    // The nation the player leads; -1 when none.
    virtual int32_t GetPlayerNationID() const = 0;
    // The campaign's list of all castles.
    virtual CCastleList& GetCastleList() = 0;
    virtual CPerson* FindPerson(int32_t nPersonID) const = 0;

    // Nations, by id. A nation id the campaign does not hold gives null, -1, false or 0.
    virtual CNation* FindNation(int32_t nNationID) const = 0;
    virtual int32_t GetNationCapitalID(int32_t nNationID) const = 0;
    virtual bool IsNationComputerControlled(int32_t nNationID) const = 0;
    virtual double GetNationalTaxRate(int32_t nNationID) const = 0;
    // The relation level 0..6 of one nation toward another (0 at war, 4 military treaty, 5 itself).
    virtual int32_t GetRelationLevel(int32_t nNationID, int32_t nOtherNationID) const = 0;
    // Whether the other nation is no friend of the first and a friend of a nation it is at war with.
    virtual bool IsFriendOfEnemy(int32_t nNationID, int32_t nOtherNationID) const = 0;
    // The ruler's political factor of a nation for an output category.
    virtual double GetRulerPoliticalFactor(int32_t nNationID, int32_t nCategory) const = 0;
    // The ruler; with bOnlyAvailable null also when he is not an alive adult at home.
    virtual CPerson* GetNationRuler(int32_t nNationID, bool bOnlyAvailable) const = 0;
    // The prime minister's person id, without the availability test; -1 when none.
    virtual int32_t GetPrimeMinisterID(int32_t nNationID) const = 0;
    // The nation's own castle list; null for an unknown nation.
    virtual CCastleList* GetNationCastles(int32_t nNationID) = 0;

    // The influence map: the move cost from a castle to the cell of a map point, and the castle in
    // whose area a point lies (-1 none).
    virtual int32_t GetMoveCost(int32_t nCastleID, const CPoint2i& ptTarget) const = 0;
    virtual int32_t GetCastleAt(const CPoint2i& ptPoint) const = 0;

    // The world armies of a castle: their soldiers of one of the armies' soldier kinds, their
    // supplies, their officers, and the castle's military power that their strengths make up.
    virtual int32_t GetArmySoldiers(const CCastle& castle, int32_t nSoldierKind) const = 0;
    virtual int32_t GetArmySupplies(const CCastle& castle) const = 0;
    virtual int32_t GetArmyOfficerCount(const CCastle& castle) const = 0;
    virtual int32_t GetMilitaryPower(const CCastle& castle) const = 0;
    // The total strength of the land armies whose nation stands in a relation of the mask toward
    // the nation and that reach the point within the move time.
    virtual int32_t GetArmyStrengthInRange(int32_t nNationID, int32_t nRelationMask, int32_t nMaxMoveTime,
                                           const CPoint2i& pt) const = 0;
    // The total strength of the friendly or the hostile armies near a castle.
    virtual int32_t GetNearbyArmyStrength(const CCastle& castle, bool bFriendly) const = 0;
    // The castle's prestige and its supply score (capacity in hundreds), from the economy rules.
    virtual int32_t GetPrestige(const CCastle& castle) const = 0;
    virtual int32_t GetSupplyScore(const CCastle& castle) const = 0;
    // The production of an output category with the leader's part and the developments' bonus.
    virtual int32_t GetProduction(const CCastle& castle, int32_t nCategory) const = 0;

    // Hands a castle to another nation (the owner-change rules), losing a fraction of its stocks.
    virtual void ChangeCastleOwner(CCastle& castle, int32_t nNationID, double dLossFraction, bool bConquest) = 0;

    // The economy's questions to the nations: the active ability word, the trade treaty between two
    // nations, the income estimate, and the turn's income (the treasury tally starts from the
    // capital's gold when it is below 0) and wealth change (shared out over the nation's castles and
    // kept within 0..180000) that a castle hands over.
    virtual DWORD GetNationAbilities(int32_t nNationID) const = 0;
    virtual bool HasTradeTreaty(int32_t nNationID, int32_t nOtherNationID) const = 0;
    virtual int32_t GetNationIncomeEstimate(int32_t nNationID, bool bWithTrade, double dFactor) const = 0;
    virtual void AddNationIncome(int32_t nNationID, int32_t nAmount, int32_t nCapitalGold) = 0;
    virtual void AddNationWealth(int32_t nNationID, int32_t nChange) = 0;

    // The campaign's date, and its territory list: a new territory (-1: the next free id) and the
    // removal and deletion of one.
    virtual CDate GetCurrentDate() const = 0;
    virtual CTerritory* CreateTerritory(int32_t nTerritoryID) = 0;
    virtual void DeleteTerritory(CTerritory* pTerritory) = 0;

    // The influence map's stored route between two castles' cities (false when none) and the move
    // cost of one step of it on the path map.
    virtual bool GetCityRoute(int32_t nCastleID, int32_t nOtherCastleID, std::vector<CPoint2i>& route) const = 0;
    virtual int32_t GetStepMoveCost(const CPoint2i& from, const CPoint2i& to) const = 0;

    // The world armies as the castle's strength rules see them: the total strength with morale and
    // commander factors and the total soldiers of the castle's armies (with bNation of all the
    // nation's armies), the number of its land armies, each army's supply reserve in turns with its
    // strength without factors, and the strength of the friendly or hostile armies within a range
    // in turns of the castle.
    virtual int32_t GetArmiesStrength(const CCastle& castle, bool bNation) const = 0;
    virtual int32_t GetArmiesSoldierTotal(const CCastle& castle, bool bNation) const = 0;
    virtual int32_t GetLandArmyCount(const CCastle& castle) const = 0;
    virtual void GetArmySupplyReserves(const CCastle& castle, std::vector<std::pair<int32_t, int32_t>>& out) const = 0;
    virtual int32_t GetArmyStrengthNear(const CCastle& castle, int32_t nRange, bool bFriendly) const = 0;
    virtual int32_t GetNationArmyCount(int32_t nNationID) const = 0;
    // The width of a cell of the campaign's path map.
    virtual int32_t GetPathCellWidth() const = 0;

    // The person rules a castle applies: a person's strength with n soldiers of a division type,
    // and the changes of popularity and honour.
    virtual double GetUnitTypeStrength(const CPerson& person, int32_t nDivisionType, int32_t nSoldiers) const = 0;
    virtual double GetTroopStrength(const CPerson& person, int32_t nKind, int32_t nSoldiers) const = 0;
    virtual void AdjustPopularity(CPerson& person, int32_t nChange, int32_t nCause) = 0;
    virtual void AdjustHonour(CPerson& person, int32_t nChange) = 0;
    // A person's merit (reward score plus bravery points) and the setting of his bravery points.
    virtual int32_t GetMerit(const CPerson& person) const = 0;
    virtual void SetBraveryPoints(CPerson& person, int32_t nPoints) = 0;

    // The person in charge of a nation's affairs (for the nation's own decisions); null when none.
    virtual CPerson* GetPersonInCharge(int32_t nNationID) const = 0;
    // The campaign's second word of story-event flags.
    virtual DWORD GetStoryEventFlags2() const = 0;

    // The persons of a castle as the campaign holds them: the world armies' officers and
    // commanders, the campaign's person list (a person joins it once), a nation's offices (1 prime
    // minister .. 5, as the palace numbers them) and its ruler's seat.
    virtual bool IsWorldArmyOfficer(int32_t nPersonID) const = 0;
    virtual bool IsWorldArmyCommander(int32_t nPersonID) const = 0;
    virtual void AddCampaignPerson(CPerson& person) = 0;
    virtual CPerson* GetNationOfficeHolder(int32_t nNationID, int32_t nOffice) const = 0;
    virtual void SetNationRuler(int32_t nNationID, CPerson* pRuler) = 0;

    // The campaign's id, for log lines.
    virtual int32_t GetCampaignID() const = 0;

    // New persons and world armies of the campaign and their end: a person of the id (-1: the next
    // free one), attached to the campaign and in its person list (null when none can be made); the
    // deletion of such a person, out of the campaign's lists; a world army bound to the campaign and
    // in its army list; the deletion of an army without officers; an army by its id (null none).
    virtual CPerson* CreateCampaignPerson(int32_t nPersonID) = 0;
    virtual void DeleteCampaignPerson(CPerson& person) = 0;
    virtual CWorldArmy* CreateWorldArmy() = 0;
    virtual void DeleteWorldArmy(CWorldArmy& army) = 0;
    virtual CWorldArmy* FindWorldArmy(int32_t nArmyID) const = 0;
    // Appends the land armies whose nation stands in a relation of the mask toward the nation and
    // that reach the point within the move time, in the campaign's order.
    virtual void CollectArmiesInRange(int32_t nNationID, int32_t nRelationMask, int32_t nMaxMoveTime,
                                      const CPoint2i& pt, CWorldArmyList& out) const = 0;
    // Appends the world armies of the nation's own army list (its national armies).
    virtual void CollectNationArmies(int32_t nNationID, CWorldArmyList& out) const = 0;
    // A nation whose capital fell to the conqueror chooses another, its court moving there; null
    // when it finds none.
    virtual CCastle* ChooseNewCapital(int32_t nNationID, int32_t nConquerorID) = 0;
    // The campaign's integrity check, which repairs what it can.
    virtual void VerifyCampaignIntegrity() = 0;
    // Appends the territories the nation owns, in the campaign's order.
    virtual void CollectNationTerritories(int32_t nNationID, CTerritoryList& out) const = 0;
    virtual void AdjustNationFriendliness(int32_t nNationID, int32_t nTowardNationID, int32_t nAmount,
                                          DWORD dwCause) = 0;
    // Takes a nation without castles out of the campaign (the conqueror -1 when none).
    virtual void RemoveNation(int32_t nNationID, int32_t nConquerorID) = 0;
    // The castle fell from the old owner to the conqueror: the old owner turns its aim on the
    // conqueror; in the Jusk edition the siege castle's fall turns the besieged clan on its enemy.
    virtual void NoteConquest(int32_t nCastleID, int32_t nOldNationID, int32_t nConquerorID) = 0;
    // Makes the castle the nation's capital, its court moving there.
    virtual void MoveNationCapital(int32_t nNationID, int32_t nCastleID) = 0;
    // A person of a conquered castle was taken by the new owner: the screen that runs the campaign
    // is told.
    virtual void NotePersonCaptured(CPerson& person) = 0;
    // The world-map node the castle keeps as its port, where its fleets start; -1 when none.
    virtual int32_t GetPortNodeID(int32_t nCastleID) const = 0;
    // Whether one of the agent's intelligence records about the castle is a spy report (flag bit 0)
    // of a kind of 0x2..0x8 that is younger than the months; a campaign without records has none.
    virtual bool HasFreshSpyReport(const CPerson&, int32_t, int32_t) const { return false; }
    // The flag word and date of the first of the agent's intelligence records; false when he has none.
    virtual bool GetFirstIntelligenceRecord(const CPerson&, DWORD&, CDate&) const { return false; }
};
