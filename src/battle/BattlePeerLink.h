// What a network battle needs of the session: sending application messages to one player or to
// every other player, and the program's clock. The game gives the lockstep one over its peer
// session; tests give one over memory, so that two battles can talk inside one test.
#pragma once

#include "platform/DirectPlay.h"

#include <vector>

class IBattlePeerLink
{
public:
    virtual ~IBattlePeerLink() = default;
    // To the player with that id; DPNID_ALL_PLAYERS_GROUP sends to every other player.
    virtual void Send(DPNID idTo, const std::vector<BYTE>& message) = 0;
    // Milliseconds; wraps like the program's clock.
    virtual DWORD GetTime() = 0;
    // Whether the session still lists a player in that slot; a link without a session says yes.
    virtual bool HasPlayerInSlot(int32_t /*nSlot*/) { return true; }
};
