// fuzz-libs: shell
// The multiplayer records as they arrive packed, chosen by the first byte: battle frame data, the
// hosted game's description, the lobby's player list, the army profile (with a list of person ids
// standing in for its generals) and the orders a frame carries. What unpacks packs again to the
// same bytes.
#include "FuzzInput.h"
#include "foundation/IntList.h"
#include "shell/MultiBttlFrameData.h"
#include "shell/MultiPlayerInfo.h"
#include "shell/MultiSetupArmy.h"
#include "shell/MultiplayerGameInfo.h"
#include "shell/PackedOrderList.h"

namespace
{
// The generals' list stand-in: the int list's record.
class CFuzzPersonList : public CRecordList
{
public:
    bool Write(CFileStream& stream) override { return m_ids.Write(stream); }
    bool Read(CFileStream& stream) override { return m_ids.Read(stream); }
    void Clear(bool) override { m_ids.RemoveAll(); }
    int32_t GetCount() const override { return m_ids.GetCount(); }

private:
    CIntList m_ids;
};

std::unique_ptr<CMultiSetupArmy> MakeArmy()
{
    return std::make_unique<CMultiSetupArmy>(std::make_unique<CFuzzPersonList>());
}

// Unpacks through the record's own entry point, then packs it again the same way.
template <class TRecord, class TMake> void UnpackAndRepack(const SFuzzSelected& input, TMake make)
{
    auto pRecord = make();
    if (!pRecord->UnpackFromBuffer(input.pData, static_cast<DWORD>(input.nSize)))
        return;
    std::vector<BYTE> packed(pRecord->GetPackedSize());
    pRecord->PackToBuffer(packed.data(), static_cast<DWORD>(packed.size()));
    if (packed != FUZZ_Written(*pRecord))
        __builtin_trap();
    FUZZ_ExpectStableRewrite(*pRecord, make);
}

template <class TRecord, class TMake> void ReadAndRewrite(const SFuzzSelected& input, TMake make)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    auto pRecord = make();
    if (pRecord->Read(stream))
        FUZZ_ExpectStableRewrite(*pRecord, make);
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
        UnpackAndRepack<CMultiBttlFrameData>(input, [] { return std::make_unique<CMultiBttlFrameData>(); });
        break;
    case 1:
        UnpackAndRepack<CMultiplayerGameInfo>(input, [] { return std::make_unique<CMultiplayerGameInfo>(); });
        break;
    case 2:
        UnpackAndRepack<CMultiPlayerInfoList>(input, [] { return std::make_unique<CMultiPlayerInfoList>(); });
        break;
    case 3:
        ReadAndRewrite<CMultiSetupArmy>(input, MakeArmy);
        break;
    default:
        ReadAndRewrite<CPackedOrderList>(input, [] { return std::make_unique<CPackedOrderList>(); });
        break;
    }
    return 0;
}
