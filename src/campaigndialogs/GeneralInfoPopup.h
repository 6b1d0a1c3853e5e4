// What the general-info pop-ups of the editions share: the person shown and the list the player
// browses, the page model, the rows' scroll, the repeat of held plus and minus buttons and the
// special-items page; the frame (background, category buttons, OK, next and previous, the scroll
// buttons, the description box and the level-up arrow) on each pop-up's ids; the keys, the
// messages' dispatch, the frame-by-frame update; the person card's portrait, name, biography and
// stats numbers; and the special-abilities page. Each pop-up adds its own pages and buttons through
// the hooks below.
#pragma once

#include "campaigndialogs/GeneralInfoItemsPage.h"
#include "campaigndialogs/GeneralInfoPages.h"
#include "campaigndialogs/GeneralInfoRepeat.h"
#include "campaigndialogs/GeneralInfoScroll.h"
#include "campaigndialogs/GeneralInfoStats.h"
#include "persons/PersonList.h"
#include "platform/WinTypes.h"
#include "ui/DDDialog.h"

#include <array>
#include <string>
#include <vector>

class CCampaignData;
class CHistoryRecord;

class CGeneralInfoPopup : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 70;
    static constexpr int32_t SPRITE_SCROLL_UP = 1;
    static constexpr int32_t SPRITE_SCROLL_DOWN = 2;
    static constexpr int32_t SPRITE_PORTRAIT = 4;
    static constexpr int32_t TEXT_DESCRIPTION = 0;
    static constexpr int32_t TEXT_BIOGRAPHY = 50093;
    // The templates of the category buttons' descriptions: 8 for the first page's.
    static constexpr int32_t TEXT_FIRST_CATEGORY_DESCRIPTION = 8;
    // A slain general's row: the person's place in the list times the stride, plus the record's
    // place in his list, plus the pop-up's first row id.
    static constexpr int32_t KILLED_PERSON_STRIDE = 50000;
    static constexpr int32_t ABILITY_COUNT = 10;

    // The frame's ids and texts of one pop-up.
    struct SFrame
    {
        const char* pBackground = "";
        // The category buttons, OK, next and previous.
        int32_t nFirstCategory = 0;
        int32_t nOk = 0;
        int32_t nNext = 0;
        int32_t nPrevious = 0;
        // The OK button's label.
        int32_t nOkLabel = 0;
        std::string okLabelTag;
        std::array<std::string, CGeneralInfoPages::PAGE_COUNT> categoryLabelTags;
        std::array<std::string, CGeneralInfoPages::PAGE_COUNT> categoryDescriptionTags;
        // The level-up arrow's sprite and picture set.
        int32_t nLevelUpArrow = 0;
        int32_t nLevelUpArrowSet = 0;
        // The line the message handler logs.
        const char* pLogLine = "";
        // The editions in which a description copied into the box keeps the box's own font rather
        // than the template's; the ability descriptions have their own set.
        DWORD dwOwnFontEditions = 0;
        DWORD dwOwnAbilityFontEditions = 0;
    };

    // The special-abilities page's ids: the icons' picture sets and sprites, the names' and
    // descriptions' texts, and the text shown when the person has none.
    struct SAbilityIDs
    {
        int32_t nFirstSet = 0;
        int32_t nFirstIcon = 0;
        int32_t nFirstName = 0;
        int32_t nFirstDescription = 0;
        int32_t nNone = 0;
        const char* pNoneTag = "";
        CPoint2i noneAt;
    };

    // The stats panel: the six values' rows (level, bravery, combat skill, intelligence, leadership,
    // battles) with the item bonuses beside the middle four, then a bar under its label for each
    // division type; their texts' and sprites' ids and their places.
    struct SStatsLayout
    {
        int32_t nFirstValue = 0;
        int32_t nFirstBonus = 0;
        int32_t nTop = 0;
        int32_t nStep = 0;
        int32_t nBonusFont = 0;
        int32_t nBars = 0;
        int32_t nFirstYellowBar = 0;
        int32_t nFirstRedBar = 0;
        int32_t nYellowSet = 0;
        int32_t nRedSet = 0;
        int32_t nBarsTop = 0;
        int32_t nBarsStep = 0;
        int32_t nBarX = 0;
        int32_t nBarUnderLabel = 0;
        // The labels' tags: the six rows', then one for each bar.
        std::vector<std::string> labelTags;
    };

    CGeneralInfoPopup(const CPoint2i& position, CPerson* pPerson, const CPersonList& persons, CCampaignData* pCampaign,
                      const CGeneralInfoPages::Switches& pages, int32_t nScrollPixels, const SFrame& frame,
                      const SAbilityIDs& abilities, const CGeneralInfoItemsPage::SLayout& items);
    ~CGeneralInfoPopup() override;

    // Builds the frame, the stats panel and the pages, shows the person and the first page he can
    // take.
    HRESULT Init() override;
    HRESULT UpdateRollover() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    CPerson* GetPerson() const { return m_pPerson; }
    int32_t GetCategory() const { return m_nCategory; }
    const CGeneralInfoPages& GetPages() const { return m_Pages; }
    const std::vector<int32_t>& GetRows() const { return m_lstRows; }
    const CGeneralInfoScroll& GetScroll() const { return m_Scroll; }
    // Shows the page (its category button chosen) and hides the others.
    virtual void ShowPage(int32_t nPage) = 0;
    // Another person: his card, his page switches, and a page he can take.
    void Browse(CPerson* pPerson);

    // The pages whose rows are the slain generals or the abilities.
    static bool IsListPage(int32_t nPage);
    // The small portrait of a slain general's record: its base picture's "Mini" size.
    static std::string GetMiniPortraitPath(const CHistoryRecord& record);

protected:
    // The buttons a pop-up adds to the frame (the personnel actions), its person card and pages.
    virtual void BuildFrameButtons() {}
    virtual void BuildStatsPanel() = 0;
    virtual void BuildDivisionPage() = 0;
    virtual void BuildLevelUpPage() = 0;
    virtual void BuildKilledPage() = 0;
    virtual void ShowPerson() = 0;
    virtual void UpdateItemSlots() = 0;
    // The plus and minus buttons that repeat their step while held, and their step.
    virtual bool IsRepeating(int32_t nSpriteID) const = 0;
    virtual void ApplyStep(int32_t nSpriteID) = 0;
    // A press on an opaque sprite: which becomes the pressed sprite and which shows pressed.
    virtual void Press(int32_t nSpriteID) = 0;
    // The pressed sprite that goes back to its normal cell when released on itself too.
    virtual bool ReleasesOnItself(int32_t nSpriteID) const = 0;
    // A release on an opaque sprite the frame does not handle (a page's buttons).
    virtual void Release(int32_t nSpriteID) = 0;
    // The hover's description of a page's sprite; false when the sprite has none here.
    virtual bool DescribeSprite(int32_t nSpriteID) = 0;
    // The hover over any sprite before it is described (-1: none).
    virtual void Hover(int32_t) {}
    // The scroll buttons' step of the rows, and the list page's rows during a glide.
    virtual void ScrollRows(int32_t n);
    virtual void PlaceListRows(int32_t nGlide) = 0;

    // A picture of the edition's common images, and a text raised above the pages' panels and
    // buttons.
    static const char* GetCmnImagePath(const char* pImage);
    static void PutOnTop(CTextBlock* pText);

    // The frame: background, buttons, labels, description box, level-up arrow; then the six pages.
    void BuildFrame();
    void BuildPages();
    void BuildButton(const char* pImage, int32_t nSetID, int32_t nSpriteID, const CPoint2i& at, int32_t nDepth);
    void UpdateCategoryButtons();
    // A page shown: its category button chosen, no rows yet; then the scroll buttons greyed when
    // the rows fit.
    void BeginPage(int32_t nPage);
    void EndPage();
    bool IsCategoryButton(int32_t nSpriteID) const;
    bool IsOpaque(int32_t nSpriteID) const;
    void SetCell(int32_t nSpriteID, int32_t nCell);
    void SetNumber(int32_t nTextID, int32_t nValue);
    void ShowText(int32_t nTextID, bool bShow);
    void ShowSprite(int32_t nSpriteID, bool bShow);
    // Copies the template's text (and font where the pop-up says so) into the description box.
    void DescribeWith(int32_t nTextID, DWORD dwOwnFontEditions);
    void DescribeWith(int32_t nTextID) { DescribeWith(nTextID, m_Frame.dwOwnFontEditions); }
    // Makes the text the row's label, drawn with it at the given place within it.
    void MakeLabelOf(CDDSprite& row, CTextBlock* pText, const CPoint2i& at);

    // The person card: the name and portrait, the biography (an empty tag takes the fallback when
    // there is one), the level-up arrow; the stats panel's six values and three item bonuses.
    void BuildBiography();
    void ShowNameAndPortrait(int32_t nNameText, const CPoint2i& portraitAt);
    void ShowBiography(const char* pFallbackTag);
    void ShowLevelUpArrow();
    void BuildStatsRows(const SStatsLayout& layout);
    CGeneralInfoStats::Bonuses FillStatsValues(int32_t nFirstValue, int32_t nFirstBonus);

    // The slain generals' rows: one built for every record of every person of the list, and those
    // of the person shown collected into the page's rows.
    virtual void BuildKilledRow(int32_t nPersonIndex, int32_t nRecordIndex, const CHistoryRecord& record) = 0;
    void BuildKilledRows();
    void CollectKilledRows(int32_t nFirstRowID);

    // The special-abilities page.
    void BuildAbilitiesPage();
    void ShowAbilitiesPage(bool bShow);
    bool DescribeAbility(int32_t nSpriteID);

    CPerson* m_pPerson = nullptr;
    CPersonList m_lstPersons;
    CCampaignData* m_pCampaignData = nullptr;
    CGeneralInfoPages m_Pages;
    CGeneralInfoScroll m_Scroll;
    CGeneralInfoRepeat m_Repeat;
    CGeneralInfoItemsPage m_ItemsPage;
    int32_t m_nCategory = 0;
    int32_t m_nPressedSprite = -1;
    int32_t m_nFrameCount = 0;
    int32_t m_nGlide = 0;
    // The rows of the page shown.
    std::vector<int32_t> m_lstRows;

private:
    void OnLButtonDown(const CPoint2i& point);
    void OnLButtonUp(const CPoint2i& point);
    void OnKey(UINT nMessage, WPARAM wParam);
    void Describe(const CPoint2i& point);

    SFrame m_Frame;
    SAbilityIDs m_Abilities;
};
