// The twelve portrait holders of the set-up lobby's army panel and what the lobby keeps per
// general: which holder shows him, what he cost (refunded when he is dismissed) and who commands.
// The holders in use always form the run 31, 32, ... without a gap. The lobby's screen places the
// cards; the army's operations (LobbyArmy.h) keep this bookkeeping with the generals.
#pragma once

#include "platform/WinTypes.h"

#include <map>
#include <vector>

constexpr int32_t LOBBY_FIRST_HOLDER = 31;
constexpr int32_t LOBBY_HOLDER_COUNT = 12;

class CLobbyArmyHolders
{
public:
    CLobbyArmyHolders() { Reset(); }
    // Every holder free, no price, no commander.
    void Reset();

    // The lowest free holder, now the general's; -1 when every holder is in use (the army is full)
    // or the general already has one.
    int32_t TakeFirstFreeHolder(int32_t nPersonID);
    // The general's holder goes back to the free ones and the generals after him move down one, so
    // that no gap stays. False when he had none.
    bool ReleaseHolder(int32_t nPersonID);
    // Moves every general whose holder is above h down one holder; the highest holder that was in
    // use becomes free instead of h.
    void CompactHolders(int32_t nHolder);
    // The two generals exchange their holders; false unless both have one.
    bool SwapHolders(int32_t nFirstID, int32_t nSecondID);
    // The holder of the general, -1 none.
    int32_t GetHolder(int32_t nPersonID) const;
    // The general in holder 31 + i, -1 none.
    int32_t GetPersonInHolder(int32_t i) const;
    bool IsFull() const { return m_FreeHolders.empty(); }
    const std::vector<int32_t>& GetFreeHolders() const { return m_FreeHolders; }
    int32_t GetHolderCount() const { return static_cast<int32_t>(m_HolderOfPerson.size()); }

    // The price paid for a general: his rating is recorded, unless an entry exists and the rating
    // is 0.
    void RecordPrice(int32_t nPersonID, int32_t nRating);
    // The price recorded for the general (0 none); the entry is removed.
    int32_t TakeRefund(int32_t nPersonID);
    void ClearPrices() { m_PriceOfPerson.clear(); }

    int32_t GetCommanderID() const { return m_nCommanderID; }
    void SetCommanderID(int32_t nPersonID) { m_nCommanderID = nPersonID; }
    // A card dropped on another: when one of the two commands, the other becomes the commander and
    // their holders are exchanged. The new commander's id, or -1 when nothing changed.
    int32_t DropCardOn(int32_t nDraggedID, int32_t nTargetID);
    // After the commander was dismissed: the general in holder 31 commands (-1 when none).
    int32_t ChooseCommanderAfterDismissal();

private:
    void FreeHolder(int32_t nHolder);

    std::vector<int32_t> m_FreeHolders;
    std::map<int32_t, int32_t> m_HolderOfPerson;
    std::map<int32_t, int32_t> m_PriceOfPerson;
    int32_t m_nCommanderID = -1;
};
