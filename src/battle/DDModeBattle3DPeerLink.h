// The network battle's link over the program's peer session: what the lockstep sends goes out
// through the session manager, and its clock is the program's.
#pragma once

#include "battle/BattlePeerLink.h"

#include <functional>

class CDPlayManager;

class CDDModeBattle3DPeerLink : public IBattlePeerLink
{
public:
    // Not owned; null sends nothing (the lockstep's own state still moves).
    explicit CDDModeBattle3DPeerLink(CDPlayManager* pManager) : m_pManager(pManager) {}
    void Send(DPNID idTo, const std::vector<BYTE>& message) override;
    DWORD GetTime() override;
    bool HasPlayerInSlot(int32_t nSlot) override { return !m_hasPlayerInSlot || m_hasPlayerInSlot(nSlot); }
    // The screen answers from the battle set-up's player list.
    void SetSlotQuery(std::function<bool(int32_t)> query) { m_hasPlayerInSlot = std::move(query); }

private:
    CDPlayManager* m_pManager = nullptr;
    std::function<bool(int32_t)> m_hasPlayerInSlot;
};
