// The network battle's lockstep: both programs run the same battle and exchange only its orders.
// The orders a side gives during one network frame (five steps) travel in its frame data; the host
// merges every side's frame data for a frame and sends the merged frame back; every side carries
// out the merged orders at the same step. A side without the merged frame for the step it is about
// to run does not run it: it waits, and asks again after five seconds.
//
// It also speaks the battle's other messages: the ready handshake before the first step, the end
// step both sides stop at, the stop-army notice and the options menu sign; and it compares the
// random-call counts the frames carry (a difference means the two battles went apart).
//
// It lives beside the battle object, not in the screen, so that two battles can run side by side
// in one test. Messages may arrive on any thread (OnReceive and the session events only queue
// them); everything else runs on the battle's thread, between its steps.
#pragma once

#include "battle/BattlePeerLink.h"
#include "foundation/LogLineBudget.h"
#include "shell/MultiBttlFrameData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CBattle;

class CBattleLockstep
{
public:
    static constexpr int32_t SLOTS = 2;
    static constexpr int32_t CLIENT_SENT_FRAMES_KEPT = 2;
    static constexpr int32_t HOST_SENT_FRAMES_KEPT = 5;
    static constexpr DWORD NEVER = static_cast<DWORD>(-1);
    // An unanswered frame, an unacknowledged end step, chat or stop-army notice goes again after this.
    static constexpr DWORD RESEND_AFTER_MS = 4999;
    // The ready message goes again after this until the peer acknowledges it.
    static constexpr DWORD READY_RESEND_MS = 10000;
    // The ready handshake gives up after this: the battle does not start.
    static constexpr DWORD READY_TIMEOUT_MS = 60000;
    // The battle ends this many steps after a side asks for its end.
    static constexpr int32_t END_STEP_LEAD = 50;
    static constexpr DWORD MIN_STEP_INTERVAL = 20;
    static constexpr DWORD MAX_STEP_INTERVAL = 150;
    static constexpr DWORD STALL_INTERVAL_GROWTH = 5;
    static constexpr DWORD MAX_TICKS_BETWEEN_FRAMES = 1000;
    static constexpr DWORD MIN_FRAME_PROCESSING_TIME = 100;
    // A frame further ahead of this side's step than this is dropped: the sides stay within two
    // frames of each other, so thirty frames of five steps leave room for any late pass.
    static constexpr int32_t MAX_FRAME_STEPS_AHEAD = 150;
    // A flood of such frames is logged at its first and every this many after.
    static constexpr int32_t FRAMES_AHEAD_LOG_EVERY = 1000;
    // The level of the lines a player's log must keep: a desync, a frame refused.
    static constexpr DWORD DESYNC_LOG_LEVEL = 200;
    // Frames that do not read get a line each up to this many a second; the rest are counted.
    static constexpr DWORD UNREADABLE_FRAME_LINES_PER_SECOND = 10;

    // The other player of a session slot, and the army he commands.
    struct SPeer
    {
        int32_t nSlot = -1;
        DPNID id = 0;
        int32_t nArmyIndex = -1;
    };

    enum EReadyState
    {
        READY_WAITING,
        READY_DONE,
        // The peer left or never answered: the battle cannot start.
        READY_FAILED,
    };

    // The battle must be a network battle; the link outlives the lockstep.
    CBattleLockstep(CBattle& battle, IBattlePeerLink& link, int32_t nLocalSlot, bool bHost, DPNID idHost);
    ~CBattleLockstep();
    CBattleLockstep(const CBattleLockstep&) = delete;
    CBattleLockstep& operator=(const CBattleLockstep&) = delete;

    // Before the start: a remote player of the session (slot 0 or 1). The battle's remote slots
    // follow the lockstep's.
    void AddRemotePlayer(const SPeer& peer);

    // --- Any thread: what the session reports ---
    // An application message; a malformed one, or one from a sender who is not a remote player,
    // is dropped with a log line. The ready handshake and the acknowledgements act at once; the rest
    // wait for the next pass.
    void OnReceive(DPNID idSender, const BYTE* pData, DWORD nSize);
    void OnPlayerLeft(DPNID id);
    void OnHostMigrated(DPNID idNewHost, bool bLocalIsNewHost);

    // --- The battle's thread ---
    // The ready handshake, one slice per call (never blocking): sends the ready message until it is
    // acknowledged and waits for every remote player's own.
    EReadyState ReadyHandshakePass();
    // Once per pass before the steps: handles the queued messages and the frames; clears bMayStep
    // when this pass must not run its step.
    void MultiplayerChecks(bool& bMayStep);
    // After every step of the battle.
    void OnStepDone();
    // This side ends the battle: the end step is fixed once (END_STEP_LEAD steps ahead) and sent
    // until every remote player has acknowledged it.
    void EndBattle();
    // Resends what waits for an acknowledgement (the end step); once per pass.
    void ResendUnacknowledged();
    // The end step is fixed and the battle has reached it: run no further step.
    bool HasReachedEndStep() const;
    int32_t GetEndStep() const { return m_nMPEndStep; }
    // The stop-army notice to every remote player who plays this army, until acknowledged.
    void SendStopArmyTo(int32_t nArmyIndex);
    // A chat text to every remote player, sent again until each has acknowledged it.
    void SendChat(const std::u16string& text);
    void MP_SendChatText(DPNID id, int32_t nSlot);
    // The chat texts received since the last call, in order.
    std::vector<std::u16string> TakeReceivedChat();

    bool IsHost() const { return m_bHost; }
    bool HasRemotePlayers() const { return !m_Peers.empty(); }
    DWORD GetStepInterval() const { return m_dwStepInterval; }
    DWORD GetTargetTicksBetweenFrames() const { return m_dwMPTargetTicksBetweenFrames; }
    void SetLastFrameProcessingTime(DWORD dwTime);
    int32_t GetStallCount() const { return m_nMPStallCount; }
    // Random-call counts of the same step that differed between the two sides.
    int32_t GetDesyncCount() const { return m_nDesyncs; }
    // Frames the peer sent too far ahead, dropped.
    int32_t GetFramesDroppedAhead() const { return m_nFramesDroppedAhead; }
    // The sign the peer's options menu shows: 1 open, 0 closed, -1 never told.
    int32_t GetPeerOptionsMenu() const { return m_nPeerOptionsMenu; }
    // The peer asked this side to stop its army. The local army leaves the field at the agreed
    // end step, so that both battles stay the same until then.
    bool WasStopArmyReceived() const { return m_bStopArmyReceived; }
    int32_t GetBytesReceived() const { return m_nBytesReceived; }
    // What the player is told of the session: a peer left (his name, local text blocks 3232 and
    // 3300), this side became the host (3225), another did (3224 and his name). The screen composes
    // the texts and empties the list.
    enum ENotice
    {
        NOTICE_PLAYER_LEFT,
        NOTICE_LOCAL_HOST,
        NOTICE_NEW_HOST,
    };
    struct SNotice
    {
        ENotice eKind = NOTICE_PLAYER_LEFT;
        DPNID idPlayer = 0;
    };
    std::vector<SNotice>& GetNotices() { return m_Notices; }

    // --- The lockstep's steps (public for their tests) ---
    void MP_ClientSendingFrameData(int32_t nSlot, DPNID id, int32_t nFrame);
    void MP_HostMergingFrameData(int32_t nFrame);
    CMultiBttlFrameData* MP_FindMergedFrame(int32_t nSlot, bool bMayStep, int32_t nSubFrame);
    void MP_ApplyFrameData(CMultiBttlFrameData& frame);
    void MP_RequestMissingFrames(int32_t nSlot, DPNID id);
    void MP_ResetLockstep();
    void MP_SendFrameInfo(CMultiBttlFrameData* pFrame, bool bReply, DPNID id, int32_t nSlot);
    void MP_RequestFrameInfo(int32_t nFrame, DPNID id, int32_t nSlot);
    void ProcessReceivedMessages();
    int32_t GetSubFrame() const { return m_nMPSubFrame; }
    const CMultiBttlFrameDataList& GetSentFrames() const { return m_SentFrames; }

private:
    struct SReceived
    {
        enum EKind
        {
            MESSAGE,
            PLAYER_LEFT,
            HOST_MIGRATED,
        };
        EKind eKind = MESSAGE;
        DPNID idSender = 0;
        bool bLocalIsNewHost = false;
        std::vector<BYTE> data;
    };

    // Under m_csMsgQueue.
    const SPeer* FindPeerById(DPNID id) const;
    const SPeer* FindPlayerInfoBySlot(int32_t nSlot) const;
    int32_t FindSlotOf(DPNID id) const;
    void Send(DPNID idTo, const std::vector<BYTE>& message);
    void SendAck(DPNID idTo, BYTE nType);
    void HandleAck(int32_t nSlot, BYTE nType);
    void HandleQueued(SReceived& entry);
    void HandleMessage(DPNID idSender, const std::vector<BYTE>& data);
    void HandleFrameData(int32_t nSlot, const BYTE* pData, DWORD nSize);
    void HandleFrameRequest(int32_t nSlot, DPNID idSender, int32_t nFrame);
    void HandleEndStep(DPNID idSender, int32_t nStep);
    void HandlePlayerLeft(DPNID id);
    void HandleHostMigrated(DPNID idNewHost, bool bLocalIsNewHost);
    void SyncBattleRemoteSlots();
    std::unique_ptr<CMultiBttlFrameData> MakeFrameData() const;
    // The count of random draws this side made before the step, against the other side's of the
    // same step when it is known.
    void NoteRandomCallCount(int32_t nSlot, int32_t nStep, int32_t nCount);
    void TrimSentFrames(int32_t nKept);
    void ApplyStallEnd();
    void MP_SendEndStep(DPNID idTo, int32_t nSlot);
    void MP_SendStopArmy(DPNID idTo, int32_t nSlot);
    void MP_SendReadyMessage(DPNID idTo);
    void ResendChat(DWORD dwNow);
    void HandleChat(DPNID idSender, const BYTE* pData, DWORD nSize);
    void ApplyStopArmy();

    CBattle& m_Battle;
    IBattlePeerLink& m_Link;
    int32_t m_nLocalSlot = -1;
    bool m_bHost = false;
    DPNID m_idHost = 0;
    std::vector<SPeer> m_Peers;

    // Filled on any thread, emptied by the pass.
    std::mutex m_csMsgQueue;
    std::vector<SReceived> m_aReceivedMessages;
    // The ready handshake: the peer of the slot sent its ready message / acknowledged ours.
    bool m_abPeerReady[SLOTS] = {false, false};
    bool m_abReadyAcked[SLOTS] = {false, false};
    DWORD m_dwReadyStartTime = NEVER;
    DWORD m_dwReadySendTime = NEVER;
    bool m_bPeerLostBeforeStart = false;

    int32_t m_nMPOrderDelay = 5;
    int32_t m_nMPSubFrame = 0;
    CMultiBttlFrameDataList m_SentFrames;
    CMultiBttlFrameDataList m_aReceivedFrames[SLOTS];
    CMultiBttlFrameDataList m_MergedFrames;
    DWORD m_adwLastFrameSendTime[SLOTS] = {NEVER, NEVER};
    int32_t m_nMPStallCount = 0;
    DWORD m_dwStepInterval = MIN_STEP_INTERVAL;
    DWORD m_dwLastFrameProcessingTime = MIN_FRAME_PROCESSING_TIME;
    DWORD m_dwMPTargetTicksBetweenFrames = 0;
    bool m_bResyncNeeded = false;
    std::map<int32_t, int32_t> m_aRandomCallCounts[SLOTS];
    int32_t m_nDesyncs = 0;
    int32_t m_nFramesDroppedAhead = 0;
    CLogLineBudget m_UnreadableFrameLines{UNREADABLE_FRAME_LINES_PER_SECOND};

    int32_t m_nMPEndStep = -1;
    bool m_abEndFrameAcked[SLOTS] = {false, false};
    DWORD m_adwEndStepSendTime[SLOTS] = {NEVER, NEVER};
    bool m_abStopArmyAcked[SLOTS] = {false, false};
    DWORD m_adwStopArmySendTime[SLOTS] = {NEVER, NEVER};
    bool m_bStopArmyReceived = false;
    bool m_bStopArmyApplied = false;
    std::u16string m_szChatSent;
    bool m_abChatAcked[SLOTS] = {false, false};
    DWORD m_adwChatSendTime[SLOTS] = {NEVER, NEVER};
    std::vector<std::u16string> m_ReceivedChat;
    int32_t m_nPeerOptionsMenu = -1;
    int32_t m_nBytesReceived = 0;
    std::vector<SNotice> m_Notices;
};
