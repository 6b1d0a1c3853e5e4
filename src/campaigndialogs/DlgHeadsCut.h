// The heads-cut list: the enemy generals a person has slain, one row each (tiny portrait, name, year,
// court title, nation flag and name) in a window of eight rows that two arrows scroll. A header
// click sorts by its column, ascending first and then alternately; a row click shows the slain
// general's large portrait and story below the list, and "more" opens a story too long for its box.
// The list is the dialog's own copy: sorting changes nothing of the person's. Return closes it.
#pragma once

#include "persons/HistoryList.h"
#include "ui/DDDialog.h"

#include <unordered_map>

class CDlgHeadsCut : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 66;
    static constexpr int32_t VISIBLE_ROWS = 8;
    // The four columns, in header order.
    static constexpr int32_t COLUMN_NAME = 0;
    static constexpr int32_t COLUMN_YEAR = 1;
    static constexpr int32_t COLUMN_TITLE = 2;
    static constexpr int32_t COLUMN_NATION = 3;
    static constexpr int32_t COLUMN_COUNT = 4;
    // Fixed sprites: the headers are 1 to 4.
    static constexpr int32_t SPRITE_FIRST_HEADER = 1;
    static constexpr int32_t SPRITE_RETURN = 50007;
    static constexpr int32_t SPRITE_UP = 50008;
    static constexpr int32_t SPRITE_DOWN = 50009;
    static constexpr int32_t SPRITE_MORE = 50010;
    // A row's elements are numbered from its key (0 to MAX_ROW_KEY) plus these.
    static constexpr int32_t MAX_ROW_KEY = 49999;
    static constexpr int32_t ROW_BACKGROUND = 6;
    static constexpr int32_t ROW_FLAG = 50011;
    static constexpr int32_t ROW_LARGE_PORTRAIT = 100012;
    static constexpr int32_t ROW_TINY_PORTRAIT = 150013;
    static constexpr int32_t ROW_NAME = 4;
    static constexpr int32_t ROW_YEAR = 50005;
    static constexpr int32_t ROW_TITLE = 100006;
    static constexpr int32_t ROW_NATION = 150007;
    static constexpr int32_t ROW_DESCRIPTION = 200008;
    // The story's box under the list.
    static constexpr int32_t DESCRIPTION_WIDTH = 371;
    static constexpr int32_t DESCRIPTION_HEIGHT = 60;

    // The records are shared with the person's list, not copied; null entries are left out.
    explicit CDlgHeadsCut(const CHistoryList& records);

    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // Toggles the column's direction and sorts by it (nothing for an empty list).
    void SortBy(int32_t nColumn);
    // Moves the first row shown, kept inside the list.
    void ScrollBy(int32_t nDelta);
    // Shows the row's story and large portrait (a key without a row: nothing).
    void Select(int32_t nKey);
    // The selected row's whole story in a picture dialog that closes on a click.
    void OpenFullDescription();

    const CHistoryList& GetRecords() const { return m_Records; }
    int32_t GetTopRow() const { return m_nTopRow; }
    int32_t GetSelectedID() const { return m_nSelectedID; }
    int32_t GetSortColumn() const { return m_nSortColumn; }
    // The number its row's elements are made from; -1 for a record not listed.
    int32_t GetRowKey(const CHistoryRecord* pRecord) const;

private:
    void BuildButtons();
    void BuildHeaders();
    void BuildRow(int32_t nIndex);
    void PlaceRows();
    void ShowRows();
    void SetRowVisible(int32_t nKey, bool bShow);
    void ShowDescription(const CHistoryRecord& record, int32_t nKey);
    void ShowLargePortrait(const CHistoryRecord& record, int32_t nKey);
    int32_t HeaderRight(int32_t nColumn) const;
    int32_t RowKeyOfSprite(int32_t nSpriteID) const;
    void OnLButtonDown(const CPoint2i& point);
    void OnLButtonUp(const CPoint2i& point);
    const CHistoryRecord* FindRecord(int32_t nKey) const;

    CHistoryList m_Records;
    bool m_bNameAscending = false;
    bool m_bYearAscending = false;
    bool m_bTitleAscending = false;
    bool m_bNationAscending = false;
    int32_t m_nSortColumn = COLUMN_NAME;
    int32_t m_nTopRow = 0;
    int32_t m_nSelectedID = -1;
    // Each listed record's key: its id when that is free and in range, else the next free number,
    // so that no two rows share an element.
    std::unordered_map<const CHistoryRecord*, int32_t> m_RowKeys;
};
