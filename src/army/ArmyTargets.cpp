// Where the enemy is, as the battle AI asks it: the hostile and allied divisions, the hostile
// division to engage in an area, whether the own general is threatened, and the point an attack
// aims at. Every query here is read-only and draws nothing, so plans may ask as often as they like.
#include "army/Army.h"

#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "units/Unit.h"

namespace
{
// Sectors 34 and 47 (bands 2 and 3 next to the far edge): the aim when nothing else is left.
constexpr int32_t LAST_RESORT_SECTOR_A = 47;
constexpr int32_t LAST_RESORT_SECTOR_B = 34;
// A general this close to his own flag is spared by the area searches that ask for it.
constexpr int32_t GENERAL_AT_FLAG_DISTANCE = 300;
// Farther than any two points of a battlefield lie apart.
constexpr int32_t ANY_DISTANCE = 1000000;

// Filters an army's divisions as the division lists of the AI want them and appends the rest.
void AppendFiltered(const CDivList& source, CDivList& out, bool bSkipDelayed, bool bSkipWithoutLiving,
                    bool bSkipEliminated)
{
    if (&source != &out)
    {
        // Filtered as they are appended, without a filtered copy first: the AI asks for these
        // lists many times a step, and the copy cost a list node for every division.
        for (CDivision* pDivision : source)
        {
            if (!pDivision || (bSkipWithoutLiving && !pDivision->m_bHasLivingBattalions) ||
                (bSkipEliminated && pDivision->m_bEliminated) ||
                (bSkipDelayed && pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT))
                continue;
            out.Add(pDivision);
        }
        return;
    }
    CDivList copy;
    copy.AppendList(source);
    if (bSkipWithoutLiving)
        copy.RemoveWithoutLivingUnits();
    if (bSkipEliminated)
        copy.RemoveEliminated();
    if (bSkipDelayed)
        copy.RemoveDelayed();
    out.AppendList(copy);
}

void AppendDivisionsOfRelation(const CArmy& army, CDivList& out, int32_t nRelation, bool bSkipDelayed,
                               bool bSkipWithoutLiving, bool bSkipEliminated)
{
    for (int32_t i = 0; i < CArmy::MAX_ARMIES; ++i)
        if (army.m_Player.m_aRelation[i] == nRelation && army.m_apArmies[i])
            AppendFiltered(army.m_apArmies[i]->m_DivList, out, bSkipDelayed, bSkipWithoutLiving, bSkipEliminated);
}

// Calls fn with every enemy division that GetEnemyDivisions(out, true, true, true) would list, in
// its order, without the list: the AI's searches by rectangle run many times a step, and each list
// cost a node for every division.
template <class TFn> void ForEachPresentEnemyDivision(const CArmy& army, TFn&& fn)
{
    for (int32_t i = 0; i < CArmy::MAX_ARMIES; ++i)
    {
        if (army.m_Player.m_aRelation[i] != CPlayer::RELATION_HOSTILE || !army.m_apArmies[i])
            continue;
        for (CDivision* pDivision : army.m_apArmies[i]->m_DivList)
            if (pDivision && pDivision->m_bHasLivingBattalions && !pDivision->m_bEliminated &&
                pDivision->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT)
                fn(pDivision);
    }
}

bool PassesRectSearch(const CDivision* pDivision, const CRect2i& area, bool bKind2Only, bool bSpareGeneral,
                      const CPoint2i& flag)
{
    if (pDivision->m_bEliminated || !area.Contains(pDivision->GetPosition()))
        return false;
    if (pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT)
        return false;
    if (bKind2Only && pDivision->m_nDivType != 2)
        return false;
    // A general standing by his own flag is left alone: he is its last defence, and the flag is
    // the better target.
    if (bSpareGeneral && pDivision->m_nDivNo == 0 &&
        MATH_IsWithinDistance(pDivision->GetPosition(), flag, GENERAL_AT_FLAG_DISTANCE))
        return false;
    return true;
}
} // namespace

void CArmy::GetEnemyDivisions(CDivList& out, bool bSkipDelayed, bool bSkipWithoutLiving, bool bSkipEliminated) const
{
    AppendDivisionsOfRelation(*this, out, CPlayer::RELATION_HOSTILE, bSkipDelayed, bSkipWithoutLiving, bSkipEliminated);
}

void CArmy::GetAlliedDivisions(CDivList& out, bool bSkipDelayed, bool bSkipWithoutLiving, bool bSkipEliminated) const
{
    AppendDivisionsOfRelation(*this, out, CPlayer::RELATION_ALLIED, bSkipDelayed, bSkipWithoutLiving, bSkipEliminated);
}

void CArmy::GetEnemyArmyIndices(CIntSet& indices) const
{
    for (int32_t i = 0; i < CArmy::MAX_ARMIES; ++i)
        if (m_Player.m_aRelation[i] == CPlayer::RELATION_HOSTILE)
            indices.insert(i);
}

void CArmy::GetAlliedArmyIndices(CIntSet& indices) const
{
    for (int32_t i = 0; i < CArmy::MAX_ARMIES; ++i)
        if (m_Player.m_aRelation[i] == CPlayer::RELATION_ALLIED)
            indices.insert(i);
}

bool CArmy::HaveAllEnemyFlagsFallen() const
{
    for (int32_t i = 0; i < CArmy::MAX_ARMIES; ++i)
        if (m_Player.m_aRelation[i] == CPlayer::RELATION_HOSTILE && m_apArmies[i] && m_apArmies[i]->m_bHasFlags)
            return false;
    return true;
}

CDivision* CArmy::GetNearestEnemyDivision(CPoint2i point, COrientation facing, bool bLivingOnly, bool bSkipEliminated,
                                          int32_t nMaxDistance, int32_t nDivType, int32_t nAngle) const
{
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    return enemies.GetNearestDivision(point, facing, bLivingOnly, bSkipEliminated, nMaxDistance, nDivType, nAngle);
}

CUnitDivision* CArmy::GetNearestEnemyDivision(const CPoint2i& point, const COrientation& facing) const
{
    return GetNearestEnemyDivision(point, facing, true, true, ANY_DISTANCE, -1, CDivList::NO_SECTOR);
}

CDivision* CArmy::GetNearestEnemyGeneralDivision(CPoint2i point, COrientation facing, bool bLivingOnly,
                                                 bool bSkipEliminated, int32_t nMaxDistance, int32_t nDivType,
                                                 int32_t nAngle) const
{
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    CDivList generals;
    for (CDivision* pDivision : enemies)
        if (pDivision->m_nDivNo == 0)
            generals.Add(pDivision);
    return generals.GetNearestDivision(point, facing, bLivingOnly, bSkipEliminated, nMaxDistance, nDivType, nAngle);
}

bool CArmy::IsGeneralThreatened() const
{
    const CDivision* pGeneral = m_DivList.GetDivision(0, true, true);
    if (!pGeneral)
        return false;
    if (pGeneral->m_nCrowdingLevel >= 2)
        return true;
    return GetNearestEnemyDivision(pGeneral->GetPosition(), pGeneral->GetOrientation(), true, true, 3000, -1,
                                   CDivList::NO_SECTOR) != nullptr;
}

CPoint2i CArmy::GetAttackTargetPoint(const CPoint2i& point) const
{
    if (!HaveAllEnemyFlagsFallen())
        return GetNearestEnemyFlagPos(point);
    // With every flag down the attack goes for the enemy general, but only once he stands in the
    // enemy's rear; a general still among his lines is no target of his own.
    const CUnit* pGeneral = GetEnemyGeneralUnit(true);
    if (pGeneral && pGeneral->m_bActive && !pGeneral->m_bEliminated &&
        m_aZoneRects[ZONE_ENEMY_REAR].Contains(pGeneral->GetPosition()))
        return pGeneral->GetPosition();
    const CDivision* pNearest =
        GetNearestEnemyDivision(point, COrientation(), true, true, 10000, -1, CDivList::NO_SECTOR);
    if (pNearest)
        return pNearest->GetPosition();
    return m_aSectorRects[LAST_RESORT_SECTOR_A].GetUnion(m_aSectorRects[LAST_RESORT_SECTOR_B]).GetCenter();
}

CDivision* CArmy::GetStrongestEnemyDivInRect(CRect2i area, bool bKind2Only, bool bSpareGeneral) const
{
    CDivision* pBest = nullptr;
    int32_t nBest = 0;
    ForEachPresentEnemyDivision(*this,
                                [&](CDivision* pDivision)
                                {
                                    const CPoint2i flag =
                                        bSpareGeneral ? GetNearestEnemyFlagPos(pDivision->GetPosition()) : CPoint2i();
                                    if (!PassesRectSearch(pDivision, area, bKind2Only, bSpareGeneral, flag))
                                        return;
                                    const int32_t nStrength = pDivision->GetStrength(true, true);
                                    if (!pBest || nStrength > nBest)
                                    {
                                        pBest = pDivision;
                                        nBest = nStrength;
                                    }
                                });
    return pBest;
}

CDivision* CArmy::GetNearestEnemyDivInRect(CRect2i area, bool bKind2Only, bool bSpareGeneral) const
{
    const CPoint2i flag = bSpareGeneral ? GetNearestEnemyFlagPos(CPoint2i(NO_POSITION, NO_POSITION)) : CPoint2i();
    const CPoint2i centre = area.GetCenter();
    CDivision* pBest = nullptr;
    int32_t nBest = 0;
    ForEachPresentEnemyDivision(*this,
                                [&](CDivision* pDivision)
                                {
                                    if (!PassesRectSearch(pDivision, area, bKind2Only, bSpareGeneral, flag))
                                        return;
                                    const int32_t nDistance = MATH_RoundedDistance(centre, pDivision->GetPosition());
                                    if (!pBest || nDistance < nBest)
                                    {
                                        pBest = pDivision;
                                        nBest = nDistance;
                                    }
                                });
    return pBest;
}

void CArmy::GetEnemyDivsInRect(CRect2i area, CDivList& out, bool bKind2Only, bool bSpareGeneral) const
{
    const CPoint2i flag = bSpareGeneral ? GetNearestEnemyFlagPos(CPoint2i(NO_POSITION, NO_POSITION)) : CPoint2i();
    ForEachPresentEnemyDivision(*this,
                                [&](CDivision* pDivision)
                                {
                                    if (PassesRectSearch(pDivision, area, bKind2Only, bSpareGeneral, flag))
                                        out.Add(pDivision);
                                });
}
