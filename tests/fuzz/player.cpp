// fuzz-libs: models
// The player record inside an army's set-up, from a file or the network peer: its name stays inside
// its field, and a player that reads is copied and written again unchanged.
#include "units/Player.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CPlayer player;
    if (!player.Read(stream))
        return 0;
    if (player.m_szName[CPlayer::NAME_SIZE - 1] != 0)
        __builtin_trap();
    CPlayerSet set;
    set.m_aPlayers[3] = player;
    player.IsHuman();
    player.IsLocalPlayer();
    FUZZ_ExpectStableRewrite(player, [] { return std::make_unique<CPlayer>(); });
    return 0;
}
