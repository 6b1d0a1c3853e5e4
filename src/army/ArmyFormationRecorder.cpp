// The formation recorder: while the program switches it on, a human army's AI step takes snapshots
// of how the player has placed his divisions. Each snapshot becomes a new army formation of the
// army's own list, relative to the army's position and facing, and the formation recorded before
// it gains a battle condition that leads from it to the new one in the situation of the moment.
// The recorded formations are the army's: it deletes them with itself.
#include "army/Army.h"

#include "battlefield/Battlefield.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/Vector2d.h"
#include "persons/Person.h"

#include <cstdio>
#include <iterator>

namespace
{
constexpr float READINESS_SHARE = 0.8f;
// Ordinary formations spread sideways by this factor when they are played back; a recording
// takes it out again.
constexpr float ORDINARY_WIDTH_SCALE = 1.6f;
constexpr DWORD EDITIONS_UNSCALED = 0x700000;
// Recorded points keep this far inside the battlefield.
constexpr int32_t FIELD_MARGIN = 250;
// A slot without a division of its own borrows the nearest division within this distance.
constexpr int32_t STAND_IN_RADIUS = 10000;
// A filler slot lies somewhere in this rectangle around the mean of the recorded slots.
constexpr int32_t FILLER_WIDTH = 2400;
constexpr int32_t FILLER_HEIGHT = 800;
constexpr int32_t FILLER_ACTION_TYPE = 2;
constexpr int32_t FILLER_FORMATION_ID = 16;
// Facings (relative to the army's) in which a division on a wing faces away from the battle.
constexpr float WING_45_TURNED_FROM = 80.0f;
constexpr float WING_45_TURNED_TO = 200.0f;
constexpr float WING_01_TURNED_ABOVE = 160.0f;
constexpr float WING_01_TURNED_TO = 280.0f;

// The army's situation as a battle condition: every measure of the record, but not its name, its
// number or its two formation ids, which the caller fills.
void CopySituationMeasures(const CBattleConditionFormation& from, CBattleConditionFormation& to)
{
    to.m_fMinRatioA = from.m_fMinRatioA;
    to.m_fMinRatioB = from.m_fMinRatioB;
    to.m_fMinRatioC = from.m_fMinRatioC;
    to.m_nMinDiffA = from.m_nMinDiffA;
    to.m_nMinDiffB = from.m_nMinDiffB;
    to.m_nMinDiffC = from.m_nMinDiffC;
    to.m_nMaxValueG = from.m_nMaxValueG;
    to.m_nMaxDistance = from.m_nMaxDistance;
    to.m_nMaxOffsetA = from.m_nMaxOffsetA;
    to.m_nMaxOffsetB = from.m_nMaxOffsetB;
    to.m_nMaxDiffA = from.m_nMaxDiffA;
    to.m_fMaxRatioA = from.m_fMaxRatioA;
    to.m_nMaxDiffB = from.m_nMaxDiffB;
    to.m_fMaxRatioB = from.m_fMaxRatioB;
    to.m_nMaxValueK = from.m_nMaxValueK;
    to.m_fMaxRatioC = from.m_fMaxRatioC;
    to.m_bCondFlag = from.m_bCondFlag;
}
} // namespace

bool CArmy::RecordFormation(int32_t nUnused)
{
    (void)nUnused;
    if ((g_dwEditionFlags & PROGRAM_FLAG_FORMATION_RECORDER) == 0 || !m_pBattlefield)
        return true;
    const int32_t nRecorded = m_ArmyFormationList.GetCount();
    CArmyFormation* pPrevious = nRecorded > 0 ? *std::prev(m_ArmyFormationList.end()) : nullptr;
    const int32_t nID = m_nRecordFormationBaseID + nRecorded + 1;
    m_RecordedFormations.AddTail(new CArmyFormation(nID));
    CArmyFormation& formation = **std::prev(m_RecordedFormations.end());
    StartRecordedFormation(formation, pPrevious, nRecorded);
    const float fScale = GetRecordingScale();
    for (int32_t nSlot = 0; nSlot < CArmyFormation::SLOT_COUNT; ++nSlot)
        RecordSlot(formation, nSlot, pPrevious, fScale);
    AddFillerSlots(formation);
    if (pPrevious)
        LinkToRecordedFormation(*pPrevious, nID);
    char szName[CFormation::NAME_SIZE];
    snprintf(szName, sizeof(szName), "Recorded Formation %d", nID);
    formation.SetName(szName);
    m_ArmyFormationList.AddTail(&formation);
    return true;
}

void CArmy::StartRecordedFormation(CArmyFormation& formation, CArmyFormation* pPrevious, int32_t nRecorded)
{
    formation.m_nParentID = pPrevious ? pPrevious->m_nID : -1;
    formation.m_nSizeClass = static_cast<BYTE>(nRecorded);
    formation.m_ChildIDs.RemoveAll();
    if (pPrevious)
        pPrevious->AddNextFormationID(formation.m_nID);
    formation.m_fFactor = READINESS_SHARE;
    if (m_pArmyFormation)
    {
        formation.m_dwFlagMask |= m_pArmyFormation->m_dwFlagMask;
        for (int32_t i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
            formation.m_abySlotDivision[i] = m_pArmyFormation->m_abySlotDivision[i];
    }
    formation.m_BaseFacing.CopyFrom(m_Orientation);
    formation.m_nBattlefieldID = m_pBattlefield->GetMapID();
    for (int32_t i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
    {
        const CDivision* pDivision = m_DivList.GetByIndex(i + 1);
        const int32_t nTroopCode =
            pDivision && pDivision->m_pGeneral ? pDivision->m_pGeneral->GetUnitType() : NO_TROOP_CODE;
        for (int32_t& nEntry : formation.m_anSlotParams[i])
            nEntry = nTroopCode;
    }
    formation.m_BattleConditions.DeleteAll(true);
}

float CArmy::GetRecordingScale() const
{
    if (m_bCastleBattle || m_bCastleBattleOther || (g_dwEditionFlags & EDITIONS_UNSCALED))
        return 1.0f;
    return ORDINARY_WIDTH_SCALE;
}

bool CArmy::IsRecordedAsPlaced(const CDivision* pDivision) const
{
    if (!pDivision || pDivision->m_bEliminated || !pDivision->m_bHasBattalionsInField)
        return false;
    const CPoint2i position = pDivision->GetPosition();
    if (!m_pBattlefield->GetWorldRect().Contains(position))
        return false;
    if (m_pBattlefield->IsCastleMap())
        return true;
    // A wing division turned away from the battle is on its way somewhere, not placed.
    const float fTurn = (pDivision->GetOrientation() - m_Orientation).GetAngle();
    if (GetSectorRect(4, 5, 0, SECTOR_ROWS - 1).Contains(position) && fTurn >= WING_45_TURNED_FROM &&
        fTurn <= WING_45_TURNED_TO)
        return false;
    return !(GetSectorRect(0, 1, 0, SECTOR_ROWS - 1).Contains(position) && fTurn > WING_01_TURNED_ABOVE &&
             fTurn <= WING_01_TURNED_TO);
}

void CArmy::RecordSlot(CArmyFormation& formation, int32_t nSlot, const CArmyFormation* pPrevious, float fScale)
{
    const CDivision* pDivision = m_DivList.GetDivision(nSlot, false, false);
    if (!IsRecordedAsPlaced(pDivision))
        pDivision = pPrevious ? FindRecordingStandIn(*pPrevious, nSlot) : nullptr;
    if (!pDivision)
    {
        formation.SetSlotPoint(nSlot, CPoint2i(0, 0));
        return;
    }
    formation.m_anSlotValueA[nSlot] = pDivision->GetFormationID();
    formation.m_anSlotOrderFlags[nSlot] = pDivision->m_Action.GetType();
    formation.SetSlotFacing(nSlot, pDivision->m_Action.m_Facing - m_Orientation);
    const CPoint2i position = pDivision->GetPosition();
    formation.SetSlotPoint(nSlot, position == CPoint2i(0, 0) ? position : GetRecordedSlotPoint(position, fScale));
}

CDivision* CArmy::FindRecordingStandIn(const CArmyFormation& previous, int32_t nSlot) const
{
    // The previous recording's slot is searched where it lies on the map, around the army.
    const CPoint2i searchPoint = m_ptPosition + previous.GetSlotOffset(nSlot, m_Orientation, 1.0f);
    return m_DivList.GetNearestDivision(searchPoint, m_Orientation, true, true, STAND_IN_RADIUS, -1,
                                        CDivList::NO_SECTOR);
}

CPoint2i CArmy::GetRecordedSlotPoint(const CPoint2i& point, float fScale) const
{
    const CPoint2i clamped = m_pBattlefield->GetWorldRect().ClampPointWithMargin(point, FIELD_MARGIN);
    CVector2d turned(clamped.x - m_ptPosition.x, -(clamped.y - m_ptPosition.y));
    turned.Rotate(m_Orientation.GetAngle(), false);
    const int32_t x = MATH_Round(turned.x);
    return CPoint2i(MATH_RoundFloat(static_cast<float>(x) / fScale), MATH_Round(-turned.y));
}

void CArmy::AddFillerSlots(CArmyFormation& formation)
{
    const COrientation north;
    CPoint2i sum(0, 0);
    int32_t nPlaced = 0;
    bool abEmpty[CArmyFormation::SLOT_COUNT] = {};
    for (int32_t j = 0; j < CArmyFormation::SLOT_COUNT; ++j)
    {
        const CPoint2i offset = formation.GetSlotOffset(j, north, 1.0f);
        abEmpty[j] = offset == CPoint2i(0, 0);
        if (abEmpty[j])
            continue;
        sum = sum + offset;
        ++nPlaced;
    }
    // The mean is a formation offset, yet it is taken as a displacement on the map: the filler
    // area follows the army's set-up point, not its facing.
    const CPoint2i mean = nPlaced > 0 ? CPoint2i(sum.x / nPlaced, sum.y / nPlaced) : CPoint2i(0, 0);
    CRect2i area(0, 0, FILLER_WIDTH, FILLER_HEIGHT);
    area.CenterOn(mean + m_ptPosition);
    area.Normalize();
    for (int32_t j = 1; j < CArmyFormation::SLOT_COUNT; ++j)
    {
        if (!abEmpty[j])
            continue;
        const int32_t x = MATH_RandomInRange(area.left, area.right, 0, __FILE__, __LINE__);
        const int32_t y = MATH_RandomInRange(area.top, area.bottom, 0, __FILE__, __LINE__);
        formation.SetSlotPoint(j, GetRecordedSlotPoint(CPoint2i(x, y), 1.0f));
        formation.m_anSlotOrderFlags[j] = FILLER_ACTION_TYPE;
        formation.SetSlotFacing(j, north);
        formation.m_anSlotValueA[j] = FILLER_FORMATION_ID;
    }
}

void CArmy::LinkToRecordedFormation(CArmyFormation& previous, int32_t nNewID)
{
    auto* pCondition = new CBattleConditionFormation();
    pCondition->m_dwSituationFlags = m_nSituationCode;
    CopySituationMeasures(m_Situation, *pCondition);
    pCondition->m_nTargetFormationID = nNewID;
    pCondition->m_nSourceFormationID = previous.m_nID;
    previous.AddBattleCondition(pCondition);
}
