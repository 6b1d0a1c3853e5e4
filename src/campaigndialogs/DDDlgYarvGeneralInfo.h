// The general-info pop-up: one general or official in full (portrait, name, the stats panel with his
// skills and the bars of his troop skills) and pages chosen by category buttons: his biography, his
// division (type and troops moved between his castle and the division) and his level-up points.
// The player pages through the opener's persons with the next and previous buttons or the arrow
// keys; OK, Enter or Esc closes it. Every change is made in the campaign at once (the models of
// GeneralInfoEdits); the opener reads the outcome of the personnel actions when it closes.
#pragma once

#include "campaigndialogs/GeneralInfoActions.h"
#include "campaigndialogs/GeneralInfoEdits.h"
#include "campaigndialogs/GeneralInfoPopup.h"

class CSpecialItem;

class CDDDlgYarvGeneralInfo : public CGeneralInfoPopup
{
public:
    // Sprites of the frame.
    static constexpr int32_t SPRITE_FIRST_YELLOW_BAR = 16;
    static constexpr int32_t SPRITE_FIRST_RED_BAR = 20;
    static constexpr int32_t SPRITE_FIRST_CATEGORY = 25;
    static constexpr int32_t SPRITE_OK = 32;
    static constexpr int32_t SPRITE_NEXT = 33;
    static constexpr int32_t SPRITE_PREVIOUS = 34;
    // The personnel actions the opener asks for: execute or fire a general, retire the ruler.
    static constexpr int32_t SPRITE_EXECUTE = 35;
    static constexpr int32_t SPRITE_FIRE = 36;
    static constexpr int32_t SPRITE_RETIRE = 37;
    // The arrow of a level gained and not yet shown, over the level-up button; its picture set.
    static constexpr int32_t SPRITE_LEVEL_UP_ARROW = 1801080;
    static constexpr int32_t SET_LEVEL_UP_ARROW = 51048;
    // The division page.
    static constexpr int32_t SPRITE_FIRST_TYPE_BUTTON = 38;
    static constexpr int32_t SPRITE_TROOPS_PLUS = 55;
    static constexpr int32_t SPRITE_TROOPS_MINUS = 56;
    // The special-abilities page's icons.
    static constexpr int32_t FIRST_ABILITY_ICON = 43;
    // The special-items page: grid rows from 59, slot backgrounds from 560, equip slots from 567,
    // the offered items' icons at 573 + type, the dragged item.
    static constexpr int32_t SPRITE_FIRST_ITEM_ROW = 59;
    static constexpr int32_t SPRITE_FIRST_SLOT_BACKGROUND = 560;
    static constexpr int32_t SPRITE_FIRST_ITEM = 573;
    static constexpr int32_t SPRITE_DRAG = 1074;
    // Item types the grid can number.
    static constexpr int32_t MAX_ITEM_TYPE = CGeneralInfoItemsPage::MAX_ITEM_TYPE;
    // The level-up page: the points icon, then per skill its icon, plus and minus.
    static constexpr int32_t SPRITE_POINTS_ICON = 1801079;
    static constexpr int32_t SPRITE_COMBAT_PLUS = 1801082;
    static constexpr int32_t SPRITE_COMBAT_MINUS = 1801083;
    static constexpr int32_t SPRITE_INTELLIGENCE_PLUS = 1801086;
    static constexpr int32_t SPRITE_INTELLIGENCE_MINUS = 1801087;
    static constexpr int32_t SPRITE_LEADERSHIP_PLUS = 1801090;
    static constexpr int32_t SPRITE_LEADERSHIP_MINUS = 1801091;
    // Texts.
    static constexpr int32_t TEXT_NAME = 40;
    static constexpr int32_t TEXT_LEVEL = 27;
    static constexpr int32_t TEXT_BRAVERY = 28;
    static constexpr int32_t TEXT_COMBAT_SKILL = 29;
    static constexpr int32_t TEXT_INTELLIGENCE = 30;
    static constexpr int32_t TEXT_LEADERSHIP = 31;
    static constexpr int32_t TEXT_BATTLES = 32;
    static constexpr int32_t TEXT_FIRST_BONUS = 35;
    static constexpr int32_t TEXT_DIVISION_SIZE = 43;
    static constexpr int32_t TEXT_FIRST_POOL = 49;
    static constexpr int32_t TEXT_POINTS = 50100;
    static constexpr int32_t TEXT_LEVEL_UP_COMBAT = 50101;
    static constexpr int32_t TEXT_LEVEL_UP_INTELLIGENCE = 50102;
    static constexpr int32_t TEXT_LEVEL_UP_LEADERSHIP = 50103;
    // The hidden templates the hover copies: the type buttons' descriptions in the buttons' order,
    // then the level-up rows' (points, combat skill, intelligence, leadership).
    static constexpr int32_t TEXT_FIRST_TYPE_DESCRIPTION = 54;
    static constexpr int32_t TEXT_FIRST_LEVEL_UP_DESCRIPTION = 50105;

    // The page switches in the order of CGeneralInfoPages; then the action buttons, the network
    // game and whether the division may be changed.
    struct SOptions
    {
        CGeneralInfoPages::Switches pages = {true, true, true, true, true, true};
        bool bRetireButton = false;
        bool bFireButton = false;
        bool bExecuteButton = false;
        bool bMultiPlay = false;
        bool bDivisionEditable = false;
    };

    CDDDlgYarvGeneralInfo(const CPoint2i& position, CPerson* pPerson, const CPersonList& persons,
                          CCampaignData* pCampaign, const SOptions& options);
    ~CDDDlgYarvGeneralInfo() override;

    HRESULT Init() override;
    // A confirmed question: the execution or dismissal carried out by the nation, or the retirement
    // reported; each closes the pop-up unless the nation refused.
    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
    void ShowPage(int32_t nPage) override;

    const SGeneralInfoOutcome& GetOutcome() const { return m_Actions.GetOutcome(); }

private:
    static SFrame GetFrame();
    static SAbilityIDs GetAbilityIDs();

    // The frame's hooks and the personnel actions (DDDlgYarvGeneralInfo.cpp).
    bool IsRepeating(int32_t nSpriteID) const override;
    void ApplyStep(int32_t nSpriteID) override;
    void Press(int32_t nSpriteID) override;
    bool ReleasesOnItself(int32_t nSpriteID) const override;
    void Release(int32_t nSpriteID) override;
    bool DescribeSprite(int32_t nSpriteID) override;
    void BuildFrameButtons() override;
    void ShowActionButtons();
    void Ask(int32_t nButton);

    // The card, the stats panel and the pages (DDDlgYarvGeneralInfoPages.cpp).
    void BuildStatsPanel() override;
    void BuildDivisionPage() override;
    void BuildLevelUpPage() override;
    void ShowPerson() override;
    void UpdateStats();
    void FillDivisionValues();
    void FillLevelUpValues();
    void PlaceTroopControls();
    void ShowDivisionPage(bool bShow);
    void ShowLevelUpPage(bool bShow);
    // The level-up row under a sprite (0 for the points), -1 when it is none of theirs.
    static int32_t GetLevelUpRow(int32_t nSpriteID);

    // The generals-killed page (DDDlgYarvGeneralInfoRecords.cpp).
    static int32_t GetKilledRowID(int32_t nPersonIndex, int32_t nRecordIndex);
    void BuildKilledPage() override;
    void BuildKilledRow(int32_t nPersonIndex, int32_t nRecordIndex, const CHistoryRecord& record) override;
    void ShowKilledPage(bool bShow);
    void PlaceListRows(int32_t nGlide) override;
    int32_t GetListRowHeight() const;

    // The special-items page (DDDlgYarvGeneralInfoItems.cpp).
    static CGeneralInfoItemsPage::SLayout GetItemsLayout();
    void UpdateItemSlots() override;

    SOptions m_Options;
    CGeneralInfoEdits m_Edits;
    CGeneralInfoActions m_Actions;
    // The action whose question is open: its button.
    int32_t m_nQuestion = -1;
    // The slain generals' rows of every person of the list.
    std::vector<int32_t> m_KilledRowIDs;
};
