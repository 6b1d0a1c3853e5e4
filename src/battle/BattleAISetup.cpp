#include "battle/Battle.h"

// Stand-ins until the AI set-up lands.
bool CBattle::InitAI()
{
    return true;
}
bool CBattle::InitReserveDivisions()
{
    return true;
}
void CBattle::PostPopupMessage(int32_t, int32_t, void*, int32_t) {}
