// The briefing of the mission series: the mission's text page by page in a strip at the bottom of
// the screen over the mission map, with the mission music, the series' border map as a layer the
// player may show or hide, the armies' movements drawn over the map, and Save and Load. The
// campaign is saved into the automatic slot as the briefing opens. Reading the last page (or OK)
// leads to the mission's story event, or to its battle debriefing.
#pragma once

#include "dialogs/GameSaver.h"
#include "foundation/StringLists.h"
#include "frontend/DDModeMission.h"

#include <string>

class CDDRolloverCmdBtn;
class CTextBlock;

// Scene ids.
constexpr int32_t MISSION_YARV_SPRITE_OK = 1;
constexpr int32_t MISSION_YARV_SPRITE_POPUP = 4;
constexpr int32_t MISSION_YARV_SPRITE_STRIP = 523;
constexpr int32_t MISSION_YARV_SPRITE_PICTURE = 524;
constexpr int32_t MISSION_YARV_SPRITE_BORDER_LAYER = 533;
constexpr int32_t MISSION_YARV_SPRITE_ARMY_LAYER = 534;
constexpr int32_t MISSION_YARV_SPRITE_TOGGLE_MAP = 535;
constexpr int32_t MISSION_YARV_SPRITE_JUMP = 536;
constexpr int32_t MISSION_YARV_SPRITE_SAVE = 537;
constexpr int32_t MISSION_YARV_SPRITE_LOAD = 538;
constexpr int32_t MISSION_YARV_TEXT_DESCRIPTION = 0;
constexpr int32_t MISSION_YARV_MUSIC_SOUND_ID = 42;
// The mission number of a series not yet begun.
constexpr int32_t MISSION_YARV_START = -1;
constexpr int32_t MISSION_YARV_LAST = 30;

class CDDModeMissionYarv : public CDDModeMission, public CGameSaver
{
public:
    explicit CDDModeMissionYarv(CDDInterModeData* pRecord);

    // Stops the music, then builds the next screen's payload (the story event's or the
    // debriefing's takes the campaign).
    void SignalModeChange(int32_t nMode) override;
    // Without a campaign (given or loadable) or without the background: E_FAIL.
    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // A loaded mission starts the briefing again on it.
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    void AnimatePopUp() override;
    // The strip fades out and the pending action leads on.
    void StartGame() override;
    void GoBack() override {}

    // The campaign's mission may be saved whenever its player nation is in it.
    bool CanSaveGame() const override;
    bool SaveGame(int32_t nSlot, const char* pSlotName) override;

    // Fades the strip and the border layer, steps the jump indicator.
    void UpdateOverlays();
    // Takes the next page into the description; false when none was left.
    bool ShowNextPage();
    void CreateDescriptionText();
    // The mission number the screen shows (1 when there is no campaign).
    int32_t GetMission() const;

    // The tables by mission number.
    static std::string GetBackgroundPath();
    static const char* GetDescriptionText(int32_t nMission);
    static CPoint2i GetButtonPosition(int32_t nMission);
    static CPoint2i GetBorderLayerPosition(int32_t nMission);
    static CPoint2i GetArmyLayerPosition(int32_t nMission);
    static const char* GetMissionPictureName() { return "dummy.bmp"; }
    // "start" before the first mission, else the number with two digits.
    static std::string GetMissionString(int32_t nMission);
    // What follows the briefing of a campaign whose last mission was this: the story event or
    // the debriefing.
    static int32_t GetNextModeAfterMission(int32_t nLastMission);

    bool m_bDialogShown = true;
    bool m_bMapLayerShown = false;
    // The save-slot reference named a save that does not read: a notice, then the main menu.
    bool m_bSaveUnreadable = false;
    CDDRolloverCmdBtn* m_pOkButton = nullptr; // the scene's
    CTextBlock* m_pDescriptionText = nullptr; // the scene's
    CMyWideStringList m_Pages;

private:
    bool LoadCampaignFromSlot();
    void AutoSave();
    void CreateButtons();
    void CreateStrip();
    void CreateLayers();
    void SplitDescription();
    void HandleRelease(const CPoint2i& point);
};
