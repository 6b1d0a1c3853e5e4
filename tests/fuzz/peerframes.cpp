// fuzz-libs: platform foundation
// The peer session's own frames as a host or a joining player reads them from the network, chosen
// by the first byte: a joining player's greeting, the host's welcome, a new player's listing, and
// the enumeration query and reply datagrams. What reads writes back the very bytes it was read
// from: every field has one spelling.
#include "platform/PeerFrames.h"
#include "FuzzInput.h"

namespace
{
// A frame body, or the part of it the record takes: read, then written again.
template <class TRecord> void ReadAndRewrite(const SFuzzSelected& input)
{
    CPeerByteReader r(input.pData, input.nSize);
    TRecord record;
    if (!record.Read(r))
        return;
    CPeerByteWriter w;
    record.Write(w);
    const size_t nTaken = input.nSize - r.Left();
    if (w.Get() != std::vector<BYTE>(input.pData, input.pData + nTaken))
        __builtin_trap();
}

// A datagram, magic included.
template <class TRecord> void ReadAndRewriteDatagram(const SFuzzSelected& input)
{
    TRecord record;
    if (!record.FromDatagram(input.pData, input.nSize))
        return;
    if (record.ToDatagram() != std::vector<BYTE>(input.pData, input.pData + input.nSize))
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    switch (input.nSelector % 5)
    {
    case 0:
        ReadAndRewrite<SPeerGreeting>(input);
        break;
    case 1:
        ReadAndRewrite<SPeerWelcome>(input);
        break;
    case 2:
        ReadAndRewrite<SPeerListedPlayer>(input);
        break;
    case 3:
        ReadAndRewriteDatagram<SPeerEnumQuery>(input);
        break;
    case 4:
        ReadAndRewriteDatagram<SPeerEnumResponse>(input);
        break;
    }
    return 0;
}
