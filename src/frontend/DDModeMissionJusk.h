// The briefing of the Cirn and Dolv editions and of the edition without a flag. In the flagged
// editions the player picks his nation on the campaign's map by its castles' flags, reads its
// ruler and numbers in the panel at the right, chooses a difficulty at the bottom left and starts;
// OK and Return act at once. The edition without a flag has chosen its clan on the campaign menu:
// a pop-up with the clan's land and story slides down over the clan's background, and OK or
// Return slide it up again before the game starts or the campaign menu comes back.
#pragma once

#include "frontend/DDModeMission.h"

class CCastle;
class CDDImageSet;

// Scene ids.
constexpr int32_t MISSION_SPRITE_OK = 1;
constexpr int32_t MISSION_SPRITE_RETURN = 2;
constexpr int32_t MISSION_SPRITE_POPUP = 4;
constexpr int32_t MISSION_TEXT_DESCRIPTION = 0;
// Castle c's flag is sprite c + 5 on image set c + 6.
constexpr int32_t MISSION_FIRST_FLAG_SPRITE = 5;
constexpr int32_t MISSION_LAST_FLAG_SPRITE = 505;
constexpr int32_t MISSION_LAST_HIGHLIGHT_FLAG = 504;
constexpr int32_t MISSION_SPRITE_PORTRAIT = 506;
constexpr int32_t MISSION_SPRITE_NATION_FLAG = 518;
constexpr int32_t MISSION_SPRITE_HARD = 519;
constexpr int32_t MISSION_SPRITE_NORMAL = 520;
constexpr int32_t MISSION_SPRITE_EASY = 521;
constexpr int32_t MISSION_TEXT_RULER = 13;
constexpr int32_t MISSION_TEXT_NATION_NAME = 4;
constexpr int32_t MISSION_TEXT_CASTLES = 6;
constexpr int32_t MISSION_TEXT_GENERALS = 8;
constexpr int32_t MISSION_TEXT_SOLDIERS = 10;
constexpr int32_t MISSION_TEXT_SUPPLIES = 12;

class CDDModeMissionJusk : public CDDModeMission
{
public:
    explicit CDDModeMissionJusk(CDDInterModeData* pRecord);

    // Without the background: E_FAIL.
    int32_t Init() override;
    // Hover, presses and releases on OK, Return, the castles' flags and the difficulty buttons;
    // then the system's default (Esc is not passed on).
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // A mission series coming back from its battle goes on at once: to the story event where the
    // story branches, else to the next mission's debriefing.
    void AnimatePopUp() override;
    bool IsMissionSeriesReturn() const;
    // The edition without a flag briefs on its sliding pop-up.
    static bool IsPopUpEdition();
    // The start sound, then the world map at once.
    void StartGame() override;
    // The campaign menu at once.
    void GoBack() override;
    // The player's nation (-1: nothing): its flag, ruler, name and numbers in the panel.
    void SelectNation(int32_t nNationID);

    // The edition without a flag's background and story by the clan's nation
    // (DDModeMissionJuskPopUp.cpp).
    static const char* GetBackgroundPath(int32_t nNationID);
    static const char* GetDescriptionText(int32_t nNationID);
    // Where a castle's map point lies on the briefing's map.
    static CPoint2i GetCastleScreenPoint(const CPoint2i& mapPoint);

private:
    // The edition without a flag: the pop-up, its buttons and the story; its slide.
    int32_t InitPopUp();
    void SlidePopUp();
    void PlacePopUpChildren(int32_t y);
    void StartSlideOut(int32_t nAction);
    void GoOnWithMissionSeries();
    void CreateButtons();
    void CreateCastleFlags();
    void CreateClanPanel();
    void CreateDifficulty();
    // The castle a flag sprite stands for; null for other sprites.
    CCastle* GetFlagCastle(const CDDSprite* pSprite) const;
    // Flags 5 to 504 show the column when their castle's owner is the nation, else column 0.
    void HighlightNationFlags(int32_t nNationID, int32_t nColumn);
    void ShowNationPictures(int32_t nNationID);
    void SetText(int32_t nID, const std::u16string& text);
    void PressDifficulty(const CDDSprite* pRadio);
};
