// What a person asks of the campaign he belongs to. The campaign data implements it; a person
// without a campaign (read from a person-list file for a battle or a multiplayer set-up) has none
// and answers every campaign question with his free-standing values.
#pragma once

#include "foundation/Date.h"
#include "platform/WinTypes.h"

#include <string>

class CCastleList;
class CNation;
class CPerson;
class CPersonList;
class CPersonWorld;
class CSpecialItemList;

// What the generation of a person reads of a castle.
struct SPersonCastleInfo
{
    int32_t nID = -1;
    int32_t nNationID = -1;
    int32_t nRegionID = -1;
    // The castle's civilization number: the culture of the persons born there.
    int32_t nCulture = -1;
    // -1 when the castle raises no special unit.
    int32_t nSpecialUnitID = -1;
    double adPhilosophyShares[3] = {};
    std::string name;
};

// What an advisor of the ninja editions weighs of the castle where he is: its diagnosis for him,
// its local tax, food ratio, happiness, gold and stance, whether it is secure, the market, arena and
// library (lacking, and the budget ratio of a built one), the market's cost, the philosophy factor,
// and the nation's ruler's economic and cultural factors with the ministers who answer for them.
struct SCastleAdviceFigures
{
    static constexpr int32_t MARKET = 0;
    static constexpr int32_t ARENA = 1;
    static constexpr int32_t LIBRARY = 2;
    DWORD dwProblems = 0;
    double dLocalTax = 0.0;
    double dFoodRatio = 0.0;
    int32_t nHappiness = 0;
    int32_t nGold = 0;
    DWORD dwStance = 0;
    bool bSecure = false;
    bool abLacking[3] = {};
    double adBudgetRatio[3] = {1.0, 1.0, 1.0};
    int32_t nMarketCost = 0;
    double dPhilosophyFactor = 1.0;
    double dEconomyFactor = 0.0;
    double dCultureFactor = 0.0;
    const CPerson* pPrimeMinister = nullptr;
    const CPerson* pEconomyMinister = nullptr;
    const CPerson* pCultureMinister = nullptr;
};

class CPersonCampaign
{
public:
    virtual ~CPersonCampaign() = default;

    // The campaign's current year.
    virtual int32_t GetCurrentYear() const = 0;
    // The person's nation: his castle's own nation when its id is his nation id, else the nation of
    // his nation id in the campaign's nation list; null when absent.
    virtual CNation* GetNationOfPerson(const CPerson& person) const = 0;
    // The nation's ruler id, taken without the alive-and-present test.
    virtual int32_t GetRulerID(const CNation& nation) const = 0;
    // Whether the person governs the castle where he is.
    virtual bool IsCastleGovernor(const CPerson& person) const = 0;
    // Appends the persons based in the person's castle, in the castle's order.
    virtual void CollectCastlePersons(const CPerson& person, CPersonList& out) const = 0;
    // The soldiers of the person's castle over all types, with the additional count.
    virtual int32_t GetCastleSoldierCount(const CPerson& person) const = 0;
    // The special-unit id of the person's castle; 0 or less when it has none.
    virtual int32_t GetCastleSpecialUnitID(const CPerson& person) const = 0;
    // Whether the castle of the person found in the list has a world army that he commands.
    virtual bool HasArmyCommandedBy(const CCastleList& castles, const CPerson& person) const = 0;

    // What the generation, names, portraits, banners and special items of persons ask. Each has
    // the answer of a campaign that holds nothing, so that a campaign may leave out what it lacks.
    // The campaign's id, which the name keys hold unless the program's feature word says otherwise.
    virtual int32_t GetCampaignID() const { return 0; }
    // The current date (its month 0..11).
    virtual CDate GetCurrentDate() const { return CDate(GetCurrentYear(), 0, 1, 0, 0); }
    // The campaign's persons, in its list's order; null when it holds none.
    virtual const CPersonList* GetPersons() const { return nullptr; }
    virtual CPerson* FindPerson(int32_t) const { return nullptr; }
    // A new person with full initialisation under an id (-1: the highest so far plus 1), attached
    // and appended to the campaign's persons; null when the campaign cannot hold him.
    virtual CPerson* CreatePerson(int32_t) { return nullptr; }
    // False when the castle is not the campaign's.
    virtual bool GetCastleInfo(const CCastle&, SPersonCastleInfo&) const { return false; }
    // The governor of a castle; null when none.
    virtual CPerson* GetCastleGovernor(int32_t) const { return nullptr; }
    // Moves the person to a castle with a full move (his base castle and its pointer).
    virtual void MovePersonToCastle(CPerson&, int32_t) {}
    // The soldiers of one division type in the stock of the person's castle; 0 when he has none.
    virtual int32_t GetCastleSoldiersOfType(const CPerson&, int32_t /*nDivisionType*/) const { return 0; }
    // Adds a person to a castle's present persons when absent, or takes him out of its generals.
    virtual void AddToCastlePresent(CPerson&, int32_t) {}
    virtual void RemoveFromCastleGenerals(CPerson&, int32_t) {}
    // Notes a changed person for the world map (it acts in the world-map mode only).
    virtual void MarkPersonChanged(CPerson&) {}
    // The colour index of a nation; 0 when unknown.
    virtual int32_t GetNationColorIndex(const CNation&) const { return 0; }
    // The trait word of a nation (its special rules in battle); 0 when unknown.
    virtual DWORD GetNationTraits(const CNation&) const { return 0; }
    // The capital of a nation of the campaign; -1 when absent.
    virtual int32_t GetNationCapitalID(int32_t) const { return -1; }
    // Whether a nation of the campaign holds the castle; false for a nation that is absent.
    virtual bool IsCastleOfNation(int32_t /*nCastleID*/, int32_t /*nNationID*/) const { return false; }
    // Takes the front of the campaign's queue of strategy topics (1..14); 0 when it is empty.
    virtual int32_t TakeStrategyTopic() { return 0; }
    // What an advisor of the ninja editions weighs of his nation: its national tax rate, whether it
    // is at war, its most popular persons (at most nMax, nPerCastle of a castle, officials and the
    // ruler among them), and whether its capital could raise another army, keeping the fraction of
    // its soldiers, while the nation's own armies are weak.
    virtual double GetNationalTax(const CNation&) const { return 0.0; }
    virtual bool IsNationAtWar(const CNation&) const { return false; }
    virtual void CollectMostPopularPersons(const CNation&, int32_t /*nMax*/, int32_t /*nPerCastle*/, CPersonList&) const
    {
    }
    virtual bool NeedsImperialArmies(const CNation&, double /*dKeptFraction*/) const { return false; }
    // The figures of the advisor's castle; false when he is at no castle of a nation.
    virtual bool GetCastleAdviceFigures(const CPerson& /*adviser*/, SCastleAdviceFigures& /*out*/) const
    {
        return false;
    }
    // The campaign's special items; null when it has none.
    virtual CSpecialItemList* GetSpecialItems() const { return nullptr; }
    // The nations, castles and world armies as the person rules see them; null when the campaign
    // has none (the rules that need them end early).
    virtual CPersonWorld* GetWorld() const { return nullptr; }
};
