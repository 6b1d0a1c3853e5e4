// The Bexa edition's general-info pop-up: the person card and the six pages of the general-info
// pop-up, with five division types (rifles beside the four of the other editions), level-up points
// spent on the five division-type skills instead of combat skill, intelligence and leadership, and
// the slain generals shown with their clans' icons. It has no personnel actions and no network or
// edit switches: what the player changes (the division type he leads, his skills, his items) is
// made in the person at once, and nothing is reported back when it closes.
#pragma once

#include "campaigndialogs/GeneralInfoPopup.h"

#include <array>
#include <vector>

class CDDDlgBexaGeneralInfo : public CGeneralInfoPopup
{
public:
    static constexpr int32_t SPRITE_FIRST_YELLOW_BAR = 17;
    static constexpr int32_t SPRITE_FIRST_RED_BAR = 22;
    static constexpr int32_t SPRITE_FIRST_CATEGORY = 28;
    static constexpr int32_t SPRITE_OK = 35;
    static constexpr int32_t SPRITE_NEXT = 36;
    static constexpr int32_t SPRITE_PREVIOUS = 37;
    static constexpr int32_t SPRITE_LEVEL_UP_ARROW = 1201079;
    static constexpr int32_t SET_LEVEL_UP_ARROW = 50563;
    // The division page's type buttons: light infantry, heavy infantry, archers, cavalry, rifles.
    static constexpr int32_t SPRITE_FIRST_TYPE_BUTTON = 38;
    static constexpr int32_t TYPE_COUNT = 5;
    static constexpr int32_t FIRST_ABILITY_ICON = 44;
    // The level-up page: the points icon, then per skill row its icon, plus (icon + 1) and minus
    // (icon + 2).
    static constexpr int32_t SPRITE_POINTS_ICON = 1201078;
    static constexpr int32_t SPRITE_FIRST_SKILL_ICON = 1201092;
    static constexpr int32_t SKILL_ROW_STEP = 4;
    // A slain general's row: the person's place in the list times the stride, plus the record's id.
    static constexpr int32_t KILLED_ROW = 1076;
    static constexpr int32_t KILLED_PORTRAIT = 601077;
    // The special-items page: grid rows from 60, slot backgrounds from 561, equip slots from 568,
    // the items' icons at 574 + type, the dragged item.
    static constexpr int32_t SPRITE_FIRST_ITEM_ROW = 60;
    static constexpr int32_t SPRITE_FIRST_SLOT_BACKGROUND = 561;
    static constexpr int32_t SPRITE_FIRST_SLOT = 568;
    static constexpr int32_t SPRITE_FIRST_ITEM = 574;
    static constexpr int32_t SPRITE_DRAG = 1075;
    static constexpr int32_t TEXT_NAME = 41;
    static constexpr int32_t TEXT_LEVEL = 28;
    static constexpr int32_t TEXT_BRAVERY = 29;
    static constexpr int32_t TEXT_FIRST_BONUS = 36;
    static constexpr int32_t TEXT_DIVISION_SIZE_LABEL = 43;
    static constexpr int32_t TEXT_DIVISION_SIZE = 44;
    static constexpr int32_t TEXT_FIRST_TYPE_DESCRIPTION = 57;
    static constexpr int32_t TEXT_NO_ABILITIES = 64;
    static constexpr int32_t TEXT_NO_KILLS = 90;
    static constexpr int32_t TEXT_POINTS = 50105;
    static constexpr int32_t TEXT_FIRST_SKILL = 50109;

    // The division types in the order of the type buttons, the bars and the skill rows.
    static constexpr std::array<int32_t, TYPE_COUNT> TYPES_IN_ROWS = {0, 1, 4, 2, 3};

    // The page switches in the opener's order (biography, division type, special abilities,
    // special items, generals killed, level-up).
    CDDDlgBexaGeneralInfo(const CPoint2i& position, CPerson* pPerson, const CPersonList& persons,
                          CCampaignData* pCampaign, const CGeneralInfoPages::Switches& pages);
    ~CDDDlgBexaGeneralInfo() override;

    void ShowPage(int32_t nPage) override;

    // The picture set and file of a slain general's row by his clan's code; codes outside 1 to 8
    // take the one of the other clans.
    static int32_t GetClanIconSet(int32_t nClan);
    static const char* GetClanIconFile(int32_t nClan);
    // The type button of a division type (an unknown type takes the first), and the text that
    // describes the type.
    static int32_t GetTypeButton(int32_t nType);
    static int32_t GetTypeDescription(int32_t nType);
    // The rows that fit the list window of a page: five division types, six slain generals, five
    // abilities, three rows of items, four otherwise.
    static int32_t GetVisibleRowsOfPage(int32_t nPage);
    // One step (+1 or -1) of level-up points on the skill of a division type: refused below the
    // floor (the skill when the person was shown) and without points to spend; a skill never rises
    // past 99 and a plus never lowers it. False when nothing changed.
    static bool SpendPointsOnDivisionSkill(CPerson& person, int32_t nType, int32_t nStep, int32_t nFloor);
    // The stored skill of a division type and its adder.
    static int32_t GetStoredSkill(const CPerson& person, int32_t nType);
    static void AddDivisionSkill(CPerson& person, int32_t nType, int32_t nAmount);

private:
    static SFrame GetFrame();
    static SAbilityIDs GetAbilityIDs();

    // The frame's hooks (DDDlgBexaGeneralInfo.cpp).
    bool IsRepeating(int32_t nSpriteID) const override;
    void ApplyStep(int32_t nSpriteID) override;
    void Press(int32_t nSpriteID) override;
    bool ReleasesOnItself(int32_t nSpriteID) const override;
    void Release(int32_t nSpriteID) override;
    bool DescribeSprite(int32_t nSpriteID) override;
    void ScrollRows(int32_t n) override;
    void PlaceListRows(int32_t nGlide) override;

    // The card, the stats panel, the biography, division and level-up pages
    // (DDDlgBexaGeneralInfoPages.cpp).
    void BuildStatsPanel() override;
    void BuildDivisionPage() override;
    void BuildLevelUpPage() override;
    void ShowPerson() override;
    void UpdateStats();
    void FillDivisionSize();
    void PlaceDivisionSize(int32_t nType);
    void ChooseDivisionType(int32_t nType);
    void FillLevelUpValues();
    void ShowDivisionPage(bool bShow);
    void ShowLevelUpPage(bool bShow);
    bool DescribeLevelUp(int32_t nSpriteID);

    // The slain generals' page and the rows' scrolling (DDDlgBexaGeneralInfoRecords.cpp).
    void BuildKilledPage() override;
    void BuildKilledRow(int32_t nPersonIndex, int32_t nRecordIndex, const CHistoryRecord& record) override;
    void ShowKilledPage(bool bShow);
    // The hover lights the slain general's row under the cursor (its portrait's too).
    void Hover(int32_t nSpriteID) override;
    // The rows from the first row shown, nGlide pixels along during a scroll; then those whose
    // rectangle meets the list window are shown and the others hidden.
    void LayoutRows(int32_t nGlide);
    void ClipRows();
    CPoint2i GetListOrigin() const;

    // The special-items page (DDDlgBexaGeneralInfoItems.cpp).
    static CGeneralInfoItemsPage::SLayout GetItemsLayout();
    void UpdateItemSlots() override;

    // The skills of the five division types when the person was shown (rows' order): a minus step
    // gives back only what was spent since.
    std::array<int32_t, TYPE_COUNT> m_aMinDivisionSkill = {-1, -1, -1, -1, -1};
    CRect2i m_rcListWindow;
    std::vector<int32_t> m_lstKilledRowIDs;
};
