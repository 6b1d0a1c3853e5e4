/*
 * Keeps an army's layout as a fixed set of slots and turns it for an army looking any way. Points
 * and facings are stored relative to the base facing; GetSlotOffset and GetSlotFacing apply the
 * same turn away from it, and FitsInRect tests a spot on the field through GetSlotOffset. Write
 * puts out one layout, while Read also takes older, shorter ones.
 */
#include "divisions/ArmyFormation.h"

#include "divisions/DivFormation.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"

#include <cstdio>

namespace
{
constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;
// The no-flag edition spreads its ordinary formations sideways.
constexpr double JUSK_WIDTH_FACTOR = 1.6;
constexpr int32_t DEFAULT_ORDER_FLAGS = 512;
} // namespace

CArmyFormation::CArmyFormation(int32_t nID) : CFormation(nID)
{
    // ID 7 gives "Formation 7"; snprintf cuts a name too long for the buffer.
    char szName[NAME_SIZE];
    snprintf(szName, sizeof(szName), "Formation %d", nID);
    SetName(szName);
    m_fFactor = 1.0f;
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        m_aptSlot[i] = FORMATION_GetDefaultSlotPoint(i);
        m_anSlotValueA[i] = 1;
        m_anSlotOrderFlags[i] = DEFAULT_ORDER_FLAGS;
        m_anSlotValueD[i] = -1;
    }
}

bool CArmyFormation::Write(CFileStream& stream)
{
    bool bOk = CFormation::Write(stream);
    // &= evaluates its right side even when bOk is false, so the remaining fields are still
    // written after a failure.
    bOk &= stream.WriteValue(WRITE_VERSION);
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        bOk &= m_aptSlot[i].Write(stream);
        bOk &= m_aSlotFacing[i].Write(stream);
        bOk &= stream.WriteValue(m_anSlotValueA[i]);
        bOk &= stream.WriteValue(m_anSlotOrderFlags[i]);
        bOk &= stream.WriteValue(m_abySlotDivision[i]);
        for (int32_t n : m_anSlotParams[i])
            bOk &= stream.WriteValue(n);
    }
    bOk &= stream.WriteValue(m_nArmyValue);
    bOk &= m_BaseFacing.Write(stream);
    bOk &= stream.WriteValue(m_nBattlefieldID);
    // ReadSlots serves every accepted version, so a new per-slot value belongs out here with a new
    // version number; inside the slot block it would shift everything read from older files.
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        bOk &= stream.WriteValue(m_anSlotValueC[i]);
        bOk &= stream.WriteValue(m_anSlotValueD[i]);
    }
    return bOk;
}

bool CArmyFormation::ReadSlots(CFileStream& stream)
{
    bool bOk = true;
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        bOk &= m_aptSlot[i].Read(stream);
        bOk &= m_aSlotFacing[i].Read(stream);
        bOk &= stream.ReadValue(m_anSlotValueA[i]);
        bOk &= stream.ReadValue(m_anSlotOrderFlags[i]);
        bOk &= stream.ReadValue(m_abySlotDivision[i]);
        for (int32_t& n : m_anSlotParams[i])
            bOk &= stream.ReadValue(n);
    }
    return bOk;
}

bool CArmyFormation::Read(CFileStream& stream)
{
    // The army part is read whatever the base record reported.
    bool bBase = CFormation::Read(stream);
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < 11 || nVersion > WRITE_VERSION)
        return false;
    bool bOk = ReadSlots(stream);
    bOk &= stream.ReadValue(m_nArmyValue);
    // Version 11 ends at the army value, 12 adds the base facing, 13 the battlefield ID, 14 a C
    // value per slot, 15 a C and D pair per slot. A field the version lacks keeps what the object
    // held before.
    if (nVersion >= 12)
        bOk &= m_BaseFacing.Read(stream);
    if (nVersion >= 13)
        bOk &= stream.ReadValue(m_nBattlefieldID);
    if (nVersion == 14)
        for (int32_t i = 0; i < SLOT_COUNT; ++i)
            bOk &= stream.ReadValue(m_anSlotValueC[i]);
    if (nVersion == 15)
        for (int32_t i = 0; i < SLOT_COUNT; ++i)
        {
            bOk &= stream.ReadValue(m_anSlotValueC[i]);
            bOk &= stream.ReadValue(m_anSlotValueD[i]);
        }
    return bBase && bOk;
}

void CArmyFormation::SetSlotPoint(int32_t nSlot, const CPoint2i& point)
{
    if (nSlot >= 0 && nSlot < SLOT_COUNT)
        m_aptSlot[nSlot] = point;
}

bool CArmyFormation::SetSlotFacing(int32_t nSlot, const COrientation& facing)
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return false;
    return m_aSlotFacing[nSlot].CopyFrom(facing);
}

CPoint2i CArmyFormation::GetSlotOffset(int32_t nSlot, const COrientation& armyFacing, float fScale) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return CPoint2i(0, 0);
    CPoint2i point = m_aptSlot[nSlot];
    // The stretch comes before the turn, so it widens the formation along its own x axis whichever
    // way the army looks: x = 100 becomes 160. Castle and field special formations keep their
    // drawn width.
    if (GAME_GetEdition() == EDITION_JUSK && !IsCastleFormation() && !IsFieldSpecialFormation())
        point.x = MATH_TruncateToInt(point.x * JUSK_WIDTH_FACTOR);
    // Only the difference from the base facing turns the point; an army looking along the base
    // facing gets the drawn point, merely scaled.
    COrientation rotation = armyFacing - COrientation(4, m_nBaseFacing);
    point.Rotate(rotation.GetAngle() * DEGREES_TO_RADIANS, false);
    return point.GetScaled(fScale);
}

COrientation CArmyFormation::GetSlotFacing(int32_t nSlot, const COrientation& armyFacing) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return armyFacing;
    return m_aSlotFacing[nSlot] + armyFacing - COrientation(4, m_nBaseFacing);
}

int32_t CArmyFormation::GetSlotOfDivision(int32_t nDivision) const
{
    // When a division is entered in two slots, the lower slot wins.
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
        if (m_abySlotDivision[i] == nDivision)
            return i;
    return -1;
}

bool CArmyFormation::FitsInRect(const COrientation& armyFacing, const CPoint2i& anchor, float fScale,
                                const CRect2i& rect) const
{
    CRect2i inner = rect;
    inner.Deflate(FIT_MARGIN, FIT_MARGIN);
    // Slots are tested whether or not a division stands in them, so a small army can be refused
    // where its own divisions would fit.
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
        if (!inner.Contains(anchor + GetSlotOffset(i, armyFacing, fScale)))
            return false;
    return true;
}

void CArmyFormation::CopyFrom(const CArmyFormation& other, bool bSlotsOnly)
{
    if (&other == this)
        return;
    // With bSlotsOnly this formation keeps its own ID, name and plan members, yet the child IDs
    // below are replaced in both cases.
    if (!bSlotsOnly)
    {
        m_nID = other.m_nID;
        SetName(other.m_szName);
        CopyPlanMembersFrom(other);
    }
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        m_aptSlot[i] = other.m_aptSlot[i];
        m_aSlotFacing[i].CopyFrom(other.m_aSlotFacing[i]);
        m_anSlotValueA[i] = other.m_anSlotValueA[i];
        m_anSlotOrderFlags[i] = other.m_anSlotOrderFlags[i];
        m_abySlotDivision[i] = other.m_abySlotDivision[i];
        for (int32_t k = 0; k < 4; ++k)
            m_anSlotParams[i][k] = other.m_anSlotParams[i][k];
        m_anSlotValueC[i] = other.m_anSlotValueC[i];
        m_anSlotValueD[i] = other.m_anSlotValueD[i];
    }
    m_ChildIDs = other.m_ChildIDs;
}

bool CArmyFormation::IsCastleFormation(int32_t nID) const
{
    // -1 stands for this formation's own ID.
    return FORMATION_IsCastleFormationID(nID == -1 ? m_nID : nID);
}

bool CArmyFormation::IsFieldSpecialFormation(int32_t nID) const
{
    return FORMATION_IsFieldSpecialFormationID(nID == -1 ? m_nID : nID);
}
