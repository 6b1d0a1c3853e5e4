// How a terrain object gets its states: from its type's record in the terrain-object database, or
// for a kind defined by its type bits alone (type id 1001) from the built-in table below.
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainRectRecord.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/SysHooks.h"

namespace
{
// Slack on each side of the battlefield for CheckStateRects: with a width of 1000, x may run from
// -400 to 1400 before a rectangle is reported.
constexpr int32_t AREA_MARGIN = 400;
constexpr int32_t MAP_OBJECT_HIT_POINTS = 500;
constexpr int32_t BUILT_IN_HIT_POINTS = 9999;
// Used twice: it sets m_bDestructible for the built-in kinds, and late in LoadBuiltInStates it
// catches kinds with one of these bits that no earlier branch took.
constexpr DWORD DESTRUCTIBLE_KINDS = 0x13010C2;

// One built-in state: moving, loop, second value and cover; frames and angles are set apart.
std::unique_ptr<CTerrainState> MakeState(int32_t nIndex, BYTE bMoving, BYTE bLoop, int32_t nSecond, int32_t nCover,
                                         int32_t nFacing8)
{
    // What isn't set here keeps the class defaults: frames 0 to 0, all angles 0 and all speeds 0.
    // A speed of 0 doesn't freeze the mesh, since TurnAngle moves at least one degree a step.
    auto pState = std::make_unique<CTerrainState>();
    pState->m_nStateIndex = nIndex;
    pState->m_bMoving = bMoving;
    pState->m_bLoop = bLoop;
    pState->m_nSecondValue = nSecond;
    pState->m_nCover = nCover;
    pState->m_nFacing8 = nFacing8;
    return pState;
}

void SetFrames(CTerrainState& state, int32_t nFirst, int32_t nLast)
{
    state.m_nFirstFrame = nFirst;
    state.m_nLastFrame = nLast;
}

void SetSpeeds(CTerrainState& state, int32_t nTilt, int32_t nHeading, int32_t nRoll)
{
    state.m_nTiltSpeed = nTilt;
    state.m_nHeadingSpeed = nHeading;
    state.m_nRollSpeed = nRoll;
}

int32_t DrawStateRandom(int32_t nLow, int32_t nHigh)
{
    // Draws from the shared battle stream, unlike DrawBannerLooks, which runs on the object's own
    // numbers. An extra or dropped draw here therefore shifts the numbers that later callers get.
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

float NormalisedHeading(float f)
{
    // Brings the angle into 0 up to but not including 360: -85 becomes 275, and 360 becomes 0.
    while (f < 0.0f)
        f += 360.0f;
    while (f >= 360.0f)
        f -= 360.0f;
    return f;
}

int32_t GateHitPoints()
{
    // The order decides when several flags are set: the first match gives the hit points.
    if (g_dwEditionFlags & EDITION_FLAG_CIRN)
        return 3000;
    if (g_dwEditionFlags & EDITION_FLAG_BEXA)
        return 1000;
    if (g_dwEditionFlags & EDITION_FLAG_YARV)
        return 2000;
    return 350;
}
} // namespace

void CTerrain::LoadStates(const CTerrainRectRecord* pType, CBattlefield* pBattlefield)
{
    m_pBattlefield = pBattlefield;
    m_bGateRoofBoundsKnown = false;
    // Stands in for a null type, so the code below can read the record without checks; it must
    // live as long as the reference to it.
    const CTerrainRectRecord empty;
    const CTerrainRectRecord& type = pType ? *pType : empty;
    if (m_nTypeID != TERRAIN_BUILT_IN_TYPE)
        LoadDatabaseStates(type);
    else
        LoadBuiltInStates();
    m_nStateIndex = 0;
    m_nState = 0;
    const CTerrainState* pRest = GetStateAt(0);
    // The object starts on the last frame of state 0, which AnimateState takes as a finished
    // animation. A looping state 0 with frames 0 to 3 thus starts at 3 and wraps to 0.
    m_nFrame = pRest ? pRest->m_nLastFrame : 0;
    m_PlacementOrigin = type.m_ptReference;
    // Must follow the loading, which fills the states and m_bDestructible. Action stops before
    // fire and animation when this is 0. Map objects are left out because LoadDatabaseStates has
    // already set their switch.
    if (!IsMapObject())
        m_bAnimated = (pRest && (GetStateAt(1) || GetStateAt(2) || m_bDestructible || pRest->m_bMoving)) ? 1 : 0;
}

void CTerrain::CheckStateRects(const CTerrainState& state) const
{
    if (!m_pBattlefield)
        return;
    const CRect2i area(-AREA_MARGIN, -AREA_MARGIN, m_pBattlefield->GetWidth() + AREA_MARGIN,
                       m_pBattlefield->GetHeight() + AREA_MARGIN);
    // Only reports: a state with a rectangle outside the area is still kept, and each such
    // rectangle gives its own message.
    for (const CRect2i& rect : state.m_FootprintRects)
        if (!(area.ContainsInclusive(rect.GetTopLeft()) && area.ContainsInclusive(rect.GetBottomRight())))
            LOG_Message(75, "Error loading in terrain state for terrain of type %d\n", m_nTypeID);
}

void CTerrain::LoadDatabaseStates(const CTerrainRectRecord& type)
{
    for (int32_t i = 0; i < STATE_COUNT; ++i)
    {
        if (!type.m_aStates[i].m_byStateFlagC)
            continue;
        m_apState[i] = std::make_unique<CTerrainState>(i, m_ptPosition, type);
        CheckStateRects(*m_apState[i]);
    }
    SYS_Assert(GetStateAt(0) != nullptr, __FILE__, __LINE__);
    // A destructible type needs both states: Knockout sends the object to state 3, and
    // AnimateState passes it on to 4 at the last frame.
    SYS_Assert(!type.m_byFlag1 || (GetStateAt(3) && GetStateAt(4)), __FILE__, __LINE__);
    m_bDestructible = type.m_byFlag1;
    m_bBlocksLines = type.m_byFlag2;
    m_nHitPoints = type.m_nValue3;
    m_nKindValue = type.m_nTypeValue;
    if (!IsMapObject())
        return;
    // A map object stands for one point of its first footprint rectangle, in the half-shifted
    // coordinates of the path map.
    CRect2iList rects;
    GetFootprintRects(rects, -1, 1);
    if (!rects.IsEmpty())
    {
        CRect2i first = *rects.begin();
        first.Deflate(5, 5);
        CPoint2i centre = first.GetCenter();
        // Moves the origin by half the battlefield: on a field of 4000 by 3000, (100, 200) becomes
        // (2100, 1700).
        if (m_pBattlefield)
            centre = centre + CPoint2i(m_pBattlefield->GetWidth() / 2, m_pBattlefield->GetHeight() / 2);
        m_PointListA.AddTail(centre);
        m_PointListB.AddTail(centre);
    }
    m_nPointCountA = m_PointListA.GetCount();
    m_nPointCountB = m_PointListB.GetCount();
    // Replaces the record's hit points and destructible switch set above. UpdateDamageLook divides
    // by the same 500, so 250 hit points left show the intact mesh at alpha 0.5.
    m_nHitPoints = MAP_OBJECT_HIT_POINTS;
    m_bDestructible = 1;
    m_bAnimated = 1;
}

void CTerrain::LoadBuiltInStates()
{
    // Each kind fills only some of the slots, so states from an earlier load would otherwise
    // remain in the rest.
    for (auto& pState : m_apState)
        pState.reset();
    const int32_t f8 = m_Orientation.GetDirection(8);
    const DWORD t = m_dwTypeFlags;
    m_bDestructible = (t & DESTRUCTIBLE_KINDS) ? 1 : 0;
    m_nHitPoints = BUILT_IN_HIT_POINTS;
    // The empty record's kind value, unless the kind's row gives one.
    m_nKindValue = 0;
    // Returns the stored state so that a branch can go on setting it; the reference holds until
    // its slot is filled again.
    auto put = [this](int32_t i, std::unique_ptr<CTerrainState> pState) -> CTerrainState&
    {
        m_apState[i] = std::move(pState);
        return *m_apState[i];
    };
    auto kindValues = [this](int32_t nHitPoints, int32_t nKindValue)
    {
        m_nHitPoints = nHitPoints;
        m_nKindValue = nKindValue;
    };
    if (t & TERRAIN_TYPE_KEEP)
    {
        for (int32_t i : {0, 3, 4})
            put(i, MakeState(i, 0, 0, 1000, 22, f8));
        kindValues(250, 1000);
    }
    else if (t & TERRAIN_MASK_GATES)
    {
        put(0, MakeState(0, 1, 0, 1, 7, f8));
        put(1, MakeState(1, 1, 0, 1, 1, f8));
        put(3, MakeState(3, 1, 0, 5, 1, f8));
        // Only state 4 lies flat.
        put(4, MakeState(4, 0, 0, 5, 1, f8)).m_fTilt = 90.0f;
        // Needs slots 0, 1, 3 and 4 filled, as it writes to them without a null check.
        SetGateHeadings();
        kindValues(GateHitPoints(), 100);
    }
    else if (t & TERRAIN_CARRIED_BANNER)
    {
        // A carried banner's poses are looks, drawn on its own numbers (DrawBannerLooks).
        CTerrainState& rest = put(0, MakeState(0, 1, 1, 1000, 1, f8));
        SetFrames(rest, 0, 3);
        SetSpeeds(rest, 3, 5, 4);
        for (int32_t i : {1, 3})
        {
            // Both results are dropped, but the draws move the banner's own generator on. From a
            // fresh generator the two rounds use four draws, so the tilt of state 4 is the fifth
            // and its roll the seventh. Removing any would change the pose a given id falls into.
            DrawBannerLooks(0, 1);
            DrawBannerLooks(0, 1);
            CTerrainState& state = put(i, MakeState(i, 1, 1, 1000, 1, f8));
            SetFrames(state, 0, 3);
            state.m_fTilt = 45.0f;
            SetSpeeds(state, 3, 5, 4);
        }
        CTerrainState& fallen = put(4, MakeState(4, 0, 1, 1000, 1, f8));
        SetFrames(fallen, 1, 1);
        SetSpeeds(fallen, 3, 5, 4);
        fallen.m_fTilt = static_cast<float>(DrawBannerLooks(91, 179));
        DrawBannerLooks(1, 360);
        // 275 is 85 degrees the other way, so the banner falls to one side or the other.
        fallen.m_fRoll = DrawBannerLooks(0, 1) == 1 ? 85.0f : 275.0f;
        kindValues(250, 500);
    }
    else if (t & TERRAIN_CAMP)
    {
        put(0, MakeState(0, 0, 0, 1000, 1, f8));
        SetFrames(put(3, MakeState(3, 1, 0, 1000, 1, f8)), 0, 1);
        // Holds frame 1, where state 3 ends, so the picture doesn't jump at the switch.
        SetFrames(put(4, MakeState(4, 0, 0, 1000, 1, f8)), 1, 1);
        kindValues(1, 1);
    }
    else if (t & TERRAIN_TOWER)
    {
        put(0, MakeState(0, 0, 0, 1000, 15, f8));
        put(3, MakeState(3, 0, 0, 1000, 15, f8));
        put(4, MakeState(4, 0, 0, 1000, 7, f8));
        kindValues(250, 100);
    }
    else if (t & TERRAIN_STRUCTURE)
    {
        for (int32_t i : {0, 3, 4})
            put(i, MakeState(i, 0, 0, 1000, 15, f8));
        kindValues(250, 1000);
    }
    else if (t & TERRAIN_BANNER)
    {
        CTerrainState& rest = put(0, MakeState(0, 1, 1, 1000, 1, f8));
        SetFrames(rest, 0, 3);
        SetSpeeds(rest, 3, 5, 4);
        CTerrainState& fall = put(3, MakeState(3, 1, 0, 1000, 1, f8));
        SetFrames(fall, 0, 3);
        // The speeds stay 0 here; Knockout calls SetBannerFallSpeeds before it sends a banner to
        // state 3.
        fall.m_fTilt = static_cast<float>(DrawStateRandom(91, 179));
        fall.m_fRoll = DrawStateRandom(0, 1) == 1 ? 85.0f : 275.0f;
        CTerrainState& fallen = put(4, MakeState(4, 0, 1, 1000, 1, f8));
        SetFrames(fallen, 1, 1);
        // The same angles as state 3, so the banner stays as it fell instead of turning again.
        fallen.m_fTilt = fall.m_fTilt;
        fallen.m_fRoll = fall.m_fRoll;
        kindValues(250, 500);
    }
    else if (t & TERRAIN_PLATFORM)
    {
        // No kindValues call: this kind keeps 9999 hit points and kind value 0.
        for (int32_t i : {0, 3, 4})
            put(i, MakeState(i, 0, 0, 1000, 1, f8));
    }
    else if (t & TERRAIN_SETTLING)
    {
        // State 1 is the one UpdateSettling switches to before it looks for a new position.
        for (int32_t i : {0, 1})
            put(i, MakeState(i, 0, 0, 1000, 22, f8));
    }
    else if (t & TERRAIN_OIL_POT)
    {
        put(0, MakeState(0, 0, 0, 1000, 22, f8));
        // States 3 and 4 share the tilt, so a pot that has tipped over stays tipped. Having a
        // state 3 is also what CanBeKnockedOver asks for.
        put(3, MakeState(3, 0, 0, 1000, 22, f8)).m_fTilt = 80.0f;
        put(4, MakeState(4, 0, 0, 1000, 22, f8)).m_fTilt = 80.0f;
    }
    else if (t & TERRAIN_LADDER)
    {
        CTerrainState& rest = put(0, MakeState(0, 0, 0, 1000, 1, f8));
        rest.m_fTilt = 270.0f;
        // From the carried 270 to 21 is 111 degrees the short way, through 360.
        put(1, MakeState(1, 0, 0, 1000, 1, f8)).m_fTilt = 21.0f;
        CTerrainState& released = put(2, MakeState(2, 0, 0, 1000, 1, f8));
        // State 2 lies as state 0 does. UpdateLadder copies the heading again at every step, since
        // state 0 turns with the carrier.
        released.m_fTilt = rest.m_fTilt;
        released.m_fHeading = rest.m_fHeading;
        released.m_fRoll = rest.m_fRoll;
    }
    else if (t & DESTRUCTIBLE_KINDS)
    {
        // Only the map-object bit: such a kind has no built-in states.
    }
    else if (IsSiegeStructure())
    {
        put(0, MakeState(0, 0, 0, 1000, 4, f8)).m_fTilt = 270.0f;
        put(1, MakeState(1, 0, 0, 1000, 4, f8));
    }
    else
    {
        // The only state, neither moving nor destructible, so LoadStates leaves such an object
        // unanimated unless it is a map object.
        put(0, MakeState(0, 0, 0, 1000, (t & TERRAIN_TYPE_BRIDGE) ? 3 : 4, f8)).m_fTilt = 270.0f;
    }
}

// The open headings of a gate's leaves by its facing; the closed heading is its facing.
void CTerrain::SetGateHeadings()
{
    const float f = m_Orientation.GetAngle();
    // Outside the castle editions these values hold whatever the facing: closed is 0, and the
    // leaves open to 275 for TERRAIN_GATE_A and 85 for the other, each 85 degrees away.
    float a = 85.0f;
    float b = 275.0f;
    float closed = 0.0f;
    if (TERRAIN_IsCastleEdition())
    {
        const int32_t d = m_Orientation.GetDirection(4);
        if (d == 1 || d == 3)
        {
            a = f + 85.0f;
            b = f + 275.0f;
        }
        else
        {
            a = f - 85.0f;
            b = f - 275.0f;
        }
        // Only brings large values down; negative ones are left to NormalisedHeading. With f 90
        // and d 1, a is 175 and b is 365, then 5, which gives open headings of 185 and 355.
        while (a > 360.0f)
            a -= 360.0f;
        while (b > 360.0f)
            b -= 360.0f;
        closed = f;
    }
    const float open = NormalisedHeading((m_dwTypeFlags & TERRAIN_GATE_A) ? -a : -b);
    m_apState[0]->m_fHeading = NormalisedHeading(closed);
    // States 3 and 4 take the open heading too, so a gate destroyed while open doesn't swing. One
    // destroyed while closed turns to it first, because AnimateState holds a gate's switch until
    // the mesh has arrived.
    for (int32_t i : {1, 3, 4})
        m_apState[i]->m_fHeading = open;
}
