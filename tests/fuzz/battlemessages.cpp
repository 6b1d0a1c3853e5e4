// fuzz-libs: battle_model
// The battle's network messages as a network battle takes them from the other player: a run of
// messages, each from the peer or from a stranger, read by the lockstep of a host or a client and
// then handled as the next pass handles them (frame data, frame requests, the end step, the
// options sign, chat, the stop-army notice, acknowledgements).
#include "FuzzInput.h"
#include "battle/Battle.h"
#include "battle/BattleLockstep.h"
#include "foundation/BattleGlobals.h"

namespace
{
constexpr DPNID HOST_ID = 1;
constexpr DPNID CLIENT_ID = 2;
constexpr DPNID STRANGER_ID = 9;

class CSilentLink : public IBattlePeerLink
{
public:
    void Send(DPNID, const std::vector<BYTE>&) override {}
    DWORD GetTime() override { return m_dwNow += 700; }

private:
    DWORD m_dwNow = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    const bool bHost = (input.nSelector & 1) != 0;
    CBattle battle(nullptr);
    battle.m_BattleInfo.m_nBattleKind = CBattleInfo::KIND_NETWORK;
    CSilentLink link;
    CBattleLockstep lockstep(battle, link, bHost ? 0 : 1, bHost, HOST_ID);
    lockstep.AddRemotePlayer(bHost ? CBattleLockstep::SPeer{1, CLIENT_ID, 1} : CBattleLockstep::SPeer{0, HOST_ID, 0});
    const DPNID idPeer = bHost ? CLIENT_ID : HOST_ID;
    g_nFrame = input.nSelector >> 1;
    // Each message: a byte whose top bit names a stranger as its sender, the low bits with the
    // next byte its length, then the message.
    size_t nAt = 0;
    while (nAt + 2 <= input.nSize)
    {
        const BYTE nHead = input.pData[nAt];
        const size_t nLength = std::min<size_t>(((nHead & 0x7f) << 8) | input.pData[nAt + 1], input.nSize - nAt - 2);
        lockstep.OnReceive(nHead & 0x80 ? STRANGER_ID : idPeer, input.pData + nAt + 2, static_cast<DWORD>(nLength));
        nAt += 2 + nLength;
    }
    lockstep.ProcessReceivedMessages();
    lockstep.TakeReceivedChat();
    g_nFrame = 0;
    return 0;
}
