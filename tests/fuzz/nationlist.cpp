// fuzz-libs: models
// Nation lists as the campaign stores them: each nation with its intelligence, treaties, AI memory
// and dates. A list that reads writes bytes that read again whole, and written once more they stay
// the same; the nations' queries answer without a campaign.
#include "nations/NationList.h"
#include "FuzzInput.h"
#include "nations/Nation.h"

namespace
{
// A list that deletes the nations it read.
class COwningNationList : public CNationList
{
public:
    ~COwningNationList() override { Clear(true); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    COwningNationList list;
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    if (!list.Read(stream))
        return 0;
    // An older record is brought to the newest version on its way through (dates, treaties, the
    // AI's memory, ids of no person dropped); from then on the bytes stay the same.
    const std::vector<BYTE> first = FUZZ_Written(list);
    COwningNationList copy;
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    if (!copy.Read(in) || in.GetPosition() != first.size() || FUZZ_Written(copy) != first)
        __builtin_trap();
    // Summed unsigned: the values of a damaged record may be anything.
    volatile uint32_t nSum = 0;
    for (CNation* pNation : list)
    {
        nSum = nSum + static_cast<uint32_t>(pNation->GetEarnedTechPoints(true)) +
               static_cast<uint32_t>(pNation->GetSpentTechPoints()) +
               static_cast<uint32_t>(pNation->GetFriendlinessByID(pNation->m_nID + 1)) +
               static_cast<uint32_t>(pNation->GetRelationFlag(list.GetAt(1))) + (pNation->IsOfficeHolder(-1) ? 1u : 0u);
        pNation->m_Intelligence.Blend(1.5, 1.0, 0.5);
        pNation->m_Intelligence.Assess(5, 1.0);
        pNation->m_AIData.NewTurn(CDate(1550, 0, 1, 0, 0));
    }
    list.SortByStrengthDesc();
    list.SortByName();
    return 0;
}
