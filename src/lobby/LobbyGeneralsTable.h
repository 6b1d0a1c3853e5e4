// The table of the available-generals dialog: the generals offered that the player's army does not
// hold yet, ten rows at a time, sorted by the column header clicked last, with the general the
// player picked. One he cannot afford (rating above his gold) is shown greyed and cannot be picked.
// The dialog draws the rows; this class decides what they hold.
#pragma once

#include "persons/PersonList.h"

#include <map>

constexpr int32_t LOBBY_TABLE_VISIBLE_ROWS = 10;

enum ELobbyGeneralsColumn : int32_t
{
    LOBBY_COLUMN_NAME,
    LOBBY_COLUMN_COST,
    LOBBY_COLUMN_SPEARMEN,
    LOBBY_COLUMN_SWORDSMEN,
    LOBBY_COLUMN_ARCHERS,
    LOBBY_COLUMN_RIFLES,
    LOBBY_COLUMN_CAVALRY,
    LOBBY_COLUMN_LEADERSHIP,
    LOBBY_COLUMN_COUNT,
};

class CLobbyGeneralsTable
{
public:
    // The pool and the chosen generals are copied as lists; the persons stay the caller's. A
    // chosen general copied from a person of the pool stands for that person (the sources: a
    // general's id to the id he was copied from).
    CLobbyGeneralsTable(const CPersonList& pool, const CPersonList& chosen, int32_t nGold, bool bRifleColumn,
                        const std::map<int32_t, int32_t>& sources = {});

    // The rows: the pool without the generals of the army, in the pool's order.
    void BuildShownList();
    const CPersonList& GetShown() const { return m_Shown; }
    int32_t GetRowCount() const { return m_Shown.GetCount(); }

    // The top row moves by n rows (the arrows and Up and Down one, Page Up and Page Down twelve),
    // kept within 0 and the row count less ten.
    void ScrollBy(int32_t nRows);
    int32_t GetFirstRow() const { return m_nFirstRow; }
    bool IsRowVisible(int32_t nRow) const;

    bool IsAffordable(CPerson& general) const;
    // A click on a general's row: he is picked when affordable, otherwise no one is.
    void PickRow(int32_t nPersonID);
    int32_t GetSelectedPersonID() const { return m_nSelectedPersonID; }

    // A column header clicked: its direction flips and the rows are sorted by it. False (nothing
    // done) without rows, or for the rifle column where it does not exist.
    bool SortByColumn(int32_t nColumn);
    int32_t GetSortKey() const { return m_nSortKey; }
    bool HasRifleColumn() const { return m_bRifleColumn; }
    int32_t GetGold() const { return m_nGold; }

private:
    CPersonList m_Pool;
    CPersonList m_Chosen;
    CPersonList m_Shown;
    std::map<int32_t, int32_t> m_Sources;
    int32_t m_nGold = 0;
    bool m_bRifleColumn = false;
    int32_t m_nFirstRow = 0;
    int32_t m_nSelectedPersonID = -1;
    bool m_abSortFlag[LOBBY_COLUMN_COUNT] = {};
    int32_t m_nSortKey = 0;
};
