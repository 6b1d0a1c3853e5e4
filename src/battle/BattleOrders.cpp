#include "battle/Battle.h"

// Stand-ins until the pending orders land.
int32_t CBattle::GetNewOrderExecFrame() const
{
    return 0;
}
void CBattle::SubmitOrder(COrderInformation* pRecord)
{
    delete pRecord;
}
void CBattle::ApplyMergedOrder(const COrderInformation&) {}
void CBattle::ProcessDispatchedOrders() {}
void CBattle::ExecuteArmyOrder(CArmy*, COrder*) {}
