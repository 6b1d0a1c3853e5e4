#include "battle/Battle.h"

#include "divisions/AfbtInfo.h"

// Stand-ins until the hand-over lands.
bool CBattle::WriteReplay()
{
    return false;
}
std::unique_ptr<CAfbtInfo> CBattle::BuildAfbtInfo()
{
    return nullptr;
}
void CBattle::DeleteBattalionCommanders() {}
std::unique_ptr<CBattleInfo> CBattle::PickNextLoopReplay()
{
    return nullptr;
}
