// One simulation step of 4000 units on a flat fixture field of 4000 x 4000 with a cell grid: every
// unit's values (timers, emotion, fatigue, condition, combat factor, armour, morale) and altitude,
// the aiming of the shooters (a fifth of them fire each step at an enemy across the field, through
// the firing table), and the flight and hit tests of the projectiles in the air. The firing table's
// build for two shot speeds is timed apart. Counters: units per second. And a melee of 4000 foot
// soldiers where every unit runs its whole step (thinking, behaviours, movement, combat); counter:
// steps per second.
#include "battlefield/BattlePathController.h"
#include "battlefield/Battlefield.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "units/FiringTable.h"
#include "units/ProjectileField.h"
#include "units/ProjectileList.h"
#include "units/Unit.h"
#include "units/UnitGroupInfo.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Split in half between the two armies of each battle. It must stay even: n / (UNIT_COUNT / 2) is
// used as an army index, so with 4001 the last unit would get index 2, past the end of the
// two-element arrays.
constexpr int32_t UNIT_COUNT = 4000;
constexpr int32_t FIELD_SIZE = 4000;
constexpr int32_t CELL_SIZE = 50;
constexpr int32_t UNIT_HALF_SIZE = 4;
constexpr int32_t SHOOTING_RANGE = 900;
// A unit fires on the steps whose number modulo this equals its own number's.
constexpr int32_t FIRING_CADENCE = 5;

// Owners that answer with plain values.
class CBenchCommander : public CUnitCommander
{
public:
    // The values are constants, so a unit's sums depend on the unit itself and not on who leads
    // it. Changing one changes the work measured and makes results incomparable with earlier runs.
    int32_t GetLeadership() const override { return 60; }
    int32_t GetDivisionTypeSkill(int32_t) const override { return 50; }
    int32_t GetCombatSkill(bool) const override { return 55; }
    int32_t GetVitality() const override { return 70; }
    int32_t GetFirstQuality() const override { return 50; }
    int32_t GetSecondQuality() const override { return 50; }
    bool IsImmortal() const override { return false; }
    bool RollDeathFromWounds() const override { return false; }
    int32_t GetFatigueBonus() const override { return 0; }
    int32_t GetItemBonusSum(int32_t, int32_t) const override { return 0; }
    DWORD GetNationAbilityFlags() const override { return 0; }
    DWORD GetTraitFlags() const override { return 0; }
    DWORD GetAbilityFlags() const override { return 0; }
    double GetHealingAmount() const override { return 0.0; }
    int32_t GetPersonID() const override { return -1; }
    CCampaignLink* GetCampaign() const override { return nullptr; }
    int32_t GetLuck() const override { return 0; }
    int32_t GetPopularity() const override { return 1; }
};

class CBenchArmy : public CUnitArmy
{
public:
    explicit CBenchArmy(int32_t nIndex) : m_nIndex(nIndex) {}
    // Must be 0 or 1: SMeleeBattle::Step picks the opposing battalion with 1 - index.
    int32_t GetArmyIndex() const override { return m_nIndex; }
    // Gives 1 for the army's own index and 3 for any other, so army 0 answers 1 for itself and 3
    // for army 1.
    int32_t GetRelation(int32_t nArmyIndex) const override { return nArmyIndex == m_nIndex ? 1 : 3; }
    bool IsLocalHumanArmy() const override { return m_nIndex == 0; }
    bool IsEngaged() const override { return true; }
    float GetAdvantageRatio() const override { return 0.5f; }
    DWORD GetUnitGroupFlags() const override { return 0; }
    CPoint2i GetCheckpoint() const override { return CPoint2i(); }
    void SetCheckpoint(const CPoint2i&) override {}
    bool HasDivisionCommandedBy(const CPerson*) const override { return false; }
    void CollectMembers(std::vector<CDivision*>&, std::vector<CBattalion*>&,
                        std::vector<CBattlefieldUnit*>&) const override
    {
    }
    int32_t GetCivilization() const override { return m_nIndex == 0 ? 9 : 6; }
    const CUnitTypeTable* GetUnitTypeTable() const override { return nullptr; }
    double GetMoraleBonus() const override { return 0.0; }
    double GetLightFactor() const override { return 1.0; }
    CUnit* GetGeneralUnit() const override { return nullptr; }
    bool IsHumanPlayer() const override { return m_nIndex == 0; }
    int32_t GetArmyValue() const override { return 100; }
    int32_t GetDivisionCount() const override { return 1; }
    void AdjustMorale(int32_t) override {}
    bool PassesLeadersTest() const override { return true; }
    bool LetsLeadersFall() const override { return false; }
    bool HasLostLeaderMark() const override { return false; }
    void SetLostLeaderMark() override {}
    bool HasLeaderLoss() const override { return false; }
    void SetLeaderLoss() override {}
    bool HasFatigueFlag() const override { return false; }
    bool HasRestFlag() const override { return false; }
    bool HasMoraleDriftFlag(int32_t) const override { return false; }
    double GetRoutDivisor() const override { return 0.0; }
    bool IsFlagLost() const override { return false; }
    int32_t CalculateMorale() const override { return 0; }
    int32_t GetSoundVolume() const override { return 0; }
    DWORD GetGeneralNationAbilityFlags() const override { return 0; }
    CUnitGroupInfo GetUnitGroupInfo() const override { return CUnitGroupInfo(); }
    void SetUnitGroupInfo(CUnitGroupInfo) override {}
    void SetFinalCheckpointReached() override {}
    bool HasSetUpFlag() const override { return false; }
    bool FightsOnWalls() const override { return false; }
    COrientation GetArmyFacing() const override { return COrientation(); }
    bool HasLeaderKill() const override { return false; }
    void SetLeaderKill() override {}
    void PostPopupMessage(int32_t, const CUnitDivision*) override {}
    CUnit* GetEnemyGeneralUnit() const override { return nullptr; }
    CUnitDivision* GetNearestEnemyDivision(const CPoint2i&, const COrientation&) const override { return nullptr; }

private:
    int32_t m_nIndex;
};

class CBenchDivision : public CUnitDivision
{
public:
    // Keeps a plain pointer and owns nothing, so the army has to outlive the division. The battle
    // structs ensure this by declaring their armies before their divisions.
    explicit CBenchDivision(CUnitArmy* pArmy) : m_pArmy(pArmy) {}
    int32_t GetDivisionNo() const override { return 1; }
    CUnitArmy* GetArmy() const override { return m_pArmy; }
    const CUnitCommander* GetCommander() const override { return &m_Commander; }
    int32_t GetOrderType() const override { return ORDER_UNSET; }
    COrientation GetOrderFacing() const override { return COrientation(); }
    int32_t GetDivType() const override { return 0; }
    bool IsSettled() const override { return true; }
    CUnit* FindLeaderUnit() const override { return nullptr; }
    CPoint2i GetPosition() const override { return CPoint2i(FIELD_SIZE / 2, FIELD_SIZE / 2); }
    CRect2i GetOwnGroundRect() const override { return CRect2i(0, 0, FIELD_SIZE, FIELD_SIZE); }
    int32_t GetEnemyEffectCountdown(int32_t) const override { return 0; }
    void AdjustMorale(int32_t) override {}
    int32_t GetArrivalFrame() const override { return -1; }
    // A point outside the field, whose coordinates run from 0 to 4000.
    CPoint2i GetOrderTargetPoint() const override { return CPoint2i(-1000, -1000); }
    int32_t GetUnitCount(bool, bool) const override { return 0; }
    void OnObjectCollected(int32_t, int32_t) override {}
    int32_t GetOrderActionType() const override { return ORDER_UNSET; }
    bool RoutesThroughGate() const override { return false; }
    void SetUnderGateRoof(bool) override {}
    void KillCommander() override {}
    void RecordFallenCommander(const CUnitDivision&) override {}

private:
    CUnitArmy* m_pArmy;
    CBenchCommander m_Commander;
};

class CBenchBattalion : public CUnitBattalion
{
public:
    explicit CBenchBattalion(CUnitDivision* pDivision) : m_pDivision(pDivision) {}
    int32_t GetBattalionNo() const override { return 1; }
    CUnitDivision* GetDivision() const override { return m_pDivision; }
    const CUnitCommander* GetCommander() const override { return &m_Commander; }
    double GetCommandFactor() const override { return 1.0; }
    bool IsArrivalReported() const override { return false; }
    bool IsShooterType() const override { return false; }
    CPoint2i GetPosition() const override { return CPoint2i(FIELD_SIZE / 2, FIELD_SIZE / 2); }
    CRect2i GetOwnGroundPerimeterRect() const override { return CRect2i(0, 0, FIELD_SIZE, FIELD_SIZE); }
    void AdjustMorale(int32_t) override {}
    void OnUnitLost(CUnit*) override {}
    void SetLeaderLost() override {}
    int32_t GetLeashDistance() const override { return 0; }
    const CUnitList* GetNearEnemies() const override { return nullptr; }
    bool Engages() const override { return true; }
    int32_t GetGroundClass() const override { return 1; }
    bool HoldsTerrain() const override { return false; }
    // The callee takes over the order, whatever it answers. This battalion carries out no orders,
    // so it deletes the object and answers false; without the delete each order handed in would
    // leak.
    bool GiveUnitOrder(CUnit*, COrder* pOrder, bool, bool, int32_t, int32_t, int32_t, bool) override
    {
        delete pOrder;
        return false;
    }
    int32_t GetFlagHitCount() const override { return 0; }
    void SetFlagHitCount(int32_t) override {}
    float GetThreatLevel() const override { return 0.0f; }
    void CountCapturedFlag() override {}
    const CUnitList* GetUnitList() const override { return nullptr; }
    bool HasChargeFlag() const override { return false; }
    void UpdateOrderProgress() override {}
    // Every slot number gives the same point, the centre of the field.
    CPoint2i GetUnitSlotPosition(int32_t) const override { return GetPosition(); }
    void SetUnderGateRoof(bool) override {}
    int32_t GetBattalionType() const override { return 0; }
    bool IsFarFromOrderTarget() const override { return false; }
    void AppendFarFrontHostiles(CUnitList&) const override {}
    CPoint2i GetEnemyCentre(int32_t) const override { return CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT); }
    void RecordShot(CProjectile*) override {}
    void CountKill() override {}
    void CountGeneralKilled() override {}
    void CountDivisionLeaderKilled() override {}
    void CountBattalionLeaderKilled() override {}
    void CountLeaderLost() override {}
    void SetFirstLeaderKill() override {}

private:
    CUnitDivision* m_pDivision;
    CBenchCommander m_Commander;
};

// The flat field as projectiles see it: the battlefield's ground, its trace over the cell grid,
// full daylight.
class CBenchProjectileField : public CProjectileField
{
public:
    explicit CBenchProjectileField(CBattlefield& field) : m_Field(field) {}
    double GetGroundHeight(const CPoint2i& pt) override { return m_Field.GetAltitude(pt, true, true, nullptr, 1); }
    CProjectileMeet TraceProjectile(const CPoint2i& ptFrom, const CPoint2i& ptTo, const CUnit* pShooter, double dHeight,
                                    int32_t nMode) override
    {
        // The battle's own trace over the grid; the field has no terrain objects to meet.
        const CProjectileHit hit = m_Field.TraceProjectile(ptFrom, ptTo, pShooter, dHeight, nullptr, nMode);
        CProjectileMeet meet;
        // Only the unit is carried over, turned into a CUnit. The meet's other fields keep their
        // defaults.
        meet.m_pUnit = CUnit::From(hit.m_pUnit);
        return meet;
    }
    int32_t GetLightLevel() override { return 100; }
    void AddTerrainBurn(CBattlefieldTerrain*, int32_t) override {}
    bool IsTerrainAllyOf(const CBattlefieldTerrain*, const CUnit*) override { return false; }

private:
    CBattlefield& m_Field;
};

// Two armies facing each other across the field, shooters in every other rank.
struct SBenchBattle
{
    // Each layer points into the array before it: divisions into aArmies, battalions into
    // aDivisions. Members are initialised in the order they are declared, not in the order of this
    // list, so the declarations below must keep that order. These inner pointers also mean that a
    // battle must stay where it was built; a copy would point into the old one.
    SBenchBattle()
        : aArmies{CBenchArmy(0), CBenchArmy(1)}, aDivisions{CBenchDivision(&aArmies[0]), CBenchDivision(&aArmies[1])},
          aBattalions{CBenchBattalion(&aDivisions[0]), CBenchBattalion(&aDivisions[1])}, projectileField(field)
    {
        // A fixed seed lets each battle start from the same random state, so runs can be compared.
        MATH_SeedRandomStream(0, 2024);
        field.CreateCellGrid(FIELD_SIZE, FIELD_SIZE, CELL_SIZE);
        const int32_t nPerArmy = UNIT_COUNT / 2;
        for (int32_t n = 0; n < UNIT_COUNT; ++n)
        {
            // For n = 2345 this gives army 1, index 345, row 3 and, as the row is odd, type 4,
            // standing at x = 200 + 36 * 45 = 1820 and y = 2200 + 30 = 2230. In even rows every
            // third index is type 9 and the others type 6: index 201 is a 9, index 202 a 6. Each
            // army fills 20 rows of 100, row 0 nearest the enemy.
            const int32_t nArmy = n / nPerArmy;
            const int32_t nIndex = n % nPerArmy;
            const int32_t nRow = nIndex / 100;
            const int32_t nType = nRow % 2 == 0 ? (nIndex % 3 == 0 ? 9 : 6) : 4;
            const CPoint2i pt(200 + 36 * (nIndex % 100), nArmy == 0 ? 1800 - 10 * nRow : 2200 + 10 * nRow);
            auto pUnit = std::make_unique<CUnit>(1 + n, &field, pt, COrientation(), nType, &aBattalions[nArmy]);
            pUnit->SetAnimationRanges();
            // Enters the unit in the cell grid as a square reaching 4 to each side of its point,
            // which is where the projectile trace looks for it. This has to come before the
            // push_back, because the move leaves pUnit empty.
            field.UpdateUnitCells(
                CRect2i(pt.x - UNIT_HALF_SIZE, pt.y - UNIT_HALF_SIZE, pt.x + UNIT_HALF_SIZE, pt.y + UNIT_HALF_SIZE),
                pUnit.get());
            units.push_back(std::move(pUnit));
        }
        // Must be done before the first Step, since Aim asks for firing angles. The destructor
        // frees the tables again.
        CUnit::BuildFiringTables();
    }
    ~SBenchBattle()
    {
        // The order matters. Projectiles carry a pointer to their shooter, so they go first. Then
        // each unit is moved to the NOWHERE rectangle, which takes it out of the grid while it
        // still exists; otherwise the cells would be left pointing at freed units. Only then are
        // the units destroyed, and the firing tables last.
        projectiles.RemoveAll();
        for (auto& pUnit : units)
            field.UpdateUnitCells(
                CRect2i(CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE),
                pUnit.get());
        units.clear();
        CUnit::FreeFiringTables();
    }

    // The values of one unit.
    static void StepValues(CUnit& unit)
    {
        unit.UpdateTimers();
        unit.UpdateEmotion();
        unit.UpdateFatigue();
        unit.UpdateConditionFactor();
        unit.UpdateCombatFactor();
        unit.UpdateArmourMax();
        // Nothing else uses the morale value, so without DoNotOptimize the compiler could drop the
        // calculation from the measurement.
        benchmark::DoNotOptimize(unit.GetMoraleValue());
        unit.UpdateAltitude();
    }

    // A shooter aims at the unit across from it and fires when the table has an angle.
    void Aim(CUnit& unit, int32_t nIndex, int32_t nStep)
    {
        // nIndex is the unit's place in the whole list, over both armies. Unit 0 fires on steps 0,
        // 5, 10 and unit 1 on steps 4, 9, 14, so the shots are spread evenly over the steps
        // instead of coming in one volley every fifth step.
        if (!unit.IsShooterKind() || (nIndex + nStep) % FIRING_CADENCE != 0)
            return;
        const int32_t nPerArmy = UNIT_COUNT / 2;
        // Half the list further on, wrapping round, is the unit with the same row and column in
        // the other army: 5 aims at 2005 and 2005 at 5. At the start such pairs are 400 apart in
        // the front rows and 780 in the rearmost, all within SHOOTING_RANGE.
        CUnit& target = *units[static_cast<size_t>((nIndex + nPerArmy) % UNIT_COUNT)];
        // Leads the target: the flight time to where it is now tells how far ahead to predict its
        // position. The range test, the angle and the direction below all use this predicted
        // point.
        const CPoint2i aim = target.PredictPosition(unit.GetFlightTime(target.GetPosition()));
        if (!unit.CanShootAt(aim, SHOOTING_RANGE, &target))
            return;
        const int32_t nAngle = unit.GetFiringAngle(aim, &target);
        // The offset from shooter to aim point, not a unit vector. Unit 0 at (200, 1800) aiming at
        // (200, 2200) gives (0, 400).
        const CPoint2i direction(aim.x - unit.GetPosition().x, aim.y - unit.GetPosition().y);
        // The shot starts 1.5 above the shooter's altitude. The list takes ownership and hands
        // back a plain pointer, which the unit then keeps; the projectile in turn points to the
        // unit.
        CProjectile* pShot = projectiles.Add(std::make_unique<CProjectile>(
            unit.GetUnitType() == 9 ? CProjectile::KIND_BULLET : CProjectile::KIND_ARROW, unit.GetAltitude() + 1.5,
            unit.m_nShotSpeed, nAngle, unit.m_nShotAttack, direction, unit.GetPosition(), &unit, nullptr));
        unit.KeepProjectile(pShot);
    }

    // Values and aiming are done unit by unit, so unit 0 aims at unit 2000 before that one's
    // values are updated, while unit 2000 aims at a unit already updated in this step. Projectiles
    // move once all units are done, with readied shots released first.
    void Step(int32_t nStep)
    {
        for (size_t i = 0; i < units.size(); ++i)
        {
            StepValues(*units[i]);
            Aim(*units[i], static_cast<int32_t>(i), nStep);
        }
        projectiles.ReleaseReadiedShots(0);
        projectiles.StepAll(projectileField);
    }

    // Declared first and so destroyed last, because the units and projectileField refer to it. The
    // rest follows by dependence: armies, divisions, battalions, units.
    CBattlefield field;
    CBenchArmy aArmies[2];
    CBenchDivision aDivisions[2];
    CBenchBattalion aBattalions[2];
    std::vector<std::unique_ptr<CUnit>> units;
    CProjectileList projectiles;
    CBenchProjectileField projectileField;
};

void BM_UnitStep(benchmark::State& state)
{
    // Built once, outside the timed loop, and carried through all iterations, so each step
    // continues from the last. The first steps have few projectiles in the air, and a short run
    // therefore weighs that build-up more heavily.
    SBenchBattle battle;
    int32_t nStep = 0;
    int64_t nProjectiles = 0;
    for (auto _ : state)
    {
        battle.Step(nStep++);
        nProjectiles += battle.projectiles.GetCount();
    }
    // kIsRate divides by the measured time: 100 iterations in 2 seconds would show 400000 / 2 =
    // 200000 units per second.
    state.counters["units/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * UNIT_COUNT, benchmark::Counter::kIsRate);
    // The average number left after a step. It shows how much flight and hit testing the time
    // includes.
    state.counters["projectiles in the air"] =
        benchmark::Counter(static_cast<double>(nProjectiles) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UnitStep)->Unit(benchmark::kMillisecond);

// --- A melee of 4000 units: every unit's whole step ---

// The melee's battalion knows its units and the living enemies, and gives its units orders.
class CMeleeBattalion : public CBenchBattalion
{
public:
    using CBenchBattalion::CBenchBattalion;
    const CUnitList* GetUnitList() const override { return &m_Units; }
    const CUnitList* GetNearEnemies() const override { return &m_Enemies; }
    // All or nothing: 1 as soon as one enemy is listed. The list is empty until the first Step, so
    // the routes planned in the constructor see no threat.
    float GetThreatLevel() const override { return m_Enemies.IsEmpty() ? 0.0f : 1.0f; }
    void AppendFarFrontHostiles(CUnitList& out) const override { out.AppendUnique(m_Enemies); }
    bool GiveUnitOrder(CUnit* pUnit, COrder* pOrder, bool, bool bNow, int32_t nBusyFrames, int32_t, int32_t,
                       bool bStraightRoute) override
    {
        // Takes ownership at once, so the order is freed on every way out. The unit gets a copy of
        // the values, which makes that possible; pOrder must not be null.
        std::unique_ptr<COrder> pOwned(pOrder);
        pUnit->m_NextOrder.CopyValues(*pOrder);
        pUnit->m_nBusyFrames = nBusyFrames;
        pUnit->m_bHeld = false;
        if (bNow)
        {
            // The route is planned from m_NextOrder, so the copy above has to come first. An order
            // that is not urgent only sets the replan flag and leaves the planning to the unit's
            // own later step.
            pUnit->PlanRoute(bStraightRoute);
            pUnit->NextAction();
        }
        else
            pUnit->m_bReplanRoute = true;
        return true;
    }

    // Both lists hold plain pointers to units owned by SMeleeBattle. m_Units is filled once and
    // keeps the fallen too; m_Enemies is rebuilt in every Step.
    CUnitList m_Units;
    CUnitList m_Enemies;
};

// Two blocks of 2000 foot soldiers, 100 abreast and 20 deep, 120 apart on an open field with a
// path grid, each unit sent to attack across the other block; the battle's step order: the
// battalions' enemy lists, the units' close-to-enemies flags, every unit's action, the projectiles.
struct SMeleeBattle
{
    // Gives 4000 / 10 = 400 path cells each way, 160000 in all, much finer than the unit grid's
    // cells of 50.
    static constexpr int32_t PATH_CELL = 10;
    static constexpr int32_t PER_SIDE = UNIT_COUNT / 2;
    static constexpr int32_t ABREAST = 100;
    static constexpr int32_t SPACING = 12;

    SMeleeBattle()
        : aArmies{CBenchArmy(0), CBenchArmy(1)}, aDivisions{CBenchDivision(&aArmies[0]), CBenchDivision(&aArmies[1])},
          aBattalions{CMeleeBattalion(&aDivisions[0]), CMeleeBattalion(&aDivisions[1])}, projectileField(field)
    {
        // The frame number is global and outlives the battle. It is set to 0 here and again in the
        // destructor, so neither this run nor a later benchmark inherits an old count.
        g_nFrame = 0;
        MATH_SeedRandomStream(0, 4000);
        CBattlePathController& paths = field.GetPathController();
        const int32_t nCells = FIELD_SIZE / PATH_CELL;
        paths.Init(FIELD_SIZE, FIELD_SIZE, PATH_CELL, PATH_CELL, 1, 0, 0, "", 0.0, 0.0);
        paths.FreePairGrid(0);
        paths.FreePairGrid(1);
        // The same cost everywhere makes open ground with no preferred way. It has to be set
        // before the first PlanRoute below.
        for (int32_t y = 0; y < nCells; ++y)
            for (int32_t x = 0; x < nCells; ++x)
                paths.SetCellCost(CPoint2i(x, y), 1);
        field.CreateCellGrid(FIELD_SIZE, FIELD_SIZE, CELL_SIZE);
        const int32_t nMiddle = FIELD_SIZE / 2;
        // 2000 - 100 * 12 / 2 = 1400, so the columns run from x = 1400 to 2588, centred on the
        // field to within a spacing.
        const int32_t nLeft = nMiddle - ABREAST * SPACING / 2;
        for (int32_t n = 0; n < UNIT_COUNT; ++n)
        {
            const int32_t nSide = n / PER_SIDE;
            const int32_t i = n % PER_SIDE;
            const int32_t nRank = i / ABREAST;
            // The front ranks stand at y = 1940 and 2060, and later ranks step away from the
            // enemy, the twentieth at 1712 and 2288. For n = 2105: side 1, i = 105, rank 1, so y =
            // 2072 and x = 1400 + 12 * 5 = 1460.
            const int32_t y = nSide == 0 ? nMiddle - 60 - SPACING * nRank : nMiddle + 60 + SPACING * nRank;
            const CPoint2i pt(nLeft + SPACING * (i % ABREAST), y);
            const COrientation facing(360, nSide == 0 ? 180 : 0);
            // Numbers run from 1 to 19 and repeat, so i = 18 gets 19 and i = 19 gets 1 again. They
            // do not identify a unit within its side.
            auto pUnit = std::make_unique<CUnit>(1 + i % 19, &field, pt, facing, 4, &aBattalions[nSide]);
            pUnit->SetAnimationRanges();
            pUnit->m_Action.Set(11, pt, facing);
            pUnit->SetDesiredFacing(facing);
            // Uses the unit's own reach rectangle, moved to its position, rather than the fixed
            // square of the other battle.
            field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pt), pUnit.get());
            aBattalions[nSide].m_Units.AddTail(pUnit.get());
            all.AddTail(pUnit.get());
            units.push_back(std::move(pUnit));
        }
        CUnit::BuildFiringTables();
        // One pointer shared by all units. It is set before the first NextAction and cleared first
        // in the destructor, so that no unit is left with a list that is gone.
        CUnit::SetBattleProjectiles(&projectiles);
        // A second loop, so that routes are planned and first actions chosen only when all 4000
        // units are in the grid and in their battalion's list.
        for (CUnit* pUnit : all)
        {
            const CPoint2i pt = pUnit->GetPosition();
            // Mirrors the position across the middle line: y = 1940 becomes 2060 and 1712 becomes
            // 2288. Each unit thus heads for the starting place of its counterpart in the same
            // rank and column, and the blocks have to meet.
            const CPoint2i target(pt.x, 2 * nMiddle - pt.y);
            pUnit->m_NextOrder.Set(__LINE__, __FILE__, 1, target, -1, COrientation(pt, target), ORDER_NONE, -1, -1);
            pUnit->m_bHeld = false;
            pUnit->PlanRoute(false);
            pUnit->NextAction();
        }
    }
    ~SMeleeBattle()
    {
        CUnit::SetBattleProjectiles(nullptr);
        projectiles.RemoveAll();
        for (auto& pUnit : units)
            field.UpdateUnitCells(
                CRect2i(CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE),
                pUnit.get());
        units.clear();
        CUnit::FreeFiringTables();
        g_nFrame = 0;
    }

    void Step()
    {
        // The order of the stages matters. The enemy lists come first, since the threat and the
        // units' actions draw on them; the flags follow, then the actions, then the projectiles. A
        // unit that falls during the actions stays listed until the next rebuild, and its pointer
        // remains valid because units are destroyed only with the battle.
        for (CMeleeBattalion& battalion : aBattalions)
            battalion.m_Enemies.RemoveAll();
        for (CUnit* pUnit : all)
            if (pUnit->IsActive() && !pUnit->IsEliminated() && pUnit->GetHealth() > 0)
                aBattalions[1 - pUnit->GetArmyIndex()].m_Enemies.AddTail(pUnit);
        for (CUnit* pUnit : all)
            pUnit->SetCloseToEnemies(pUnit->IsEngaged() || pUnit->GetBattalionThreat() > 0.01f);
        all.ActionAll();
        projectiles.ReleaseReadiedShots(0);
        projectiles.StepAll(projectileField);
        // Raised last, so that everything within one step sees the same frame number.
        ++g_nFrame;
    }

    int32_t CountStanding() const
    {
        int32_t n = 0;
        // The condition groups as (active and health above 0) ? 1 : 0, so each standing unit adds
        // one.
        for (const CUnit* pUnit : all)
            n += pUnit->IsActive() && pUnit->GetHealth() > 0 ? 1 : 0;
        return n;
    }

    CBattlefield field;
    CBenchArmy aArmies[2];
    CBenchDivision aDivisions[2];
    CMeleeBattalion aBattalions[2];
    std::vector<std::unique_ptr<CUnit>> units;
    CUnitList all;
    CProjectileList projectiles;
    CBenchProjectileField projectileField;
};

// The first 1500 steps of the melee: the advance, the clash and the fight.
void BM_UnitMelee(benchmark::State& state)
{
    SMeleeBattle battle;
    for (auto _ : state)
        battle.Step();
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Counted after the loop, outside the timing. A changed number between runs tells that the
    // fight itself went differently, so their speeds are not directly comparable.
    state.counters["units standing"] = benchmark::Counter(battle.CountStanding());
}
// The count is fixed because the steps are not alike: advancing costs something else than
// fighting. Left to choose its own count, the library could stop at a different stage of the
// battle on a faster machine.
BENCHMARK(BM_UnitMelee)->Iterations(1500)->Unit(benchmark::kMillisecond);

void BM_FiringTableBuild(benchmark::State& state)
{
    CIntSet speeds;
    speeds.insert(90);
    speeds.insert(135);
    for (auto _ : state)
    {
        // A new table each time, so that every Build starts from nothing. Its construction and
        // destruction are part of the time measured.
        CFiringTable table;
        benchmark::DoNotOptimize(table.Build(speeds));
    }
}
BENCHMARK(BM_FiringTableBuild)->Unit(benchmark::kMillisecond);
} // namespace
