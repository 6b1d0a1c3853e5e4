/*
 * Holds one battlefield structure's record, hit points, state word and pose, and answers queries
 * derived from its type bits. Damage, SetState and KnockOver all lead to state word 3; for a
 * banner they first work out the speeds of its fall from its present pose. The state word m_nState
 * is separate from m_nStateIndex, which picks the slot whose footprint moves with the object. Read
 * accepts several record versions and branches on the number, while Write produces the newest one.
 * Many queries depend on the edition flags or on m_pBattlefield, which is null after construction.
 */
#include "battlefield/Terrain.h"

#include "battlefield/Battlefield.h"
#include "battlefield/PointRecords.h"
#include "battlefield/TerrainArmy.h"
#include "battlefield/TerrainUnit.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/SysHooks.h"

namespace
{
constexpr int32_t OLDEST_VERSION = 7;
// Negative because it is passed on as an adjustment to morale, not as an amount to subtract.
constexpr int32_t GATE_MORALE_LOSS = -100;
constexpr int32_t GATE_MORALE_AREA = 300;
constexpr DWORD NATION_ABILITY_MARKS_STRUCTURES = 0x100;
constexpr DWORD EXTRA_NATION_MARK = 0x80000;
} // namespace

bool TERRAIN_IsCastleEdition()
{
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}

// The resets come first because they overwrite members set below: ResetStatic, for one, leaves the
// ids and step counts at -1 and the defense point at (-1, -1).
CTerrain::CTerrain()
{
    m_eTerrainClass = CLASS_TERRAIN_OBJECT;
    ResetDynamic();
    ResetStatic();
    m_nTypeID = 0;
    m_nID = 0;
    m_ptPosition = CPoint2i(-1000, -1000);
    m_ptPrevPosition = CPoint2i(-1000, -1000);
    m_DefensePoint = CPoint2i(-1000, -1000);
    m_fAlpha = 1.0f;
    m_nFireLevel = -1;
    m_nMapIndex = -1;
    m_nOpenCount = 0;
    m_nKnockedOutSteps = 0;
    m_bOriented = 0;
    m_bBurning = 0;
}

CTerrain::CTerrain(int32_t nTypeID, int32_t nID, const COrientation& facing, const CPoint2i& position,
                   const CPoint2i& defensePoint)
    : CTerrain()
{
    m_nTypeID = nTypeID;
    m_nID = nID;
    m_nMapIndex = nID;
    // The test is repeated after the assertion so that a facing of -1000 or less is not stored
    // even if execution continues; the orientation and heading then keep the 0 from the resets.
    SYS_Assert(facing.GetAngle() > -1000.0f, __FILE__, __LINE__);
    if (facing.GetAngle() > -1000.0f)
    {
        m_Orientation.SetAngle(facing.GetAngle());
        m_fHeading = facing.GetAngle();
    }
    m_ptPosition = position;
    m_DefensePoint = defensePoint;
    m_bOriented = 1;
    m_fAlpha = 1.0f;
    m_nFireLevel = -1;
}

CTerrain::~CTerrain()
{
    // No unit keeps a deleted object as its target.
    ReleaseAttackers();
    ResetStatic();
}

// Drops the links to the battlefield and the carrier without deleting either, and empties the
// three point lists. A caller that goes on using the object must set m_pBattlefield again, or the
// queries that need it fall back to their defaults.
void CTerrain::ResetDynamic()
{
    m_dwObjectKind |= KIND_TERRAIN;
    m_pBattlefield = nullptr;
    // The states stay owned; ResetStatic deletes them.
    m_fTilt = m_fHeading = m_fRoll = 0.0f;
    m_nOwnUnitsNear = m_nHostileUnitsNear = 0;
    m_Point12 = CPoint2i(0, 0);
    m_nHeight = 0;
    m_nPointCountA = m_nPointCountB = m_nPointCountC = 0;
    m_nMapIndex = -1;
    m_pCarrier = nullptr;
    m_PointListA.RemoveAll();
    m_PointListB.RemoveAll();
    m_PointListC.RemoveAll();
    m_nValue17 = 0;
}

// Destroys the state objects, so a pointer obtained from GetStateAt must not be used afterwards.
// The type bits are cleared too, which makes the object answer no to the kind queries until they
// are set again.
void CTerrain::ResetStatic()
{
    m_PlacementOrigin = CPoint2i(-1, -1);
    m_DefensePoint = CPoint2i(-1, -1);
    m_nTypeID = m_nID = m_nOpenCount = m_nKnockedOutSteps = m_nMeshInstID = m_nHitPoints = -1;
    m_nVersion = m_nKindValue = m_nOwnerArmy = -1;
    m_nOwnUnitsNear = m_nHostileUnitsNear = m_nFrame = m_nStateIndex = m_nState = 0;
    m_dwTypeFlags = m_dwExtraFlags = 0;
    m_bDestructible = m_bBlocksLines = m_bOriented = m_bAnimated = 0;
    m_Orientation.SetAngle(0.0f);
    for (auto& pState : m_apState)
        pState.reset();
    m_bGateRoofBoundsKnown = false;
    m_nIgnitionCount = 0;
    m_WalkwayRects.RemoveAll();
    m_OwnUnitsNear.RemoveAll();
    m_HostileUnitsNear.RemoveAll();
}

// --- The record ---

bool CTerrain::Write(CFileStream& stream) const
{
    // The version member is mutable so that this const method can record what it wrote. The chain
    // below fixes the field order on disk and stops at the first failure; it has to match what
    // ReadRecordFields takes for version 17. Neither m_ptPosition nor the state objects are part
    // of the record, so they must come from elsewhere after a load.
    m_nVersion = VERSION;
    return stream.WriteValue(VERSION) && stream.WriteValue(m_bAnimated) && stream.WriteValue(m_bDestructible) &&
           stream.WriteValue(m_bBlocksLines) && stream.WriteValue(m_bOriented) && stream.WriteValue(m_nStateIndex) &&
           stream.WriteValue(m_dwTypeFlags) && m_Orientation.Write(stream) && stream.WriteValue(m_nOwnerArmy) &&
           stream.WriteValue(m_nOpenCount) && stream.WriteValue(m_nKnockedOutSteps) && stream.WriteValue(m_nFrame) &&
           stream.WriteValue(m_nHitPoints) && stream.WriteValue(m_nID) && stream.WriteValue(m_nMeshInstID) &&
           stream.WriteValue(m_nHostileUnitsNear) && stream.WriteValue(m_nOwnUnitsNear) &&
           stream.WriteValue(m_nTypeID) && stream.WriteValue(m_nKindValue) && stream.WriteValue(m_nState) &&
           WritePoint(stream, m_PlacementOrigin) && WritePoint(stream, m_DefensePoint) && stream.WriteValue(m_fTilt) &&
           stream.WriteValue(m_fHeading) && stream.WriteValue(m_fRoll) && stream.WriteValue(m_nPoint12Word) &&
           WritePoint(stream, m_Point12) && stream.WriteValue(m_nHeight) && m_WalkwayRects.Write(stream) &&
           stream.WriteValue(m_nMapIndex) && stream.WriteValue(m_dwExtraFlags) && stream.WriteValue(m_nValue17);
}

bool CTerrain::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    // An unknown version is refused before any member changes, since the number alone decides
    // which fields follow.
    if (nVersion < OLDEST_VERSION || nVersion > VERSION)
    {
        LOG_Message(75, "CTerrain::Read - Unknown version of terrain file used\n");
        return false;
    }
    m_nVersion = nVersion;
    // The old layout carries no state index or state word, so it needs none of the range checks
    // made on the newer records.
    if (nVersion <= 9)
        return ReadOldRecord(stream);
    return ReadRecordFields(stream, nVersion);
}

// Versions 7 to 9: type, id, position and a facing in 8 directions.
bool CTerrain::ReadOldRecord(CFileStream& stream)
{
    int32_t nFacing8 = 0;
    if (!(stream.ReadValue(m_nTypeID) && stream.ReadValue(m_nID) && ReadPoint(stream, m_ptPosition) &&
          stream.ReadValue(nFacing8)))
        return false;
    // Each step of the stored facing is an eighth of a turn: 3 becomes 135 degrees.
    m_Orientation.SetAngle(static_cast<float>(nFacing8) * 45.0f);
    return true;
}

// Versions 10 to 17. A read that runs out of bytes fails, so that a list reader never takes a
// half-read object for a whole one.
bool CTerrain::ReadRecordFields(CFileStream& stream, int32_t nVersion)
{
    // Fields go straight into the members, so a failed read leaves the object partly changed. The
    // version tests below follow the order of the bytes: a version 12 record, for example, skips
    // the knocked-out steps and the fourth point list, takes the pose block, and ends before the
    // walkways.
    bool bOk = stream.ReadValue(m_bAnimated) && stream.ReadValue(m_bDestructible) && stream.ReadValue(m_bBlocksLines) &&
               stream.ReadValue(m_bOriented) && stream.ReadValue(m_nStateIndex) && stream.ReadValue(m_dwTypeFlags) &&
               m_Orientation.Read(stream) && stream.ReadValue(m_nOwnerArmy) && stream.ReadValue(m_nOpenCount);
    if (bOk && nVersion >= 14)
        bOk = stream.ReadValue(m_nKnockedOutSteps);
    bOk = bOk && stream.ReadValue(m_nFrame) && stream.ReadValue(m_nHitPoints) && stream.ReadValue(m_nID) &&
          stream.ReadValue(m_nMeshInstID) && stream.ReadValue(m_nHostileUnitsNear) &&
          stream.ReadValue(m_nOwnUnitsNear) && stream.ReadValue(m_nTypeID) && stream.ReadValue(m_nKindValue) &&
          stream.ReadValue(m_nState) && ReadPoint(stream, m_PlacementOrigin) && ReadPoint(stream, m_DefensePoint);
    if (bOk && (nVersion == 10 || nVersion == 11))
        bOk = m_PointListD.Read(stream);
    // Version 10 ends with the fourth point list.
    if (bOk && nVersion > 10)
        bOk = stream.ReadValue(m_fTilt) && stream.ReadValue(m_fHeading) && stream.ReadValue(m_fRoll) &&
              stream.ReadValue(m_nPoint12Word) && ReadPoint(stream, m_Point12) && stream.ReadValue(m_nHeight);
    if (bOk && nVersion >= 13)
    {
        // Emptied first so that walkways held before the load cannot remain beside those of the
        // record.
        m_WalkwayRects.RemoveAll();
        bOk = m_WalkwayRects.Read(stream);
    }
    if (bOk && nVersion >= 15)
        bOk = stream.ReadValue(m_nMapIndex);
    if (bOk && nVersion >= 16)
        bOk = stream.ReadValue(m_dwExtraFlags);
    if (bOk && nVersion >= 17)
        bOk = stream.ReadValue(m_nValue17);
    // A state index or word outside 0 to 4 would name no state.
    if (bOk && (m_nStateIndex < 0 || m_nStateIndex >= STATE_COUNT || m_nState < 0 || m_nState >= STATE_COUNT))
    {
        LOG_Message(75, "CTerrain::Read - state %d or %d outside the object's states\n", m_nStateIndex, m_nState);
        return false;
    }
    return bOk;
}

// --- Damage and the state word ---

int32_t CTerrain::GetStateRating()
{
    return IsStill() ? 50 : 0;
}

void CTerrain::ApplyDamage(int32_t nAmount, CTerrainUnit* pAttacker)
{
    // Callers must check first that the object is destructible and still has hit points; otherwise
    // the assertion fires and the damage is ignored.
    if (!m_bDestructible || m_nHitPoints <= 0)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return;
    }
    // Damage equal to the remaining points fells the object: with 40 points left, 39 leaves 1 and
    // 40 goes on to the fall below.
    if (nAmount < m_nHitPoints)
    {
        m_nHitPoints -= nAmount;
        return;
    }
    m_nHitPoints = 0;
    // A fall already under way keeps its speeds; working them out again from a half-turned pose
    // would change its course.
    if (m_nState != 3)
    {
        if (IsBanner())
            SetBannerFallSpeeds();
        m_nState = 3;
    }
    ReleaseAttackers();
    // Without an attacker the object still falls, but there is no army whose enemies could lose
    // morale.
    if (!pAttacker || !(m_dwTypeFlags & (TERRAIN_MASK_GATES | TERRAIN_TOWER)))
        return;
    if (m_dwTypeFlags & TERRAIN_MASK_GATES)
        LowerEnemyMoraleNear(pAttacker);
    if (m_dwTypeFlags & TERRAIN_TOWER)
        LowerEnemyMoraleNear(pAttacker);
}

// The besieger's enemies near the attacker lose heart when a gate or tower falls.
void CTerrain::LowerEnemyMoraleNear(CTerrainUnit* pAttacker) const
{
    // The cast gives null for a missing army as well as for one of another class, and both end
    // here without effect.
    auto* pArmy = dynamic_cast<CTerrainArmy*>(pAttacker->GetArmy());
    if (!pArmy || !pArmy->IsBesieger())
        return;
    // The square is 300 units wide and centred on the attacker, not on the fallen structure, so it
    // reaches about 150 units to each side of the attacker.
    CRect2i area(0, 0, GATE_MORALE_AREA, GATE_MORALE_AREA);
    area.CenterOn(pAttacker->GetPosition());
    pArmy->AdjustEnemyDivisionMoraleInRect(area, GATE_MORALE_LOSS);
}

void CTerrain::SetState(int32_t nState)
{
    // Once knocked out, the object can only move on to state 4 through this method. A repeated 3
    // is ignored as well, which keeps the fall speeds from being worked out twice.
    if (m_nState == 3 && nState != 4)
        return;
    if (IsBanner() && nState == 3)
        SetBannerFallSpeeds();
    // Must follow the change to state 3, because it copies the speeds which that change worked
    // out.
    if (IsBanner() && nState == 4)
        SetBannerFinalState();
    m_nState = nState;
}

// State 3 of a banner turns the mesh in as many steps as the roll needs at the speed of state 0.
void CTerrain::SetBannerFallSpeeds()
{
    // Changes the object's own state 3 and nothing in the pose itself. Without both state 3 and
    // state 0 the speeds stay as they were.
    CTerrainState* pFall = GetStateAt(3);
    const CTerrainState* pRest = GetStateAt(0);
    if (!pFall || !pRest)
        return;
    int32_t nRollTurn = 0;
    MATH_GetShortestTurn(static_cast<int32_t>(m_fRoll), static_cast<int32_t>(pFall->m_fRoll), &nRollTurn);
    // The roll sets the pace and the other two angles are spread over the same number of steps.
    // With a roll turn of 90 at speed 5 the fall takes 18 steps, so a tilt turn of 36 gets speed
    // 2. A roll speed of 0 would divide by zero, hence the single step.
    int32_t nSteps = pRest->m_nRollSpeed != 0
                         ? MATH_RoundFloat(static_cast<float>(nRollTurn) / static_cast<float>(pRest->m_nRollSpeed))
                         : 1;
    // A roll shorter than half a step's turn still takes one step.
    if (nSteps < 1)
        nSteps = 1;
    int32_t nTiltTurn = 0;
    int32_t nHeadingTurn = 0;
    MATH_GetShortestTurn(static_cast<int32_t>(m_fTilt), static_cast<int32_t>(pFall->m_fTilt), &nTiltTurn);
    MATH_GetShortestTurn(static_cast<int32_t>(m_fHeading), static_cast<int32_t>(pFall->m_fHeading), &nHeadingTurn);
    pFall->m_nRollSpeed = pRest->m_nRollSpeed;
    pFall->m_nTiltSpeed = MATH_RoundFloat(static_cast<float>(nTiltTurn) / static_cast<float>(nSteps));
    pFall->m_nHeadingSpeed = MATH_RoundFloat(static_cast<float>(nHeadingTurn) / static_cast<float>(nSteps));
}

void CTerrain::SetBannerFinalState()
{
    CTerrainState* pFinal = GetStateAt(4);
    const CTerrainState* pFall = GetStateAt(3);
    if (!pFinal || !pFall)
        return;
    // State 4 carries on with the speeds and heading of the fall, so the banner does not turn to
    // another heading when it comes to rest. Its own target tilt and roll are kept.
    pFinal->m_nTiltSpeed = pFall->m_nTiltSpeed;
    pFinal->m_nHeadingSpeed = pFall->m_nHeadingSpeed;
    pFinal->m_nRollSpeed = pFall->m_nRollSpeed;
    pFinal->m_fHeading = pFall->m_fHeading;
}

void CTerrain::KnockOver()
{
    // The speeds are taken before the state changes, from the pose the banner has at this moment.
    // Hit points and attackers are left alone here, unlike in ApplyDamage.
    if (IsBanner())
        SetBannerFallSpeeds();
    m_nState = 3;
    m_dwObjectKind |= OBJECT_KIND_KNOCKED_OUT;
}

void CTerrain::MarkByGeneralNation()
{
    // Needs the battlefield and the owner army to be set beforehand. The mark is only ever added
    // here; ResetStatic clears it along with the other extra flags.
    if (!m_pBattlefield)
        return;
    const auto* pArmy = dynamic_cast<const CTerrainArmy*>(m_pBattlefield->GetArmy(m_nOwnerArmy));
    if (pArmy && (pArmy->GetGeneralNationAbilities2() & NATION_ABILITY_MARKS_STRUCTURES))
        m_dwExtraFlags |= EXTRA_NATION_MARK;
}

bool CTerrain::SetStateFacing(int32_t nState, float fHeading)
{
    CTerrainState* pState = GetStateAt(nState);
    if (!pState)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return false;
    }
    pState->m_fHeading = fHeading;
    return true;
}

// Null stands for both an index outside 0 to 4 and an empty slot, so callers need a single test.
// The object keeps ownership of what it returns.
CTerrainState* CTerrain::GetStateAt(int32_t n) const
{
    if (n < 0 || n >= STATE_COUNT)
        return nullptr;
    return m_apState[n].get();
}

namespace
{
// A slot without a state answers -1, the angle the flag's pose steps never move toward.
constexpr float NO_STATE_ANGLE = -1.0f;
} // namespace

// The three angle queries map X to tilt, Y to heading and Z to roll.
float CTerrain::GetStateAngleX(int32_t nSlot) const
{
    const CTerrainState* pState = GetStateAt(nSlot);
    return pState ? pState->m_fTilt : NO_STATE_ANGLE;
}

float CTerrain::GetStateAngleY(int32_t nSlot) const
{
    const CTerrainState* pState = GetStateAt(nSlot);
    return pState ? pState->m_fHeading : NO_STATE_ANGLE;
}

float CTerrain::GetStateAngleZ(int32_t nSlot) const
{
    const CTerrainState* pState = GetStateAt(nSlot);
    return pState ? pState->m_fRoll : NO_STATE_ANGLE;
}

// --- Small queries ---

bool CTerrain::SetOrientation(const COrientation& facing)
{
    // The angle is stored whatever its value; the result only tells whether it lies above -1000,
    // the bound the constructor also tests.
    m_Orientation.SetAngle(facing.GetAngle());
    return facing.GetAngle() > -1000.0f;
}

void CTerrain::SetPosition(const CPoint2i& pt)
{
    // Taken before m_ptPosition is overwritten. Footprints hold map coordinates, so they move by
    // the difference: going from (100, 200) to (130, 190) shifts them by (30, -10). Only the slot
    // at m_nStateIndex is moved.
    const CPoint2i shift = pt - m_ptPosition;
    m_ptPrevPosition = m_ptPosition;
    m_ptPosition = pt;
    if (CTerrainState* pState = GetStateAt(m_nStateIndex))
        pState->m_FootprintRects.Offset(shift);
    // The kept bounds were computed from the footprint before the move, so they have to be worked
    // out anew.
    m_bGateRoofBoundsKnown = false;
}

bool CTerrain::IsGateRoof() const
{
    // Both bits are required; HasGateRoofBit looks at the bridge bit alone and so accepts more
    // objects.
    return TERRAIN_IsCastleEdition() && (m_dwTypeFlags & TERRAIN_TYPE_BRIDGE) &&
           (m_dwTypeFlags & TERRAIN_TYPE_BUILDING);
}

bool CTerrain::IsPlainBuilding() const
{
    return TERRAIN_IsCastleEdition() && IsBuilding() && !(m_dwTypeFlags & TERRAIN_MASK_GATES) && !IsGateRoof();
}

bool CTerrain::IsSiegeStructure() const
{
    // This flag is tested first and rules the answer out even when one of the two flags below is
    // also set.
    if (g_dwEditionFlags & EDITION_FLAG_BEXA)
        return false;
    if (!(g_dwEditionFlags & (EDITION_FLAG_YARV | EDITION_FLAG_CIRN)))
        return false;
    return IsGateRoof() || IsWall() || IsPlainBuilding();
}

double CTerrain::GetTopHeight() const
{
    // A result of 0.0 means no platform or no battlefield, not a height measured at ground level.
    if (!IsPlatform() || !m_pBattlefield)
        return 0.0;
    return m_pBattlefield->GetAltitude(m_ptPosition, true, false, nullptr, 1) + m_nHeight + 640;
}

int32_t CTerrain::AddFireLevel(int32_t nDelta)
{
    m_nFireLevel += nDelta;
    // The level stops at 0, but the caller gets back the requested change: from 10, a change of
    // -30 leaves 0 and returns -30.
    if (m_nFireLevel < 0)
        m_nFireLevel = 0;
    return nDelta;
}

void CTerrain::KeepFireSource()
{
    // Puts the level back to the same value on each call, whatever was added or taken since; other
    // objects keep theirs.
    if (m_dwTypeFlags & TERRAIN_FIRE_SOURCE)
        m_nFireLevel = 18000;
}

namespace
{
constexpr DWORD SLOW_BURNING =
    TERRAIN_TOWER | TERRAIN_TYPE_KEEP | TERRAIN_CAMP | TERRAIN_MASK_BANNERS | TERRAIN_STRUCTURE;
}

int32_t CTerrain::GetIgnitionLevel() const
{
    // The slow-burning kinds are tested before the map-object and fire-source bits, so an object
    // with bits of both sorts gets 1000. Of the burnable kinds, gates alone reach the last return.
    if (!CanBurn() || (m_dwTypeFlags & SLOW_BURNING))
        return 1000;
    if (IsMapObject())
        return 600;
    if (m_dwTypeFlags & TERRAIN_FIRE_SOURCE)
        return 500;
    return 1000;
}

int32_t CTerrain::GetFireSpread() const
{
    if (!CanBurn())
        return 1000;
    if (m_dwTypeFlags & SLOW_BURNING)
        return 500;
    if (m_dwTypeFlags & (TERRAIN_MAP_OBJECT | TERRAIN_FIRE_SOURCE))
        return 125;
    return 500;
}

int32_t CTerrain::GetFireSize() const
{
    // An object that cannot burn still has a size of 100, except an oil pot, which has 0.
    if (!CanBurn())
        return (m_dwTypeFlags & TERRAIN_OIL_POT) ? 0 : 100;
    // The tower bit is not among the burnable bits, so 200 applies to a tower that also carries
    // one of them. It also wins over the keep's 400.
    if (m_dwTypeFlags & TERRAIN_TOWER)
        return 200;
    if (IsKeep())
        return 400;
    return 100;
}

int32_t CTerrain::GetSpecialItemType() const
{
    // Without a battlefield the map id becomes -1, which matches neither special map and gives 30.
    const int32_t nMap = m_pBattlefield ? m_pBattlefield->GetMapID() : -1;
    if (nMap == 19)
        return 16;
    if (nMap == 21)
        return 18;
    return 30;
}

bool CTerrain::GetWaveListExtent(int32_t nList, CRect2i* pExtent) const
{
    // Any number other than 1 selects the second list. When the list is empty or pExtent is null,
    // the method returns false and writes nothing.
    const CWaterWaveList& waves = nList == 1 ? m_WaveList1 : m_WaveList2;
    if (waves.IsEmpty() || !pExtent)
        return false;
    *pExtent = CRect2i(waves.GetMinExtent(false).x, waves.GetMinExtent(true).y, waves.GetMaxExtent(false).x,
                       waves.GetMaxExtent(true).y);
    return true;
}
