/*
 * Shows the armies of two sides in a Yes/No dialog before a battle and lets the player choose one
 * army of his own side by clicking its flag. The base class passes the layout on to CDDDlgConfirm
 * and empties the army lists at the end; the Jusk class fills the lists, builds a panel per army
 * and handles the clicks. Flags and texts take the army's id plus a base number, so a clicked
 * sprite leads straight back to its army. The choice lives in m_nSelectedArmyID and
 * m_nCommanderID, first set by Init and later changed by SelectArmy.
 */
#include "campaigndialogs/DDDlgWrldCommandBttle.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/StringConversion.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/WinWindow.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/NationColorName.h"
#include "shell/TextStartup.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "units/UnitType.h"

#include <cstdio>
#include <string>

namespace
{
constexpr int32_t FILE_BACKGROUND = 3457;
constexpr int32_t FILE_YES_BUTTON = 215;
constexpr int32_t FILE_NO_BUTTON = 216;
const CPoint2i MESSAGE_AT(65, 27);
const CPoint2i YES_AT(333, 298);
const CPoint2i NO_AT(433, 298);
const CPoint2i INFO_BOX_AT(33, 63);
// PLAYER_ANCHOR is also compared in BuildSidesPanel to decide on which side of the panel the
// marshal's portrait goes.
const CPoint2i PLAYER_ANCHOR(43, 149);
const CPoint2i OTHER_ANCHOR(332, 149);
constexpr const char* INFO_BOX = "images\\wrld\\dlgEngageArmy_Panel_Army_Info_box.BMP";
// A nation whose flag number is negative flies flag 62.
constexpr int32_t COMMON_FLAG = 62;
// One above its ground, so that the flag is drawn over the nation's colour.
constexpr int32_t FLAG_DEPTH = 32667;
constexpr int32_t FLAG_BACKGROUND_DEPTH = 32666;
constexpr int32_t PORTRAIT_DEPTH = 10;
constexpr int32_t TEXT_DEPTH = 32767;
constexpr int32_t LABEL_FONT = 0;
constexpr int32_t SIDE_VALUE_FONT = 28;
// The flag shows cell 2 for the army chosen at the start, 1 for one chosen by a click.
constexpr int32_t CELL_NOT_CHOSEN = 0;
constexpr int32_t CELL_CHOSEN = 1;
constexpr int32_t CELL_FIRST_CHOICE = 2;

bool IsFlaggedEdition()
{
    return (g_dwEditionFlags & EDITION_MASK_ROOTED) != 0;
}

// "LOCALTEXT_STD_" in the flagged editions, "LOCALTEXT_Jusk_" without flags.
std::string RowTag(const char* pName)
{
    return std::string(IsFlaggedEdition() ? "LOCALTEXT_STD_" : "LOCALTEXT_Jusk_") + pName;
}

// The limit of 255 leaves the last of the 256 zeroed elements as the terminator. A null text gives
// an empty string.
std::u16string Widen(const char* pText)
{
    WCHAR buffer[256] = {};
    STR_NarrowToWide(buffer, pText ? pText : "", 255);
    return buffer;
}

// Lets callers test for null instead of asking an empty list for its first army.
CWorldArmy* FirstOf(const CWorldArmyList& list)
{
    return list.IsEmpty() ? nullptr : list.GetFirst();
}
} // namespace

// Takes the full set of arguments but uses just the position, the message, the button style and
// the flag. The nation, the armies, the castle and the commander are left to the derived class, so
// the army lists are still empty when this constructor ends.
CDDDlgWrldCommandBttle::CDDDlgWrldCommandBttle(const CPoint2i& position, CNation* /*pPlayerNation*/,
                                               const CWorldArmyList* /*pFirstArmies*/,
                                               const CWorldArmyList* /*pSecondArmies*/, int32_t nMessageTextID,
                                               CCastle* /*pCastle*/, int32_t /*nCommanderID*/, int32_t nButtonStyle,
                                               int32_t nFlag)
    : CDDDlgConfirm(position, FILE_GetFileName(FILE_BACKGROUND), FILE_GetFileName(FILE_YES_BUTTON),
                    FILE_GetFileName(FILE_NO_BUTTON), MESSAGE_AT, YES_AT, NO_AT, nMessageTextID, -1, -1, -1, -1,
                    nButtonStyle, nFlag != 0)
{
}

CDDDlgWrldCommandBttle::~CDDDlgWrldCommandBttle()
{
    // The lists only name the armies: the campaign keeps them.
    m_FirstArmies.DeleteAll(false);
    m_SecondArmies.DeleteAll(false);
}

CDDDlgWrldCommandBttleJusk::CDDDlgWrldCommandBttleJusk(const CPoint2i& position, CNation* pPlayerNation,
                                                       const CWorldArmyList* pFirstArmies,
                                                       const CWorldArmyList* pSecondArmies, int32_t nMessageTextID,
                                                       CCastle* pCastle, int32_t nCommanderID, int32_t nButtonStyle,
                                                       int32_t nFlag)
    : CDDDlgWrldCommandBttle(position, pPlayerNation, pFirstArmies, pSecondArmies, nMessageTextID, pCastle,
                             nCommanderID, nButtonStyle, nFlag),
      m_nCommanderID(nCommanderID), m_pPlayerNation(pPlayerNation), m_pCastle(pCastle)
{
    // Copies the army pointers, not the armies, into the lists the base class declares. A null
    // source leaves its list empty.
    for (const auto& [pSource, pTarget] : {std::pair{pFirstArmies, &m_FirstArmies}, {pSecondArmies, &m_SecondArmies}})
        if (pSource)
            for (CWorldArmy* pArmy : *pSource)
                pTarget->Add(pArmy);
    m_nSelectedArmyID = -1;
    m_nDialogID = DIALOG_KIND;
    // Must come last: Init reads the lists, the nation and the castle, and it replaces the
    // selection of -1 if the player's side has an army.
    Init();
}

// An army counts as the player's when its nation is his or one his nation is friendly to. Without
// a player nation or an army nation the answer is no, so such an army cannot be chosen.
bool CDDDlgWrldCommandBttleJusk::IsPlayersSide(const CWorldArmy& army) const
{
    const CNation* pNation = army.GetNation();
    return m_pPlayerNation && pNation && (pNation == m_pPlayerNation || m_pPlayerNation->IsFriendlyTo(pNation));
}

// The first army of the first list decides for the whole list. If that list is empty or its first
// army is foreign, the second list is taken as the player's without being checked.
const CWorldArmyList& CDDDlgWrldCommandBttleJusk::GetPlayerSide() const
{
    const CWorldArmy* pFirst = FirstOf(m_FirstArmies);
    return pFirst && IsPlayersSide(*pFirst) ? m_FirstArmies : m_SecondArmies;
}

const CWorldArmyList& CDDDlgWrldCommandBttleJusk::GetOtherSide() const
{
    // Compares addresses, not contents: GetPlayerSide returns one of the two members, and this
    // returns the other one.
    return &GetPlayerSide() == &m_FirstArmies ? m_SecondArmies : m_FirstArmies;
}

HRESULT CDDDlgWrldCommandBttleJusk::Init()
{
    NewImageSetSprite(GAME_GetEditionPath(INFO_BOX), INFO_BOX_SET, INFO_BOX_SPRITE, 1, 1, INFO_BOX_AT.x, INFO_BOX_AT.y,
                      -1, false);
    // One ground picture per nation colour, loaded once and shared by the panels. Each has two
    // cells, plain and chosen.
    for (int32_t i = 0; i < NATION_COLOURS; ++i)
    {
        char path[256];
        std::snprintf(path, sizeof(path), "%simages\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp",
                      GAME_GetEditionDir(), GAME_GetNationColorName(i));
        NewImageSet(path, FLAG_BACKGROUND_SET_FIRST + i, 1, 2, false);
    }
    const CWorldArmyList& player = GetPlayerSide();
    // The first army of the player's side is chosen from the start. This has to happen before the
    // panels are built, because BuildSidesPanel marks the army whose id is m_nSelectedArmyID.
    if (CWorldArmy* pLeader = FirstOf(player))
    {
        m_nSelectedArmyID = pLeader->GetID();
        // The army's commander takes over only when the castle belongs to the army's own nation.
        // Otherwise the commander id given to the constructor stays.
        if (m_pCastle && m_pCastle->GetNationID() == pLeader->GetNationID())
            m_nCommanderID = pLeader->m_nCommanderID;
    }
    // The flagged editions lay a side's armies at one anchor, one over the other; the edition
    // without a flag stacks them down its side.
    int32_t i = 0;
    for (CWorldArmy* pArmy : player)
        BuildSidesPanel(pArmy, GetPanelAnchor(true, i++));
    // Counts from 0 again so that the other side's panels also start at the top.
    i = 0;
    for (CWorldArmy* pArmy : GetOtherSide())
        BuildSidesPanel(pArmy, GetPanelAnchor(false, i++));
    return 0;
}

CPoint2i CDDDlgWrldCommandBttleJusk::GetPanelAnchor(bool bPlayersSide, int32_t nIndex)
{
    if (IsFlaggedEdition())
        return bPlayersSide ? PLAYER_ANCHOR : OTHER_ANCHOR;
    // Without an edition flag the panels stand 90 apart: index 0 at y 90, index 1 at 180, index 2
    // at 270.
    const int32_t x = bPlayersSide ? 60 : ((g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS) != 0 ? 320 : 340);
    return CPoint2i(x, 90 + 90 * nIndex);
}

std::u16string CDDDlgWrldCommandBttleJusk::GetNationNameText(const CNation& nation)
{
    // The nation's name as the texts give it; a name the texts do not know as it stands.
    const int32_t nText = GAME_LookupNationNameId(nation.GetName().GetText());
    if (const CTextBlock* pBlock =
            nText >= 1 && g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nText) : nullptr)
        return pBlock->GetTextString();
    return Widen(nation.GetName().GetText());
}

void CDDDlgWrldCommandBttleJusk::BuildSidesPanel(CWorldArmy* pArmy, const CPoint2i& anchor)
{
    if (!pArmy)
        return;
    const int32_t a = pArmy->GetID();
    const int32_t x = anchor.x;
    const int32_t y = anchor.y;
    // Distance from a row's label to its value. The names above use x + 40 + o - 35, which is the
    // same x + 5 + o, so names and numbers line up: from x 43 with o 145, both start at 193.
    const int32_t o = ((g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS) != 0 || !IsFlaggedEdition()) ? 140 : 145;
    const CNation* pNation = pArmy->GetNation();
    // The flag over its ground in the nation's colour, both carrying the army's id.
    const int32_t nColour = pNation && pNation->m_nColorIndex >= 0 ? pNation->m_nColorIndex % NATION_COLOURS : 0;
    const int32_t nFlag = pNation && pNation->m_nNationFlagID >= 0 ? pNation->m_nNationFlagID : COMMON_FLAG;
    char flag[256];
    // The number is padded to three digits: flag 7 becomes "007" and the common flag "062".
    std::snprintf(flag, sizeof(flag), "%simages\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", GAME_GetEditionDir(),
                  nFlag);
    NewSprite2(NewButtonImageSet(flag, a + FLAG_SET_BASE, -1, false), a + FLAG_SPRITE_BASE, x, y, FLAG_DEPTH);
    NewSprite2(GetImageSet(FLAG_BACKGROUND_SET_FIRST + nColour), a + FLAG_BACKGROUND_SPRITE_BASE, x, y,
               FLAG_BACKGROUND_DEPTH);
    // The ground has no third cell, so it gets the plain chosen cell while the flag shows the
    // first choice.
    if (a == m_nSelectedArmyID)
    {
        if (CDDSprite* pFlag = GetSprite(a + FLAG_SPRITE_BASE))
            pFlag->SetCellColumn(CELL_FIRST_CHOICE);
        if (CDDSprite* pGround = GetSprite(a + FLAG_BACKGROUND_SPRITE_BASE))
            pGround->SetCellColumn(CELL_CHOSEN);
    }
    AddLabel(a + TEXT_NATION_LABEL, "LOCALTEXT_STD_WRLD_CMMD_BTTL_NATION", CPoint2i(x + 40, y + 3));
    if (pNation)
        AddText(a + TEXT_NATION_NAME, GetNationNameText(*pNation).c_str(), CPoint2i(x + 40 + o - 35, y + 3));
    CPerson* pMarshal = pArmy->GetCommander();
    if (pMarshal)
    {
        AddLabel(a + TEXT_MARSHAL_LABEL, "LOCALTEXT_STD_WRLD_CMMD_BTTL_MARSHALL", CPoint2i(x + 40, y + 22));
        const int32_t c = pMarshal->m_nID;
        // True just for the player's anchor of the flagged editions: from (43, 149) the portrait
        // goes to (36, 72), and from the other anchor (332, 149) to (532, 72). In the edition
        // without a flag x is never 43, so portraits on both sides go to the right.
        const bool bLeft = anchor.x == PLAYER_ANCHOR.x && anchor.y == PLAYER_ANCHOR.y;
        const CPoint2i portraitAt = bLeft ? CPoint2i(x - 7, y - 77) : CPoint2i(x + 200, y - 77);
        std::string portrait = pMarshal->GetPortraitFileName(true);
        // Cuts the four characters of the ending before the size is added: "face.bmp" becomes
        // "faceSmall.bmp" or "faceMini.bmp". A shorter name is left whole.
        if (portrait.size() >= 4)
            portrait.resize(portrait.size() - 4);
        portrait += IsFlaggedEdition() ? "Small.bmp" : "Mini.bmp";
        // Our faces are one picture in every edition; a face that is missing is replaced by the
        // common one of the size.
        CDDImageSet* pFace = NewImageSet(portrait.c_str(), c + PORTRAIT_SET_BASE, 1, 1, false);
        // The common face goes under the same set id, so the sprite below need not know which of
        // the two was loaded.
        if (!pFace)
        {
            const std::string common =
                GAME_GetEditionPath(IsFlaggedEdition() ? "images\\cmn\\portraits\\cmn_icon_Portrait0Small.bmp"
                                                       : "images\\cmn\\portraits\\cmn_icon_Portrait0Mini.bmp");
            pFace = NewImageSet(common.c_str(), c + PORTRAIT_SET_BASE, 1, 1, false);
        }
        if (pFace)
            NewSprite2(pFace, c + PORTRAIT_SPRITE_BASE, portraitAt.x, portraitAt.y, PORTRAIT_DEPTH);
        AddText(a + TEXT_MARSHAL_NAME, pMarshal->GetLocalizedName(), CPoint2i(x + 40 + o - 35, y + 22));
    }
    // An army without a marshal shows no leadership of his.
    const int32_t nLeadership = pMarshal ? static_cast<int8_t>(pMarshal->GetLeadership(false)) : 0;
    // Divided by the default unit factor and rounded: a strength of 1234 with a factor of 10 is
    // shown as 123.
    const int32_t nStrength =
        MATH_RoundFloat(static_cast<float>(pArmy->GetStrength(true, true) / UNIT_GetDefaultFactor()));
    const struct
    {
        int32_t nLabel, nValue;
        const char* pName;
        int32_t nNumber;
    } rows[] = {{TEXT_UNITS_LABEL, TEXT_UNITS, "WRLD_CMMD_BTTL_UNITS", pArmy->GetSoldiers(-1)},
                {TEXT_LEADERSHIP_LABEL, TEXT_LEADERSHIP, "WRLD_CMMD_BTTL_LEADERSHIP_BONUS", nLeadership},
                {TEXT_MORALE_LABEL, TEXT_MORALE, "WRLD_CMMD_BTTL_MORALE_EFF", pArmy->GetMorale()},
                {TEXT_STRENGTH_LABEL, TEXT_STRENGTH, "WRLD_CMMD_BTTL_OVERALL_STRENGTH", nStrength}};
    for (int32_t i = 0; i < 4; ++i)
    {
        // Rows are 19 apart and start 41 below the anchor: from y 149 they stand at 190, 209, 228
        // and 247.
        const CPoint2i row(x + 5, y + 41 + 19 * i);
        // The units row uses the standard text in every edition; the other three follow the
        // edition through RowTag.
        const std::string tag = i == 0 ? "LOCALTEXT_STD_" + std::string(rows[i].pName) : RowTag(rows[i].pName);
        AddLabel(a + rows[i].nLabel, tag.c_str(), row);
        AddValue(a + rows[i].nValue, rows[i].nNumber, CPoint2i(row.x + o, row.y));
    }
}

// A tag without a template gives no label and no error. The value beside it is added by a separate
// call and still appears.
void CDDDlgWrldCommandBttleJusk::AddLabel(int32_t nID, const char* pTag, const CPoint2i& point)
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pTag);
    CTextBlock* pBlock = pTemplate ? NewTextBlock(nID, pTemplate, point) : nullptr;
    if (pBlock)
        pBlock->m_nDepth = TEXT_DEPTH;
}

void CDDDlgWrldCommandBttleJusk::AddValue(int32_t nID, int32_t nValue, const CPoint2i& point)
{
    if (CTextBlock* pBlock =
            NewTextBlockFromText(nID, SIDE_VALUE_FONT, Widen(std::to_string(nValue).c_str()).c_str(), point))
        pBlock->m_nDepth = TEXT_DEPTH;
}

void CDDDlgWrldCommandBttleJusk::AddText(int32_t nID, const WCHAR* pText, const CPoint2i& point)
{
    if (CTextBlock* pBlock = NewTextBlockFromText(nID, LABEL_FONT, pText, point))
        pBlock->m_nDepth = TEXT_DEPTH;
}

// Works out the army from the range the sprite id lies in. Ids from FLAG_SPRITE_BASE on are flags,
// those from FLAG_BACKGROUND_SPRITE_BASE up to just below it are grounds, and anything else gives
// null. This holds as long as army ids stay smaller than the distance between the two bases.
CWorldArmy* CDDDlgWrldCommandBttleJusk::FindArmyOfSprite(int32_t nSpriteID) const
{
    int32_t nArmyID = -1;
    if (nSpriteID >= FLAG_SPRITE_BASE && nSpriteID <= FLAG_SPRITE_LAST)
        nArmyID = nSpriteID - FLAG_SPRITE_BASE;
    else if (nSpriteID >= FLAG_BACKGROUND_SPRITE_BASE && nSpriteID < FLAG_SPRITE_BASE)
        nArmyID = nSpriteID - FLAG_BACKGROUND_SPRITE_BASE;
    if (nArmyID < 0)
        return nullptr;
    // Both sides are searched, so the result may be an opponent's army; SelectArmy turns that one
    // away.
    if (CWorldArmy* pArmy = m_FirstArmies.FindByID(nArmyID))
        return pArmy;
    return m_SecondArmies.FindByID(nArmyID);
}

// Sets the same cell on flag and ground, so nCell must be one that both have: 0 or 1, not the
// flag's first choice cell 2.
void CDDDlgWrldCommandBttleJusk::ShowSelection(int32_t nArmyID, int32_t nCell)
{
    if (CDDSprite* pFlag = GetSprite(nArmyID + FLAG_SPRITE_BASE))
        pFlag->SetCellColumn(nCell);
    if (CDDSprite* pGround = GetSprite(nArmyID + FLAG_BACKGROUND_SPRITE_BASE))
        pGround->SetCellColumn(nCell);
}

bool CDDDlgWrldCommandBttleJusk::SelectArmy(CWorldArmy& army)
{
    // Armies of the other side cannot be chosen.
    if (!IsPlayersSide(army))
        return false;
    // The old mark is cleared before the new id is stored. Clicking the army that is already
    // chosen works too: it goes to 0 and then to 1, which replaces the first choice cell.
    if (m_nSelectedArmyID != -1)
        ShowSelection(m_nSelectedArmyID, CELL_NOT_CHOSEN);
    m_nSelectedArmyID = army.GetID();
    ShowSelection(m_nSelectedArmyID, CELL_CHOSEN);
    // Same rule as in Init: for an army of another nation than the castle's, the commander stays
    // as it was.
    if (m_pCastle && m_pCastle->GetNationID() == army.GetNationID())
        m_nCommanderID = army.m_nCommanderID;
    return true;
}

LRESULT CDDDlgWrldCommandBttleJusk::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                          bool& bPassOn)
{
    if (nMessage == WM_LBUTTONDOWN)
    {
        // These macros keep the sign, so coordinates left of or above the window stay negative
        // instead of turning into large numbers.
        const CPoint2i point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (const CDDSprite* pSprite = GetSpriteAtPoint(point, false, false, false))
            if (CWorldArmy* pArmy = FindArmyOfSprite(pSprite->m_nID))
                SelectArmy(*pArmy);
    }
    // The click is passed on in every case, so that the confirmation's own buttons keep working.
    return CDDDlgConfirm::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
