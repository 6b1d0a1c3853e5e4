// fuzz-libs: models
// Orders as the network frames and replays carry them: the first byte chooses one order record, one
// pending-order record or a pending-order list. What reads is kept sorted, copied and written again
// unchanged, and its orders leave the list the way the battle takes them.
#include "FuzzInput.h"
#include "units/OrderInformation.h"
#include "units/OrderList.h"

namespace
{
COrder* MakeOrder()
{
    return new COrder(__LINE__, __FILE__, ORDER_UNSET, CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT), -1,
                      COrientation());
}

void CheckList(COrderInfoList& list)
{
    const COrderInformation* pPrevious = nullptr;
    for (const COrderInformation* pRecord : list)
    {
        if (!pRecord->GetOrder() || (pPrevious && pRecord->IsBefore(*pPrevious)))
            __builtin_trap();
        pPrevious = pRecord;
    }
    FUZZ_ExpectStableRewrite(list, [] { return std::make_unique<COrderInfoList>(); });
    COrderList orders;
    while (COrderInformation* pRecord = list.RemoveFirst())
    {
        COrderInformation copy;
        copy = *pRecord;
        orders.PushBack(pRecord->TakeOrder(), __LINE__, __FILE__);
        delete pRecord;
    }
    orders.GetFirstTargetPoint();
    orders.GetFirstFacing();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    CFileStream stream;
    FUZZ_OpenStream(stream, input.pData, input.nSize);
    switch (input.nSelector % 3)
    {
    case 0:
    {
        std::unique_ptr<COrder> pOrder(MakeOrder());
        if (pOrder->Read(stream))
            FUZZ_ExpectStableRewrite(*pOrder, [] { return std::unique_ptr<COrder>(MakeOrder()); });
        break;
    }
    case 1:
    {
        COrderInformation record;
        if (record.Read(stream))
        {
            if (!record.GetOrder())
                __builtin_trap();
            FUZZ_ExpectStableRewrite(record, [] { return std::make_unique<COrderInformation>(); });
        }
        break;
    }
    default:
    {
        COrderInfoList list;
        if (list.Read(stream))
            CheckList(list);
        break;
    }
    }
    return 0;
}
