// The covert castle view of the Yarv edition and the edition without a flag: the agents waiting
// in the capital, ten rows from the view's scroll position, each named and followed by eight marks,
// one per kind of mission (the castle's spying, damage, rumour and killing, the army's delay, false
// news, burnt supplies and killing) lit where the agent has learnt it. Arrows stand beside the rows
// when more than ten agents wait. No tab button and no key of the palace leads to this view; it is
// entered by its own operation only.
#include "palace/DDDlgPalace.h"

#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <algorithm>

namespace
{
constexpr const char* COVERT_BOX_PICTURE = "images\\wrld\\dlgPalace_icon_PanelBoxFull.bmp";
constexpr const char* COVERT_ROW_PICTURE = "images\\wrld\\dlgPalace_panel_info_slot_short.BMP";
constexpr const char* COVERT_MARK_PICTURE = "images\\wrld\\dlgPalace_icon_CovertMark.bmp";
constexpr const char* COVERT_UP_PICTURE = "images\\wrld\\dlgpalace_btn_uparrow.bmp";
constexpr const char* COVERT_DOWN_PICTURE = "images\\wrld\\dlgpalace_btn_dnarrow.bmp";
constexpr int32_t COVERT_BOX_SET = 203095;
constexpr int32_t COVERT_ROW_SET = 23;
constexpr int32_t COVERT_MARK_SET = 213208;
constexpr int32_t COVERT_UP_SET = 213206;
constexpr int32_t COVERT_DOWN_SET = 213207;
const CPoint2i COVERT_BOX_AT(43, 302);
const CPoint2i COVERT_FIRST_ROW_AT(12, 12);
const CPoint2i COVERT_ROW_LABEL_AT(3, 3);
constexpr int32_t COVERT_MARKS_X = 200;
constexpr int32_t COVERT_MARK_GAP = 4;
// Above the action panel, which the box reaches into.
constexpr int32_t COVERT_BOX_DEPTH = 1;
constexpr int32_t COVERT_ROW_DEPTH = 5;
constexpr int32_t COVERT_MARK_DEPTH = 6;
constexpr int32_t COVERT_LIT = 1;
constexpr int32_t COVERT_PRESSED = 2;
// Every ability: the view lists each agent whatever he can do.
constexpr int32_t COVERT_ANY_ABILITY = -1;
// The mission kinds in the marks' order, by their ability bits.
constexpr int32_t COVERT_MISSION_BITS[CDDDlgPalace::COVERT_CASTLE_MARKS] = {0x1,  0x2,  0x8,   0x10,
                                                                            0x20, 0x40, 0x100, 0x200};
} // namespace

const int32_t CDDDlgPalace::COVERT_CASTLE_MARK_BASES[COVERT_CASTLE_MARKS] = {1573224, 1623227, 1673228, 1723229,
                                                                             1773230, 1823231, 1873232, 1923233};

bool CDDDlgPalace::EnterNinjaCastlesTab()
{
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_nCovertCastleScrollPos = 0;
    ShowCovertCastlePanel(true);
    return false;
}

void CDDDlgPalace::InitCovertCastlePanel()
{
    if (m_nNinjaCastleSpriteBase != -1)
        return;
    m_nNinjaCastleSpriteBase = COVERT_CASTLE_ROW_BASE;
    // The marker that makes the view current: never drawn, never hit.
    if (CDDSprite* pMarker =
            NewSprite2(NewImageSet(GAME_GetEditionPath(COVERT_MARK_PICTURE), COVERT_MARK_SET, 1, 2, true),
                       PALACE_TAB_NINJA_CASTLES, 0, 0, 0))
    {
        pMarker->SetVisible(false);
        pMarker->m_bNoHitTest = true;
    }
    CDDSprite* pBox = GetSprite(COVERT_CASTLE_BOX);
    if (!pBox)
        pBox = NewImageSetSprite(GAME_GetEditionPath(COVERT_BOX_PICTURE), COVERT_BOX_SET, COVERT_CASTLE_BOX, 1, 1,
                                 COVERT_BOX_AT.x, COVERT_BOX_AT.y, COVERT_BOX_DEPTH, false);
    if (pBox)
        pBox->SetVisible(false);
    CDDImageSet* pRows = GetImageSet(COVERT_ROW_SET);
    if (!pRows)
        pRows = NewImageSet(GAME_GetEditionPath(COVERT_ROW_PICTURE), COVERT_ROW_SET, 1, 3, true);
    const int32_t nRowHeight = pRows ? pRows->GetCellHeight() : 0;
    for (int32_t k = 0; k < COVERT_CASTLE_ROWS; ++k)
        if (CDDSprite* pRow = NewSprite2(pRows, m_nNinjaCastleSpriteBase + k, COVERT_BOX_AT.x + COVERT_FIRST_ROW_AT.x,
                                         COVERT_BOX_AT.y + COVERT_FIRST_ROW_AT.y + k * nRowHeight, COVERT_ROW_DEPTH))
        {
            pRow->SetVisible(false);
            if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_MESSENGER_TARGET_NAME"), 0,
                                                       COVERT_ROW_LABEL_AT, pRow->m_nDepth + 1))
                pRow->SetLabel(pLabel);
        }
    const int32_t nArrowsX = COVERT_BOX_AT.x + COVERT_FIRST_ROW_AT.x + COVERT_MARKS_X + COVERT_CASTLE_MARKS * 20 + 8;
    const struct
    {
        int32_t nID;
        int32_t nSet;
        const char* pPicture;
        int32_t y;
    } arrows[] = {{COVERT_CASTLE_UP, COVERT_UP_SET, COVERT_UP_PICTURE, COVERT_BOX_AT.y + COVERT_FIRST_ROW_AT.y},
                  {COVERT_CASTLE_DOWN, COVERT_DOWN_SET, COVERT_DOWN_PICTURE,
                   COVERT_BOX_AT.y + COVERT_FIRST_ROW_AT.y + (COVERT_CASTLE_ROWS - 1) * nRowHeight}};
    for (const auto& arrow : arrows)
        if (CDDSprite* pArrow = NewSprite2(NewButtonImageSet(GAME_GetEditionPath(arrow.pPicture), arrow.nSet, 3, true),
                                           arrow.nID, nArrowsX, arrow.y, COVERT_ROW_DEPTH))
            pArrow->SetVisible(false);
}

int32_t CDDDlgPalace::FillCovertCastleRows()
{
    CPersonList agents;
    if (m_pCapital)
        m_pCapital->CollectNinjas(agents, COVERT_ANY_ABILITY);
    const int32_t nCount = agents.GetCount();
    m_nCovertCastleScrollPos = std::clamp(m_nCovertCastleScrollPos, 0, std::max(0, nCount - COVERT_CASTLE_ROWS));
    m_mapNinjaCastleSprites.clear();
    CDDImageSet* pMarks = GetImageSet(COVERT_MARK_SET);
    for (int32_t k = 0; k < COVERT_CASTLE_ROWS; ++k)
    {
        CDDSprite* pRow = GetSprite(m_nNinjaCastleSpriteBase + k);
        CPerson* pAgent = agents.GetAt(k + m_nCovertCastleScrollPos + 1);
        if (!pRow || !pAgent || pAgent->GetID() < 0 || pAgent->GetID() >= PERSON_RANGE)
            continue;
        const int32_t v = pAgent->GetID();
        m_mapNinjaCastleSprites[pRow->m_nID - COVERT_CASTLE_ROW_BASE] = v;
        if (auto* pLabel = dynamic_cast<CTextBlock*>(pRow->GetLabel()))
            pLabel->SetText(pAgent->GetLocalizedName());
        for (int32_t m = 0; m < COVERT_CASTLE_MARKS; ++m)
        {
            CDDSprite* pMark = GetSprite(v + COVERT_CASTLE_MARK_BASES[m]);
            if (!pMark)
                pMark = NewSprite2(pMarks, v + COVERT_CASTLE_MARK_BASES[m], 0, 0, COVERT_MARK_DEPTH);
            if (!pMark)
                continue;
            pMark->SetPosition(pRow->m_nX + COVERT_MARKS_X + m * (pMark->m_nWidth + COVERT_MARK_GAP),
                               pRow->m_nY + (pRow->m_nHeight - pMark->m_nHeight) / 2, false);
            pMark->SetCellColumn((pAgent->GetAbilityFlags() & COVERT_MISSION_BITS[m]) != 0 ? COVERT_LIT : 0);
        }
    }
    return nCount;
}

void CDDDlgPalace::ShowCovertCastlePanel(bool bShow)
{
    InitCovertCastlePanel();
    if (CDDSprite* pMarker = GetSprite(PALACE_TAB_NINJA_CASTLES))
        pMarker->SetCellColumn(bShow ? COVERT_PRESSED : 0);
    if (CDDSprite* pBox = GetSprite(COVERT_CASTLE_BOX))
        pBox->SetVisible(bShow);
    // The marks of the agents shown before go with their rows.
    for (const auto& [nKey, v] : m_mapNinjaCastleSprites)
        for (const int32_t nBase : COVERT_CASTLE_MARK_BASES)
            if (CDDSprite* pMark = GetSprite(v + nBase))
                pMark->SetVisible(false);
    const int32_t nAgents = bShow ? FillCovertCastleRows() : 0;
    for (int32_t k = 0; k < COVERT_CASTLE_ROWS; ++k)
        if (CDDSprite* pRow = GetSprite(m_nNinjaCastleSpriteBase + k))
        {
            const auto entry = m_mapNinjaCastleSprites.find(pRow->m_nID - COVERT_CASTLE_ROW_BASE);
            const bool bRow = bShow && entry != m_mapNinjaCastleSprites.end();
            pRow->SetVisible(bRow);
            for (const int32_t nBase : COVERT_CASTLE_MARK_BASES)
                if (CDDSprite* pMark = bRow ? GetSprite(entry->second + nBase) : nullptr)
                    pMark->SetVisible(true);
        }
    for (const int32_t nArrow : {COVERT_CASTLE_UP, COVERT_CASTLE_DOWN})
        if (CDDSprite* pArrow = GetSprite(nArrow))
            pArrow->SetVisible(nAgents > COVERT_CASTLE_ROWS);
    ShowTabPanels(bShow, true);
}
