// Pots of boiling oil on the walls of a castle whose holder's nation knows their use. They stand
// on the battle map's wall flag points, at the outer edge of the wall they stand on, turned
// outward. The defenders tip a pot over on the assailants climbing a ladder beside it (the ladder's
// step), and a tipped pot pours: a flame a step falls from the wall's top outward onto the men at
// its foot and burns them, at most a set number of flames a pot. The flames are falling fires of
// the battle's weather, so they are battle state whether or not a view shows them; the view draws
// the pot and its flames.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"

namespace
{
// No pot stands where a wall corner or a wall end stands.
constexpr DWORD NO_POT_GROUND = TERRAIN_TYPE_WALL_B | TERRAIN_TYPE_WALL_C;
// What a pot may stand on: the walls, stairs and buildings.
constexpr DWORD POT_GROUND = TERRAIN_MASK_WALLS | TERRAIN_TYPE_STAIRS | TERRAIN_TYPE_BUILDING;
// A pot stands this much above the top of what it stands on, and this far out toward the wall's
// outer edge.
constexpr double POT_RAISE = 5.0;
constexpr int32_t POT_OUTWARD = 50;
// Its flames start this far out from the pot, toward the wall's foot.
constexpr int32_t FLAME_OUTWARD = 25;
constexpr float FLAME_FALL = 12.0f;
constexpr int32_t FLAME_DRIFT = 3;

// A step of the given length outward along one of the four directions (0 north, 1 east, 2 south,
// 3 west).
CPoint2i Outward(int32_t nDirection4, int32_t nLength)
{
    switch (nDirection4)
    {
    case 0:
        return CPoint2i(0, -nLength);
    case 1:
        return CPoint2i(nLength, 0);
    case 2:
        return CPoint2i(0, nLength);
    default:
        return CPoint2i(-nLength, 0);
    }
}

int32_t DrawOilPotWeather(int32_t nLow, int32_t nHigh, int32_t nLine)
{
    return MATH_RandomInRange(nLow, nHigh, WEATHER_STREAM, __FILE__, nLine);
}
} // namespace

bool CBattle::HasOilPots(const CArmy& army) const
{
    if (GAME_GetEdition() != EDITION_CIRN || IsNetworkBattle() || !army.IsDefenderSide())
        return false;
    return (army.GetGeneralNationAbilityFlags() & NATION_ABILITY_BOILING_OIL) != 0;
}

void CBattle::PlaceOilPots()
{
    if (!m_pBattlefield)
        return;
    const CPt2iList& points = m_pBattlefield->GetBattlefieldInfo().m_PtList5;
    const CRect2i area = m_pBattlefield->GetWorldRect();
    for (CArmy* pArmy : m_ArmyList)
    {
        if (!HasOilPots(*pArmy))
            continue;
        for (const CPoint2i& stored : points)
        {
            // The map's points are read from its file: one off the field holds no pot.
            const CPoint2i at(stored.x - area.left, stored.y - area.top);
            if (area.Contains(at) && !m_pBattlefield->GetTerrainAt(at, true, NO_POT_GROUND))
                PlaceOilPot(*pArmy, at);
        }
    }
}

void CBattle::PlaceOilPot(const CArmy& army, const CPoint2i& at)
{
    auto* pPot = new CTerrain(TERRAIN_BUILT_IN_TYPE, GetNextTerrainID(), COrientation(), at, at);
    pPot->m_dwTypeFlags = TERRAIN_OIL_POT;
    pPot->CreateStates(nullptr, m_pBattlefield);
    pPot->m_nOwnerArmy = army.m_nArmyIndex;
    m_pBattlefield->AddTerrainObject(pPot);
    m_OilPots.push_back({pPot, 0});
    const auto* pGround = dynamic_cast<const CTerrain*>(m_pBattlefield->GetTerrainAt(at, true, POT_GROUND));
    if (!pGround)
        return;
    // On a wall the pot stands on its top at the outer edge, turned to pour outward.
    pPot->SetStoredHeight(pGround->GetHeightAt(at) + POT_RAISE);
    const COrientation facing = pGround->GetOrientation();
    pPot->SetOrientation(facing);
    pPot->m_fHeading = facing.GetAngle();
    pPot->SetPosition(at + Outward(facing.GetDirection(4), POT_OUTWARD));
    const float fTurned = static_cast<float>(static_cast<int32_t>(facing.GetAngle() + 180.0f));
    for (int32_t nState : {0, 3, 4})
        pPot->SetStateFacing(nState, fTurned);
}

void CBattle::CreateOilPotFlames()
{
    if (!m_pBattlefield || !(g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY))
        return;
    CWeatherParams& weather = m_pBattlefield->GetWeather();
    for (SOilPot& pot : m_OilPots)
    {
        CTerrain& object = *pot.pPot;
        const bool bPoured = (object.m_dwObjectKind & CTerrain::OBJECT_KIND_KNOCKED_OUT) != 0;
        if (pot.nFlames >= MAX_OIL_POT_FLAMES || !bPoured)
            continue;
        const int32_t k = object.GetOrientation().GetDirection(4);
        const CPoint2i at = object.GetPosition() + Outward(k, FLAME_OUTWARD);
        // Across the wall a little either way, out from it a little more.
        float fAcross = 0.0f;
        float fOut = 0.0f;
        if (k == 0 || k == 2)
        {
            fAcross = static_cast<float>(FLAME_DRIFT * DrawOilPotWeather(-2, 2, __LINE__));
            fOut = static_cast<float>(FLAME_DRIFT * DrawOilPotWeather(1, 5, __LINE__));
        }
        else
        {
            fOut = static_cast<float>(FLAME_DRIFT * DrawOilPotWeather(1, 5, __LINE__));
            fAcross = static_cast<float>(FLAME_DRIFT * DrawOilPotWeather(-2, 2, __LINE__));
        }
        float velocity[3] = {0.0f, FLAME_FALL, 0.0f};
        switch (k)
        {
        case 0:
            velocity[0] = fAcross;
            velocity[2] = -fOut;
            break;
        case 1:
            velocity[0] = fOut;
            velocity[2] = fAcross;
            break;
        case 2:
            velocity[0] = fAcross;
            velocity[2] = fOut;
            break;
        default:
            velocity[0] = -fOut;
            velocity[2] = fAcross;
            break;
        }
        const double dScale = 0.5 * DrawOilPotWeather(1, 2, __LINE__);
        // The flame's picture: the view's to choose, but the draw is the battle's.
        DrawOilPotWeather(6445, 6447, __LINE__);
        CFireObj* pFire =
            weather.AddFire(-1, at, 10.0, 0.0, 3, 0, 0.95, dScale, 0.01, velocity, WEATHER_KIND_FALLING_FIRE);
        if (pFire)
        {
            pFire->m_pOwner = object.m_pFireStarter;
            pFire->m_dHeight = object.GetFireSize() + object.GetStoredHeight();
        }
        ++pot.nFlames;
    }
}
