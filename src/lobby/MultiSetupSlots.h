// The set-up lobby's two slots and who holds them: the human players of the session, the
// computer-controlled sides the host adds, the closed slots, and the colours taken. The lobby screen
// shows them and calls these operations; what arrives from the peer is checked by the message
// readers (MultiSetupMessage.h) before it is applied here.
#pragma once

#include "foundation/Edition.h"
#include "foundation/IntList.h"
#include "shell/MultiPlayerInfo.h"

enum EMultiSetupSlotState
{
    MULTISETUP_SLOT_OPEN,
    MULTISETUP_SLOT_HUMAN,
    MULTISETUP_SLOT_COMPUTER,
    MULTISETUP_SLOT_CLOSED,
};

// The colour the host takes, and the nation a new computer side starts with.
constexpr int32_t MULTISETUP_HOST_COLOUR = 4;
constexpr int32_t MULTISETUP_NEW_COMPUTER_NATION = 12;

class CMultiSetupSlots
{
public:
    // bSkipFiveColours: the edition offers 13 colours, never 2, 6, 10, 12 or 16.
    explicit CMultiSetupSlots(bool bSkipFiveColours = false);
    ~CMultiSetupSlots();
    CMultiSetupSlots(const CMultiSetupSlots&) = delete;
    CMultiSetupSlots& operator=(const CMultiSetupSlots&) = delete;

    // The session reported a player, the local one included. The local host takes slot 0 and
    // colour 4; on the host a remote player takes the first free colour counted up from 0 and the
    // first free slot. The name is bounded to what a name field holds. The record stays the list's.
    CMultiPlayerInfo* AddHumanPlayer(const SDPNPlayerInfo& info, DPNID dpnid, bool bLocal, bool bLocalIsHost);
    // The session reported the player gone: his record leaves the list and his colour is freed.
    // False when no record has that id.
    bool RemoveHumanPlayer(DPNID dpnid);

    EMultiSetupSlotState GetSlotState(int32_t nSlot) const;
    // The lower of slots 0 and 1 held by no record and not closed; -1 when none.
    int32_t FindFreeSlot() const;
    bool IsHumanSlot(int32_t nSlot) const;
    CMultiPlayerInfo* FindComputerPlayer(int32_t nSlot) const;
    CMultiPlayerInfo* FindHumanPlayer(int32_t nSlot) const;
    CMultiPlayerInfo* FindPlayerByID(DPNID dpnid) const;
    // Another player may join: the humans, computer sides and closed slots count at most one, and
    // no start is under way.
    bool CanAcceptPlayer() const;
    // True when a team is empty (both players on one team): the battle cannot start.
    bool CheckTeams() const;
    bool AreAllHumansReady() const;
    int32_t GetHeldSlotCount() const { return m_Players.GetCount() + m_ComputerPlayers.GetCount(); }

    // The first colour not taken from nStart upwards (wrapping 17 to 0, a start outside 0..17 counts
    // as 0); the colour reached when every step found one taken.
    int32_t FindFreeColorUp(int32_t nStart) const;
    // The same downwards (0 wraps to 17).
    int32_t FindFreeColorDown(int32_t nStart) const;
    // The colour arrows: the next (bUp) or previous free colour; the old one is freed, the new one
    // taken.
    void ChangeColour(CMultiPlayerInfo& player, bool bUp);

    // The host's slot-state arrows: forward computer -> open -> closed -> computer, backward
    // computer -> closed -> open -> computer. A slot that a human holds does not change.
    bool CycleSlotState(int32_t nSlot, bool bForward);

    // The nation arrows of an edition.
    static int32_t GetNextNation(int32_t nNation, EEdition eEdition);
    static int32_t GetPreviousNation(int32_t nNation, EEdition eEdition);

    // The peer's lists, already checked. Computer sides are replaced by the received records
    // (taken over, the list left empty); the human records take the received fields by player id
    // (on a client the local record takes its slot, and its colour while it has none); the closed
    // slots are replaced.
    void ApplyComputerPlayers(CMultiPlayerInfoList& received);
    void ApplyPlayers(const CMultiPlayerInfoList& received, bool bLocalIsHost);
    void ApplyClosedSlots(const CIntList& received);

    CMultiPlayerInfoList& GetPlayers() { return m_Players; }
    CMultiPlayerInfoList& GetComputerPlayers() { return m_ComputerPlayers; }
    const CIntList& GetClosedSlots() const { return m_ClosedSlots; }
    const CIntList& GetTakenColors() const { return m_TakenColors; }
    CMultiPlayerInfo* GetLocalPlayer() const { return m_pLocalPlayer; }
    void SetStartUnderWay(bool bStarting) { m_bStarting = bStarting; }

private:
    bool IsOffered(int32_t nColour) const;
    bool IsTaken(int32_t nColour) const { return m_TakenColors.Contains(nColour); }
    // A colour the edition offers that no side but this player's holds.
    bool IsColourFreeFor(int32_t nColour, const CMultiPlayerInfo& player) const;
    void TakeColour(int32_t nColour);
    void FreeColour(int32_t nColour);
    void AddComputerPlayer(int32_t nSlot);
    void RemoveComputerPlayer(int32_t nSlot);

    bool m_bSkipFiveColours = false;
    bool m_bStarting = false;
    CMultiPlayerInfoList m_ComputerPlayers;
    CMultiPlayerInfoList m_Players;
    CIntList m_ClosedSlots;
    CIntList m_TakenColors;
    CMultiPlayerInfo* m_pLocalPlayer = nullptr;
};
