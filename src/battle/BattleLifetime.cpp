#include "battle/Battle.h"

#include "battlefield/Battlefield.h"
#include "units/BattlefieldProjectileField.h"

CBattle::CBattle(CBattleInfo* pSetup)
{
    if (pSetup)
        m_BattleInfo.SetEqualTo(*pSetup);
}

CBattle::~CBattle()
{
    m_ArmyList.Clear(false);
    delete m_pBattlefield;
}
