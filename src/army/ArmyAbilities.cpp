// What the special abilities of the army's generals ask of the army: their skill recharge, the
// units in an ability's reach, the burnables and the wetness of the field, the wind of its weather,
// and the temper that the situation check reads of a general.
#include "army/Army.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldTerrainList.h"
#include "battlefield/BattlefieldUnitList.h"
#include "battlefield/Terrain.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "foundation/Vector2d.h"
#include "persons/Person.h"
#include "units/UnitList.h"

#include <algorithm>

namespace
{
// The kinds of terrain object the fire ability can set alight.
constexpr DWORD BURNABLE_KINDS = 0xb000c2;
// The fire value of an object the fire ability lit.
constexpr int32_t LIT_FIRE_LEVEL = 200;

// The square of side 2 x reach around the point.
CRect2i GetReachSquare(const CPoint2i& point, int32_t nReach)
{
    return CRect2i(point.x - nReach, point.y - nReach, point.x + nReach, point.y + nReach);
}

CTerrain* FindNearestBurnable(const CBattlefield& battlefield, const CPoint2i& point, int32_t nReach)
{
    CBattlefieldTerrainList objects;
    battlefield.GetTerrainInRect(GetReachSquare(point, nReach), &objects, BURNABLE_KINDS);
    // Within the square's side of the point, not its half.
    const uint64_t nSide = static_cast<uint64_t>(2 * std::max(nReach, 0));
    return dynamic_cast<CTerrain*>(objects.GetNearestTerrain(point, nSide * nSide, 0));
}
} // namespace

bool CArmy::IsSkillReady(const CPerson* pGeneral) const
{
    return pGeneral && pGeneral->IsSkillReady();
}

void CArmy::ResetSkillTimer(CPerson* pGeneral, DWORD dwAbilityBit, bool bSuccess)
{
    if (pGeneral)
        pGeneral->ResetSkillTimer(static_cast<int32_t>(dwAbilityBit), bSuccess);
}

void CArmy::GetUnitsInReach(const CDivision* pDivision, const CPoint2i& point, int32_t nReach, bool bAllied,
                            CUnitList& out) const
{
    if (!m_pBattlefield || nReach <= 0)
        return;
    const int32_t nArmyIndex = pDivision ? pDivision->m_nArmyIndex : m_nArmyIndex;
    CBattlefieldUnitList allied, other;
    m_pBattlefield->GetUnitsNearBySide(GetReachSquare(point, nReach), &allied, &other, nArmyIndex, bAllied, !bAllied);
    const CBattlefieldUnitList& found = bAllied ? allied : other;
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (CUnit* pUnit = dynamic_cast<CUnit*>(found.GetAt(i)))
            out.AddTail(pUnit);
}

double CArmy::GetGroundWetness() const
{
    return m_pBattlefield ? std::clamp(m_pBattlefield->GetWeather().GetRainIntensity(), 0.0, 1.0) : 0.0;
}

bool CArmy::HasBurnableNear(const CPoint2i& point, int32_t nReach) const
{
    return m_pBattlefield && FindNearestBurnable(*m_pBattlefield, point, nReach);
}

void CArmy::SetFireNear(const CPoint2i& point, int32_t nReach, CUnit* pLighter)
{
    CTerrain* pObject = m_pBattlefield ? FindNearestBurnable(*m_pBattlefield, point, nReach) : nullptr;
    if (!pObject)
        return;
    pObject->m_nFireLevel = LIT_FIRE_LEVEL;
    pObject->m_pFireStarter = pLighter;
}

void CArmy::SetWantedWind(const CVector2d& wind, int32_t nRate)
{
    if (m_pBattlefield)
        m_pBattlefield->GetWeather().SetWind(CPoint2i(MATH_Round(wind.x), MATH_Round(wind.y)), nRate);
}

// Courage is the general's boldness and steadiness his virtue; calm and resolve are the two entries
// of his attribute table that nothing else reads.
CDivisionArmy::SGeneralTemper CArmy::GetGeneralTemper(const CPerson* pGeneral) const
{
    SGeneralTemper temper;
    if (!pGeneral)
        return temper;
    temper.m_nCourage = pGeneral->m_nBoldness;
    temper.m_nSteadiness = pGeneral->m_nVirtue;
    temper.m_nCalm = pGeneral->m_tblAttributes.m_nBaseValue1;
    temper.m_nResolve = pGeneral->m_tblAttributes.m_nBaseValue4;
    temper.m_dwBattleSkills = static_cast<DWORD>(pGeneral->m_dwAbilities);
    return temper;
}
