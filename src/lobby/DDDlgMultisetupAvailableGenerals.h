// The available-generals dialog of the set-up lobby: a table of the generals the player may buy,
// ten rows at a time (small portrait, name, cost and skills), sorted by a click on a column header,
// scrolled by the arrows and the Up, Down, Page Up and Page Down keys. A general the gold does not
// cover is greyed and cannot be picked. OK or Cancel (or Y and N) close it; the lobby then reads
// the answer and the general picked. What the rows hold is the generals table's; this class draws it.
#pragma once

#include "dialogs/DDDlgConfirm.h"
#include "lobby/LobbyGeneralsTable.h"

#include <map>

class CNation;

class CDDDlgMultisetupAvailableGenerals : public CDDDlgConfirm
{
public:
    static constexpr int32_t DIALOG_KIND = 69;
    // The lobby opens it under this id.
    static constexpr int32_t LOBBY_DIALOG_ID = 3308;
    static constexpr int32_t SPRITE_FIRST_HEADER = 7;
    static constexpr int32_t SPRITE_SCROLL_UP = 100019;
    static constexpr int32_t SPRITE_SCROLL_DOWN = 100020;
    static constexpr int32_t ROW_SPRITE_OFFSET = 17;
    static constexpr int32_t PORTRAIT_SPRITE_OFFSET = 50018;

    // The lists are copied (their nodes only); the persons stay the opener's. The sources map a
    // general of the army to the pool person he was copied from.
    CDDDlgMultisetupAvailableGenerals(const CPersonList& pool, const CPersonList& chosen, CNation* pNation,
                                      int32_t nGold, const std::map<int32_t, int32_t>& sources = {});

    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    int32_t GetSelectedPersonID() const { return m_Table.GetSelectedPersonID(); }
    const CLobbyGeneralsTable& GetTable() const { return m_Table; }
    CNation* GetNation() const { return m_pNation; }
    // The header sprite of a column (-1 for the rifle column where there is none).
    static int32_t HeaderSpriteOf(int32_t nColumn);

private:
    void InitRows();
    void LoadHeaderImages();
    void InitColumnHeaders();
    void InitScrollButtons();
    void InitRow(CDDSprite* pRow, CPerson& general);
    void LayOutRows();
    void SetRowY(CPerson& general, int32_t y);
    void ShowVisibleRows();
    void HandleHeaderClick(const CPoint2i& point);
    void HandleKeyDown(WPARAM wParam);
    void HandleKeyUp(WPARAM wParam);
    void HandlePress(const CPoint2i& point);
    void HandleRelease(const CPoint2i& point);
    void SetCell(int32_t nSpriteID, int32_t nColumn);
    bool HasColumn(int32_t nColumn) const;
    int32_t ColumnOfHeader(int32_t nSpriteID) const;

    CLobbyGeneralsTable m_Table;
    CNation* m_pNation = nullptr;
    int32_t m_anHeaderX[LOBBY_COLUMN_COUNT] = {};
    int32_t m_nRowPitch = 20;
};
