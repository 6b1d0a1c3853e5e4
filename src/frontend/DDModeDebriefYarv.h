// The mission debriefing of the mission series: the mission's picture dissolves into its blurred
// version, the mission's name and its emblem fade in, the map of the mission unrolls and its arrows
// follow, then the conversation before the battle, one dialog at a time with the speakers'
// portraits. When the last dialog is closed (or on Esc) the mission's battle is set up and the
// preparation screen opens. The per-mission tables (picture, map, sides, date, lines, special items)
// are this screen's (DDModeDebriefYarvMissions.cpp), the battle's set-up is in
// DDModeDebriefYarvBattle.cpp.
#pragma once

#include "dialogs/DDDialogList.h"
#include "foundation/IntList.h"
#include "foundation/Point2i.h"
#include "frontend/DDModeDebrief.h"

#include <string>
#include <vector>

class CDDRolloverCmdBtn;
class CPerson;
class CTctcInfo;

// One line of a mission's conversation: who speaks (-1 the narrator, without a portrait; -2 a
// speaker with the default portrait), the text's tag, and where the portrait stands.
struct CConversationLine
{
    int32_t m_nSpeakerID = -1;
    std::string m_strTextTag;
    int32_t m_nValue = -1;
    CPoint2i m_ptPortrait = CPoint2i(CPoint2i::UNDEFINED, CPoint2i::UNDEFINED);
};

class CDDModeDebriefYarv : public CDDModeDebrief
{
public:
    static constexpr int32_t SPRITE_CONFIRM = 0;
    static constexpr int32_t SPRITE_PICTURE = 2;
    static constexpr int32_t SPRITE_MAP = 3;
    static constexpr int32_t SPRITE_GREEN_ARROW = 4;
    static constexpr int32_t SPRITE_RED_ARROW = 5;
    static constexpr int32_t SPRITE_SYMBOL = 7;
    static constexpr int32_t SPRITE_NAME = 8;
    static constexpr int32_t SPRITE_ENGLISH_NAME = 9;
    static constexpr int32_t MUSIC_SOUND = 43;
    static constexpr int32_t FIRST_MISSION = 1;
    static constexpr int32_t LAST_MISSION = 30;

    explicit CDDModeDebriefYarv(CDDInterModeData* pRecord);
    ~CDDModeDebriefYarv() override;

    // CDDMode
    void SignalModeChange(int32_t nMode) override;
    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;

    // CDDModeDebrief: the per-mission tables.
    void HandleEngagementData() override;
    std::string GetBackgroundPath() override;
    std::string GetMissionTerrainName(int32_t nMission) override;
    bool IsCastleBattleMission(int32_t nMission) override;
    int32_t GetMissionNationID(int32_t nMission) override;
    int32_t GetMissionSideNationID(int32_t nMission, bool bAttacking) override;
    virtual void ShowConversation();
    virtual void BuildMissionTexts(int32_t nMission, std::vector<CConversationLine>& lines);
    virtual std::string GetSpecialOrderText(int32_t nMission);

    std::string GetBlurredBackgroundPath();
    std::string GetMissionMapPath();
    static std::string GetMissionNameImage(int32_t nMission);
    static std::string GetMissionEnglishNameImage(int32_t nMission);
    int32_t GetSymbolX();
    void AnimateIntro();
    // The mission's date (year and month), its special items and the persons as it finds them.
    void SetMissionDate(int32_t nMission);
    void SetUpSpecialItems(int32_t nMission, int32_t nPreviousMission);
    void PrepareMissionPersons(int32_t nMission);

    int32_t GetMission() const;
    // The speaker's portrait at the size the conversations show ("...Medium.bmp"); empty when the
    // tree holds no such picture of him, or without a person.
    static std::string GetMediumPortrait(CPerson* pPerson);
    const CDDDialogList& GetDialogQueue() const { return m_DialogQueue; }
    bool IsNextDialogDue() const { return m_bShowNextDialog; }

    DWORD m_dwFadeDoneTime = static_cast<DWORD>(-1);
    CDDRolloverCmdBtn* m_pConfirmBtn = nullptr;
    CIntList m_SpecialItemIDs;
    char m_szSpecialItemsLabel[260] = {};
    CDDDialogList m_DialogQueue;
    bool m_bShowNextDialog = false;
    // The chain has no mission after the one fought: the screen leads back to the main menu.
    bool m_bSeriesOver = false;

private:
    void CreateSprites();
    CDDDialog* NewConversationDialog(const char* pTextTag, const char* pPortrait, const CPoint2i& ptPortrait);
    // Steps the sprite's picture one column on; false once it shows its last.
    bool StepColumn(int32_t nSpriteID);
    CTctcInfo* BuildMissionBattle(int32_t nMission);
};
