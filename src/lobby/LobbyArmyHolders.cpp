/*
 * Tracks which general occupies which holder, what he cost and who commands, by person id alone.
 * The free holders are kept sorted, so the front one is the lowest. Releasing a holder shifts the
 * later generals down, which keeps the occupied run unbroken and lets the first holder supply a
 * new commander. Prices are separate from holders: releasing a holder leaves the price in place
 * until it is refunded.
 */
#include "lobby/LobbyArmyHolders.h"

#include <algorithm>

void CLobbyArmyHolders::Reset()
{
    m_FreeHolders.clear();
    for (int32_t i = 0; i < LOBBY_HOLDER_COUNT; ++i)
        m_FreeHolders.push_back(LOBBY_FIRST_HOLDER + i);
    m_HolderOfPerson.clear();
    m_PriceOfPerson.clear();
    m_nCommanderID = -1;
}

int32_t CLobbyArmyHolders::TakeFirstFreeHolder(int32_t nPersonID)
{
    if (m_FreeHolders.empty() || m_HolderOfPerson.count(nPersonID))
        return -1;
    const int32_t nHolder = m_FreeHolders.front();
    m_FreeHolders.erase(m_FreeHolders.begin());
    m_HolderOfPerson[nPersonID] = nHolder;
    return nHolder;
}

void CLobbyArmyHolders::FreeHolder(int32_t nHolder)
{
    // A holder already free is not listed twice, which would let two generals take it; sorting
    // keeps the lowest in front.
    if (std::find(m_FreeHolders.begin(), m_FreeHolders.end(), nHolder) == m_FreeHolders.end())
        m_FreeHolders.push_back(nHolder);
    std::sort(m_FreeHolders.begin(), m_FreeHolders.end());
}

bool CLobbyArmyHolders::ReleaseHolder(int32_t nPersonID)
{
    auto it = m_HolderOfPerson.find(nPersonID);
    if (it == m_HolderOfPerson.end())
        return false;
    const int32_t nHolder = it->second;
    // The general must leave the map before the others move down, or two would briefly share a
    // holder.
    m_HolderOfPerson.erase(it);
    FreeHolder(nHolder);
    CompactHolders(nHolder);
    return true;
}

void CLobbyArmyHolders::CompactHolders(int32_t nHolder)
{
    int32_t nHighestInUse = -1;
    for (auto& entry : m_HolderOfPerson)
        if (entry.second > nHolder)
        {
            // The highest number is noted before it is lowered. With 31 to 34 in use and 32
            // released, 33 and 34 become 32 and 33, and 34 is the one left free.
            nHighestInUse = std::max(nHighestInUse, entry.second);
            --entry.second;
        }
    // Nobody sat above the released holder, so it stays free as it is.
    if (nHighestInUse < 0)
        return;
    m_FreeHolders.erase(std::remove(m_FreeHolders.begin(), m_FreeHolders.end(), nHolder), m_FreeHolders.end());
    FreeHolder(nHighestInUse);
}

bool CLobbyArmyHolders::SwapHolders(int32_t nFirstID, int32_t nSecondID)
{
    auto first = m_HolderOfPerson.find(nFirstID);
    auto second = m_HolderOfPerson.find(nSecondID);
    if (first == m_HolderOfPerson.end() || second == m_HolderOfPerson.end())
        return false;
    std::swap(first->second, second->second);
    return true;
}

int32_t CLobbyArmyHolders::GetHolder(int32_t nPersonID) const
{
    auto it = m_HolderOfPerson.find(nPersonID);
    return it == m_HolderOfPerson.end() ? -1 : it->second;
}

int32_t CLobbyArmyHolders::GetPersonInHolder(int32_t i) const
{
    for (const auto& entry : m_HolderOfPerson)
        if (entry.second == LOBBY_FIRST_HOLDER + i)
            return entry.first;
    return -1;
}

void CLobbyArmyHolders::RecordPrice(int32_t nPersonID, int32_t nRating)
{
    if (nRating == 0 && m_PriceOfPerson.count(nPersonID))
        return;
    m_PriceOfPerson[nPersonID] = nRating;
}

int32_t CLobbyArmyHolders::TakeRefund(int32_t nPersonID)
{
    auto it = m_PriceOfPerson.find(nPersonID);
    if (it == m_PriceOfPerson.end())
        return 0;
    const int32_t nPrice = it->second;
    // Removing the entry means a price is paid back only once; a second call gives 0.
    m_PriceOfPerson.erase(it);
    return nPrice;
}

int32_t CLobbyArmyHolders::DropCardOn(int32_t nDraggedID, int32_t nTargetID)
{
    // One of the two must command, and a card dropped on itself changes nothing.
    if (nDraggedID == nTargetID || (nDraggedID != m_nCommanderID && nTargetID != m_nCommanderID))
        return -1;
    if (!SwapHolders(nDraggedID, nTargetID))
        return -1;
    // Whichever of the two did not command takes over: with 5 commanding, dropping 5 on 8 or 8 on
    // 5 makes 8 the commander.
    m_nCommanderID = nDraggedID == m_nCommanderID ? nTargetID : nDraggedID;
    return m_nCommanderID;
}

int32_t CLobbyArmyHolders::ChooseCommanderAfterDismissal()
{
    // This relies on the dismissed general's holder having been released first; an empty army
    // gives -1.
    m_nCommanderID = GetPersonInHolder(0);
    return m_nCommanderID;
}
