// The campaign-end screen of the flagged editions: the ending movie over black, then the report:
// the portraits of the nation's persons, the ruler's first, in pages of thirty, and the score view
// (the description of the reign, the scores, the ruler's and the nation's records) that a toggle
// swaps with the portraits. Return leads to the exit confirmation.
#pragma once

#include "frontend/DDModeCmpgnEnd.h"

class CDDRolloverCmdBtn;

// Scene ids.
constexpr int32_t CMPGNEND_BUTTON_RETURN = 1;
constexpr int32_t CMPGNEND_BUTTON_NEXT = 2;
constexpr int32_t CMPGNEND_BUTTON_PREV = 3;
constexpr int32_t CMPGNEND_BUTTON_TOGGLE = 207;
// The ruler's portrait; gallery portrait n (from 1) is sprite n + 5, its cover n + 106.
constexpr int32_t CMPGNEND_RULER_PORTRAIT = 5;
constexpr int32_t CMPGNEND_COVER_OFFSET = 101;
constexpr int32_t CMPGNEND_MAX_PORTRAITS = 100;
constexpr int32_t CMPGNEND_PORTRAITS_PER_PAGE = 30;
// A right click opens the card of the ruler's portrait or of a gallery portrait up to this id.
constexpr int32_t CMPGNEND_LAST_CARD_PORTRAIT = 104;
// The score view's text blocks.
constexpr int32_t CMPGNEND_FIRST_SCORE_TEXT = 1021;
constexpr int32_t CMPGNEND_LAST_SCORE_TEXT = 1089;
constexpr int32_t CMPGNEND_DESCRIPTION_TEXT = 1021;
constexpr int32_t CMPGNEND_TOTAL_SCORE_TEXT = 1083;

class CDDModeCmpgnEndYarv : public CDDModeCmpgnEnd
{
public:
    explicit CDDModeCmpgnEndYarv(CDDInterModeData* pRecord);

    // The black background and the ending movie; without a movie the report comes at once.
    int32_t Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // The report's frame (background and buttons), then the report.
    int32_t HandleMovieFinished() override;
    void ShowRulerReport() override;
    // Shows or hides the portraits of a page (from 1).
    void ShowPage(int32_t nPage, bool bVisible);
    void ShowScoreTexts(bool bVisible);
    void HidePortraitPages();

    int32_t GetCurrentPage() const { return m_nCurrentPage; }
    int32_t GetPageCount() const { return m_nPageCount; }
    bool AreScoresShown() const { return m_bScoresShown != 0; }

    CDDRolloverCmdBtn* m_pReturnBtn = nullptr;
    CDDRolloverCmdBtn* m_pNextBtn = nullptr;
    CDDRolloverCmdBtn* m_pPrevBtn = nullptr;
    int32_t m_nCurrentPage = 1;
    int32_t m_nPageCount = 1;
    BYTE m_bScoresShown = 0;

protected:
    const char* GetKeyPrefix() const override { return "LOCALTEXT_STD_CMPGNEND_"; }
    CCampaignData::SCampaignEndSuccessorRules GetSuccessorRules() const override;
    bool CourtReactsToSuccession() const override { return true; }
    // Its own buttons lead out; sprite 2 is the next-page button here.
    int32_t GetExitSpriteID() const override { return -1; }

private:
    void BuildReportFrame();
    CDDRolloverCmdBtn* NewButton(int32_t nID, int32_t nLabelID, const CPoint2i& at, const char* pLabelKey);
    // The four battle tallies of the player's nation along the top.
    void BuildNationTallies();
    // The nation's persons of the gallery, without the ruler whose reign ended.
    void CollectGalleryPersons(CPersonList& persons) const;
    void BuildPortraitGallery();
    // The person of the portrait under the point (its cover and icons count as the portrait).
    CPerson* FindPortraitPerson(const CPoint2i& point) const;
    // A right click on a portrait: the general-info card of its person.
    void OpenPersonCard(const CPoint2i& point);
    // The reward stars and the family role of the person of portrait n (0: the ruler).
    void DecoratePortrait(CDDSprite* pPortrait, int32_t n, CPerson& person, bool bVisible);
    void BuildScorePage();
    // The return button: the exit confirmation, or in the mission series' edition straight on.
    void Return();
    void TurnPage(int32_t nStep);
    void ToggleScores();
    bool IsButtonHit(const CDDSprite* pButton, const CPoint2i& point) const;
};
