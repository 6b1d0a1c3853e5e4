/*
 * Builds an army from its set-up record and tears it down again. The constructor first resets the
 * state through Init, then picks the army formation, and only then creates the divisions, since
 * their places and division formations are read from it. Slots 0 to 11 stand in the formation
 * around the army's position, while slots 12 to 24 get entry points outside the field, worked out
 * from one table per facing. Formations are shared with the formation set and never deleted here;
 * divisions and pop-up messages belong to the army and go with it.
 */
#include "army/Army.h"

#include "army/ArmyInfo.h"
#include "battlefield/Battlefield.h"
#include "divisions/ArmyFormation.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

namespace
{
// The division formation the divisions beyond the formation's slots enter in, when the set has it.
constexpr int32_t EXTRA_DIVISION_FORMATION_ID = 8;
// Editions whose reinforcements enter nearer the middle of the field edge.
constexpr DWORD EDITIONS_WITH_CENTRED_ENTRIES = 0x700000;
// How far outside the field the divisions beyond the slots enter, and how far apart a wave's three.
constexpr int32_t ENTRY_OUTSIDE = 600;
constexpr int32_t ENTRY_SPREAD = 250;

// Returns the first person with the id, passing over null entries in the list. Null means the
// record names a general it does not carry.
CPerson* FindPersonByID(const CArmyInfo& info, int32_t nPersonID)
{
    for (CPerson* pPerson : info.GetPersons())
        if (pPerson && pPerson->GetID() == nPersonID)
            return pPerson;
    return nullptr;
}
} // namespace

CArmy::CArmy(int32_t nArmyIndex, CBattlefield* pBattlefield, CFormationSet* pFormationSet, CArmyInfo& info,
             CPersonCampaign* pPassThrough, bool bCastleBattle)
{
    LOG_Message(25, "Entering CArmy::CArmy(id:%d)\n", nArmyIndex);
    // Init must run before the assignments below: it clears the index, battlefield, player,
    // nation, castle flag and formation list, and would wipe them if called later.
    Init();
    m_nAITick = 0;
    m_nPlanCooldown = 0;
    m_bAIHalted = false;
    m_bCastleBattleOther = false;
    m_bCastleBattle = bCastleBattle;
    m_nArmyIndex = nArmyIndex;
    m_pBattlefield = pBattlefield;
    const CRect2i world = pBattlefield ? pBattlefield->GetWorldRect() : CRect2i();
    m_ptPosition = info.m_ptPosition + CPoint2i(world.left, world.top);
    m_Player = info.m_Player;
    m_pArmyFormationList = pFormationSet ? &pFormationSet->m_ArmyFormations : nullptr;
    m_ArmyFormationList.DeleteAll(false);
    // Only pointers are added, so the set keeps its formations. The army of the local human player
    // leaves its own list empty; computer and remote players' armies get every formation of the
    // set.
    if (m_pArmyFormationList && !(m_Player.IsHuman() && m_Player.IsLocalPlayer()))
        for (CArmyFormation* pFormation : *m_pArmyFormationList)
            m_ArmyFormationList.AddTail(pFormation);
    // Needs the formation list set above and must come before CreateDivisions, which reads slot
    // offsets, facings and division formations from the chosen formation.
    ChooseArmyFormation(info);
    // Set before CreateDivisions, because the entry points of divisions 12 to 24 follow this
    // member. With Init's default facing they would enter on the wrong edges for most armies.
    m_Orientation = info.m_Orientation;
    m_nNationID = info.m_nNationID;
    m_eCivilization = info.m_eCivilization;
    CreateDivisions(pFormationSet, info, pPassThrough);
    if (g_dwEditionFlags & PROGRAM_FLAG_FORMATION_RECORDER)
        m_nRecordFormationBaseID = info.m_nRecordFormationBaseID;
    m_UnitGroupInfo = info.m_UnitGroupInfo;
    m_bVictory = false;
    m_bObjectiveMet = false;
    m_bDefeated = false;
    m_nVictorArmyIndex = -1;
    // The grid is laid out along the army's facing, so it is built once the final orientation is
    // in place.
    InitSectors();
}

CArmy::~CArmy()
{
    // The queue only points at divisions owned by m_DivList. Emptying it first leaves no pointers
    // to divisions that the loop below deletes.
    m_ThinkQueue.Clear();
    // GetHead(true) has to take the division off the list as it returns it; otherwise the loop
    // would meet the same one again after its deletion.
    while (CDivision* pDivision = m_DivList.GetHead(true))
        delete pDivision;
    m_PopupMsgList.DeleteAll(true);
    // Passing false drops the pointers but leaves the formations alive, since other armies may
    // share them through the set.
    m_ArmyFormationList.DeleteAll(false);
}

void CArmy::Init()
{
    LOG_Message(25, "Entering CArmy::Init()\n");
    m_nNationID = -1;
    m_eCivilization = 0;
    m_Player.Reset();
    m_dMoraleBonus = 0.0;
    // This draw comes before the one for the AI level. Swapping them, or adding a draw between,
    // changes both results for the same random sequence.
    m_nPlanVariant = MATH_RandomInRange(1, 3, 0, __FILE__, __LINE__);
    m_bCastleBattle = false;
    m_bCastleBattleOther = false;
    m_nAIPlanMode = AIPLAN_FORMATION;
    m_nAILevel = MATH_RandomInRange(1, 5, 0, __FILE__, __LINE__);
    m_dwArmyFlags = 0;
    m_ptArmyPoint = CPoint2i();
    m_pAssaultObject = nullptr;
    m_pBattlefield = nullptr;
    m_bAllDivisionsOut = false;
    m_bInBattle = true;
    m_dResultFactor = 1.0;
    m_nLeaderRallyUses = 1;
    m_nFlagRallyUses = 1;
    m_nMoraleLossUses = 3;
    m_nBreakUses = 3;
    m_nTotalEnemyStrength = m_nTotalEnemyStrengthCopy = m_nTotalOwnStrength = m_nTotalOwnStrengthCopy = 0;
    m_Orientation = COrientation(16, 0);
    m_dTargetForceRatio = 0.5;
    m_dEngagementLevel = -1.0;
    m_dMoraleFactor = 1.0;
    m_dLightFactor = 1.0;
    m_bRetreating = false;
    m_MoraleDrum.Init(this);
    m_PopupMsgList.DeleteAll(true);
    m_nStartStrength = 0;
    m_nResultTotal = 0;
    m_bSingleLeaderLeft = false;
    m_nWeakestBand = m_nStrongestBand = 0;
    for (CArmy*& pArmy : m_apArmies)
        pArmy = nullptr;
    m_nFormationMask = 0x20000;
    for (int32_t& nRow : m_aFrontRow)
        nRow = -1;
    m_nReadyTimeout = 0;
    m_nStance = STANCE_NONE;
    m_nSituationBaseCode = 0x1000000;
    m_pArmyFormationList = nullptr;
    // A starting value only: CreateDivisions sets the count back to 0 and then counts the
    // divisions it really makes.
    m_nDivisionCount = 1;
    m_pCommander = nullptr;
    m_nEngageGap = 800;
    m_fStrengthShare = 0.5f;
    m_pArmyFormation = nullptr;
    for (CFlag*& pFlag : m_apFlags)
        pFlag = nullptr;
    m_bHasFlags = true;
    m_bEngaged = false;
    m_bAIActive = true;
    for (COrder& order : m_aOrders)
        order.Set(__LINE__, __FILE__, ORDER_UNSET, CPoint2i(NO_POSITION, NO_POSITION), -1, COrientation(), ORDER_UNSET,
                  -1, -1);
    m_pSoundX = nullptr;
    m_nArmyIndex = -1;
    m_ptPosition = CPoint2i(NO_POSITION, NO_POSITION);
    m_nArmyFormationType = -1;
    m_nLastAdvanceDistance = 0;
    m_nFormationPlanStage = 0;
    m_nReinforcementStrength = 0;
    m_pDiv7Or11Target = m_pWingTargetBands4And5 = m_pWingTargetBands0And1 = nullptr;
    m_ptHeldOffset = CPoint2i(0, 0);
    m_ptArmyCentre = CPoint2i(NO_POSITION, NO_POSITION);
    m_ptPosOffset = CPoint2i(0, 0);
    m_ThinkQueue.Clear();
    m_bGeneralThreatened = false;
    m_nReadyCallCount = 0;
    m_bStopAdvance = false;
    m_nSituationCode = 0;
    ResetSectorTallies();
    // The result decides what units see: while it is false, GetUnitTypeTable returns null instead
    // of this table.
    m_bUnitTypesLoaded = LoadUnitTypes();
    m_bMultiPlayerBattle = false;
    LOG_Message(25, "Exiting CArmy::Init()\n");
}

bool CArmy::LoadUnitTypes()
{
    if (!m_aUnitTypes.Load())
        return false;
    // The table skips a record of another version and keeps its built-in values; the army takes a
    // file with such a record for a broken one, so that no unit fights with half the file's values.
    const int32_t nSkipped = m_aUnitTypes.GetSkippedRecordCount();
    if (nSkipped == 0)
        return true;
    LOG_Message(100, "CArmy::LoadUnitTypes - %d records of the unit-type file are of another version\n", nSkipped);
    // Drops the records that were read correctly as well, so that no mixture of file and built-in
    // values remains.
    m_aUnitTypes.Clear();
    return false;
}

// Gives the tallies defined values before the first count, as the arrays have no initializers of
// their own. The value -1 stands apart from a counted strength of 0.
void CArmy::ResetSectorTallies()
{
    for (int32_t i = 0; i < SECTOR_COUNT; ++i)
    {
        m_aSectorOwnStrength[i] = m_aSectorOwnStrengthCopy[i] = -1;
        m_aSectorEnemyStrength[i] = m_aSectorEnemyStrengthCopy[i] = -1;
        m_aSectorOwnShare[i] = -1.0f;
    }
}

// Looks up the formation the set-up record asks for and falls back to the first in the list.
// Without a list, or with an empty one, m_pArmyFormation stays null and later code has to allow
// for that.
void CArmy::ChooseArmyFormation(CArmyInfo& info)
{
    m_pArmyFormation = m_pArmyFormationList ? m_pArmyFormationList->GetFormation(info.m_nArmyFormationID) : nullptr;
    if (m_pArmyFormation || !m_pArmyFormationList)
        return;
    LOG_Message(100, "CArmy::CArmy() - m_pArmyFormationList->GetCount() == %d\n", m_pArmyFormationList->GetCount());
    LOG_Message(100, "CArmy::CArmy() - info.m_nArmyFormationID == %d\n", info.m_nArmyFormationID);
    // An empty list has nothing to fall back to: the battle set-up refuses such a battle, and the
    // army then places its divisions at its own position.
    if (m_pArmyFormationList->GetCount() == 0)
        return;
    m_pArmyFormation = *m_pArmyFormationList->begin();
    // Writes the fallback back into the caller's record, so both name the same formation. If id 40
    // is asked for and the list begins with id 3, the record says 3 afterwards.
    info.m_nArmyFormationID = m_pArmyFormation->m_nID;
}

void CArmy::CreateDivisions(CFormationSet* pFormationSet, CArmyInfo& info, CPersonCampaign* pPassThrough)
{
    m_nDivisionCount = 0;
    // Slots without a general are passed over and do not count toward the limit of 12. With
    // generals in slots 0 to 9 and 12 to 15, the divisions made are 0 to 9, 12 and 13; slots 14
    // and 15 get none.
    for (int32_t nSlot = 0; nSlot < DIVISION_SLOTS && m_nDivisionCount < MAX_DIVISIONS; ++nSlot)
    {
        if (info.m_nGeneralIDs[nSlot] == CArmyInfo::NO_PERSON)
            continue;
        LOG_Message(100, "CArmy::CArmy() Creating division # %d\n", nSlot);
        CDivInfo divInfo;
        int32_t nFormationID = -1;
        if (nSlot < FORMATION_SLOTS)
        {
            // These two values hold when the army has no formation: every division of slots 0 to
            // 11 then starts at the army's position, in its facing.
            divInfo.m_Position = info.m_ptPosition;
            divInfo.m_Facing = info.m_Orientation;
            if (m_pArmyFormation)
            {
                divInfo.m_Position =
                    info.m_ptPosition + m_pArmyFormation->GetSlotOffset(nSlot, info.m_Orientation, 1.0f);
                divInfo.m_Facing = m_pArmyFormation->GetSlotFacing(nSlot, info.m_Orientation);
                nFormationID = m_pArmyFormation->m_anSlotValueA[nSlot];
            }
        }
        else
        {
            nFormationID = GetExtraDivisionFormationID(pFormationSet);
            GetExtraDivisionEntry(nSlot, divInfo.m_Position, divInfo.m_Facing);
        }
        LOG_Message(100, "CArmy::CArmy() Assigning div formation and other pointers.. for div %d\n", nSlot);
        divInfo.m_pFormation = FindDivisionFormation(pFormationSet, nFormationID);
        // May be null when the id is not among the record's persons; the division is created all
        // the same.
        divInfo.m_pGeneral = FindPersonByID(info, info.m_nGeneralIDs[nSlot]);
        divInfo.m_pArmy = this;
        auto* pDivision = new CDivision(nSlot, m_pBattlefield, pFormationSet, &divInfo, pPassThrough);
        // The general of division 0 commands the army.
        if (nSlot == 0)
            SetCommander(divInfo.m_pGeneral);
        // A new division's key is 0: each goes before the ones already there.
        m_DivList.InsertByKey(pDivision);
        ++m_nDivisionCount;
    }
}

// Falls back to the first division formation for an unknown id, such as the -1 left when no army
// formation exists. Null comes back only without a set or with an empty list.
CDivFormation* CArmy::FindDivisionFormation(const CFormationSet* pFormationSet, int32_t nFormationID)
{
    if (!pFormationSet)
        return nullptr;
    const CDivFormationList& list = pFormationSet->m_DivFormations;
    if (CDivFormation* pFormation = list.GetFormation(nFormationID))
        return pFormation;
    return list.GetCount() > 0 ? *list.begin() : nullptr;
}

int32_t CArmy::GetExtraDivisionFormationID(const CFormationSet* pFormationSet) const
{
    if (pFormationSet && pFormationSet->m_DivFormations.GetFormation(EXTRA_DIVISION_FORMATION_ID))
        return EXTRA_DIVISION_FORMATION_ID;
    if (pFormationSet && pFormationSet->m_DivFormations.GetCount() > 0)
        return (*pFormationSet->m_DivFormations.begin())->m_nID;
    // Reached without a set or with an empty division formation list: slot 0 of the army formation
    // lends its id.
    return m_pArmyFormation ? m_pArmyFormation->m_anSlotValueA[0] : -1;
}

void CArmy::GetExtraDivisionEntry(int32_t nDivNo, CPoint2i& ptOut, COrientation& facingOut) const
{
    ptOut = CPoint2i(NO_POSITION, NO_POSITION);
    if (nDivNo < FIRST_EXTRA_DIVISION || nDivNo > LAST_EXTRA_DIVISION)
        return;
    // Of the eight directions the even ones lie along an axis and the odd ones are diagonal.
    // Halving an even one gives the table row: 0, 2, 4 and 6 become 0 north, 1 east, 2 south and 3
    // west.
    const int32_t nSector = m_Orientation.GetDirection(8);
    if (nSector % 2 != 0)
        return;
    const CRect2i world = m_pBattlefield ? m_pBattlefield->GetWorldRect() : CRect2i();
    const bool bCastle = m_pBattlefield && m_pBattlefield->IsCastleMap();
    // Castle maps keep the outer entries in every edition. On a field 5000 high the fractions give
    // 4000 and 1000, or 3000 and 2000 when centred. Only divisions 12 to 17 use them.
    const bool bCentred = (g_dwEditionFlags & EDITIONS_WITH_CENTRED_ENTRIES) && !bCastle;
    SExtraEntryFrame frame;
    frame.Wx = world.Width();
    frame.Wy = world.Height();
    frame.A = bCentred ? 0.6 : 0.8;
    frame.B = bCentred ? 0.4 : 0.2;
    GetExtraEntryForSector(nSector / 2, nDivNo, frame, ptOut, facingOut);
}

// The entries of an army facing north; the other three facings turn the table a quarter at a time.
void CArmy::GetExtraEntryForSector(int32_t nQuarter, int32_t nDivNo, const SExtraEntryFrame& f, CPoint2i& ptOut,
                                   COrientation& facingOut)
{
    const int32_t Wx = f.Wx;
    const int32_t Wy = f.Wy;
    const int32_t nOut = ENTRY_OUTSIDE;
    // Per number: one row per facing quarter (x, y, compass facing).
    struct SEntry
    {
        int32_t x, y, k;
    };
    const auto R = [](double v) { return MATH_Round(v); };
    const int32_t nWave = (nDivNo - FIRST_EXTRA_DIVISION) % 3; // 12/15: -1, 13/16: 0, 14/17: +1
    // Spaces the three divisions of a wave along the edge: d is -250 for 12 and 15, 0 for 13 and
    // 16, 250 for 14 and 17.
    const int32_t d = (nWave - 1) * ENTRY_SPREAD;
    SEntry e{NO_POSITION, NO_POSITION, 0};
    switch (nDivNo)
    {
    case 12:
    case 13:
    case 14:
    {
        // On a field 5000 by 5000 with B = 0.2, division 12 of a north-facing army enters at
        // (-600, 750). For an east-facing army, with A = 0.8, it enters at (4250, -600), the same
        // point turned a quarter. Rows using A subtract d so that the order within the wave turns
        // too.
        const SEntry rows[4] = {{-nOut, R(f.B * Wy + d), 4},
                                {R(f.A * Wx - d), -nOut, 8},
                                {Wx + nOut, R(f.A * Wy - d), 12},
                                {R(f.B * Wx + d), Wy + nOut, 0}};
        e = rows[nQuarter];
        break;
    }
    case 15:
    case 16:
    case 17:
    {
        // The second wave mirrors the first on the opposite edge, facing back across the field: 12
        // (west) where the first has 4 (east).
        const SEntry rows[4] = {{Wx + nOut, R(f.B * Wy + d), 12},
                                {R(f.A * Wx - d), Wy + nOut, 0},
                                {-nOut, R(f.A * Wy - d), 4},
                                {R(f.B * Wx + d), -nOut, 8}};
        e = rows[nQuarter];
        break;
    }
    case 18:
    {
        // Divisions 18 and 19 enter halfway along the two side edges and keep the army's own
        // facing instead of turning into the field.
        const SEntry rows[4] = {
            {-nOut, Wy / 2, 0}, {Wx / 2, -nOut, 4}, {Wx + nOut, Wy / 2, 8}, {Wx / 2, Wy + nOut, 12}};
        e = rows[nQuarter];
        break;
    }
    case 19:
    {
        const SEntry rows[4] = {
            {Wx + nOut, Wy / 2, 0}, {Wx / 2, Wy + nOut, 4}, {-nOut, Wy / 2, 8}, {Wx / 2, -nOut, 12}};
        e = rows[nQuarter];
        break;
    }
    case 20:
    {
        // Nearer the army's rear than its front, on its left side; division 24 is the mirror image
        // on the right. Multiplying before dividing keeps the precision: 4 * 1003 / 5 is 802,
        // while 4 * (1003 / 5) is 800.
        const SEntry rows[4] = {
            {-nOut, 4 * Wy / 5, 4}, {Wx / 5, -nOut, 8}, {Wx + nOut, Wy / 5, 12}, {4 * Wx / 5, Wy + nOut, 0}};
        e = rows[nQuarter];
        break;
    }
    case 21:
    {
        // Divisions 21, 22 and 23 come in over the army's rear edge at a quarter, half and three
        // quarters of its length, in the army's facing.
        const SEntry rows[4] = {
            {Wx / 4, Wy + nOut, 0}, {-nOut, Wy / 4, 4}, {3 * Wx / 4, -nOut, 8}, {Wx + nOut, 3 * Wy / 4, 12}};
        e = rows[nQuarter];
        break;
    }
    case 22:
    {
        const SEntry rows[4] = {
            {Wx / 2, Wy + nOut, 0}, {-nOut, Wy / 2, 4}, {Wx / 2, -nOut, 8}, {Wx + nOut, Wy / 2, 12}};
        e = rows[nQuarter];
        break;
    }
    case 23:
    {
        const SEntry rows[4] = {
            {3 * Wx / 4, Wy + nOut, 0}, {-nOut, 3 * Wy / 4, 4}, {Wx / 4, -nOut, 8}, {Wx + nOut, Wy / 4, 12}};
        e = rows[nQuarter];
        break;
    }
    // Stands for 24 alone, because GetExtraDivisionEntry has already turned away numbers outside
    // 12 to 24.
    default: // 24
    {
        const SEntry rows[4] = {
            {Wx + nOut, 4 * Wy / 5, 12}, {Wx / 5, Wy + nOut, 0}, {-nOut, Wy / 5, 4}, {4 * Wx / 5, -nOut, 8}};
        e = rows[nQuarter];
        break;
    }
    }
    ptOut = CPoint2i(e.x, e.y);
    // The table's third column counts sixteenths of a turn clockwise from north, so 12 means west.
    facingOut = COrientation(16, e.k);
}

CUnitGroupInfo CArmy::GetUnitGroupInfo() const
{
    return m_UnitGroupInfo;
}

void CArmy::SetUnitGroupInfo(CUnitGroupInfo info)
{
    m_UnitGroupInfo = info;
}
