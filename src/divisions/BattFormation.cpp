/*
 * Lays out a battalion's unit slots, measures their extent, turns them to a facing and stores
 * them, and keeps battalion formations in a list searched by id. Slots are held unturned and
 * unscaled; GetSlotOffset applies facing and scale on each call. Width and depth are computed once
 * in the constructor and afterwards travel with the record, so code that moves slots must update
 * them itself. Write and Read must go through the fields in the same order.
 */
#include "divisions/BattFormation.h"
#include "divisions/FormationRecords.h"

#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
constexpr int32_t SLOT_SPACING = 30;
// Beyond the base record: 4 bytes of version, 20 slots of 16 bytes and 8 bytes for width and
// depth, 332 in all.
constexpr DWORD MIN_BATT_FORMATION_BYTES = FORMATION_MIN_RECORD_BYTES + 4 + CBattFormation::SLOT_COUNT * 16 + 8;

// Largest minus smallest of one coordinate over the slots, the largest taken as at least -1 and
// the smallest as at most 1000000, plus 10; kept in the int range for slots of a damaged file.
template <class TGet> int32_t GetExtent(const CPoint2i* pSlots, TGet get)
{
    // These starting values show in the result when the slots do not pass them: with every slot at
    // -40 the maximum stays -1 and the extent is -1 + 40 + 10 = 49.
    int32_t nMax = -1;
    int32_t nMin = 1000000;
    for (int32_t i = 0; i < CBattFormation::SLOT_COUNT; ++i)
    {
        nMax = std::max(nMax, get(pSlots[i]));
        nMin = std::min(nMin, get(pSlots[i]));
    }
    return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(nMax) - nMin + 10, INT32_MAX));
}
} // namespace

CBattFormation::CBattFormation(int32_t nID) : CFormation(0)
{
    // The leader stands ahead of the centre, the others in one line behind it, right and left.
    m_aptSlot[0] = CPoint2i(0, -SLOT_SPACING);
    for (int32_t i = 1; i < SLOT_COUNT; ++i)
    {
        // Slot 1 lands at x 0, slot 2 at 30, slot 3 at -30, and so on to slot 18 at 270 and slot
        // 19 at -270.
        int32_t nSign = (i % 2) ? -1 : 1;
        m_aptSlot[i] = CPoint2i(nSign * (i / 2) * SLOT_SPACING, SLOT_SPACING);
    }
    // Needs the slots filled first. The default layout gives depth 30 + 30 + 10 = 70 and width 270
    // + 270 + 10 = 550.
    m_nDepth = GetDepth();
    m_nWidth = GetWidth();
    m_nID = nID;
    char szName[NAME_SIZE];
    snprintf(szName, sizeof(szName), "Formation %d", nID);
    SetName(szName);
}

int32_t CBattFormation::GetWidth(const COrientation&) const
{
    return GetExtent(m_aptSlot, [](const CPoint2i& p) { return p.x; });
}

int32_t CBattFormation::GetDepth(const COrientation&) const
{
    return GetExtent(m_aptSlot, [](const CPoint2i& p) { return p.y; });
}

CPoint2i CBattFormation::GetSlotOffset(int32_t nSlot, const COrientation& facing, float fScale) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return CPoint2i(0, 0);
    return GetSlotOffset(nSlot, CSlotTurn(facing), fScale);
}

CPoint2i CBattFormation::GetSlotOffset(int32_t nSlot, const CSlotTurn& turn, float fScale) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return CPoint2i(0, 0);
    return turn.Turn(m_aptSlot[nSlot]).GetScaled(fScale);
}

COrientation CBattFormation::GetSlotFacing(int32_t nSlot, const COrientation& facing) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return facing;
    return m_aSlotFacing[nSlot] + facing;
}

bool CBattFormation::Write(CFileStream& stream)
{
    bool bOk = CFormation::Write(stream);
    // The results are gathered with &=, so writing goes on after a failure and only the return
    // value tells of it.
    bOk &= stream.WriteValue(WRITE_VERSION);
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        bOk &= m_aptSlot[i].Write(stream);
        bOk &= m_aSlotFacing[i].Write(stream);
    }
    // Width goes before depth in the record, the reverse of their order in the class.
    bOk &= stream.WriteValue(m_nWidth);
    bOk &= stream.WriteValue(m_nDepth);
    return bOk;
}

bool CBattFormation::Read(CFileStream& stream)
{
    // A failed base read does not stop the method; it is remembered and makes the final result
    // false. Only a missing or wrong version returns early, and by then the base members have been
    // read.
    bool bBase = CFormation::Read(stream);
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != WRITE_VERSION)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return false;
    }
    bool bOk = true;
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
    {
        bOk &= m_aptSlot[i].Read(stream);
        bOk &= m_aSlotFacing[i].Read(stream);
    }
    // Taken as stored, not recomputed from the slots.
    bOk &= stream.ReadValue(m_nWidth);
    bOk &= stream.ReadValue(m_nDepth);
    return bBase && bOk;
}

CBattFormationList::~CBattFormationList()
{
    // Deletes the formations only in a list built as owner, which is the default; a second list
    // over the same formations must be built with false.
    DeleteAll(m_bOwnsFormations);
}

void CBattFormationList::DeleteAll(bool bDeleteFormations)
{
    if (bDeleteFormations)
        for (CBattFormation* pFormation : m_formations)
            delete pFormation;
    m_formations.clear();
}

void CBattFormationList::AddTail(CBattFormation* pFormation)
{
    if (pFormation)
        m_formations.push_back(pFormation);
}

// The first formation with the id wins, and no id has a special meaning here.
CBattFormation* CBattFormationList::GetFormation(int32_t nID) const
{
    for (CBattFormation* pFormation : m_formations)
        if (pFormation->m_nID == nID)
            return pFormation;
    return nullptr;
}

bool CBattFormationList::Write(CFileStream& stream)
{
    return FORMATION_WriteRecords(stream, WRITE_VERSION, m_formations);
}

bool CBattFormationList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    // This is the list's own version, separate from the one each formation's record carries and
    // checks.
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
        return false;
    return FORMATION_ReadRecords(stream, m_formations, MIN_BATT_FORMATION_BYTES, "CBattFormationList",
                                 [] { return new CBattFormation(0); });
}
