// A castle's gates and towers as a battle for it finds them: built, and not destroyed by agents.
#include "castles/Castle.h"

namespace
{
constexpr int32_t CASTLE_GATE_TABLE_SIZE = 6;
constexpr DWORD CASTLE_GATE_BITS[CASTLE_GATE_COUNT] = {0x200, 0x400, 0x800};
constexpr int32_t CASTLE_TOWER_COUNT = 3;
constexpr DWORD CASTLE_TOWER_BITS[CASTLE_TOWER_COUNT] = {0x40, 0x80, 0x100};
} // namespace

int32_t CCastle::GetGateValue(int32_t nIndex) const
{
    if (nIndex < 0 || nIndex >= CASTLE_GATE_TABLE_SIZE)
        return -1;
    // The table's last three places hold no gate: a castle has three at most.
    if (nIndex >= CASTLE_GATE_COUNT)
        return 0;
    const DWORD dwBit = CASTLE_GATE_BITS[nIndex];
    const bool bBuilt = (m_dwDefenceFlags & dwBit) != 0;
    const bool bDestroyed =
        (m_Sabotage.m_dwDamageFlags & dwBit) != 0 || m_Sabotage.m_anGateStates[nIndex] == CASTLE_GATE_DESTROYED;
    return bBuilt && !bDestroyed ? 1 : 0;
}

int32_t CCastle::GetTowerValue(int32_t nIndex) const
{
    if (nIndex < 0 || nIndex >= CASTLE_TOWER_COUNT)
        return -1;
    const DWORD dwBit = CASTLE_TOWER_BITS[nIndex];
    return (m_dwDefenceFlags & dwBit) != 0 && (m_Sabotage.m_dwDamageFlags & dwBit) == 0 ? 1 : 0;
}
