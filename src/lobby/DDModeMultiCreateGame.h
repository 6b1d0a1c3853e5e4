// The host screen: the game's name (the player's name and a fixed ending), the port to host on, the
// battle map (a strip of the edition's maps, five at a time), the attack time and the starting
// gold. Create leads to the set-up lobby as its host; back to the join screen.
#pragma once

#include "foundation/Date.h"
#include "lobby/LobbyMapStrip.h"
#include "lobby/LobbyScreenParts.h"
#include "shell/DDMode.h"
#include "shell/MultiCreateGameInfo.h"
#include "shell/MultiplayerGameInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CMultiSetupInfo;

// The least starting gold a game may be created with.
constexpr int32_t LOBBY_MIN_STARTING_GOLD = 500;

class CDDModeMultiCreateGame : public CDDMode
{
public:
    explicit CDDModeMultiCreateGame(CDDInterModeData* pRecord);
    ~CDDModeMultiCreateGame() override;

    void SignalModeChange(int32_t nMode) override;
    int32_t Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    void Release() override;

    void InitMapList();
    // False for a time the attack-time button does not know.
    bool SetAttackTime(int32_t nTime);
    // The chances of snow (in the winter months) or rain, and of fog, at the date and hour.
    void InitWeatherReport();
    void ShowWeatherChances();
    void FillSetupInfo(CMultiSetupInfo* pInfo);

private:
    void ShowMapStrip();
    void ChooseMapAt(const CPoint2i& point);
    void Create();
    void ShowMessage(const char* pTag);

    CMultiplayerGameInfo m_GameInfo;
    CMultiCreateGameInfo m_CreateInfo;
    std::u16string m_GameName;
    CLobbyTextBox m_PortBox{LOBBY_FIELD_DIGITS, MULTI_PORT_CHARS};
    CLobbyTextBox m_GoldBox{LOBBY_FIELD_DIGITS, 6};
    std::vector<std::string> m_MapNames;
    std::unique_ptr<CLobbyMapStrip> m_pMapStrip;
    int32_t m_nSelectedMapID = -1;
    int32_t m_nAttackTime = 3;
    CDate m_Date;
};
