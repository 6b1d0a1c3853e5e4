#include "battle/Battle.h"

#include "battlefield/Battlefield.h"
#include "units/BattlefieldProjectileField.h"

CBattle::CBattle(CBattleInfo* pSetup)
{
    if (pSetup)
        m_BattleInfo.SetEqualTo(*pSetup);
    // A playback takes the local army from the replay at its start.
    if (!IsPlayback())
        for (int32_t nSlot = 0; nSlot < MAX_ARMIES; ++nSlot)
        {
            const CPlayer& player = m_BattleInfo.m_aArmies[nSlot].m_Player;
            if (player.IsHuman() && player.IsLocalPlayer())
                m_nLocalArmyIndex = nSlot;
        }
}

CBattle::~CBattle()
{
    m_ArmyList.Clear(false);
    delete m_pBattlefield;
}
