// fuzz-libs: models
// The castles of a campaign record, chosen by the first byte: the castle list (castles with their
// territory parts, resource blocks, attribute tables and link ids), one castle, one resource
// block, one territory, or a territory list whole or by ids. What reads writes bytes that read
// again into a fresh record, which writes the same bytes.
#include "castles/CastleList.h"
#include "FuzzInput.h"
#include "castles/Castle.h"
#include "castles/CastleResource.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"

namespace
{
// A territory list behind the one-argument reader and writer of the stable rewrite.
struct STerritoryListRecord
{
    bool bIDsOnly = false;
    CTerritoryList list;

    ~STerritoryListRecord() { list.DeleteAll(true); }
    bool Read(CFileStream& stream) { return list.Read(stream, bIDsOnly); }
    bool Write(CFileStream& stream) { return list.Write(stream, bIDsOnly); }
};

// A castle list that owns what it reads.
struct SCastleListRecord
{
    CCastleList list;

    ~SCastleListRecord() { list.RemoveAll(true); }
    bool Read(CFileStream& stream) { return list.Read(stream); }
    bool Write(CFileStream& stream) { return list.Write(stream); }
};

template <class TRecord> void ReadAndRewrite(const SFuzzSelected& input, TRecord& record)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    if (!record.Read(stream))
        return;
    FUZZ_ExpectStableRewrite(record, [] { return std::make_unique<TRecord>(); });
}

void ReadTerritoryList(const SFuzzSelected& input, bool bIDsOnly)
{
    STerritoryListRecord record;
    record.bIDsOnly = bIDsOnly;
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    if (!record.Read(stream))
        return;
    FUZZ_ExpectStableRewrite(record,
                             [bIDsOnly]
                             {
                                 auto pFresh = std::make_unique<STerritoryListRecord>();
                                 pFresh->bIDsOnly = bIDsOnly;
                                 return pFresh;
                             });
}

// The castles' own queries on what was read: none may fault on any values.
void Query(const CCastleList& list)
{
    // Summed in 64 bits: each total may be anything the file held.
    volatile int64_t nSum = static_cast<int64_t>(list.GetTotalPopulation(-1)) + list.GetAverageUnrest(-1) +
                            list.GetTotalBaseOutputFoot(true);
    for (const CCastle* pCastle : list)
        nSum = nSum + pCastle->GetDevelopmentSlotCount() + pCastle->GetMaxCounter() +
               pCastle->GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, true, true, true, true) +
               static_cast<int64_t>(pCastle->IsDivTypeAvailable(pCastle->m_nCivilization)) +
               pCastle->m_Resource.GetSoldiers(true, true, pCastle->m_nCivilization, -1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    switch (input.nSelector % 6)
    {
    case 0:
    {
        SCastleListRecord record;
        ReadAndRewrite(input, record);
        Query(record.list);
        break;
    }
    case 1:
    {
        CCastle castle;
        ReadAndRewrite(input, castle);
        break;
    }
    case 2:
    {
        CCastleResource resource;
        ReadAndRewrite(input, resource);
        break;
    }
    case 3:
    {
        CTerritory territory;
        ReadAndRewrite(input, territory);
        break;
    }
    default:
        ReadTerritoryList(input, input.nSelector % 6 == 5);
        break;
    }
    return 0;
}
