// The join screen: the player types his name and, when the host is not on the local network, its
// address and port; the search lists the games that answer (at most 100, six rows at a time);
// choosing one of the same version shows its gold, battle map and attack time, and the join button
// leads to the set-up lobby with that game. The host button leads to the host screen.
#pragma once

#include "lobby/LobbyGameList.h"
#include "lobby/LobbyScreenParts.h"
#include "shell/DDMode.h"
#include "shell/MultiConnectGameInfo.h"
#include "shell/MultiCreateGameInfo.h"

#include <memory>
#include <vector>

class CMultiSetupInfo;

class CDDModeMultiConnect : public CDDMode
{
public:
    explicit CDDModeMultiConnect(CDDInterModeData* pRecord);
    ~CDDModeMultiConnect() override;

    HRESULT HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID dpnidPlayer) override;
    void SignalModeChange(int32_t nMode) override;
    int32_t Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    void Release() override;

    // Lists the games that answer within the wait; the notice shows while it runs.
    void SearchForGames(bool bShowNotice, DWORD nWaitMs);
    CPoint2i GetGameListRowPosition(int32_t nRow) const;
    void ShowGameDetails();
    void HideGameDetails();
    void FillSetupInfo(CMultiSetupInfo* pInfo);
    // The game chosen, -1 none.
    int32_t GetSelectedGame() const { return m_nSelectedGame; }

private:
    void InitGameList();
    void StartMusic();
    void ShowListWindow();
    void ChooseGameAt(const CPoint2i& point);
    void SetJoinEnabled(bool bEnabled);
    void ShowMessage(const char* pTag);
    void HandleButtonRelease(const CPoint2i& point);
    void FocusBoxAt(const CPoint2i& point);
    // The box has the focus and holds text, and the point lies outside it.
    bool LeavesFilledBox(const CLobbyTextBox& box, const CPoint2i& point) const;

    CLobbyTextBox m_IPBox{LOBBY_FIELD_ADDRESS, MULTI_HOST_IP_CHARS};
    CLobbyTextBox m_PortBox{LOBBY_FIELD_DIGITS, MULTI_PORT_CHARS};
    CLobbyTextBox m_NameBox{LOBBY_FIELD_PRINTABLE, MULTI_NAME_CHARS, true};
    CLobbyGameList m_GameList;
    // A game the last search listed: its host's address, session name and description.
    struct SFoundGame
    {
        CPeerAddress address;
        std::u16string sessionName;
        std::shared_ptr<CMultiplayerGameInfo> pGameInfo;
    };
    std::vector<SFoundGame> m_Games;
    int32_t m_nSelectedGame = -1;
    bool m_bJoinEnabled = false;
    bool m_bDPlayFailed = false;
    // The press left a filled address box: its release presses nothing either.
    bool m_bClickSwallowed = false;
    uint32_t m_nFileVersion = 0;
    CMultiConnectGameInfo m_ConnectInfo;
};
