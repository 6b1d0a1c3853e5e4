#include "army/Army.h"

#include "army/ArmyInfo.h"
#include "divisions/Division.h"

CArmy::CArmy(int32_t nArmyIndex, CBattlefield* pBattlefield, CFormationSet* pFormationSet, CArmyInfo& info,
             CPersonCampaign* pPassThrough, bool bCastleBattle)
{
    (void)pFormationSet, (void)info, (void)pPassThrough;
    m_nArmyIndex = nArmyIndex;
    m_pBattlefield = pBattlefield;
    m_bCastleBattle = bCastleBattle;
}

CArmy::~CArmy()
{
    m_ThinkQueue.Clear();
    while (CDivision* pDivision = m_DivList.GetHead(true))
        delete pDivision;
}

void CArmy::Init() {}

bool CArmy::LoadUnitTypes()
{
    return false;
}

void CArmy::GetExtraDivisionEntry(int32_t nDivNo, CPoint2i& ptOut, COrientation& facingOut) const
{
    (void)nDivNo, (void)facingOut;
    ptOut = CPoint2i(NO_POSITION, NO_POSITION);
}

CUnitGroupInfo CArmy::GetUnitGroupInfo() const
{
    return m_UnitGroupInfo;
}

void CArmy::SetUnitGroupInfo(CUnitGroupInfo info)
{
    m_UnitGroupInfo = info;
}

void CArmy::ResetSectorTallies() {}

void CArmy::CreateDivisions(CFormationSet* pFormationSet, CArmyInfo& info, CPersonCampaign* pPassThrough)
{
    (void)pFormationSet, (void)info, (void)pPassThrough;
}

int32_t CArmy::GetExtraDivisionFormationID(const CFormationSet* pFormationSet) const
{
    (void)pFormationSet;
    return -1;
}
