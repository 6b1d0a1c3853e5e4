// The world map's person table as a player sees it: the row of the window's line r (0 to 11), its
// cells on a page (the page on display unless told) and the status mark it shows. Every test
// that picks a row of the table goes through these.
#pragma once

#include "persons/Person.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <string>

// The row sprite of the person in line r of the window; null below the list's end.
inline CDDSprite* SHEET_RowSprite(const CDDModeWrld& map, int32_t r)
{
    const CPerson* pPerson = map.GetPersonInWindowRow(r);
    return pPerson ? map.GetScrollScene()->GetSprite(CDDModeWrld::SPREADSHEET_ROW_BASE + pPerson->GetID()) : nullptr;
}

// Column c (from 0) of a page in line r; null when the line or the cell is missing.
inline CTextBlock* SHEET_Cell(const CDDModeWrld& map, int32_t r, int32_t c, int32_t nPage = -1)
{
    const CPerson* pPerson = map.GetPersonInWindowRow(r);
    const int32_t p = nPage == -1 ? map.m_nArmyPanelTab : nPage;
    return pPerson ? map.GetScrollScene()->GetTextBlock(CDDModeWrld::GetSpreadsheetCellID(
                         pPerson->GetID(), p, CDDModeWrld::GetSpreadsheetFirstColumn(p) + c))
                   : nullptr;
}

inline std::string SHEET_CellText(const CDDModeWrld& map, int32_t r, int32_t c, int32_t nPage = -1)
{
    const CTextBlock* pCell = SHEET_Cell(map, r, c, nPage);
    return pCell ? std::string(pCell->GetTextString().begin(), pCell->GetTextString().end()) : "<none>";
}

inline bool SHEET_CellShown(const CDDModeWrld& map, int32_t r, int32_t c, int32_t nPage = -1)
{
    const CTextBlock* pCell = SHEET_Cell(map, r, c, nPage);
    return pCell && pCell->IsVisible();
}

// The look of the status mark line r shows (CDDModeWrld::ARMY_STATUS_LOOK_...), -1 for none; false
// in bOne when more than one mark shows.
inline int32_t SHEET_StatusLook(const CDDModeWrld& map, int32_t r, bool* pOne = nullptr)
{
    const CPerson* pPerson = map.GetPersonInWindowRow(r);
    int32_t nLook = -1;
    int32_t nShown = 0;
    for (int32_t nBase : {CDDModeWrld::SPREADSHEET_TRAVELLING_ICON_BASE, CDDModeWrld::SPREADSHEET_AT_CASTLE_ICON_BASE,
                          CDDModeWrld::SPREADSHEET_IN_ARMY_ICON_BASE})
    {
        const CDDSprite* pMark = pPerson ? map.GetScrollScene()->GetSprite(nBase + pPerson->GetID()) : nullptr;
        if (pMark && pMark->IsVisible())
        {
            nLook = pMark->m_nColumn;
            ++nShown;
        }
    }
    if (pOne)
        *pOne = nShown <= 1;
    return nLook;
}
