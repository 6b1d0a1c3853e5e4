// The person card: a modal pop-up that shows one person of the campaign (portrait with reward stars
// and royal-family icon, names, age, job, rank, loyalty, influence, base city, skills, battle record
// and biography). A click outside its two buttons closes it; the heads-cut button lists the heads
// he took, the more button opens the whole biography. In the multiplayer set-up it opens the
// recruitment dialog with gold on its first frame, once, so that the player equips the general
// shown. The opener reads the outcome flags when it closes.
#pragma once

#include "ui/DDDialog.h"

#include <string>

class CCampaignData;
class CCastleList;
class CPerson;

class CDDDlgPersonnelInfo : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 37;
    // The recruitment dialog's type, which the card tells apart when it closes.
    static constexpr int32_t RECRUITMENT_DIALOG_TYPE = 36;
    static constexpr int32_t SPRITE_PORTRAIT = 7;
    static constexpr int32_t SPRITE_STARS = 21;
    static constexpr int32_t SPRITE_RULER_ICON = 23;
    static constexpr int32_t SPRITE_SPOUSE_ICON = 24;
    static constexpr int32_t SPRITE_CHILD_ICON = 25;
    static constexpr int32_t SPRITE_FAMILY_ICON = 26;
    static constexpr int32_t FIRST_ICON_SPRITE = 47;
    static constexpr int32_t ICON_COUNT = 9;
    static constexpr int32_t BUTTON_HEADS_CUT = 56;
    static constexpr int32_t BUTTON_MORE = 57;
    // Text blocks of the values.
    static constexpr int32_t TEXT_FULL_NAME = 2;
    static constexpr int32_t TEXT_OTHER_NAME = 4;
    static constexpr int32_t TEXT_INFLUENCE = 10;
    static constexpr int32_t TEXT_LOYALTY = 13;
    static constexpr int32_t TEXT_AGE = 17;
    static constexpr int32_t TEXT_JOB = 19;
    static constexpr int32_t TEXT_BASE_CITY_LABEL = 20;
    static constexpr int32_t TEXT_BASE_CITY = 21;
    static constexpr int32_t TEXT_IDENTITY = 110;
    static constexpr int32_t TEXT_POLITICAL_SKILL = 113;
    static constexpr int32_t TEXT_LEADERSHIP = 115;
    static constexpr int32_t TEXT_COMBAT_SKILL = 117;
    static constexpr int32_t FIRST_SKILL_TEXT = 122;
    static constexpr int32_t TEXT_BATTLES = 128;
    static constexpr int32_t TEXT_BRAVERY = 129;
    static constexpr int32_t TEXT_FLAGS = 130;
    static constexpr int32_t TEXT_HEADS = 131;
    static constexpr int32_t TEXT_DESCRIPTION = 132;
    // The biography box.
    static constexpr int32_t DESCRIPTION_WIDTH = 275;
    static constexpr int32_t DESCRIPTION_HEIGHT = 60;

    // Who opens the card and what it may do: the recruitment (with its gold, civilization and
    // charge on cancel) only on a multiplayer card; the family icon only when asked for.
    struct SOptions
    {
        CCampaignData* pCampaign = nullptr;
        bool bRecruitmentAllowed = false;
        bool bMultiplayer = false;
        bool bRecruitmentFlagA = false;
        int32_t* pGold = nullptr;
        int32_t nCivilization = 9;
        bool bChargeOnCancel = false;
        bool bShowFamilyIcon = false;
    };

    CDDDlgPersonnelInfo(const char* pBackground, const CPoint2i& position, CPerson* pPerson, const SOptions& options);

    HRESULT Init() override { return 0; }
    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
    HRESULT UpdateRollover() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The campaign's castles, null without a campaign.
    const CCastleList* GetCastleList() const;
    // Whether the block's text, wrapped to the biography box's width, fits the box.
    static bool DescriptionFits(CTextBlock* pBlock);
    // The whole biography in a picture dialog that closes on a click.
    void OpenFullDescription();
    // The person's biography key, or the fictional person's text when he has none.
    std::string GetDescriptionKey() const;
    CPerson* GetPerson() const { return m_pPerson; }

    // Outcomes the opener reads.
    bool m_bFired = false;
    bool m_bExecuted = false;
    bool m_bRebelled = false;
    bool m_bFled = false;
    bool m_bRecruitmentCancelled = false;
    // Set when a recruitment dialog asks the card to close; none does yet.
    bool m_bRecruitmentEndedCard = false;
    bool m_bRetired = false;

private:
    void BuildCard(const char* pBackground);
    void AddPortrait();
    void AddFamilyIcon(CDDSprite* pPortrait);
    int32_t GetFamilyIconID() const;
    void AddFirstColumn(int32_t nTop);
    void AddNameRow(int32_t nLabelID, const char* pLabelTag, int32_t nValueID, const char* pKey, bool bDisplayName,
                    const CPoint2i& at);
    void AddBaseCityRow(const CPoint2i& at);
    void AddSecondColumn();
    void AddIconsAndRecord();
    void AddButtonsAndDescription();
    void ShowDescription();
    // A label of the tag's block and its value in the value font.
    void AddLabel(int32_t nID, const char* pTag, const CPoint2i& at);
    void AddValue(int32_t nID, const std::u16string& text, const CPoint2i& at);
    void AddNumber(int32_t nID, int32_t nValue, const CPoint2i& at);
    void OpenRecruitment();
    CDDCmdBtn* PressedButtonAt(const CPoint2i& point) const;

    CPerson* m_pPerson = nullptr;
    int32_t m_nPersonID = 0;
    CCampaignData* m_pCampaign = nullptr;
    bool m_bRecruitmentAllowed = false;
    bool m_bMultiplayer = false;
    bool m_bRecruitmentFlagA = false;
    bool m_bChargeOnCancel = false;
    int32_t* m_pGold = nullptr;
    int32_t m_nGoldAtOpening = 0;
    int32_t m_nCivilization = 9;
    bool m_bRecruitmentOpened = false;
    bool m_bShowFamilyIcon = false;
};
