// What the divisions, battalions, units, flags and the battlefield ask of the army.
#include "army/Army.h"

#include "divisions/Division.h"

int32_t CArmy::GetRelation(int32_t nArmyIndex) const
{
    return nArmyIndex >= 0 && nArmyIndex < MAX_ARMIES ? m_Player.m_aRelation[nArmyIndex] : 0;
}

CPoint2i CArmy::GetCheckpoint() const
{
    return CPoint2i(NO_POSITION, NO_POSITION);
}

void CArmy::SetCheckpoint(const CPoint2i& pt)
{
    (void)pt;
}

bool CArmy::HasDivisionCommandedBy(const CPerson* pPerson) const
{
    (void)pPerson;
    return false;
}

void CArmy::CollectMembers(std::vector<CDivision*>& divisions, std::vector<CBattalion*>& battalions,
                           std::vector<CBattlefieldUnit*>& units) const
{
    (void)divisions, (void)battalions, (void)units;
}

CUnit* CArmy::GetGeneralUnit() const
{
    return nullptr;
}

void CArmy::AdjustMorale(int32_t nDelta)
{
    (void)nDelta;
}

void CArmy::PostPopupMessage(int32_t nMessageID, const CUnitDivision* pAbout)
{
    (void)nMessageID, (void)pAbout;
}

const CBattalionArmy* CArmy::GetBattleArmy(int32_t nArmyIndex) const
{
    return nArmyIndex >= 0 && nArmyIndex < MAX_ARMIES ? m_apArmies[nArmyIndex] : nullptr;
}

CRect2i CArmy::GetZoneRect(int32_t nZone) const
{
    return nZone >= 0 && nZone < ZONE_RECT_COUNT ? m_aZoneRects[nZone] : CRect2i();
}

void CArmy::OnDivisionEliminated(CDivision* pDivision)
{
    (void)pDivision;
}

int32_t CArmy::GetEventsLeft(EBattleEvent event) const
{
    (void)event;
    return 0;
}

void CArmy::SpendEvent(EBattleEvent event)
{
    (void)event;
}

int32_t CArmy::GetHostileDivisionCount() const
{
    return 0;
}

int32_t CArmy::GetLightLevel() const
{
    return 100;
}

int32_t CArmy::GetInitialBehaviour(int32_t nDivNo) const
{
    (void)nDivNo;
    return -1;
}

void CArmy::AdjustEnemyDivisionMoraleInRect(const CRect2i& rc, int32_t nAmount)
{
    (void)rc, (void)nAmount;
}

void CArmy::PostPopupMessage(int32_t nMessage, const CTerrainUnit* pAbout)
{
    (void)nMessage, (void)pAbout;
}

CTerrainUnit* CArmy::GetDivisionGeneralOf(const CTerrainUnit* pUnit) const
{
    (void)pUnit;
    return nullptr;
}
