// What a nation asks of the campaign that holds it: the date, the persons, the random stream of the
// campaign, and its castles. The castles stay on the campaign's side: a nation names them by id (its
// capital, the emperor's castle) or asks for the totals over the castles that it owns, so the nation
// needs no castle type of its own. The campaign data implements it; tests implement it with a few
// fields.
#pragma once

#include "foundation/Date.h"
#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <vector>

class CCastle;
class CIntList;
class CNation;
class CNationList;
class CPerson;
class CPersonList;
class CSpecialItemList;
class CTerritoryList;
class CTreatyList;
class CWorldArmy;
class CWorldArmyList;

// The filters of the persons of a nation's castles, as the castles collect them.
struct SNationPersonFilter
{
    // Only alive adults at home.
    bool bAliveAtHome = false;
    // Visitors and ninjas too.
    bool bWithVisitors = false;
    // Loyalty above this (-1: everybody).
    int32_t nMinLoyalty = -1;
    // Only persons who could take another post and have no value above 90.
    bool bWithPlain = false;
    // The capital alone instead of every castle.
    bool bOnlyCapital = false;
    bool bAdultsOnly = false;
    // The castle of this id alone (-1: every castle).
    int32_t nOnlyCastleID = -1;
};

// The totals over a nation's castles that its diagnosis weighs.
struct SNationCastleFigures
{
    int32_t nCastles = 0;
    // Castles whose unrest threatens a revolt.
    int32_t nRioting = 0;
    // Castles that earn less than they pay out and hold less than 500 gold.
    int32_t nShortOfGold = 0;
    // The strength of the castles' own world armies.
    int64_t nCastleArmyStrength = 0;
    int64_t nPopulation = 0;
    // The sum of population times happiness.
    double dWeightedHappiness = 0.0;
};

// What the castle policy weighs of one castle of the nation.
struct SCastlePolicyFigures
{
    int32_t nCastleID = -1;
    int32_t nPopulation = 0;
    int32_t nMilitaryPower = 0;
    int32_t nSupplyScore = 0;
    // The stance bits of the castle's flag word: 1 attack, 2 defend, 4 defend ranging further.
    DWORD dwStance = 0;
    int32_t nArmyTypeCode = 0;
    bool bComputerControlled = false;
    // The castle is left to the nation's person in charge.
    bool bNationManaged = false;
    // The castle is ready for war by the ruler's aggressiveness.
    bool bReadyToAttack = false;
};

// What the castle policy sets on one castle; a value of KEEP leaves that part as it is.
struct SCastlePolicySetting
{
    static constexpr int32_t KEEP = -2;
    int32_t nCastleID = -1;
    // The stance bits (1, 2 or 4, 0 for none) replace the castle's.
    int32_t nStance = KEEP;
    // 1 marks an attack castle, 0 clears the mark.
    int32_t nAttackMark = KEEP;
    // The castle its armies march on (-1 none).
    int32_t nTargetCastleID = KEEP;
    int32_t nArmyTypeCode = KEEP;
    // The orders handed to the castle's armies: they replace the castle's orders, or are added.
    DWORD dwOrders = 0;
    bool bReplaceOrders = false;
};

class CNationCampaign
{
public:
    virtual ~CNationCampaign() = default;

    virtual CDate GetCurrentDate() const = 0;
    // The campaign's person of an id; null when absent.
    virtual CPerson* FindPerson(int32_t nPersonID) const = 0;
    // Reseeds the campaign's stream with its seed value and draws from lo..hi, both included.
    virtual int32_t SeededRandomInRange(int32_t nLow, int32_t nHigh) = 0;

    // The castle of an id when the nation of that id owns it; null otherwise.
    virtual CCastle* FindCastleOfNation(int32_t nCastleID, int32_t nNationID) const = 0;
    // Totals over the castles that the nation of an id owns.
    virtual int32_t GetCastleCount(int32_t nNationID) const = 0;
    virtual int32_t GetTotalPopulation(int32_t nNationID) const = 0;
    // Population-weighted means; only asked for when the population is above 0.
    virtual double GetMeanEconomy(int32_t nNationID) const = 0;
    virtual double GetMeanHappiness(int32_t nNationID) const = 0;
    // The castles' value over their population; only asked for when the population is above 0.
    virtual double GetValuePerCapita(int32_t nNationID) const = 0;
    // Lowers every castle's happiness by the amount, by no more than it has, capped at 100.
    virtual void LowerHappiness(int32_t nNationID, int32_t nAmount) = 0;
    // The castles' own army counts summed, and their commanders with troops (living persons).
    virtual int32_t GetCastleArmyCount(int32_t nNationID) const = 0;
    virtual int32_t CountCastleCommanders(int32_t nNationID) const = 0;
    // Appends the persons of the nation's castles that pass the filter, castle by castle.
    virtual void CollectCastlePersons(const CNation& nation, CPersonList& out,
                                      const SNationPersonFilter& filter) const = 0;

    // Values of one castle by id; false (the value untouched) when the campaign has no such castle.
    virtual bool GetCastleGold(int32_t nCastleID, int32_t& nGold) const = 0;
    virtual void SetCastleGold(int32_t nCastleID, int32_t nGold) = 0;
    virtual bool GetCastleMapPoint(int32_t nCastleID, CPoint2i& point) const = 0;
    // The travel turns from one castle's city to another's; 0 when either is absent.
    virtual int32_t GetMoveTurnsBetween(int32_t nFromCastleID, int32_t nToCastleID) const = 0;
    // The castle's governor; null when it has none or is absent.
    virtual CPerson* GetCastleGovernor(int32_t nCastleID) const = 0;
    // Sends the person from his castle to another (no map point), as the castles move persons.
    virtual void TransferPerson(CPerson& person, int32_t nToCastleID) = 0;
    // Offers the person the governorship of the castle, as a castle changes its governor: he may
    // refuse, and he leaves his former posts when he takes it.
    virtual void OfferGovernorship(int32_t nCastleID, CPerson& person) = 0;

    // Appends the campaign's territories that the nation owns, in the territory list's order.
    virtual void CollectTerritoriesOf(int32_t nNationID, CTerritoryList& out) const = 0;
    // The owner nation of the castle whose influence area holds the army's map cell; -1 when none.
    virtual int32_t GetAreaNationOfArmy(const CWorldArmy& army) const = 0;
    // The campaign's nations, in its order.
    virtual const CNationList& GetNationList() const = 0;
    // Appends the ids of the castles that the nation of an id owns, in the campaign's order.
    virtual void CollectCastleIDsOf(int32_t nNationID, CIntList& out) const = 0;
    // The move time from one castle to the other's map point; INT_MAX when either is absent.
    virtual int32_t GetMoveTimeBetweenCastles(int32_t nFromCastleID, int32_t nToCastleID) const = 0;
    // The campaign's castles and their population, whoever owns them.
    virtual int32_t GetTotalCastleCount() const = 0;
    virtual int32_t GetTotalCampaignPopulation() const = 0;
    // The castle of the nation that is the fewest move time from the point; -1 when it has none.
    virtual int32_t FindNearestCastleOf(int32_t nNationID, const CPoint2i& point) const = 0;
    // Whether a world army of the nation stands less than the move time from the castle.
    virtual bool HasArmyNear(int32_t nNationID, int32_t nCastleID, int32_t nMoveTime) const = 0;
    // The first army of the ids whose officers hold the person; null when none.
    virtual CWorldArmy* FindArmyByOfficer(const CIntList& armyIDs, int32_t nPersonID) const = 0;

    // The diplomacy's questions: the player's nation (-1 none), the summed military power of the
    // castles that the nation of an id owns, and the notices kept for the player until the world
    // map shows them.
    virtual int32_t GetPlayerNationID() const = 0;
    virtual int32_t GetMilitaryPowerOf(int32_t nNationID) const = 0;
    virtual CTreatyList& GetPendingNotices() = 0;
    // The campaign's seed value, which its seeded draws start from.
    virtual int32_t GetSeedValue() const = 0;

    // What the diagnosis of the nation's problems asks: every person of the campaign, the totals
    // over the nation's castles, the strength of the armies of the ids, the strength of the hostile
    // armies (no nation or at war with the nation) nearer than the move time to a castle, that
    // castle's own effective strength, and a castle's best leader (null when none).
    virtual const CPersonList* GetPersons() const = 0;
    virtual void GetCastleFigures(int32_t nNationID, SNationCastleFigures& out) const = 0;
    virtual int64_t GetArmiesStrength(const CIntList& armyIDs) const = 0;
    virtual int64_t GetHostileStrengthNear(const CNation& nation, int32_t nCastleID, int32_t nMoveTime) const = 0;
    virtual int32_t GetCastleEffectiveStrength(int32_t nCastleID) const = 0;
    virtual CPerson* GetCastleBestLeader(int32_t nCastleID) const = 0;

    // What the nation's army commands ask: a world army of the campaign by id (null when absent);
    // the castle of the id sends its own armies on their way; whether the castle could raise an
    // army of the type keeping the fraction and the reserve at home; and a national army raised at
    // the castle (at most nMaxArmies of the nation's, the castle keeping nKeepBack soldiers; null
    // when it raised none).
    virtual CWorldArmy* FindWorldArmy(int32_t nArmyID) const = 0;
    virtual void DeployCastleArmies(int32_t nCastleID) = 0;
    virtual bool CanCastleRaiseArmy(int32_t nCastleID, int32_t nArmyTypeCode, double dKeptFraction,
                                    int32_t nReserve) const = 0;
    virtual CWorldArmy* RaiseNationalArmy(int32_t nCastleID, int32_t nArmyTypeCode, int32_t nMaxArmies,
                                          int32_t nKeepBack) = 0;

    // The castle policy's view of the nation's castles in the campaign's order, and its settings.
    virtual void GetCastlePolicyFigures(int32_t nNationID, double dAggressiveness,
                                        std::vector<SCastlePolicyFigures>& out) const = 0;
    virtual void ApplyCastlePolicy(const SCastlePolicySetting& setting) = 0;
    virtual DWORD GetStoryEventFlags2() const = 0;

    // The army questions that the world map, the castles and the world armies ask of a nation: the
    // campaign's world armies in its order (null: the campaign has none to show), and the armies
    // based in the castles that the nation of an id owns, castle by castle.
    virtual const CWorldArmyList* GetWorldArmies() const { return nullptr; }
    // The campaign's special items (null: none).
    virtual CSpecialItemList* GetSpecialItems() const { return nullptr; }
    virtual void CollectCastleArmies(int32_t nNationID, CWorldArmyList& out) const
    {
        (void)nNationID;
        (void)out;
    }
};
