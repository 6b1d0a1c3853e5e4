/*
 * Builds the battle report as a set of text blocks and sprites, all made while the dialog is
 * constructed. The constructor takes over the input, adds title and panel unless the case is
 * excepted, and runs Init, which loads the flag grounds and adds the strength rows and the army
 * summaries. Edition flags choose text tags, positions and portrait sizes. Afterwards the dialog
 * only waits for a click or key, while its public lists and values stay readable.
 */
#include "campaigndialogs/DDDlgBattleReport.h"

#include "campaign/WorldArmy.h"
#include "campaigndialogs/CampaignDialogFonts.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/StringConversion.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/NationColorName.h"
#include "shell/PortraitLooks.h"
#include "ui/DDBkgnd.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
constexpr WPARAM KEY_ESCAPE = 0x1B;
// Depths rise from the portrait (10) through the flag's ground (32666) and the flag (32667) to the
// text (32767). The flag has to stay above its ground to be drawn over it.
constexpr int32_t TOP_DEPTH = 32767;
constexpr int32_t FLAG_BACK_DEPTH = 32666;
constexpr int32_t FLAG_DEPTH = 32667;
constexpr int32_t COMMON_FLAG = 62;
constexpr int32_t PORTRAIT_DEPTH = 10;
constexpr int32_t PANEL_SET = 51533;
constexpr int32_t FIRST_FLAG_SET = 12;
constexpr int32_t NATION_COLOURS = 18;
constexpr int32_t VALUE_DX = 155;
constexpr int32_t NAME_DX = 120;
const CPoint2i LEFT_SUMMARY(43, 151);

bool IsFlaggedEdition()
{
    return (g_dwEditionFlags & EDITION_MASK_ROOTED) != 0;
}

const char* Tag(const char* pName)
{
    // The returned pointer is good only until the next call of Tag on the same thread, so use the
    // text at once and never hold two results together.
    static thread_local std::string tag;
    tag = std::string(IsFlaggedEdition() ? "LOCALTEXT_STD_" : "LOCALTEXT_Jusk_") + pName;
    return tag.c_str();
}

std::u16string WidenReportText(const char* pText)
{
    WCHAR buffer[256] = {};
    // Null counts as empty text. Passing 255 for a buffer of 256 leaves a place for the closing
    // zero.
    STR_NarrowToWide(buffer, pText ? pText : "", 255);
    return buffer;
}

void AppendAll(CWorldArmyList& target, const CWorldArmyList* pSource)
{
    // A null list adds nothing, so the input may leave either side out.
    if (pSource)
        for (CWorldArmy* pArmy : *pSource)
            target.Add(pArmy);
}
} // namespace

CDDDlgBattleReport::CDDDlgBattleReport(const CPoint2i& position, const char* pBackground)
    : CDDDialog(pBackground, position, 0, DIALOG_TYPE, false)
{
}

LRESULT CDDDlgBattleReport::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    // This only raises the request; the message still goes on to the base dialog.
    if (nMessage == WM_LBUTTONDOWN || (nMessage == WM_KEYDOWN && wParam == KEY_ESCAPE))
        m_bCloseRequested = true;
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

CDDDlgBattleReportJusk::CDDDlgBattleReportJusk(const CPoint2i& position, const SBattleReportInput& input)
    : CDDDlgBattleReport(position, FILE_GetFileName(input.nBackgroundFileID))
{
    // All values and lists are set before anything is drawn: the title depends on who won, the
    // rows on the totals, and the summaries on the lists and losses.
    m_bOwnSideWon = input.bOwnSideWon;
    m_nBattleType = input.nBattleType;
    m_nPersonID = input.nPersonID;
    m_nCastleID = input.nCastleID;
    m_pFirstOwnArmy = input.pFirstOwnArmy;
    AppendAll(m_lstOwnArmies, input.pOwnArmies);
    AppendAll(m_lstOtherArmies, input.pOtherArmies);
    if (input.pLosses)
        m_mapLosses = *input.pLosses;
    m_dOwnFactor = input.dOwnFactor;
    m_dOtherFactor = input.dOtherFactor;
    m_nOwnStrengthBefore = input.nOwnBefore;
    m_nOtherStrengthBefore = input.nOtherBefore;
    m_nOwnStrengthAfter = input.nOwnAfter;
    m_nOtherStrengthAfter = input.nOtherAfter;
    // A beaten side whose first army is of the kind without a title gets neither title nor panel.
    const bool bSkipTitle = !m_bOwnSideWon && m_pFirstOwnArmy && m_pFirstOwnArmy->m_nKind == KIND_WITHOUT_TITLE;
    if (!bSkipTitle)
        AddTitleAndPanel();
    // The class is named because virtual calls do not reach a derived class during construction:
    // an override further down would not run here.
    CDDDlgBattleReportJusk::Init();
}

void CDDDlgBattleReportJusk::AddTitleAndPanel()
{
    AddLabel(TEXT_TITLE, Tag(m_bOwnSideWon ? "WRLD_BATTLE_RESULT_VICTORY" : "WRLD_BATTLE_RESULT_DEFEAT"),
             CPoint2i(65, 27));
    const char* pPanel = m_bOwnSideWon ? "images\\wrld\\dlgBattleReport_BattleResults_Info_Winner_Panel.BMP"
                                       : "images\\wrld\\dlgBattleReport_BattleResults_Info_Lose_Left_Panel.BMP";
    CDDSprite* pSprite = NewImageSetSprite(GAME_GetEditionPath(pPanel), PANEL_SET, SPRITE_PANEL, 1, 1, 25, 70, 1, true);
    // The label starts 5 pixels left of half the panel's width: a panel 400 wide gives x = 195.
    // Without a sprite, half counts as 0.
    const int32_t nHalf = pSprite ? pSprite->m_nWidth / 2 : 0;
    if (CTextBlock* pLabel =
            NewTextBlock(TEXT_DEFEAT_LABEL, DLG_GetTextTemplate("LOCALTEXT_STD_WRLD_BATTLE_RESULT_DEFEAT_LABEL"),
                         CPoint2i(nHalf - 5, 95)))
        pLabel->m_nDepth = TOP_DEPTH;
}

HRESULT CDDDlgBattleReportJusk::Init()
{
    // Loads the flag grounds as image sets 12 to 29, one a colour. This must come before the
    // summaries, because AddArmySummary fetches its ground from these sets by number.
    for (int32_t i = 0; i < NATION_COLOURS; ++i)
    {
        char path[256];
        std::snprintf(path, sizeof(path), "%simages\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp",
                      GAME_GetEditionDir(), GAME_GetNationColorName(i));
        NewImageSet(path, FIRST_FLAG_SET + i, 1, 2, false);
    }
    AddStrengthRows();
    const bool bFlagged = IsFlaggedEdition();
    // Gives null when the list has fewer armies; AddArmySummary ignores null, so that place stays
    // empty.
    auto nth = [](const CWorldArmyList& list, int32_t n) -> CWorldArmy*
    {
        int32_t k = 0;
        for (CWorldArmy* pArmy : list)
            if (k++ == n)
                return pArmy;
        return nullptr;
    };
    // The flagged editions must pass LEFT_SUMMARY itself here, because AddArmySummary recognises
    // the left column by that exact point.
    AddArmySummary(nth(m_lstOwnArmies, 0), bFlagged ? LEFT_SUMMARY : CPoint2i(40, 70));
    AddArmySummary(nth(m_lstOtherArmies, 0), bFlagged ? CPoint2i(332, 151) : CPoint2i(330, 70));
    if (!bFlagged)
    {
        AddArmySummary(nth(m_lstOwnArmies, 1), CPoint2i(40, 110));
        AddArmySummary(nth(m_lstOtherArmies, 1), CPoint2i(330, 110));
    }
    return 0;
}

void CDDDlgBattleReportJusk::AddStrengthRows()
{
    const bool bFlagged = IsFlaggedEdition();
    const CPoint2i ownBefore = bFlagged ? CPoint2i(50, 229) : CPoint2i(40, 90);
    const CPoint2i otherBefore = bFlagged ? CPoint2i(340, 229) : CPoint2i(330, 90);
    const CPoint2i ownAfter = bFlagged ? CPoint2i(50, 248) : CPoint2i(40, 110);
    const CPoint2i otherAfter = bFlagged ? CPoint2i(340, 248) : CPoint2i(330, 110);
    // The label ids 13013, 13014, 13017 and 13018 fill the gaps around the TEXT_ ids of the
    // values, so no two blocks of these rows share an id.
    AddLabel(13013, Tag("WRLD_BATTLE_RESULT_BEGINNING_ARMY_STRENGTH"), ownBefore);
    AddLabel(13014, Tag("WRLD_BATTLE_RESULT_BEGINNING_ARMY_STRENGTH"), otherBefore);
    AddLabel(13017, Tag("WRLD_BATTLE_RESULT_ENDING_ARMY_STRENGTH"), ownAfter);
    AddLabel(13018, Tag("WRLD_BATTLE_RESULT_ENDING_ARMY_STRENGTH"), otherAfter);
    // The values stand 155 pixels right of the flagged editions' label points in every edition.
    AddNumber(TEXT_OWN_BEFORE, m_nOwnStrengthBefore, CPoint2i(205, 229));
    AddNumber(TEXT_OTHER_BEFORE, m_nOtherStrengthBefore, CPoint2i(495, 229));
    AddNumber(TEXT_OWN_AFTER, m_nOwnStrengthAfter, CPoint2i(205, 248));
    AddNumber(TEXT_OTHER_AFTER, m_nOtherStrengthAfter, CPoint2i(495, 248));
}

void CDDDlgBattleReportJusk::AddLabel(int32_t nID, const char* pTag, const CPoint2i& point)
{
    // A block that could not be made is passed over, and the rest of the report is still built.
    if (CTextBlock* pBlock = NewTextBlock(nID, DLG_GetTextTemplate(pTag), point))
        pBlock->m_nDepth = TOP_DEPTH;
}

void CDDDlgBattleReportJusk::AddNumber(int32_t nID, int32_t nValue, const CPoint2i& point)
{
    const std::u16string text = WidenReportText(std::to_string(nValue).c_str());
    if (CTextBlock* pBlock = NewTextBlockFromText(nID, NUMBER_FONT, text.c_str(), point))
        pBlock->m_nDepth = TOP_DEPTH;
}

int32_t CDDDlgBattleReportJusk::GetLosses(const CWorldArmy& army) const
{
    DWORD nLost = 0;
    // The map is keyed by unsigned numbers, hence the casts of the army's id and of the result.
    return m_mapLosses.Get(static_cast<DWORD>(army.GetID()), nLost) ? static_cast<int32_t>(nLost) : 0;
}

bool CDDDlgBattleReportJusk::ContainsArmy(const CWorldArmy* pArmy) const
{
    if (!pArmy)
        return false;
    // The winners are the own list or the other one, depending on the outcome. Armies are compared
    // by id, so a different object with the same id also counts.
    const CWorldArmyList& winners = m_bOwnSideWon ? m_lstOwnArmies : m_lstOtherArmies;
    for (const CWorldArmy* pWinner : winners)
        if (pWinner && pWinner->GetID() == pArmy->GetID())
            return true;
    return false;
}

void CDDDlgBattleReportJusk::AddFlag(const CNation* pNation, int32_t nID, const CPoint2i& position)
{
    // A nation without a flag of its own flies the common one.
    const int32_t nFlag = pNation && pNation->m_nNationFlagID >= 0 ? pNation->m_nNationFlagID : COMMON_FLAG;
    char path[256];
    // The number is padded to three digits: flag 7 is read from cmn_btn_NationFlag007.bmp, the
    // common flag from cmn_btn_NationFlag062.bmp.
    std::snprintf(path, sizeof(path), "%simages\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", GAME_GetEditionDir(),
                  nFlag);
    // Image set and sprite share nID, so the caller must pass an id that is unique in both roles.
    NewSprite2(NewButtonImageSet(path, nID, DLG_IsBexaFamily() ? 3 : 2, false), nID, position.x, position.y,
               FLAG_DEPTH);
}

void CDDDlgBattleReportJusk::AddArmySummary(CWorldArmy* pArmy, const CPoint2i& position)
{
    if (!pArmy)
        return;
    // Counted only after the null test, so a missing army uses up no number. The second summary
    // has n = 1 and ids from 20020 for the flag's ground to 20030 for the flag; a new part must
    // keep the ids below the stride of 20.
    const int32_t n = m_nSummaries++;
    const int32_t nLost = GetLosses(*pArmy);
    // The point decides the column of every row. At (43, 151) the nation row starts at x = 85 and
    // the portrait stands at (35, 66); at (332, 151) they are at x = 375 and (534, 66).
    const bool bLeft = position.x == LEFT_SUMMARY.x && position.y == LEFT_SUMMARY.y;
    const int32_t nColumn = bLeft ? 0 : 290;
    const CPoint2i nameRow(85 + nColumn, 152), marshalRow(85 + nColumn, 171);
    const CPoint2i totalRow(50 + nColumn, 190), killedRow(50 + nColumn, 209);
    const CPoint2i portraitAt =
        bLeft ? CPoint2i(position.x - 8, position.y - 85) : CPoint2i(position.x + 202, position.y - 85);
    // The flag's ground in the nation's colour.
    const CNation* pNation = pArmy->GetNation();
    // The remainder keeps the set number within those Init loaded: colour 20 becomes 2 and uses
    // set 14. No nation, or a negative colour, uses set 12.
    const int32_t nColour = pNation && pNation->m_nColorIndex >= 0 ? pNation->m_nColorIndex % NATION_COLOURS : 0;
    NewSprite2(GetImageSet(FIRST_FLAG_SET + nColour), GetSummaryID(n, PART_FLAG_BACK), position.x, position.y,
               FLAG_BACK_DEPTH);
    AddFlag(pNation, GetSummaryID(n, PART_FLAG), position);
    AddLabel(GetSummaryID(n, PART_NATION_LABEL), "LOCALTEXT_STD_WRLD_BATTLE_RESULT_NATION_NAME_LABEL", nameRow);
    // An army without a nation keeps the label but shows no name beside it.
    if (pNation)
    {
        const std::u16string name = WidenReportText(pNation->GetName().GetText());
        if (CTextBlock* pName = NewTextBlockFromText(GetSummaryID(n, PART_NATION_NAME), 0, name.c_str(),
                                                     CPoint2i(nameRow.x + NAME_DX, nameRow.y)))
            pName->m_nDepth = TOP_DEPTH;
    }
    // Without a commander the whole marshal row and the portrait are left out; the rows below keep
    // their places.
    if (CPerson* pMarshal = pArmy->GetCommander())
    {
        AddLabel(GetSummaryID(n, PART_MARSHAL_LABEL), "LOCALTEXT_STD_WRLD_CMMD_BTTL_MARSHALL", marshalRow);
        std::string portrait = pMarshal->GetPortraitFileName(true);
        // Cuts the four characters of the extension so that the size can go before it: "name.bmp"
        // becomes "nameSmall.bmp" or "nameMini.bmp". The test keeps the unsigned subtraction from
        // wrapping on a shorter name.
        if (portrait.size() >= 4)
            portrait.resize(portrait.size() - 4);
        portrait += IsFlaggedEdition() ? "Small.bmp" : "Mini.bmp";
        const int32_t nPortrait = GetSummaryID(n, PART_MARSHAL_PORTRAIT);
        // The looks are asked for by the same size word as the file name, so both choices have to
        // change together.
        NewImageSetSprite(portrait.c_str(), nPortrait, nPortrait, 1,
                          GAME_GetPortraitLooks(IsFlaggedEdition() ? "Small" : "Mini"), portraitAt.x, portraitAt.y,
                          PORTRAIT_DEPTH, false);
        if (CTextBlock* pName =
                NewTextBlockFromText(GetSummaryID(n, PART_MARSHAL_NAME), 0, pMarshal->GetLocalizedName(),
                                     CPoint2i(marshalRow.x + NAME_DX, marshalRow.y)))
            pName->m_nDepth = TOP_DEPTH;
    }
    AddLabel(GetSummaryID(n, PART_TOTAL_LABEL), Tag("WRLD_BATTLE_RESULT_TOTAL"), totalRow);
    // The strength before the battle is rebuilt from what is left: 800 soldiers and 200 lost show
    // 1000. The losses must therefore already be taken off the army when the dialog is built.
    AddNumber(GetSummaryID(n, PART_TOTAL), pArmy->GetSoldiers(-1) + nLost, CPoint2i(totalRow.x + VALUE_DX, totalRow.y));
    AddLabel(GetSummaryID(n, PART_KILLED_LABEL), Tag("WRLD_BATTLE_RESULT_KILLED"), killedRow);
    AddNumber(GetSummaryID(n, PART_KILLED), nLost, CPoint2i(killedRow.x + VALUE_DX, killedRow.y));
}
