// What the set-up lobby's exchange stands on: where its messages go, and the armies it sends and
// stores. The lobby screen hands the session's sends and its armies; tests hand doubles.
#pragma once

#include "platform/DirectPlay.h"

#include <vector>

// The player id that sends to every player of the session.
constexpr DPNID MULTISETUP_ALL_PLAYERS = static_cast<DPNID>(-1);

class IMultiSetupLink
{
public:
    virtual ~IMultiSetupLink() = default;
    // To one player, or to all with MULTISETUP_ALL_PLAYERS.
    virtual HRESULT Send(DPNID dpnid, const std::vector<BYTE>& message) = 0;
};

class IMultiSetupArmies
{
public:
    virtual ~IMultiSetupArmies() = default;
    // The local army as its message; empty when the army is empty.
    virtual std::vector<BYTE> BuildLocalArmyMessage() = 0;
    // The army a slot sent replaces the one it sent before; false (the old one kept) when the
    // message is refused.
    virtual bool StoreReceivedArmy(int32_t nSlot, const BYTE* pData, DWORD nSize) = 0;
    virtual bool HasReceivedArmy(int32_t nSlot) const = 0;
    virtual void ClearReceivedArmies() = 0;
};
