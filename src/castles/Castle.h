// A castle (a city) of the campaign map: owned by a nation, run by a governor with generals,
// holding soldiers, supplies and population in its resource block and a list of developments. It
// is a territory too: its territory part is a full territory record of its own, while the castle's
// own name, position, id and campaign hide the territory's.
//
// The record (written as version 58, read from 45 to 58) is described in CastleFile.cpp. Owner,
// governor, generals and developments are stored as ids and stay ids until
// ConvertLinkIDsToRealPointers, once the whole campaign is read.
#pragma once

#include "castles/ArmyOrder.h"
#include "castles/CastleResource.h"
#include "castles/CastleSabotage.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"

#include "campaign/WorldArmyList.h"

#include "foundation/Date.h"
#include "foundation/IntList.h"
#include "foundation/MyString.h"
#include "persons/PersonList.h"
#include "persons/Table.h"

#include <map>

class CCastleCampaign;
class CNation;
class CPerson;
class CWorldArmy;

// One of the ten facility slots that records up to version 56 carry.
struct SFacilitySlot
{
    int32_t m_nActive = 0;
    int32_t m_nMaxValue = 0;
    int32_t m_nValue = 0;
    int32_t m_nPrevValue = 0;
    int32_t m_nPrevMaxValue = 0;
    int32_t m_nValueB = 0;
    bool m_bBuilding = false;
    CDate m_dtStart;
    int32_t m_nValueA = 0;
    int32_t m_nLevel = 0;
    CPoint2i m_ptPos1{0, 0};
    CPoint2i m_ptPos2{0, 0};
    int32_t m_nValueC = 0;
};

// Output categories: 0..4 the soldiers of division types 1, 0, 2, 4, 3; 5 the supplies; -2 the
// categories 0..4 together.
constexpr int32_t CASTLE_CATEGORY_SUPPLIES = 5;
constexpr int32_t CASTLE_CATEGORY_SOLDIERS = -2;
// The value of m_dwStateFlags that marks a besieged castle.
constexpr DWORD CASTLE_STATE_BESIEGED = 8;
// The governor's offer to develop the castle by his ability could not be paid by the capital.
constexpr DWORD CASTLE_STATE_DEVELOPMENT_UNPAID = 0x10000;
// The castle's defences were lost in its last battle (cleared when a battle finds them standing).
constexpr DWORD CASTLE_STATE_DEFENCES_LOST = 2;
// The gates and towers a castle is built with (the bits of the damage word): every castle has its
// main gate and three towers; a castle with more gates is given them.
constexpr DWORD CASTLE_DEFENCE_GATES = 0x200 | 0x400 | 0x800;
constexpr DWORD CASTLE_DEFENCE_TOWERS = 0x40 | 0x80 | 0x100;
constexpr DWORD CASTLE_DEFENCES_BUILT = 0x200 | CASTLE_DEFENCE_TOWERS;
// The bits of m_dwFlags: the strategic role (1, 2, 4) and the computer's control (19, 20).
constexpr DWORD CASTLE_FLAGS_ROLE = 0x7;
constexpr DWORD CASTLE_FLAGS_COMPUTER = 0x180000;

class CCastle : public CTerritory
{
public:
    static constexpr int32_t WRITE_VERSION = 59;
    static constexpr int32_t OLDEST_VERSION = 45;
    // The fewest bytes a record of any version takes, so that a list's count can be checked.
    static constexpr DWORD MIN_RECORD_BYTES = 400;
    static constexpr int32_t FACILITY_SLOT_COUNT = 10;
    static constexpr int32_t COUNTER_COUNT = 6;
    static constexpr int32_t VALUE_COUNT = 15;
    static constexpr int32_t DOUBLE_VALUE_COUNT = 14;
    static constexpr int32_t OPTION_COUNT = 5;

    // Draws the attribute table and the philosophy from the default stream.
    CCastle();
    CCastle(const CCastle&) = delete;
    CCastle& operator=(const CCastle&) = delete;
    virtual ~CCastle();

    // CastleFile.cpp. False, with a log line, on a version outside 45..58 (the castle keeps its
    // values) or a record that is cut short or whose nested records fail; the checks of the ratios
    // and facility slots run in every case.
    bool Read(CFileStream& stream);
    // Version 58; false when the stream refused a write.
    bool Write(CFileStream& stream);
    // Owner, governor, generals and developments from their ids; ids without an object are dropped.
    void ConvertLinkIDsToRealPointers(const std::map<int32_t, CPerson*>& persons,
                                      const std::map<int32_t, CNation*>& nations,
                                      const std::map<int32_t, CTerritory*>& territories);
    // The castle's campaign and its territory part's.
    void SetCampaignData(CCastleCampaign* pCampaign);

    int32_t GetMaxCounter() const;
    void CountDownCounters();
    bool IsFacilitySlotFree(int32_t nSlot) const;
    const char* GetName() const { return m_strName.GetText(); }
    const CPoint2i& GetMapPoint() const { return m_ptMapPosition; }

    // Owner (CastleControl.cpp). The owner is set with its id; the castle keeps the id beside the
    // nation, so that it needs nothing of the nation class.
    void SetOwner(int32_t nNationID, CNation* pNation);
    int32_t GetNationID() const { return m_pNation ? m_nOwnerNationID : -1; }
    CNation* GetNation() const { return m_pNation; }
    bool IsComputerControlled() const;
    bool IsCapital() const;
    bool HasNoRole() const { return (m_dwFlags & CASTLE_FLAGS_ROLE) == 0; }
    // The castle's policy as its owner sets it: aggressive, defensive (both hand the castle to the
    // computer) or manual control (0); the role and computer bits are replaced, the rest kept.
    void SetPolicy(DWORD dwPolicy) { SetControlBits(dwPolicy); }
    bool IsControlBit19Set() const { return (m_dwFlags & 0x80000) != 0; }
    void SetControlBits(DWORD dwBits);
    // The relation of a nation toward the owner (or toward another nation); see CastleControl.cpp.
    bool MatchesRelation(int32_t nNationID, int32_t nRelationMask, int32_t& nOutMask, int32_t nOtherNationID) const;
    void SetGovernor(int32_t nPersonID);
    CPerson* GetGovernor() const { return m_pGovernor; }
    int32_t GetGovernorID(bool bOnlyAvailable) const;
    bool IsGovernorOrRuler(int32_t nPersonID) const;
    // The governor, or the ruler of the owner for its capital; null when none.
    CPerson* GetLeader() const;
    int32_t GetPopulation() const { return m_Resource.m_nPopulation; }
    double GetBaseOutput(int32_t nCategory) const;
    static double GetLeaderFactor(const CPerson* pPerson, int32_t nCategory);
    double GetGovernmentFactor(int32_t nCategory, int32_t nMode) const;
    double GetTaxRelief() const;
    double GetPhilosophyFactor(int32_t, int32_t, bool) const { return 1.0; }
    void AdjustPhilosophyShare(int32_t nIndex, double dChange);
    // The allocation share of the index (0..2) grows by the amount times itself and is kept within
    // 0..1; the other two make room for it in their proportion, or split the room evenly when both
    // are 0, so that the three still sum to 1. Unlike the drift of the philosophies above, a large
    // change never drives a share below 0.
    void AdjustShare(int32_t nIndex, double dAmount);
    // Move times (a move cost times 60) and move turns from a castle to a point.
    int32_t GetMoveTimeTo(const CCastle& from, const CPoint2i& pt) const;
    int32_t GetMoveTimeFrom(const CCastle& from) const;
    int32_t GetMoveTimeBetween(const CPoint2i& a, const CPoint2i& b) const;
    int32_t GetMoveTurnsTo(const CCastle& from, const CPoint2i& pt) const;
    int32_t GetMoveTurnsBetween(const CPoint2i& a, const CPoint2i& b) const;

    // Soldiers, division types and civilizations (CastleSoldiers.cpp).
    static int32_t GetSoldierCost(int32_t nDivisionType, int32_t nCivilization);
    int32_t GetRecruitCost(int32_t nDivisionType) const;
    static int32_t GetDivisionFullStrength(int32_t nDivisionType);
    // The largest full strength of any division type: a recruitment slider's steps.
    static constexpr int32_t GetMaxDivisionStrength() { return 80; }
    static int32_t GetMinDivisionSoldiers(int32_t nDivisionType);
    static double GetArmyTypeFactor(int32_t nCode);
    int32_t GetCivilization() const;
    double GetCivilizationFactor() const;
    bool IsDivTypeAvailable(int32_t nDivisionType) const;
    bool SetArmyTypeCode(int32_t nCode);
    int32_t GetSoldiersOfDivType(int32_t nDivisionType) const;
    int32_t GetResourceTotal(int32_t nCategory, bool bWithArmies, bool bWithGenerals, bool bWithRuler,
                             bool bWithGovernor) const;
    bool CanRaiseArmy(int32_t nCode, double dKeptFraction, int32_t nReserve) const;
    void TakeBackTroops(CPerson& person);
    void SendStocksToCapital();
    static int32_t GetQuarterLevel(int32_t nValue);
    static int32_t GetRecruitSliderSteps() { return 80; }
    // The stock of an output category (soldiers of its division type, or the supplies); null for
    // any other category.
    int32_t* GetCategoryStock(int32_t nCategory);
    static int32_t GetCategoryDivisionType(int32_t nCategory);
    int32_t GetTotalSoldiers() const;

    // Development slots (CastleDevelopmentSlots.cpp).
    int32_t GetDevelopmentSlotCount() const;
    CPoint2i GetDevelopmentSlotPosition(int32_t nSlot) const;
    static CPoint2i GetDevelopmentSlotPanelPosition(const CCastle& castle, int32_t nSlot);
    static int32_t GetDevelopmentMonthlyPrice(int32_t nType);
    static int32_t GetDevelopmentPrice(int32_t nType);
    static void SetDevelopmentBuildMonths(CTerritory& development);
    int32_t ChooseDevelopmentType() const;
    // The computer castle's building choice (CastleDevelopmentChoice.cpp): whether it has supplies
    // to spare for a building, how many buildings it can hold (its slots), the slot of its next
    // building (-1 none free) and the kind it builds there.
    bool AI_WantsToDevelop() const;
    int32_t GetMaxDevelopments() const;
    int32_t AI_ChooseDevelopment() const;
    int32_t PickBuildingSlot() const;
    bool HasNoDevelopments() const { return m_lstDevelopments.IsEmpty(); }
    // Developments of a type (-1 any) with at least the progress.
    int32_t CountDevelopments(int32_t nType, int32_t nMinProgress) const;

    // Resources and output (CastleEconomy.cpp).
    int32_t GetResourceCapacity(int32_t nCategory, bool bWithDevelopments) const;
    void AddResource(int32_t nAmount, int32_t nCategory, bool bClamp);
    int32_t GetTotalSoldiers(bool bCapacity) const;
    int32_t GetOutput(int32_t nCategory) const;
    int32_t GetOutputWithGovernor(int32_t nCategory) const;
    int32_t GetDevelopmentBonus(int32_t nCategory) const;
    double GetFillRatio(int32_t nCategory, bool bWithArmies, bool bWithPersons) const;
    int32_t GetSupplyScore() const;
    int32_t GetCastleScore() const;
    bool HasNationAbility(DWORD dwAbility) const;

    // Developments (CastleDevelopments.cpp).
    int32_t GetFreeDevelopmentSlot() const;
    CTerritory* FindDevelopment(int32_t nType) const;
    int32_t GetDevelopmentProgress(int32_t nType) const;
    int32_t GetDevelopmentLevel(int32_t nType) const;
    int32_t GetDevelopmentValue(int32_t nType) const;
    // The value a finished development's level is measured against; 0 while it is unfinished or absent.
    int32_t GetDevelopmentTarget(int32_t nType) const;
    // True while no development of the type has been built or started.
    bool LacksDevelopment(int32_t nType) const { return CountDevelopments(nType, 0) == 0; }
    int32_t GetTotalDevelopmentLevel() const;
    double GetDevelopmentFactor(int32_t nType);
    CTerritory* StartDevelopment(int32_t nType, const CDate& start, int32_t nCost, int32_t nSlot);
    void UpdateDevelopments();
    int32_t RemoveDevelopment(int32_t nSlot);
    // A building ordered in a free slot of the castle at the campaign's current date, paid with its
    // price from the supplies (nothing when free); null when the slot is outside the castle's slots
    // or taken, or the supplies do not pay for it. The player's panel and the computer's castles
    // order their buildings alike.
    CTerritory* OrderDevelopment(int32_t nType, int32_t nSlot, bool bFree);
    // Pulls down the development in the slot, finished or still being built, and takes what it
    // counted for off the castle; false when the slot holds none.
    bool DestroyDevelopment(int32_t nSlot);
    // The development that stands in the slot, or null.
    CTerritory* FindDevelopmentInSlot(int32_t nSlot) const;
    void RestoreDevelopmentProgress();

    // Production and income (CastleProduction.cpp).
    void ProduceResources();
    void ProduceSupplies(double dFactor);
    void SpoilSupplies();
    void UpdateWealth(double dFactor);
    void AddSoldiersOfDivType(int32_t nDivisionType, int32_t nAmount);
    double GetProductionPerHead();
    double RefreshIncomePerHead();
    int32_t GetTaxIncome(bool bWithTrade, double dFactor);
    int32_t GetTotalIncome();
    double GetTradeRouteCost(const CCastle& other) const;
    int32_t GetTradeIncome(CCastle& other);
    int32_t GetTotalTradeIncome();
    // The trade this castle does with the other (its trade income with it; 0 with itself).
    int32_t GetTradeVolumeWith(CCastle& other) { return GetTradeIncome(other); }
    // Only castles with a finished market trade.
    bool HasFinishedMarket() const;
    CCastle* GetCapital() const;

    // Philosophies, order and unrest (CastleOrder.cpp).
    double GetShareFactor(int32_t nKind) const;
    void UpdatePhilosophyShares();
    // The output factor kept within 0..MAX_OUTPUT_FACTOR (a damaged record's NaN becomes 1).
    void HoldOutputFactor();
    double GetAdministrationFactor();
    double GetGovernmentQuality() const;
    void UpdateOrder();
    void UpdateUnrest();
    void DriftGeneralsHonour();
    void TrainPersons();
    int32_t GetPayroll() const;
    int32_t GetTotalUpkeep() const;
    int32_t GetDevelopmentBuildCost(int32_t nType) const;
    DWORD GetProblemFlags(const CPerson* pAdviser, DWORD dwFlags);

    // Military strength and readiness (CastleMilitary.cpp).
    int32_t GetEffectiveStrength(int32_t nKind) const;
    int32_t GetMilitaryPower() const;
    int32_t GetPrestige() const;
    bool IsSecure() const;
    double GetSupplyRatio() const;
    int32_t GetSupplyNeed() const;
    double GetArmiesSupplyReserve() const;
    int32_t GetReserveSoldiers(int32_t nKind) const;
    bool CanRaiseFleet(int32_t nArmyCode, double dKeep, int32_t nReserve) const;
    double GetStrengthRatio(int32_t nRange, int32_t* pHostile, int32_t* pOwn) const;
    bool IsReadyForWar(double dAggression) const;
    bool ShouldRaiseArmy(bool bWithReserve, bool bNationLeader) const;
    bool IsArmyRaisingBlocked() const { return !ShouldRaiseArmy(true, false); }
    bool HasFleetReady() const;
    bool IsRevoltThreatening() const;

    // Persons of the castle (CastlePersons.cpp).
    CPerson* FindBestLeader() const;
    bool HasGeneral(int32_t nPersonID, bool bActiveOnly) const;
    void CollectVisitors(CPersonList& list) const;
    void CollectPersonsByJob(CPersonList& list, int32_t nJobMask) const;
    void CollectNinjas(CPersonList& list, int32_t dwAbilityMask) const;
    void CollectPersonsWithoutJob(CPersonList& list, int32_t nJobMask) const;
    void CollectPresentPersonsWithoutJob(CPersonList& list, int32_t nJobMask) const;
    void CollectPersons(CPersonList& list, bool bActiveOnly, bool bWithVisitors, int32_t nMinLoyalty,
                        bool bWithOrdinary, bool bAdultOnly, bool bWithOutstanding) const;
    // Takes a person in: a free general to the front of the generals, the castle's persons and
    // nation, and his location.
    void AddPerson(CPerson* pPerson);
    // Enters the person among those present (m_PersonList) unless he is there already. They stand
    // in the order of their ids, however they came: the list is not saved but rebuilt when a
    // campaign is loaded, and a castle read back must find its persons in the order it had them.
    void AddPresentPerson(CPerson* pPerson);
    // Lets a person go from the castle's persons; one located here leaves his posts first and,
    // unless bDropJob, gets his job (and a ruler his seat) back. 0.
    int32_t RemovePerson(CPerson* pPerson, bool bDropJob, bool bLeaveArmies);
    // The castle's own posts of a person leaving them: the governorship and the generals.
    void ReleaseFromPosts(const CPerson& person);

    // The officials when the castle changes hands (CastleOfficials.cpp).
    void KillAllPersons(bool bNotify);
    void PurgeOfficials(bool bNotify);
    void DemoteOfficials();
    // The ruler among the persons takes the castle as his capital; the officials lose 10 of their
    // satisfaction and everybody else 5.
    void DismissOfficials();

    // New persons of the castle (CastlePersonCreation.cpp). A random guest (an agent of the
    // capital by the chance in percent) from the name lists of the data folder; null when no name
    // could be made, the person then deleted again.
    CPerson* CreateRandomPerson(int32_t nAgentChance, const char* pPortraitKey, const char* pData);
    // A ninja of the castle: a random person as above (the capital's agent by the chance) with the
    // ninja's ability bit; null when none could be made.
    CPerson* CreateNinja(int32_t nAgentChance, const char* pData, const char* pText);
    // A titled person of the job (-1: the next free id), with troops of the share when above 0.
    CPerson* CreatePerson(int32_t nPersonID, int32_t nJob, double dTroopShare);
    // Creates as many titled generals as the castle's soldiers call for beyond its loyal officials.
    void AdjustGeneralCount(int32_t nMinLoyalty);
    // The leaders (generals, officials, the ruler) among the castle's persons whose loyalty is above
    // the minimum; the castle makes no generals of its own beyond MAX_LOCAL_GENERALS of them.
    int32_t CountLeadersPresent(int32_t nMinLoyalty) const;
    static constexpr int32_t MAX_LOCAL_GENERALS = 48;
    // Result codes of ReplaceGovernor.
    static constexpr int32_t GOVERNOR_UNCHANGED = 0;
    static constexpr int32_t GOVERNOR_REPLACED = 1;
    static constexpr int32_t GOVERNOR_OLD_REFUSED = 2;
    static constexpr int32_t GOVERNOR_NEW_REFUSED = 4;
    // Hands the governorship to the person (null: to no one), each side free to refuse
    // (CastleGovernor.cpp).
    int32_t ReplaceGovernor(CPerson* pNewGovernor, int32_t nOldJob, int32_t nNewJobOfOld, CCastle* pInitiator);
    // Gives a castle that is not its nation's capital a governor when it has none: its best leader,
    // or the first of five generals by what the ruler values (CastleGovernorAppointment.cpp).
    void AppointGovernorIfNone();

    // The officers of the castle's armies (CastleArmyOfficers.cpp). The person leaves the generals
    // at home and joins the army: as its commander when it has none.
    void AddOfficerToArmy(CWorldArmy* pArmy, CPerson* pPerson);
    void AddPersonToWorldArmy(CWorldArmy* pArmy, CPerson* pPerson, bool bMakeCommander);
    // Settles the persons who name an army: back from a mission, joining it, or freed of it.
    void UpdateArrivals();

    // Commanders and generals for a new world army (CastleGenerals.cpp).
    void SelectArmyLeader(CPersonList* pOut, int32_t nCount, bool bUseNationOffices, bool bAnyAbility) const;
    // Creates titled generals when the castle has too few for nMaxCount.
    void SelectGeneralsForArmy(CPersonList* pOut, bool bActiveOnly, int32_t nMaxCount, bool bKeepBest,
                               bool bSkipWeakWomen, int32_t dwExcludedJobs, const CIntList* pRequiredIDs);

    // Raising armies (CastleArmyRaise.cpp). A new world army of the castle with the numbers of
    // divisions of the types 1, 0, 2, 4, 6 and 3, each commander given dStrength of a full
    // division; null when the army limit is reached or no officer could be found.
    CWorldArmy* RaiseArmy(int32_t nKind, int32_t nMaxArmies, int32_t nMaxDivisions, double dStrength, int32_t nDiv1,
                          int32_t nDiv0, int32_t nDiv2, int32_t nDiv4, int32_t nDiv6, int32_t nDiv3, int32_t nDivExtra,
                          bool bNationwide, int32_t nKeepBack, bool bUseEveryone, int32_t nLeaderID, int32_t nUnused,
                          bool bTakeAllGenerals, bool bOwnUnitTypes, const CIntList* pPreferredIDs);
    // A fleet of the castle's special units: up to nSpecialUnits generals, each given a share of a
    // full division of them while the castle keeps nReserve; null at the army limit, without the
    // special units or when no general could be given any (CastleFleetRaise.cpp).
    CWorldArmy* RaiseFleet(int32_t nKind, int32_t nMaxArmies, double dTroopShare, int32_t nSpecialUnits, bool bNational,
                           int32_t nReserve);
    // The same with the share and the divisions an army-type code asks for.
    CWorldArmy* RaiseFleetOfType(int32_t nKind, int32_t nArmyTypeCode, int32_t nMaxArmies, int32_t nUnused,
                                 int32_t nKeepBack);
    // The same with the divisions an army-type code asks for.
    CWorldArmy* RaiseArmyOfType(int32_t nKind, int32_t nArmyTypeCode, int32_t nMaxArmies, int32_t nMaxDivisions,
                                bool bNationwide, int32_t nKeepBack, bool bUseEveryone, int32_t nLeaderID,
                                int32_t nUnused, bool bTakeAllGenerals, bool bOwnUnitTypes,
                                const CIntList* pPreferredIDs);
    // Army orders (CastleArmyForming.cpp): the player's army-management panel and a computer castle
    // raise, re-equip and disband the castle's armies alike. An order is carried out whole or
    // refused with its reason, the campaign left as it was.
    static constexpr int32_t MAX_CASTLE_ARMIES = 4;
    // The unit types an officer of the panel may lead.
    static constexpr int32_t ARMY_UNIT_TYPE_COUNT = 5;
    // Why the person cannot join an army of this castle (ARMY_JOIN_* bits; ARMY_JOIN_FREE when
    // nothing stands in the way). Officers of pEdited count as free to stay in it.
    uint32_t GetArmyJoinFlags(const CPerson& person, const CWorldArmy* pEdited) const;
    // The troops an officer newly given the type gets: the castle's stock of it and himself, at
    // most a full division; 1 for a type the panel does not offer.
    int32_t GetFillTroops(int32_t nUnitType) const;
    // Whether the person rules the castle's nation or governs this castle: such a person must
    // command any army he joins.
    bool MustCommandArmy(const CPerson& person) const;
    EArmyOrderResult CheckArmyOrder(const SArmyOrder& order, const CWorldArmy* pEdited) const;
    // The supplies an army of the order can still carry from the castle: six turns of its officers'
    // nominal food less what the edited army carries, at most the castle's store. An order takes no
    // more than this, so that nothing it loads is lost to the army's cap at the turn's end.
    int32_t GetArmySupplyRoom(const SArmyOrder& order, const CWorldArmy* pEdited) const;
    // A new army of the castle standing at it, its officers equipped from the castle's stocks.
    EArmyOrderResult FormArmy(const SArmyOrder& order, CWorldArmy** ppArmy);
    // The army (standing at the castle) takes the order's officers and troops: officers left out go
    // home to the castle with their soldiers; an order without officers disbands it.
    EArmyOrderResult EditArmy(CWorldArmy& army, const SArmyOrder& order);
    // The army ends at the castle: soldiers, supplies and officers come home. The army is deleted.
    EArmyOrderResult DisbandArmy(CWorldArmy& army);
    // The person joins the army, as its commander when bMarshal.
    void AddPersonToArmy(CWorldArmy* pArmy, CPerson* pPerson, bool bMarshal);
    // The officer leads the troops of the type; the soldiers he held go back to their stock first.
    void EquipOfficer(CPerson& person, int32_t nUnitType, int32_t nTroops);
    void AddSoldiersOfUnitType(int32_t nUnitType, int32_t nAmount);
    // The castle's military step of a turn: its generals, the siege test, the reinforcement of its
    // armies, its counters and the arrivals of its persons (CastleTurnMilitary.cpp).
    void ProcessTurnMilitary(int32_t nUnused);
    // Whether hostile armies around outnumber or encircle the castle.
    bool IsBesieged() const;
    // Hands the soldiers to the armies the castle supports, while it has more than it keeps back.
    void ReinforceArmies();
    // A computer castle's army decisions (CastleArmyDecisions.cpp). It wants a land army while it
    // has fewer than three and can raise one keeping half its soldiers; with bAtWarOnly only while
    // its nation is at war and an enemy castle can be reached from it by land.
    bool AI_WantsLandArmy(bool bAtWarOnly, bool bUnused) const;
    // The soldiers kept back at home when an army of the kind is raised.
    int32_t GetArmySizeToRaise(int32_t nKind) const;
    // The enemy castle the castle's armies march on: its named target while that castle's nation is
    // still at war with its own, else the castle at war with it nearest by move time (the nearer in
    // a straight line among equals); null in peace or when no enemy castle can be reached by land.
    CCastle* FindAttackTarget() const;
    // The castle's army step in its nation's turn: its computer-led land armies march on the target
    // castle, or choose for themselves without one; in peace those idle at home are disbanded.
    void DeployArmies();

    // Armies of the castle (CastleArmies.cpp). The division types an army-type code raises come in
    // the order 1, 0, 2, 4, 6, 3 (the order of the raising's arguments).
    static constexpr int32_t ARMY_DIVISION_TYPE_COUNT = 6;
    static constexpr int32_t ARMY_MAX_OFFICERS = 24;
    // The divisions of one type that an army-type code asks of this castle: its civilization's
    // weights with the code's multipliers, shared out over 24 divisions.
    int32_t GetDivisionShare(int32_t nDivisionType, int32_t nCode) const;
    // The counts an army-type code asks for (types 1, 0, 2, 4, 6, 3), topped up with type 3 to the
    // code's share of nMaxDivisions.
    void GetArmyTypeDivisions(int32_t nCode, int32_t nMaxDivisions, bool bUseEveryone,
                              int32_t (&anCounts)[ARMY_DIVISION_TYPE_COUNT]) const;
    // Takes divisions away (types 6, 4, 0, 1, 2, 3 first) until at most nMaxDivisions are left;
    // the number left.
    static int32_t CapArmyDivisions(int32_t (&anCounts)[ARMY_DIVISION_TYPE_COUNT], int32_t nMaxDivisions);
    // Hands the castle's soldiers to the army's officers (or to the listed ones): each at most
    // nPercent of a full division per call, in rounds.
    void ReinforceArmyOfficers(CWorldArmy* pArmy, int32_t nPercent, bool bFillUp, CPersonList* pOfficers);
    // New titled generals bring the army to 24 officers; beyond 24 the weakest (never the
    // commander) go home.
    void FillUpArmy(CWorldArmy& army);
    // The castle's active generals join the army (up to 24 officers), each with a unit type drawn
    // by the castle's soldiers, and get their troops.
    void StaffArmy(CWorldArmy* pArmy);
    // The government's army buttons: the castle's generals fill the army as StaffArmy does; or
    // the army keeps at most 24 officers (the weakest go home) and the castle's soldiers top its
    // officers up by nPercent of a full division each. Nothing for an army away from the castle.
    static constexpr int32_t ARMY_BY_CASTLE_DISTANCE = 40;
    void FillArmyWithGenerals(CWorldArmy* pArmy);
    void RebalanceArmy(CWorldArmy* pArmy, int32_t nPercent);
    // Beyond 24 officers the weakest (never the commander) go home.
    void SendSurplusOfficersHome(CWorldArmy& army);

    // Persons moving between castles (CastleTransfers.cpp). The person comes to this castle and
    // becomes one of its generals, leaving his posts; nothing for no person or one already a
    // general here.
    void AssignGeneral(CPerson* pPerson);
    // The point that stands for no point of departure.
    static constexpr int32_t NO_POINT = -1000;
    // Sends a person of this castle to the destination: he is on the road for the move turns from
    // the point (or this castle) unless bInstant, his children go along, and he leaves this
    // castle's lists (his posts too with bDropJob) for the destination's. An officer of this
    // castle's army who lives at another castle leaves that castle's lists as well.
    void TransferPerson(CPerson* pPerson, CCastle* pDestination, const CPoint2i& ptFrom, bool bDropJob, bool bInstant);

    // The court gathers at its nation's capital (CastleCourt.cpp) of a computer nation: the ruler
    // governs it, the office holders become its generals, and the ruler's spouse and children who
    // hold the spouse's job leave the game. Nothing for another castle or the player's nation.
    void GatherRulerAndOfficials();

    // What a nation knows of the castle (CastleVisibility.cpp): whether one of its agents reported
    // on it within a year, and whether it sees it at all (its own, a military ally's, or spied on).
    bool IsSpiedOnBy(const CNation* pNation) const;
    bool IsVisibleTo(const CNation* pNation) const;

    // Moves one of this castle's world armies with its officers into the destination castle; an
    // officer who rules his nation goes on to pRulerTo (when given).
    void MoveWorldArmyTo(CCastle* pDestination, CWorldArmy* pArmy, CCastle* pRulerTo);

    // Change of owner (CastleOwnerChange.cpp): the castle goes to the nation, losing the fraction of
    // its soldiers (half of it of its supplies); taken by force, its persons flee, are captured,
    // join or die. The old nation's new capital when one was chosen; null otherwise.
    CCastle* ChangeOwnerNation(CNation* pNewNation, double dLoss, bool bConquest);

    // The defences (CastleDefences.cpp): the gates and towers built (the damage word's bits), and
    // the value of gate 0..5 and tower 0..2: 1 standing, 0 not built or destroyed by agents; -1
    // outside the table.
    DWORD GetDefenceFlags() const { return m_dwDefenceFlags; }
    void SetDefenceFlags(DWORD dwFlags) { m_dwDefenceFlags = dwFlags & (CASTLE_DEFENCE_GATES | CASTLE_DEFENCE_TOWERS); }
    int32_t GetGateValue(int32_t nIndex) const;
    int32_t GetTowerValue(int32_t nIndex) const;

    // Troops for generals (CastleTroops.cpp).
    void DistributeSoldiersToGenerals(CPersonList* pList);
    bool GiveTroopsToGeneral(CPerson* pPerson, double dShare, int32_t nDivisionType, bool bAcceptPartial);
    void BuyTroopsForGenerals(CPersonList* pList, int32_t* pBudget, int32_t nMaxPercent, int32_t nCivilization);
    void BuyFullTroopsForGenerals(CPersonList* pList, int32_t* pBudget, int32_t nCivilization);
    // An army's troops bought with gold: each general gains at most nPercent of a full division
    // (at least one soldier) at the price of his unit type for the cost class; the gold falls by
    // what was paid.
    void BuyArmyTroops(CPersonList& army, int32_t& nGold, int32_t nPercent, int32_t nCostClass);
    // An army's troops topped up from this castle's stocks: for each unit type its generals take
    // soldiers in turn, one each round, at most nPercent of a full division each per call and
    // never beyond a full division, while the stock lasts.
    void RefillArmyTroops(CPersonList& army, int32_t nPercent);

    int32_t m_nStoredValue1 = 0;
    int32_t m_nVersion = -1;
    int32_t m_nStoredValue2 = 1;
    double m_adValues[DOUBLE_VALUE_COUNT] = {};
    int32_t m_anCounters[COUNTER_COUNT] = {};
    CMyString m_aTexts[2][4];
    SFacilitySlot m_aFacilities[FACILITY_SLOT_COUNT];
    double m_adPhilosophyShares[3] = {};
    int32_t m_nPhilosophy = 0;
    double m_dValue1 = 0.0;
    int32_t m_nValue1 = 0;
    double m_dValue2 = 0.0, m_dValue3 = 0.0, m_dValue4 = 0.0;
    double m_dValue5 = 0.85;
    double m_dValue6 = 0.15;
    double m_dRatio1 = 0.25, m_dRatio2 = 0.25, m_dRatio3 = 0.25, m_dRatio4 = 0.25;
    int32_t m_nValue2 = -1;
    int32_t m_nSpecialUnitID = -1;
    int32_t m_nCivilization = -1;
    double m_dCastleFactor = 1.0;
    BYTE m_byValue1 = 80;
    BYTE m_byValue2 = 75;
    BYTE m_byValue3 = 0;
    int32_t m_nUnrest = 0;
    bool m_bInRevolt = false;
    CTable m_Table;
    CPoint2i m_ptMapPosition{200, 200};
    CNation* m_pNation = nullptr;
    DWORD m_dwFlags = 0;
    DWORD m_dwAIFlags = 0;
    int32_t m_nValue4 = 2;
    DWORD m_dwFlags2 = 0;
    int32_t m_nValue5 = 0;
    int32_t m_nValue6 = 0;
    CPersonList m_GeneralList;
    CPersonList m_PersonList;
    int32_t m_nCastleID = 0;
    CMyString m_strName;
    CMyString m_strText2, m_strText3;
    bool m_bFlag2 = true;
    bool m_bFlag3 = false;
    CPerson* m_pGovernor = nullptr;
    int32_t m_nValue7 = 0;
    int32_t m_nSkipTurns = 0;
    int32_t m_nValue9 = 0;
    int32_t m_nArmyTypeCode = 25635;
    int32_t m_nTargetID = 0;
    CIntList m_IntList1;
    CIntList m_IntList2;
    int32_t m_anRunTime[3] = {};
    CCastleResource m_Resource;
    double m_adFacilityValues[FACILITY_SLOT_COUNT] = {};
    double m_dPayrollFactor = 1.0;
    // What the castle's base output is multiplied by (stored 59): raised by the missionaries the
    // ruler lets in, held by the castle's turn at MAX_OUTPUT_FACTOR.
    double m_dOutputFactor = 1.0;
    static constexpr double MAX_OUTPUT_FACTOR = 1.5;
    double m_dLocalTaxRate = 0.3;
    int32_t m_nValue10 = 0, m_nValue11 = 0, m_nValue12 = 0, m_nValue13 = 0;
    int32_t m_nOrder = 0;
    double m_dTaxRelief = 0.0, m_dAdministration = 0.0, m_dGovernment = 0.0;
    int32_t m_nOrderChange = 0;
    int32_t m_nWealth = 0;
    int32_t m_anValues[VALUE_COUNT] = {};
    int32_t m_nValue16 = 0;
    int32_t m_nMin1 = 2147483647, m_nMin2 = 2147483647, m_nMin3 = 2147483647;
    int32_t m_nValue17 = -1;
    int32_t m_nMark1 = 0;
    int32_t m_nMark2 = -1;
    bool m_abOptions[OPTION_COUNT] = {true, true, true, true, true};
    CCastleCampaign* m_pCampaignData = nullptr;
    DWORD m_dwStateFlags = 0;
    CTerritoryList m_lstDevelopments;
    // The castle's world armies (a view: the campaign owns them), in the order of their ids; national
    // armies are counted by their nation instead.
    CWorldArmyList m_WorldArmyList;
    // The owner's id beside m_pNation, and the governor's id as stored until the link resolution.
    int32_t m_nOwnerNationID = -1;
    int32_t m_nGovernorID = -1;
    // Damage and interference by enemy agents.
    SCastleSabotage m_Sabotage;
    DWORD m_dwDefenceFlags = CASTLE_DEFENCES_BUILT;

private:
    bool HasCampaignOwner() const { return m_pNation && m_pCampaignData; }
    void DrawPhilosophy();
    bool ReadFields(CFileStream& stream, int32_t nVersion);
    bool ReadHead(CFileStream& stream, int32_t nVersion);
    bool ReadMiddle(CFileStream& stream, int32_t nVersion);
    bool ReadTail(CFileStream& stream, int32_t nVersion);
    bool ReadFacilitySlots(CFileStream& stream, int32_t nVersion);
    bool ReadFacilitySlot(CFileStream& stream, SFacilitySlot& slot, double& dValue, int32_t nVersion);
    void CheckValues();
    void ResolveGenerals(const std::map<int32_t, CPerson*>& persons);
    // The steps of ChangeOwnerNation (CastleOwnerChange.cpp): the new ruler's reign counts the
    // castle; the old nation looks for a new capital (false when the player's nation found none
    // and the change stops); its other territories follow the lost capital; a conquest angers the
    // old owner, ends the garrison and sends the armies to the old owner's castles nearby.
    void CountInReign(const CNation& nation, bool bConquest) const;
    bool LoseCapital(int32_t nOldID, int32_t nNewID, CCastle*& pNewCapital);
    void HandOverTerritories(int32_t nOldID, int32_t nNewID);
    void SettleConquest(int32_t nOldID, int32_t nNewID, CCastle* pNewCapital);
    // A person fleeing the conquered castle leaves the army he served when it stays behind.
    void LeaveArmyStayingBehind(CPerson& person, const CCastle& refuge);
    // The steps of RaiseArmy (CastleArmyRaise.cpp): the persons who will lead its divisions, the
    // type of the next division (-1 none), and the divisions made one commander after the other.
    void ChooseArmyOfficers(CPersonList& chosen, int32_t nDivisions, bool bNationwide, bool bUseEveryone,
                            int32_t nLeaderID, bool bTakeAllGenerals, const CIntList* pPreferredIDs);
    int32_t ChooseDivisionType(int32_t (&anCounts)[ARMY_DIVISION_TYPE_COUNT], const int32_t (&anKeep)[9]) const;
    void MakeDivisions(CWorldArmy* pArmy, CPersonList& chosen, int32_t (&anCounts)[ARMY_DIVISION_TYPE_COUNT],
                       int32_t nLeft, double dStrength, const int32_t (&anKeep)[9]);
    // The move cost from a castle to a point; 0 without a campaign.
    int32_t GetMoveCost(int32_t nCastleID, const CPoint2i& pt) const;
};
