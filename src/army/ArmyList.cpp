/*
 * Keeps the battle's armies as plain pointers, which stepping, searching and deleting visit in the
 * same order.
 */
#include "army/ArmyList.h"

#include "army/Army.h"

void CArmyList::Add(CArmy* pArmy)
{
    // Action and GetArmy use the entries unchecked, so no null may enter.
    if (pArmy)
        m_Armies.push_back(pArmy);
}

void CArmyList::Clear(bool bDeleteArmies)
{
    if (bDeleteArmies)
        for (CArmy*& pArmy : m_Armies)
        {
            delete pArmy;
            pArmy = nullptr;
        }
    m_Armies.clear();
}

void CArmyList::Action()
{
    for (CArmy* pArmy : m_Armies)
        pArmy->Action();
}

CArmy* CArmyList::GetArmy(int32_t nArmyIndex) const
{
    for (CArmy* pArmy : m_Armies)
        if (pArmy->m_nArmyIndex == nArmyIndex)
            return pArmy;
    return nullptr;
}
