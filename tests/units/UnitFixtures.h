// Owners for unit tests: a commander, battalion, division and army that hold plain values, and a
// small battle of them that owns its units.
#pragma once

#include "units/Unit.h"
#include "units/UnitGroupInfo.h"

#include <memory>
#include <vector>

// Answers CUnitCommander's questions from public fields: a test sets a field and the next call
// returns it. Luck and popularity have no field behind them and stay at 0 and 1.
class CTestCommander : public CUnitCommander
{
public:
    int32_t GetLeadership() const override { return m_nLeadership; }
    // The division type has no influence. The term multiplied by 0 merely uses the parameter, so
    // types 2 and 7 both give m_nTypeSkill.
    int32_t GetDivisionTypeSkill(int32_t nDivisionType) const override { return m_nTypeSkill + 0 * nDivisionType; }
    int32_t GetCombatSkill(bool bWithItems) const override
    {
        // m_nCombatItems is an addition, not a total: with m_nCombat 20 and m_nCombatItems 5 the
        // answer is 25 with items and 20 without.
        return bWithItems ? m_nCombat + m_nCombatItems : m_nCombat;
    }
    int32_t GetVitality() const override { return m_nVitality; }
    int32_t GetFirstQuality() const override { return m_nFirst; }
    int32_t GetSecondQuality() const override { return m_nSecond; }
    bool IsImmortal() const override { return m_bImmortal; }
    // No dice here: the outcome is set beforehand, so a test of either result is repeatable.
    bool RollDeathFromWounds() const override { return m_bDiesOfWounds; }
    int32_t GetFatigueBonus() const override { return m_nFatigueBonus; }
    // Mixes both arguments into the answer, so a wrong argument shows up in a sum: nWhich 2 with
    // nArg 3 gives 33. Different nWhich values stay apart while nArg is between 0 and 9; nWhich 0
    // with nArg 10 gives the same 20 as nWhich 1 with nArg 0.
    int32_t GetItemBonusSum(int32_t nWhich, int32_t nArg) const override { return 10 * (nWhich + 1) + nArg; }
    DWORD GetNationAbilityFlags() const override { return m_dwNation; }
    // Thinking and pick-ups.
    DWORD GetTraitFlags() const override { return m_dwTraits; }
    DWORD GetAbilityFlags() const override { return m_dwAbilities; }
    double GetHealingAmount() const override { return m_dHealing; }
    int32_t GetPersonID() const override { return m_nPersonID; }
    CCampaignLink* GetCampaign() const override { return m_pCampaign; }
    int32_t GetLuck() const override { return 0; }
    int32_t GetPopularity() const override { return 1; }

    int32_t m_nLeadership = 0;
    int32_t m_nTypeSkill = 0;
    int32_t m_nCombat = 0;
    int32_t m_nCombatItems = 0;
    int32_t m_nVitality = 0;
    int32_t m_nFirst = 0;
    int32_t m_nSecond = 0;
    bool m_bImmortal = false;
    bool m_bDiesOfWounds = false;
    int32_t m_nFatigueBonus = 0;
    DWORD m_dwNation = 0;
    DWORD m_dwTraits = 0;
    DWORD m_dwAbilities = 0;
    double m_dHealing = 0.0;
    int32_t m_nPersonID = -1;
    // Borrowed from the test; nothing here deletes it.
    CCampaignLink* m_pCampaign = nullptr;
};

// Army that answers from public fields and whose setters write to fields as well, so a test can
// read back what the units reported. m_nIndex is both the army's identity and the basis of
// GetRelation, so two sides that are to be enemies need different indices.
class CTestArmyOfUnits : public CUnitArmy
{
public:
    int32_t GetArmyIndex() const override { return m_nIndex; }
    // Gives 1 for the army's own index and 3 for another one. Two armies left at the default index
    // 0 would each get 1 for the other, which is why tests with two sides set one index to 1.
    int32_t GetRelation(int32_t nArmyIndex) const override { return nArmyIndex == m_nIndex ? 1 : 3; }
    bool IsLocalHumanArmy() const override { return m_bHuman && m_bLocal; }
    bool IsEngaged() const override { return false; }
    float GetAdvantageRatio() const override { return 0.5f; }
    bool HasDivisionCommandedBy(const CPerson*) const override { return false; }
    // Leaves the three vectors as they were, so even an army wired to a division and a battalion
    // lists no members.
    void CollectMembers(std::vector<CDivision*>&, std::vector<CBattalion*>&,
                        std::vector<CBattlefieldUnit*>&) const override
    {
    }
    int32_t GetCivilization() const override { return m_nCivilization; }
    const CUnitTypeTable* GetUnitTypeTable() const override { return m_pTable; }
    double GetMoraleBonus() const override { return m_dMoraleBonus; }
    double GetLightFactor() const override { return m_dLight; }
    CUnit* GetGeneralUnit() const override { return m_pGeneral; }
    bool IsHumanPlayer() const override { return m_bHuman; }
    int32_t GetArmyValue() const override { return 7; }
    int32_t GetDivisionCount() const override { return m_nDivisions; }
    // Adds up the changes: -5 followed by +2 leaves -3. The sum does not feed into
    // CalculateMorale, which returns m_nAverageMorale as the test set it.
    void AdjustMorale(int32_t nDelta) override { m_nMoraleChange += nDelta; }
    bool PassesLeadersTest() const override { return m_bLeadersTest; }
    bool LetsLeadersFall() const override { return m_bLeadersFall; }
    bool HasLostLeaderMark() const override { return m_bLostLeaderMark; }
    // Works one way: no method takes the mark back, so a test that needs it cleared resets the
    // field itself. The leader loss and the final checkpoint behave alike.
    void SetLostLeaderMark() override { m_bLostLeaderMark = true; }
    bool HasLeaderLoss() const override { return m_bLeaderLoss; }
    void SetLeaderLoss() override { m_bLeaderLoss = true; }
    bool HasFatigueFlag() const override { return m_bFatigueFlag; }
    bool HasRestFlag() const override { return m_bRestFlag; }
    // The behaviours' questions.
    bool HasSetUpFlag() const override { return m_bSetUpFlag; }
    bool FightsOnWalls() const override { return m_bFightsOnWalls; }
    COrientation GetArmyFacing() const override { return m_ArmyFacing; }
    // Thinking, pick-ups and the drum.
    DWORD GetUnitGroupFlags() const override { return m_GroupInfo.m_dwFlags; }
    CPoint2i GetCheckpoint() const override { return m_Checkpoint; }
    void SetCheckpoint(const CPoint2i& pt) override { m_Checkpoint = pt; }
    // Masking with 1 keeps the index inside the array of two, so n = 3 reads entry 1.
    bool HasMoraleDriftFlag(int32_t n) const override { return m_abDriftFlags[n & 1]; }
    double GetRoutDivisor() const override { return m_dRoutDivisor; }
    bool IsFlagLost() const override { return m_bFlagLost; }
    int32_t CalculateMorale() const override { return m_nAverageMorale; }
    int32_t GetSoundVolume() const override { return m_nVolume; }
    DWORD GetGeneralNationAbilityFlags() const override { return m_dwGeneralNation; }
    // Returned by value: changes to the result reach the army only through SetUnitGroupInfo, which
    // replaces the whole record, including the flags that GetUnitGroupFlags reads.
    CUnitGroupInfo GetUnitGroupInfo() const override { return m_GroupInfo; }
    void SetUnitGroupInfo(CUnitGroupInfo info) override { m_GroupInfo = info; }
    void SetFinalCheckpointReached() override { m_bFinalCheckpoint = true; }
    // The fighting code's questions (nothing kept).
    bool HasLeaderKill() const override { return false; }
    // Dropped, so HasLeaderKill stays false after this call, whereas SetLeaderLoss does change
    // what HasLeaderLoss answers.
    void SetLeaderKill() override {}
    void PostPopupMessage(int32_t, const CUnitDivision*) override {}
    CUnit* GetEnemyGeneralUnit() const override { return nullptr; }
    CUnitDivision* GetNearestEnemyDivision(const CPoint2i&, const COrientation&) const override { return nullptr; }

    int32_t m_nIndex = 0;
    int32_t m_nCivilization = 9;
    // Null unless a test sets it. The table is borrowed and has to live as long as units may ask
    // for it.
    const CUnitTypeTable* m_pTable = nullptr;
    double m_dMoraleBonus = 0.0;
    double m_dLight = 1.0;
    CUnit* m_pGeneral = nullptr;
    bool m_bHuman = true;
    // The army is the one of this peer.
    bool m_bLocal = true;
    int32_t m_nDivisions = 5;
    int32_t m_nMoraleChange = 0;
    bool m_bLeadersTest = false;
    bool m_bLeadersFall = false;
    bool m_bLostLeaderMark = false;
    bool m_bLeaderLoss = false;
    bool m_bFatigueFlag = false;
    bool m_bRestFlag = false;
    bool m_bSetUpFlag = false;
    bool m_bFightsOnWalls = false;
    COrientation m_ArmyFacing;
    CPoint2i m_Checkpoint;
    // Set: no drift, so that morale holds unless a test asks for it.
    bool m_abDriftFlags[2] = {true, true};
    double m_dRoutDivisor = 0.0;
    bool m_bFlagLost = false;
    int32_t m_nAverageMorale = 0;
    int32_t m_nVolume = 100;
    DWORD m_dwGeneralNation = 0;
    CUnitGroupInfo m_GroupInfo;
    bool m_bFinalCheckpoint = false;
};

// Division that answers from public fields. Army, commander and leader are borrowed pointers;
// SUnitOwners fills in the number and the army, while commander and leader stay null until a test
// sets them.
class CTestDivisionOfUnits : public CUnitDivision
{
public:
    int32_t GetDivisionNo() const override { return m_nNo; }
    CUnitArmy* GetArmy() const override { return m_pArmy; }
    const CUnitCommander* GetCommander() const override { return m_pCommander; }
    int32_t GetOrderType() const override { return m_nOrderType; }
    COrientation GetOrderFacing() const override { return m_OrderFacing; }
    int32_t GetDivType() const override { return m_nDivType; }
    bool IsSettled() const override { return m_bSettled; }
    CUnit* FindLeaderUnit() const override { return m_pLeader; }
    CPoint2i GetPosition() const override { return m_Position; }
    CRect2i GetOwnGroundRect() const override { return m_OwnGround; }
    // Just the lowest bit of n selects the entry, so n = 2 reads the same countdown as n = 0.
    int32_t GetEnemyEffectCountdown(int32_t n) const override { return m_aEffects[n & 1]; }
    void AdjustMorale(int32_t nDelta) override { m_nMoraleChange += nDelta; }
    // The behaviours' questions.
    bool RoutesThroughGate() const override { return m_bRoutesThroughGate; }
    // Thinking and pick-ups.
    int32_t GetArrivalFrame() const override { return m_nArrivalFrame; }
    CPoint2i GetOrderTargetPoint() const override { return m_OrderTarget; }
    // A set number, independent of both flags and of how many units MakeUnit has made.
    int32_t GetUnitCount(bool, bool) const override { return m_nUnitCount; }
    // Keeps the result codes in the order of the calls and drops the second argument, so a test
    // can check both the sequence and the number of reports.
    void OnObjectCollected(int32_t nResultCode, int32_t) override { m_aCollected.push_back(nResultCode); }
    // Goes through GetOrderType, so the two questions cannot give different answers.
    int32_t GetOrderActionType() const override { return GetOrderType(); }
    void SetUnderGateRoof(bool) override {}
    // Has no effect: GetCommander returns the same pointer afterwards.
    void KillCommander() override {}
    void RecordFallenCommander(const CUnitDivision&) override {}

    int32_t m_nNo = 0;
    CUnitArmy* m_pArmy = nullptr;
    const CUnitCommander* m_pCommander = nullptr;
    int32_t m_nOrderType = ORDER_UNSET;
    COrientation m_OrderFacing;
    int32_t m_nDivType = 0;
    bool m_bSettled = false;
    CUnit* m_pLeader = nullptr;
    CPoint2i m_Position = CPoint2i(0, 0);
    CRect2i m_OwnGround;
    int32_t m_aEffects[2] = {0, 0};
    int32_t m_nMoraleChange = 0;
    bool m_bRoutesThroughGate = false;
    int32_t m_nArrivalFrame = -1;
    // Lies 1100 away on each axis from MakeUnit's default position (100, 100), so a unit made
    // there does not start on its order target.
    CPoint2i m_OrderTarget = CPoint2i(-1000, -1000);
    int32_t m_nUnitCount = 20;
    std::vector<int32_t> m_aCollected;
};

// The owner that a unit is given directly. MakeUnit passes nothing but the battalion, so division
// and army are reached through m_pDivision and then the division's m_pArmy; both links must be set
// before a unit is built. Reports from units are counted or stored for the test to check.
class CTestBattalionOfUnits : public CUnitBattalion
{
public:
    int32_t GetBattalionNo() const override { return m_nNo; }
    CUnitDivision* GetDivision() const override { return m_pDivision; }
    const CUnitCommander* GetCommander() const override { return m_pCommander; }
    double GetCommandFactor() const override { return m_dCommandFactor; }
    bool IsArrivalReported() const override { return m_bArrived; }
    bool IsShooterType() const override { return m_bShooters; }
    CPoint2i GetPosition() const override { return m_Position; }
    CRect2i GetOwnGroundPerimeterRect() const override { return m_OwnGround; }
    void AdjustMorale(int32_t nDelta) override { m_nMoraleChange += nDelta; }
    // Counts the report without keeping the pointer, so nothing here dangles once the unit is
    // deleted.
    void OnUnitLost(CUnit*) override { ++m_nLost; }
    void SetLeaderLost() override { m_bLeaderLost = true; }
    // The behaviours' questions; the orders given are kept.
    const CUnitList* GetNearEnemies() const override { return &m_NearEnemies; }
    bool Engages() const override { return m_bEngages; }
    int32_t GetGroundClass() const override { return m_nGroundClass; }
    bool GiveUnitOrder(CUnit*, COrder* pOrder, bool, bool, int32_t nBusyFrames, int32_t, int32_t, bool) override
    {
        // Takes ownership: the unique_ptr deletes the order together with the battalion, so the
        // caller must neither delete it nor hand it in twice. The unit itself does not receive the
        // order.
        m_Orders.emplace_back(pOrder);
        // Holds the value of the latest call alone, while m_Orders keeps each order given.
        m_nLastBusyFrames = nBusyFrames;
        // Reports success every time, so code under test sees no refused order.
        return true;
    }
    int32_t GetFlagHitCount() const override { return m_nFlagHits; }
    void SetFlagHitCount(int32_t nCount) override { m_nFlagHits = nCount; }
    void CountCapturedFlag() override { ++m_nCapturedFlags; }
    int32_t GetLeashDistance() const override { return m_nLeash; }
    // What these tests do not need: a battalion that holds nothing, keeps no record and gathers on
    // its position.
    bool HoldsTerrain() const override { return false; }
    float GetThreatLevel() const override { return 0.0f; }
    // Null rather than an empty list: the battalion does not know the units that MakeUnit builds
    // for it.
    const CUnitList* GetUnitList() const override { return nullptr; }
    bool HasChargeFlag() const override { return false; }
    void UpdateOrderProgress() override {}
    // Each slot number gives the battalion's own position, so units sent to their slots share one
    // point.
    CPoint2i GetUnitSlotPosition(int32_t) const override { return GetPosition(); }
    void SetUnderGateRoof(bool) override {}
    int32_t GetBattalionType() const override { return 0; }
    bool IsFarFromOrderTarget() const override { return false; }
    void AppendFarFrontHostiles(CUnitList&) const override {}
    // Both coordinates are NO_POINT, whatever the test has put into m_NearEnemies.
    CPoint2i GetEnemyCentre(int32_t) const override { return CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT); }
    void RecordShot(CProjectile*) override {}
    void CountKill() override {}
    void CountGeneralKilled() override {}
    void CountDivisionLeaderKilled() override {}
    void CountBattalionLeaderKilled() override {}
    void CountLeaderLost() override {}
    void SetFirstLeaderKill() override {}

    int32_t m_nNo = 0;
    CUnitDivision* m_pDivision = nullptr;
    const CUnitCommander* m_pCommander = nullptr;
    double m_dCommandFactor = 0.0;
    bool m_bArrived = false;
    bool m_bShooters = false;
    CPoint2i m_Position = CPoint2i(0, 0);
    CRect2i m_OwnGround;
    int32_t m_nMoraleChange = 0;
    int32_t m_nLost = 0;
    bool m_bLeaderLost = false;
    // Filled by the test. GetNearEnemies hands out its address, so callers get an empty list
    // rather than null by default and see later changes at once.
    CUnitList m_NearEnemies;
    bool m_bEngages = true;
    int32_t m_nGroundClass = 1;
    std::vector<std::unique_ptr<COrder>> m_Orders;
    int32_t m_nLastBusyFrames = 0;
    int32_t m_nFlagHits = 0;
    int32_t m_nCapturedFlags = 0;
    int32_t m_nLeash = 0;
};

// One army, one division and one battalion of the given numbers, wired together.
struct SUnitOwners
{
    // The links are addresses of members of this same object, so it must stay where it was built;
    // a moved one would still point to the old army and division. The army's index is not a
    // parameter and stays 0, so a second side has to set it.
    explicit SUnitOwners(int32_t nCivilization = 9, int32_t nDivisionNo = 1, int32_t nBattalionNo = 1)
    {
        army.m_nCivilization = nCivilization;
        division.m_nNo = nDivisionNo;
        division.m_pArmy = &army;
        battalion.m_nNo = nBattalionNo;
        battalion.m_pDivision = &division;
    }

    // A unit of the battalion, owned by the caller.
    std::unique_ptr<CUnit> MakeUnit(int32_t nUnitNo, int32_t nType, CPoint2i pt = CPoint2i(100, 100),
                                    CBattlefield* pField = nullptr)
    {
        // The unit is bound to the address of battalion, so it is usable only while this object
        // lives. Without pField it stands on no battlefield, which is enough for tests that do not
        // query the grid. Unit numbers are not checked for duplicates.
        return std::make_unique<CUnit>(nUnitNo, pField, pt, COrientation(), nType, &battalion);
    }

    // Declared from the top down, so that destruction, which runs in reverse, removes the
    // battalion before the division and the division before the army it points to.
    CTestArmyOfUnits army;
    CTestDivisionOfUnits division;
    CTestBattalionOfUnits battalion;
};
