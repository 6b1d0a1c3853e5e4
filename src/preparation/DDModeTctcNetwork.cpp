// The preparation screen of a network battle: each player deploys his own army; a confirmed
// deployment goes to the other players, and the screen waits until it has theirs and they have
// its own. Then the remote armies and the host's seeds go into the set-up, and every program asks
// for the same battle.
#include "preparation/DDModeTctc.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/DPlayManager.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeNumbers.h"
#include "units/Player.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Player id 0 stands for everyone in the session, any other id for that one player. Without a
// session or with an empty buffer nothing is sent. The exchange gets this function as its way out
// to the network.
void TctcNetworkSend(DPNID nTo, const std::vector<BYTE>& bytes)
{
    if (!g_pDPlayManager || bytes.empty())
        return;
    const DWORD nSize = static_cast<DWORD>(bytes.size());
    if (nTo == 0)
        g_pDPlayManager->SendDirectPlayMessageToAllPlayers(bytes.data(), nSize, nullptr, false);
    else
        g_pDPlayManager->SendDirectPlayMessageToThisPlayer(nTo, bytes.data(), nSize, nullptr, false);
}

// Yields 0 without a session, the same number that TctcNetworkSend reads as everyone, so it must
// not be used there as a target.
DPNID TctcLocalPlayerId()
{
    return g_pDPlayManager ? g_pDPlayManager->GetLocalPlayerId() : 0;
}

// The %d takes the army's number: army 3 gives a name ending in
// OpponentWithArmyID3FormationLists.fed.
constexpr const char* TCTC_OPPONENT_FORMATION_FILE =
    "data\\cmn\\cmn_data_Multiplay_OpponentWithArmyID%dFormationLists.fed";
} // namespace

// Fails only when there is no session manager. A message that comes before the exchange exists, or
// without a body, is dropped with 0, and so is any type not handled here.
HRESULT CDDModeTctc::HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID dpnidPlayer)
{
    (void)dpnidPlayer;
    if (!g_pDPlayManager)
        return E_FAIL;
    if (!m_pExchange || !pMessage)
        return 0;
    switch (dwMessageType)
    {
    case DPN_MSGID_RECEIVE:
    {
        // The sender is read from the message body; the id passed as a parameter is not used.
        const auto* pReceive = static_cast<const SDPNMsgReceive*>(pMessage);
        m_pExchange->Receive(pReceive->dpnidSender, static_cast<const BYTE*>(pReceive->pReceiveData),
                             pReceive->dwReceiveDataSize);
        break;
    }
    case DPN_MSGID_DESTROY_PLAYER:
    {
        const DPNID idLeft = static_cast<const SDPNMsgDestroyPlayer*>(pMessage)->dpnidPlayer;
        // This program's own departure must not count as an opponent's, or it would mark its own
        // army as a computer's.
        if (idLeft == TctcLocalPlayerId())
            break;
        const std::u16string name = m_pExchange->PlayerLeft(idLeft, m_pNetworkSetup.get());
        // Armies are matched by session id, which the player set keeps as a signed number, hence
        // the cast. Before this screen has an army of its own the player set is left alone.
        if (m_nOwnArmy >= 0)
            for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
                if (m_TctcInfo.m_PlayerSet.m_aPlayers[i].m_nPlayerID == static_cast<int32_t>(idLeft))
                    m_TctcInfo.m_PlayerSet.m_aPlayers[i].m_eType = CPlayer::PLAYER_COMPUTER;
        LOG_Message(200, "CDDModeTctc: player %u left the preparation (%d characters of name)\n",
                    static_cast<unsigned>(idLeft), static_cast<int32_t>(name.size()));
        break;
    }
    case DPN_MSGID_HOST_MIGRATE:
        // Only the program that becomes the new host raises the flag. SubmitNetworkDeployment and
        // MultiplaySwitchToBattleMode ask for it later to decide who makes the seed and who takes
        // it over.
        if (static_cast<const SDPNMsgHostMigrate*>(pMessage)->dpnidNewHost == TctcLocalPlayerId())
            g_pDPlayManager->SetHost(true);
        break;
    default:
        break;
    }
    return 0;
}

CMultiPlayerInfo* CDDModeTctc::FindPlayerBySlot(int32_t nSlot)
{
    return CTctcNetworkExchange::FindPlayerBySlot(m_TctcInfo.m_MultiSetupInfo, nSlot);
}

CMultiPlayerInfo* CDDModeTctc::FindHostPlayer()
{
    return CTctcNetworkExchange::FindHostPlayer(m_TctcInfo.m_MultiSetupInfo);
}

void CDDModeTctc::SendBattleInfo(CBattleInfo* pSetup)
{
    if (m_pExchange)
        m_pExchange->SendBattleInfo(pSetup, SYS_GetTime(), TctcNetworkSend);
}

void CDDModeTctc::SendFormationSet()
{
    if (m_pExchange)
        m_pExchange->SendFormationSet(m_FormationSet, SYS_GetTime(), TctcNetworkSend);
}

void CDDModeTctc::LoadNetworkPersons()
{
    // The old list is cleared under the ownership flag as it stood. The flag turns true only
    // afterwards, for the persons about to be read here; in the other order a borrowed list would
    // be cleared as an owned one.
    m_lstGenerals.Clear(m_bOwnsGenerals);
    m_bOwnsGenerals = true;
    CFileStream stream;
    if (!FILE_OpenFile(stream, m_TctcInfo.m_nPersonListFileID, "rb") || !m_lstGenerals.Read(stream, false))
    {
        LOG_Message(200, "CDDModeTctc: the network battle's generals (file %d) do not read\n",
                    m_TctcInfo.m_nPersonListFileID);
        m_lstGenerals.Clear(true);
        return;
    }
    // The list is packed only to be digested for the log; the buffer is thrown away afterwards. A
    // negative size counts as empty.
    std::vector<BYTE> bytes(static_cast<size_t>(std::max(0, m_lstGenerals.GetPackedSize())));
    if (!bytes.empty())
        m_lstGenerals.PackToBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Each byte is mixed in and the result multiplied, wrapping at 64 bits, so both the values and
    // their order count. Equal lists give equal numbers in the logs of two programs.
    uint64_t nDigest = 1469598103934665603ull;
    for (BYTE b : bytes)
        nDigest = (nDigest ^ b) * 1099511628211ull;
    LOG_Message(200, "CDDModeTctc: %d generals of the network battle, read as %016llx\n", m_lstGenerals.GetCount(),
                static_cast<unsigned long long>(nDigest));
}

// A held m_pNetworkSetup also means "already sent", so a second confirmation does nothing. The
// player's formation set goes out first, and only if he does not use the default formations.
void CDDModeTctc::SubmitNetworkDeployment()
{
    if (!m_pExchange || m_pNetworkSetup)
        return;
    std::unique_ptr<CBattleInfo> pSetup = BuildBattleSetup();
    if (!m_bUseDefaultFormations)
        SendFormationSet();
    if (g_pDPlayManager && g_pDPlayManager->IsHost())
    {
        // The seed must be in place before the set-up is sent, because the other programs take it
        // from the host's set-up.
        pSetup->m_anSeeds[0] = static_cast<int32_t>(SYS_GetCalendarSeconds());
        LOG_Message(100, "Host: created RSTREAM1 seed %u\n", static_cast<unsigned>(pSetup->m_anSeeds[0]));
    }
    m_pNetworkSetup = std::move(pSetup);
    // Sent through the member, since the local pointer is empty after the move.
    SendBattleInfo(m_pNetworkSetup.get());
    m_bInputFrozen = true;
    LOG_Message(200, "CDDModeTctc: the deployment is sent; waiting for the other players\n");
    ShowNetworkNotice("LOCALTEXT_MULTIPLAY_WAITING_FOR_OPPONENT_DN");
}

// The caller must have checked m_pExchange, as RunNetworkFrame does.
void CDDModeTctc::ProcessParkedMessage()
{
    for (const CTctcNetworkExchange::SChatLine& line : m_pExchange->ProcessQueuedMessages(TctcNetworkSend))
        LOG_Message(200, "CDDModeTctc: a chat line of %d characters\n", static_cast<int32_t>(line.text.size()));
}

// One step of the waiting, run each frame: take in the queued messages, then look for a player who
// left, then ask whether everything has arrived. Once the game is aborted or a mode change is
// pending, nothing more happens.
void CDDModeTctc::RunNetworkFrame()
{
    if (!m_pExchange || m_bModeChangePending || m_bNetworkAborted)
        return;
    ProcessParkedMessage();
    // Tested before completeness, so that a battle with a missing player cannot start in the same
    // frame in which the last deployment arrived.
    if (m_pExchange->HasOpponentLeft())
    {
        m_pExchange->ClearOpponentLeft();
        m_bNetworkAborted = true;
        m_pNetworkSetup.reset();
        m_bInputFrozen = false;
        LOG_Message(200, "CDDModeTctc: a player left; the network game is aborted\n");
        ShowNetworkNotice("LOCALTEXT_MULTIPLAY_GAME_ABORTED");
        return;
    }
    const bool bDone = m_pExchange->IsEverythingIn(m_pNetworkSetup.get(), m_bUseDefaultFormations, m_FormationSet,
                                                   TctcLocalPlayerId(), SYS_GetTime(), TctcNetworkSend);
    // The own set-up must exist too, since the switch dereferences it. The switch moves it out of
    // the member, so a later frame cannot start the battle twice.
    if (bDone && m_pNetworkSetup)
        MultiplaySwitchToBattleMode();
}

// The exchange fills the set-up with the other players' armies and hands each formation set to the
// callback, which writes it to a file of its own. A failed write is only logged.
void CDDModeTctc::TakeOverRemoteArmies(CBattleInfo& setup)
{
    m_pExchange->TakeOverRemoteArmies(
        setup, TctcLocalPlayerId(),
        [](int32_t nArmy, CFormationSet& set)
        {
            char szPath[300];
            snprintf(szPath, sizeof(szPath), TCTC_OPPONENT_FORMATION_FILE, nArmy);
            CFileStream stream;
            if (!stream.Open(GAME_GetEditionPath(szPath), "wb") || !set.Write(stream))
                LOG_Message(100, "CDDModeTctc: army %d's formation set cannot be written\n", nArmy);
        });
}

// Needs a held m_pNetworkSetup and leaves the member empty. The set-up is completed step by step,
// and only then digested, handed over and followed by the mode change.
void CDDModeTctc::MultiplaySwitchToBattleMode()
{
    LOG_Message(25, "Entering CDDModeTctc::MultiplaySwitchToBattleMode()\n");
    std::unique_ptr<CBattleInfo> pSetup = std::move(m_pNetworkSetup);
    TakeOverRemoteArmies(*pSetup);
    // The generals as the lobby wrote them, alike on every program: this screen's copies are its
    // own (what it showed may have touched them), and the battles must begin the same.
    CPersonList written;
    CFileStream stream;
    if (FILE_OpenFile(stream, m_TctcInfo.m_nPersonListFileID, "rb") && written.Read(stream, false))
        AddBattlePersons(*pSetup, &written);
    else
    {
        LOG_Message(200, "CDDModeTctc: the network battle's generals do not read again; the roster's lead\n");
        AddBattlePersons(*pSetup);
    }
    written.Clear(true);
    const bool bHost = g_pDPlayManager && g_pDPlayManager->IsHost();
    // The host keeps the seed it made itself; everyone else replaces his values with the host's.
    if (!bHost && !m_pExchange->TakeHostBattleValues(*pSetup))
        LOG_Message(200, "CDDModeTctc: no set-up of the host to take the seeds from\n");
    {
        CMultiSetupInfo& players = m_TctcInfo.m_MultiSetupInfo;
        // The lock covers both the copy and the walk over the players, so the list cannot change
        // between them. The block ends before the hand-over, which releases it.
        std::lock_guard<std::recursive_mutex> lock(players.GetLock());
        pSetup->m_MultiSetup.CopyFrom(players);
        // Set after the copy, so that this program's own role stands whatever the copied record
        // said.
        pSetup->m_MultiSetup.m_bIsHost = bHost;
        // The battle knows every human army's player by his session id.
        for (CMultiPlayerInfo* pPlayer : players.m_firstPlayers)
            if (pPlayer && pPlayer->m_nArmy >= 0 && pPlayer->m_nArmy < CBattleInfo::ARMY_COUNT)
            {
                // The test above keeps the index inside the army array; a player without an army
                // has a negative number and is passed over.
                CPlayer& player = pSetup->m_aArmies[pPlayer->m_nArmy].m_Player;
                player.m_eType = CPlayer::PLAYER_HUMAN;
                player.m_nPlayerID = static_cast<int32_t>(pPlayer->m_dpnid);
            }
    }
    pSetup->m_nBattleKind = CBattleInfo::KIND_NETWORK;
    // Digested after the last change and before the set-up is moved away, so the logs of two
    // programs show whether they start the same battle.
    LOG_Message(200, "CDDModeTctc: every deployment is in; the network battle on seed %u, set-up %016llx\n",
                static_cast<unsigned>(pSetup->m_anSeeds[0]),
                static_cast<unsigned long long>(CTctcNetworkExchange::DigestSetup(*pSetup)));
    // The map as the battle loads it, alike on every program: this screen's copy served its own
    // deployment.
    HandSetupToBattle(std::move(pSetup), false);
    CDDMode::SignalModeChange(MODE_BTTL3D);
}

void CDDModeTctc::ShowNetworkNotice(const char* pTag)
{
    LOG_Message(200, "CDDModeTctc: the notice %s\n", pTag);
}
