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
    // The children the person fathered or bore, alive or not.
    static int32_t CountChildren(const CCampaignData& campaign, const CPerson& person);

    CPersonList m_Candidates;

private:
    void BuildCandidateRows(CCampaignData& campaign);
    CCampaignData& m_Campaign;
};
