// The armies of the set-up lobby: the local player's and the one each slot's player sent, kept
// for the exchange with the peer (MultiSetupMessenger) and for the battle's hand-over.
#pragma once

#include "lobby/LobbyArmy.h"
#include "lobby/MultiSetupLink.h"
#include "lobby/MultiSetupMessage.h"

class CLobbyArmies : public IMultiSetupArmies
{
public:
    CLobbyArmies() = default;
    // The received generals are the lobby's: deleted with it.
    ~CLobbyArmies() override;
    CLobbyArmies(const CLobbyArmies&) = delete;
    CLobbyArmies& operator=(const CLobbyArmies&) = delete;

    std::vector<BYTE> BuildLocalArmyMessage() override;
    // The message is read whole before the old army of the slot is let go.
    bool StoreReceivedArmy(int32_t nSlot, const BYTE* pData, DWORD nSize) override;
    bool HasReceivedArmy(int32_t nSlot) const override;
    void ClearReceivedArmies() override;

    CLobbyArmy& GetLocalArmy() { return m_LocalArmy; }
    // The army slot k's player sent; null outside 0..1.
    const CPersonList* GetReceivedArmy(int32_t nSlot) const;
    // The commander of a slot's army: the local army's for the local slot; for another, the
    // general of a one-general army, else the first superior id among its generals; -1 none.
    int32_t GetSlotCommanderID(int32_t nSlot, int32_t nLocalSlot) const;

private:
    CLobbyArmy m_LocalArmy;
    CPersonList m_aReceivedArmy[MULTISETUP_SLOT_COUNT];
};
