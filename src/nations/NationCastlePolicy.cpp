// Where the nation's castles stand toward its enemies: the front line (castles within reach of an
// enemy castle) and the inner cities, and the capitals of the two enemies it makes war upon.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"

namespace
{
constexpr int32_t FRONT_LINE_MOVE_TIME = 3600;
constexpr DWORD POLICY_STRONGEST_FIRST = 0x1000;

// The enemy of the id, or none when the id is no longer among the enemies.
CNation* FindEnemy(const CNationList& enemies, int32_t nNationID)
{
    return nNationID == -1 ? nullptr : enemies.FindByID(nNationID);
}

// The enemy's capital, or the enemy capital nearest to the own one; its castle id (-1 none), and
// its nation leaves the list.
int32_t TakeTargetCapital(const CNation& self, CNationList& enemies, CNation* pEnemy)
{
    if (!pEnemy)
    {
        CPoint2i capital;
        if (self.m_pCampaignData->GetCastleMapPoint(self.m_nCapitalID, capital))
            pEnemy = enemies.FindNearestCapital(capital, self.m_nID);
    }
    if (!pEnemy || !pEnemy->HasCapital())
        return -1;
    CIntList taken;
    taken.Add(pEnemy->m_nID);
    enemies.RemoveByIDs(taken);
    return pEnemy->m_nCapitalID;
}
} // namespace

void CNation::AI_DefineFrontLineAndInnerCities()
{
    m_listFrontLineCastles = CIntList();
    m_listInnerCastles = CIntList();
    m_listThirdCastles = CIntList();
    if (!m_pCampaignData)
        return;
    CIntList enemyCastles;
    for (const CNation* pOther : m_pCampaignData->GetNationList())
        if (GetRelationLevel(pOther) == RELATION_AT_WAR)
            m_pCampaignData->CollectCastleIDsOf(pOther->m_nID, enemyCastles);
    CIntList castles;
    m_pCampaignData->CollectCastleIDsOf(m_nID, castles);
    for (int32_t nCastleID : castles)
    {
        bool bFront = false;
        for (int32_t nEnemyID : enemyCastles)
            if (m_pCampaignData->GetMoveTimeBetweenCastles(nCastleID, nEnemyID) < FRONT_LINE_MOVE_TIME)
            {
                bFront = true;
                break;
            }
        (bFront ? m_listFrontLineCastles : m_listInnerCastles).Add(nCastleID);
    }
}

void CNation::AI_SetWarTargets()
{
    if (!m_pCampaignData || !HasCapital())
        return;
    m_nTargetCastleID = -1;
    m_nSecondTargetCastleID = -1;
    m_anReservedCastleIDs[0] = m_anReservedCastleIDs[1] = -1;
    CNationList enemies;
    m_pCampaignData->GetNationList().CollectByRelationLevel(enemies, this, RELATION_AT_WAR);
    if (enemies.GetCount() == 0)
        return;
    CNation* pFirst = FindEnemy(enemies, m_Intelligence.m_nTargetEnemyID);
    if (!pFirst)
        pFirst = (m_dwPolicyFlags & POLICY_STRONGEST_FIRST) ? enemies.FindStrongest(m_nID) : enemies.FindWeakest(m_nID);
    if (pFirst)
        m_Intelligence.m_nTargetEnemyID = pFirst->m_nID;
    CNation* pSecond = FindEnemy(enemies, m_Intelligence.m_nSecondTargetEnemyID);
    m_nTargetCastleID = TakeTargetCapital(*this, enemies, pFirst);
    if (pSecond == pFirst)
        pSecond = nullptr;
    m_nSecondTargetCastleID = TakeTargetCapital(*this, enemies, pSecond);
}
