// fuzz-libs: preparation_record
// A message from the other preparation screen of a network battle, as it arrives: it is refused or
// queued, and the queue's handling reads set-ups, formation sets and chat lines only when whole.
// A chat line never comes out longer than its 50 characters.
#include "FuzzInput.h"
#include "preparation/TctcNetworkExchange.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CMultiSetupInfo players;
    CMultiPlayerInfo partner;
    partner.m_dpnid = 7;
    partner.m_nOrderKey = 1;
    partner.m_nArmy = 1;
    players.m_firstPlayers.InsertSorted(&partner);
    CTctcNetworkExchange exchange(players);
    // The first byte names the sender: the partner, or someone who is no player.
    const DPNID nSender = nSize > 0 && (pData[0] & 1) ? 7 : 9;
    const uint8_t* pMessage = nSize > 0 ? pData + 1 : pData;
    const DWORD nMessage = nSize > 0 ? static_cast<DWORD>(nSize - 1) : 0;
    exchange.Receive(nSender, pMessage, nMessage);
    int32_t nAnswers = 0;
    const auto lines = exchange.ProcessQueuedMessages([&nAnswers](DPNID, const std::vector<BYTE>&) { ++nAnswers; });
    for (const auto& line : lines)
        if (line.text.size() > static_cast<size_t>(CTctcNetworkExchange::CHAT_MAX_CHARS))
            __builtin_trap();
    if (nAnswers > 1)
        __builtin_trap();
    players.m_firstPlayers.Clear(false);
    return 0;
}
