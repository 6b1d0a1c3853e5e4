// The army a player buys in the set-up lobby: at most twelve generals, new persons that the lobby
// owns, bought with the player's gold. It keeps the portrait holders, the prices paid and the
// commander with the generals, so that the screen's buttons and drags only call these operations.
#pragma once

#include "lobby/LobbyArmyHolders.h"
#include "persons/PersonList.h"

#include <map>

// A general of slot k's army has an id of k x 50000 + n.
constexpr int32_t LOBBY_ARMY_ID_SPAN = 50000;

class CLobbyArmy
{
public:
    CLobbyArmy() = default;
    // The generals are the army's: deleted with it.
    ~CLobbyArmy();
    CLobbyArmy(const CLobbyArmy&) = delete;
    CLobbyArmy& operator=(const CLobbyArmy&) = delete;

    // A bought general joins (the army takes him over): he takes the first free holder, his rating
    // is taken from the gold and recorded as his price, and he serves the commander (or commands
    // an army that has none). False, nothing changed and the person still the caller's, when the
    // army is full or the gold does not cover his rating.
    bool AddGeneral(CPerson* pGeneral);
    // The general leaves and is deleted: his price comes back, the holders after his move down,
    // and when he commanded, the general in the first holder commands. False when he is not in
    // the army.
    bool DismissGeneral(int32_t nPersonID);
    // Every general leaves; the gold becomes the starting gold.
    void DisbandArmy(int32_t nStartingGold);
    // A card dropped on another: when one of the two commands, the other takes command and their
    // holders are exchanged. False when nothing changed.
    bool DropCardOn(int32_t nDraggedID, int32_t nTargetID);
    // Every general's id becomes id mod 50000 + slot x 50000 (holders, prices and command follow).
    void RenumberArmy(int32_t nSlot);
    // 1 + the highest id in this army and in the other player's.
    int32_t GetNextPersonID(const CPersonList& otherArmy) const;

    // The campaign person a general was copied from (-1 for none known): the generals dialog
    // offers no one twice. Forgotten when the general leaves; follows a renumbering.
    void RecordSource(int32_t nGeneralID, int32_t nSourceID) { m_SourceOf[nGeneralID] = nSourceID; }
    const std::map<int32_t, int32_t>& GetSources() const { return m_SourceOf; }

    CPersonList& GetGenerals() { return m_Generals; }
    const CLobbyArmyHolders& GetHolders() const { return m_Holders; }
    int32_t GetCommanderID() const { return m_Holders.GetCommanderID(); }
    int32_t GetGold() const { return m_nGold; }
    void SetGold(int32_t nGold) { m_nGold = nGold; }

private:
    // The commander's superior id is -1, every other general's the commander's id, and the
    // commander leads them all.
    void ApplyCommand();

    CPersonList m_Generals;
    CLobbyArmyHolders m_Holders;
    std::map<int32_t, int32_t> m_SourceOf;
    int32_t m_nGold = 0;
};
