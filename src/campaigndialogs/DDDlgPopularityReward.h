// January's civil rewards: the ruler and his office holders as a small tree, the governors on
// pages of six, and the reward tokens the nation's pool affords. The player drags a token onto an
// official's portrait; the nation gives the reward (popularity, satisfaction by his ambition) and
// its pool pays. The ruler takes none, and nobody takes two in one sitting.
#pragma once

#include "foundation/IntList.h"
#include "persons/PersonList.h"
#include "ui/DDDialog.h"

class CNation;

class CDDDlgPopularityReward : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 40;
    static constexpr int32_t MAX_TOKENS = 10;
    static constexpr int32_t TOKENS_PER_ROW = 5;
    static constexpr int32_t GRID_COLUMNS = 3;
    static constexpr int32_t GRID_ROWS = 2;
    static constexpr int32_t PER_PAGE = GRID_COLUMNS * GRID_ROWS;
    static constexpr int32_t OK_BUTTON = 0;
    static constexpr int32_t NEXT_ARROW = 400020;
    static constexpr int32_t PREV_ARROW = 400021;
    static constexpr int32_t FIRST_TOKEN = 400009;
    // A person's portrait is his id plus one; his castle's name the same id among the texts.
    static constexpr int32_t PORTRAIT_OFFSET = 1;
    // The tree's lines: the one joining a person (+ his id) and the governors' vertical line.
    static constexpr int32_t LINE_OFFSET = 400023;
    static constexpr int32_t GRID_LINE = 400022;
    static constexpr int32_t SET_SHORT_LINE = 50012;
    static constexpr int32_t SET_LONG_LINE = 50013;
    static constexpr int32_t SET_GRID_LINE = 50014;
    static constexpr int32_t NAME_OFFSET = 200000;
    // A portrait's marks: his reward stars, and the ruler's or his family's mark (ruler, spouse,
    // child, other member, one id step apart), each his id plus these.
    static constexpr int32_t ID_STARS = 50002;
    static constexpr int32_t ID_FIRST_FAMILY_MARK = 200005;
    static constexpr int32_t FAMILY_MARK_ID_STEP = 50001;
    static constexpr int32_t SET_STARS = 1;
    static constexpr int32_t SET_FIRST_FAMILY_MARK = 3;
    static constexpr int32_t MAX_STARS = 5;

    // The reward tokens offered and the persons to show (the order is the dialog's own).
    CDDDlgPopularityReward(CNation& nation, int32_t nRewards, const CPersonList& persons);

    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The display order: the ruler, the prime minister, the other office holders, the governors.
    static void OrderPersons(const CPersonList& persons, CPersonList& out);
    int32_t GetPage() const { return m_nPage; }
    int32_t GetPageCount() const { return m_nPageCount; }
    int32_t GetTokenCount() const { return m_nRewards; }
    bool IsShownOnPage(int32_t nPersonID) const;

    CPersonList m_Persons;
    CIntList m_Rewarded;

private:
    // The marks on a portrait, made once and refreshed after a reward.
    void AddPortraitIcons(CDDSprite* pPortrait, int32_t nPersonID, CPerson* pPerson);
    CPoint2i GetPlace(int32_t nIndex) const;
    void ShowPage(int32_t nPage);
    // The line that joins the person at the place to the tree: the minister's and every grid
    // place's but the second row's first (the vertical line reaches it); nGrid is his grid place
    // from 0, -1 for the minister.
    void AddTreeLine(int32_t nPersonID, const CPoint2i& at, int32_t nGrid, int32_t nPage);
    void Drop(const CPoint2i& point);
    void Refuse(const char* pTag);
    CDDSprite* FindPortraitAt(const CPoint2i& point) const;

    CNation& m_Nation;
    int32_t m_nRewards = 0;
    int32_t m_nPage = 0;
    int32_t m_nPageCount = 1;
    CDDSprite* m_pDraggedToken = nullptr;
    CPoint2i m_DragStart;
    CPoint2i m_DragGrab;
    int32_t m_nPressed = -1;
};
