// The base of every screen (mode): the scene it draws, at most one open dialog, its movie, the
// record handed to the next screen, the mouse position, the screenshot recorder, the image-name
// registry, and the handling every screen shares of frames and window messages (cursor, Esc key,
// dialogs first, button roll-over and presses). Exactly one mode is current (g_pCurrentMode).
//
// A screen asks for the next screen once in its life (SignalModeChange) and may leave a payload
// in m_pInterModeData->m_pData; the next working GAME_Action deletes the screen and builds the
// next one, whose constructor takes the record over.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/TextMaps.h"
#include "platform/DirectPlay.h"
#include "platform/WinWindow.h"
#include "shell/DDInterModeData.h"
#include "shell/ModeMovie.h"
#include "shell/MultiplayerGameInfo.h"

#include <list>
#include <memory>
#include <mutex>
#include <unordered_set>

class CDDDialog;
class CDDSprite;
class CMovieWindow;
class CRenderer;
class CScene;

// What an Esc menu tells the screen when it closes; the Esc-menu dialogs implement it.
class CEscMenuResult
{
public:
    virtual ~CEscMenuResult() = default;
    // The player asked to go back to the main menu.
    virtual bool WantsMainMenu() const = 0;
    // The campaign or mission record the menu loaded (given away; null when none).
    virtual CDDInterModeDataObj* TakeLoadedCampaign() = 0;
    virtual CDDInterModeDataObj* TakeLoadedMission() = 0;
};

// One host a search found.
struct SEnumeratedHost
{
    CPeerAddress address;
    SDPNAppDesc description; // session name and reserved data cleared
    std::unique_ptr<CMultiplayerGameInfo> pGameInfo;
    std::u16string sessionName;
};

class CDDMode : public CMovieHost
{
public:
    CDDMode();
    CDDMode(const CDDMode&) = delete;
    CDDMode& operator=(const CDDMode&) = delete;

    // The virtual operations, in their order.
    virtual HRESULT HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID dpnidPlayer);
    virtual void PrepareScene();
    virtual void SignalModeChange(int32_t nMode);
    // Builds the screen after construction; its result is GAME_InitMode's.
    virtual int32_t Init() = 0;
    virtual int32_t SpecificAction();
    virtual HRESULT Render();
    virtual LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    virtual int32_t HandleDialogClosing(CDDDialog* pDialog);
    int32_t HandleMovieFinished() override { return 0; }
    virtual int32_t HandleEscMenuClosing(CDDDialog* pEscMenu);
    virtual int32_t HandleEscMenuOpening() { return 0; }
    // Deletes neither scene, dialog nor movie: each screen's destructor calls its own Release,
    // which frees its scene and resources. The hand-over record still held is freed.
    ~CDDMode() override;
    virtual void Release() = 0;

    // The per-frame work, called by GAME_Action; a negative result ends the program.
    int32_t Action();
    // Every window message of the main window (and key presses and clicks of the movie window).
    LRESULT HandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    // Makes the dialog current (owned from now on), closing the one before.
    int32_t NewDialog(CDDDialog* pDialog);
    void CloseDialog();
    // Opens the Esc menu that fits the screen and edition; 0 without a scene.
    int32_t OpenEscMenu(bool bFirst, bool bSecond, int32_t nLoadKind);
    // The short name of the mode's number, used in screenshot names.
    const char* GetModeName() const;
    static const char* GetModeName(int32_t nMode);
    void SetModeType(int32_t nMode);
    void UpdateRolloverSprite();
    // Ids 0, 1, 2, ... in order of first use of each name.
    int32_t GetImageId(const char* pName);

    // The movie (see ModeMovie.h).
    bool PlayMovie(int32_t nFileId, bool bClickStops) { return m_Movie.PlayMovie(nFileId, bClickStops); }
    int32_t StopMovie() { return m_Movie.StopMovie(); }
    int32_t SetMovieColourDepth() { return m_Movie.SetMovieColourDepth(); }
    CMovieWindow* GetMovie() const { return m_Movie.GetMovie(); }
    bool IsMoviePlaying() const { return m_Movie.IsPlaying(); }

    // Network messages, handed over by the main loop (see DPlayManager.h).
    HRESULT HandleNetworkMessage(void* pvContext, DWORD dwMessageId, void* pMessage);
    void AddEnumeratedHost(const SDPNMsgEnumHostsResponse* pResponse);
    void FreeHostList();
    HRESULT SearchForHosts(const SGuid& guidApplication, const WCHAR* pwszHostIPAddr, DWORD dwPort);
    // The hosts found so far, newest first, under the host-list lock.
    template <class F> void ForEachHost(F visit)
    {
        std::lock_guard<std::mutex> lock(m_hostListLock);
        for (const SEnumeratedHost& host : m_HostList)
            visit(host);
    }

    // CMovieHost
    CRenderer* GetMovieRenderer() override;
    const DWORD* GetScenePalette() override { return nullptr; }

    // The screen's next pass may run while the renderer still fills the frame just sent (the
    // main loop shows it afterwards): its pass must draw or present nothing itself. Off unless a
    // screen asks for it.
    virtual bool StepsWhileFrameFills() const { return false; }
    // The lobby answers host searches while it still takes a player; no other screen does.
    virtual bool CanAcceptPlayer() { return false; }
    // What the Esc menu gets of the screen: its campaign data where the screen has one (the world
    // map, the after-battle screen, the mission screen), else null.
    virtual void* GetEscMenuData() { return nullptr; }

    CScene* GetScene() const { return m_pScene; }
    CDDDialog* GetDialog() const { return m_pDialog; }
    int32_t GetModeType() const { return m_nModeType; }
    bool IsModeChangePending() const { return m_bModeChangePending != 0; }
    CDDInterModeData* GetInterModeData() const { return m_pInterModeData; }
    // Hands the hand-over record to the caller (the mode change), which passes it on.
    CDDInterModeData* TakeInterModeData();

    CModeMovie m_Movie;
    CScene* m_pScene = nullptr;
    CDDDialog* m_pDialog = nullptr;
    CDDInterModeData* m_pInterModeData = nullptr;
    BYTE m_bEscLocked = 0;
    CStrToIntMap m_ImageIds;
    BYTE m_bEscMenuAllowed = 1;
    int32_t m_nScreenValue = 2;
    CPoint2i m_ptMouse;
    CPoint2i m_ptPrevMouse;
    CDDSprite* m_pRolloverTarget = nullptr;
    int32_t m_nReserved = 0;
    BYTE m_bDialogOpen = 0;
    BYTE m_bAcceptsModeChange = 1;
    BYTE m_bClickOnSprite = 0;
    BYTE m_bSpare = 0;
    int32_t m_nScreenshotFrame = 0;
    BYTE m_bRecordScreenshots = 0;
    int32_t m_nModeType = 0;
    BYTE m_bModeChangePending = 0;
    BYTE m_bSpare2 = 0;
    BYTE m_bClosingDialog = 0;

protected:
    // The Esc key outside the battle's own chain: stops a movie, or opens the Esc menu.
    void HandleEscKey();
    // The battle's Esc chain; true when it handled the key. The battle screen overrides it.
    virtual bool HandleBattleEscKey() { return false; }
    void RecordScreenshot();
    // Makes the payload the one the next screen gets (a payload held before is freed).
    void HandOver(CDDInterModeDataObj* pPayload);

private:
    std::mutex m_hostListLock;
    std::list<SEnumeratedHost> m_HostList;
    // The sessions m_HostList holds, so that a reply already listed is found at once.
    std::unordered_set<SGuid, SGuidHash> m_listedInstances;
};
