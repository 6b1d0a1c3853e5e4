// The network battle's link over the program's peer session: what the lockstep sends goes out
// through the session manager, and its clock is the program's.
#pragma once

#include "battle/BattlePeerLink.h"

class CDPlayManager;

class CDDModeBattle3DPeerLink : public IBattlePeerLink
{
public:
    // Not owned; null sends nothing (the lockstep's own state still moves).
    explicit CDDModeBattle3DPeerLink(CDPlayManager* pManager) : m_pManager(pManager) {}
    void Send(DPNID idTo, const std::vector<BYTE>& message) override;
    DWORD GetTime() override;

private:
    CDPlayManager* m_pManager = nullptr;
};
