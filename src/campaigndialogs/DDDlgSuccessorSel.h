// Who follows the player's ruler: one option per candidate, and beside each his small portrait
// with his name, his age, whether he is married and how many children he has. The player picks
// one and confirms; No leaves the choice to the nation's own rule. The world map hands the answer
// to the campaign when the dialog closes.
#pragma once

#include "dialogs/DDDlgMessageWithOptions.h"
#include "persons/PersonList.h"
#include "worldmap/WrldCampaignDialogHooks.h"

class CCampaignData;

class CDDDlgSuccessorSel : public CDDDlgMessageWithOptions, public CWrldSuccessorAnswer
{
public:
    static constexpr int32_t ROW_HEIGHT = 75;
    static constexpr int32_t ROWS_IN_FIRST_COLUMN = 3;
    // Ids of a candidate's pictures and texts: his person id plus these.
    static constexpr int32_t ID_PORTRAIT = 535;
    static constexpr int32_t ID_NAME = 300000;
    static constexpr int32_t ID_AGE = 50069;
    static constexpr int32_t ID_MARRIED = 150071;
    static constexpr int32_t ID_CHILDREN = 250073;
    // A candidate's marks on his portrait: reward stars, and how near the ruler he stands.
    static constexpr int32_t ID_STARS = 200546;
    static constexpr int32_t ID_CHILD_MARK = 50537;
    static constexpr int32_t ID_SPOUSE_MARK = 100540;
    static constexpr int32_t ID_OTHER_ROYAL_MARK = 150543;
    static constexpr int32_t SET_CHILD = 50509;
    static constexpr int32_t SET_SPOUSE = 50510;
    static constexpr int32_t SET_OTHER_ROYAL = 50511;
    static constexpr int32_t SET_STARS = 50512;
    static constexpr int32_t SET_MINI_PORTRAIT = 508;
    static constexpr int32_t SET_SMALL_PORTRAIT = 50517;
    static constexpr int32_t MAX_STARS = 5;

    CDDDlgSuccessorSel(const CPersonList& candidates, CCampaignData& campaign);

    // A right click on a candidate's portrait opens his person card over the choice; everything
    // else is the options' handling.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    // The candidate whose portrait stands at the point (on the screen), null for none.
    CPerson* FindCandidateAt(const CPoint2i& point) const;

    // The candidate chosen, -1 after No (the nation's rule chooses).
    int32_t GetChosenPersonID() const override;
    // Where the candidate of the index (from 0) stands: three in the first column, the rest in
    // the second.
    static CPoint2i GetRowPoint(int32_t nIndex);
    // The person's living children of his own nation (0 when he belongs to no campaign).
    static int32_t CountChildren(const CPerson& person);

    CPersonList m_Candidates;

    // The candidate's small (or mini) picture, loaded once under an id of his own; the id.
    int32_t LoadSmallPortrait(CPerson& person);
    int32_t LoadMiniPortrait(CPerson& person);

private:
    void BuildCandidateRows(CCampaignData& campaign);
    void AddCandidateFacts(CCampaignData& campaign, CPerson& person, const CPoint2i& at);
    int32_t LoadSizedPortrait(CPerson& person, int32_t nSetID, const char* pSize);
    // His reward stars and his family mark, attached to his portrait.
    void AddCandidateIcons(CDDSprite& portrait, const CPerson& person);
    CCampaignData& m_Campaign;
};
