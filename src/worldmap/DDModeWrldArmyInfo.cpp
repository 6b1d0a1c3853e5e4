// The selected army's panel over the status area: its commander's portrait on the left, its
// nation, soldiers, morale, supplies and home castle in the middle, and under them a row of its
// officers' portraits, twelve at a time. The figures are the campaign's; of a foreign army the
// player learns only its nation, the rest shows as "?".
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/EditionPaths.h"
#include "shell/TextStartup.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
// The commander's portrait stands high enough over the panel for his gauge, drawn two steps
// under the portrait, to stay over the panel.
constexpr int32_t ARMY_INFO_COMMANDER_DEPTH = 3;
constexpr const char* FRAME_PATH = "images\\wrld\\wrld_icon_armyinterface1.bmp";
constexpr const char* CELL_PATH = "images\\options\\options_btn_MenuItem.bmp";
// The panel covers the status area, which lies this high above the screen's foot.
constexpr int32_t STATUS_AREA_HEIGHT = 177;
constexpr int32_t VALUE_WIDTH = 126;
constexpr int32_t PORTRAIT_FRAME_SET = 203274;
constexpr int32_t COMMANDER_SET_BASE = 103069;
constexpr int32_t COMMANDER_LABEL_BASE = 454286;
const CPoint2i COMMANDER_AT(29, 28);
// The officer row's place is counted from the panel's top left corner, like the arrows' and the
// commander's. The row stands 29 right of the left arrow's corner at 123.
constexpr int32_t OFFICER_ROW_X = 152;
constexpr int32_t OFFICER_ROW_Y = 128;
constexpr float ON_THE_WAY_ALPHA = 0.5f;

// The arrows either side of the officer row that turn it by twelve.
struct SOfficerArrow
{
    int32_t nID;
    int32_t nSetID;
    const char* pPath;
    CPoint2i at;
    const char* pToolTip;
};
// Building, release and showing all walk this table, but HandleOfficerRowPress tests the two ids
// by name, so a further arrow would need adding there too.
const SOfficerArrow OFFICER_ARROWS[] = {
    {CDDModeWrld::PREVIOUS_OFFICERS_BUTTON, 203228, "images\\wrld\\wrld_btn_ArmyMenu_prev.bmp", CPoint2i(123, 127),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_PREV_GENERAL_ARROW"},
    {CDDModeWrld::NEXT_OFFICERS_BUTTON, 203227, "images\\wrld\\wrld_btn_ArmyMenu_next.bmp", CPoint2i(564, 127),
     "LOCALTEXT_STD_TOOLTIP_WRLD_BTN_NEXT_GENERAL_ARROW"},
};
// The look is also the record of a press: the press handler sets column 2, and the release handler
// acts only on an arrow it finds in that column.
constexpr int32_t ARROW_LOOK_NORMAL = 0;
constexpr int32_t ARROW_LOOK_PRESSED = 2;

struct SInfoRow
{
    int32_t nLabelID;
    const char* pKey;
    int32_t nY;
    int32_t nFont;
};
// A row's index ties four things together: its value sprite, its label and value text ids, and its
// entry in GetArmyInfoValues. Reordering rows here without reordering the values there puts
// figures beside the wrong labels.
const SInfoRow INFO_ROWS[CDDModeWrld::ARMY_INFO_VALUE_COUNT] = {
    {104206, "LOCALTEXT_ARMY_INFO_NATION_LABEL", 26, 0},  {104207, "LOCALTEXT_ARMY_INFO_SOLDIERS_LABEL", 45, 28},
    {104208, "LOCALTEXT_ARMY_INFO_MORALE_LABEL", 64, 28}, {104209, "LOCALTEXT_ARMY_INFO_SUPPLY_LABEL", 83, 28},
    {104210, "LOCALTEXT_ARMY_INFO_CITY_LABEL", 102, 0},
};
constexpr int32_t LABEL_X = 125;
constexpr int32_t VALUE_X = 251;
// The two text id ranges lie ten apart, so an eleventh row's label would take 2350310, the id of
// the first value.
constexpr int32_t LABEL_TEXT_BASE = 2350300;
constexpr int32_t VALUE_TEXT_BASE = 2350310;

// Widens byte by byte, which suits the plain digits and slashes made here; it does not decode
// UTF-8. A null pointer gives an empty string. The step through unsigned char keeps a byte such as
// 0xE9 at 0x00E9, where a signed char would turn it into 0xFFE9.
std::u16string Widen(const char* p)
{
    std::u16string text;
    for (; p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}
} // namespace

// Builds the panel hidden, once for a scene: the frame sprite's presence marks the work as done,
// so a repeated call changes nothing. The frame has to come first, because the cells and arrows
// hang on it as slaves and BuildArmyMenu looks it up by id and gives up without it.
void CDDModeWrld::BuildArmyInfoPanel()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || pScene->GetSprite(ARMY_INFO_FRAME_SPRITE))
        return;
    const CDDSprite* pArea = pScene->GetSprite(CITY_STATUS_AREA_SPRITE);
    // Two steps over the status area leaves the panel above it; without that sprite the overlay
    // depth serves as the base.
    const int32_t nDepth = (pArea ? pArea->m_nDepth : SCROLL_OVERLAY_DEPTH) + 2;
    CDDSprite* pFrame =
        pScene->NewOverlayImageSprite(GAME_GetEditionPath(FRAME_PATH), ARMY_INFO_FRAME_SET, ARMY_INFO_FRAME_SPRITE, 1,
                                      1, CITY_PANEL_X, CITY_PANEL_CLOSED_Y, nDepth, true);
    if (!pFrame)
        return;
    if (!pScene->GetImageSet(ARMY_INFO_CELL_SET))
        pScene->NewImageSet(GAME_GetEditionPath(CELL_PATH), ARMY_INFO_CELL_SET, 1, 3, nullptr, true);
    // The cells only carry their texts: the panel's picture is their background.
    auto newCell = [&](int32_t nID, int32_t x, int32_t y)
    {
        CDDSprite* pCell = pScene->NewOverlaySlaveSprite1(pFrame, ARMY_INFO_CELL_SET, nID, x, y, 1);
        if (pCell)
        {
            pCell->SetTranslucent(true, false);
            pCell->SetAlpha(0.0f);
            // The cell takes the text's width in place of its picture's. Labels start at 125 and
            // are 126 wide, so they end at 251, just where the values begin.
            pCell->m_nWidth = VALUE_WIDTH;
            pCell->m_nHeight = 18;
        }
        return pCell;
    };
    for (int32_t i = 0; i < ARMY_INFO_VALUE_COUNT; ++i)
    {
        const SInfoRow& row = INFO_ROWS[i];
        AttachLabel(newCell(row.nLabelID, LABEL_X, row.nY), LABEL_TEXT_BASE + i, row.pKey);
        AttachValue(newCell(ARMY_INFO_FIRST_VALUE + i, VALUE_X, row.nY), VALUE_TEXT_BASE + i, row.nFont,
                    TEXT_ALIGN_LEFT, VALUE_WIDTH);
    }
    pFrame->SetVisible(false);
    BuildArmyMenu();
    BuildOfficerRowArrows(*pFrame);
}

void CDDModeWrld::BuildOfficerRowArrows(CDDSprite& frame)
{
    CDDScrollScene* pScene = GetScrollScene();
    for (const SOfficerArrow& arrow : OFFICER_ARROWS)
    {
        CDDSprite* pArrow = pScene->NewOverlayImageSetSlaveSprite(
            &frame, GAME_GetEditionPath(arrow.pPath), arrow.nSetID, arrow.nID, 1, 3, arrow.at.x, arrow.at.y, 1, true);
        // An arrow that could not be made is passed over; the methods that use the arrows look
        // them up by id and skip a missing one as well.
        if (!pArrow)
            continue;
        if (const CTextBlock* pTip = DLG_GetTextTemplate(arrow.pToolTip))
            pScene->NewToolTip(pArrow, pTip, 28, 744);
        // Foreign armies keep their officers to themselves: the arrows come and go with the row.
        pArrow->m_bIndependent = true;
        // Arrows start hidden, and ShowOfficerRowArrows brings them up together with a row that
        // may be seen.
        pArrow->SetVisible(false);
    }
}

// Only marks the arrow as pressed; the paging waits for HandleOfficerRowRelease. The result says
// whether the sprite is one of the arrows, so it is true for a hidden arrow too, which keeps its
// look and therefore does nothing on release.
bool CDDModeWrld::HandleOfficerRowPress(CDDSprite& hit)
{
    if (hit.m_nID != NEXT_OFFICERS_BUTTON && hit.m_nID != PREVIOUS_OFFICERS_BUTTON)
        return false;
    if (hit.IsVisible())
        hit.SetCellColumn(ARROW_LOOK_PRESSED);
    return true;
}

// Completes a press begun in HandleOfficerRowPress. The page turns only if the button comes up
// over the arrow that was pressed; letting go elsewhere cancels it.
void CDDModeWrld::HandleOfficerRowRelease(const CPoint2i& point)
{
    for (const SOfficerArrow& arrow : OFFICER_ARROWS)
    {
        CDDSprite* pArrow = m_pScene ? m_pScene->GetSprite(arrow.nID) : nullptr;
        if (!pArrow)
            continue;
        // This has to be read before the look is reset on the next step, as the pressed column is
        // the only trace of the press.
        const bool bAct = pArrow->m_nColumn == ARROW_LOOK_PRESSED && pArrow->IsVisible() &&
                          pArrow->ContainsPoint(point, false, false, false);
        pArrow->SetCellColumn(ARROW_LOOK_NORMAL);
        if (bAct)
            PageOfficerSlots(arrow.nID == NEXT_OFFICERS_BUTTON);
    }
}

void CDDModeWrld::ShowOfficerRowArrows(bool bShow)
{
    for (const SOfficerArrow& arrow : OFFICER_ARROWS)
        if (CDDSprite* pArrow = m_pScene ? m_pScene->GetSprite(arrow.nID) : nullptr)
            pArrow->SetVisible(bShow);
}

// Gives the texts in the order of INFO_ROWS: nation, soldiers, morale, supplies, home castle. The
// vector always has one entry per row, and an entry stays empty when the army has no nation or no
// base castle, so UpdateArmyInfo can index it without checks.
std::vector<std::u16string> CDDModeWrld::GetArmyInfoValues(const CWorldArmy& army) const
{
    // The second test matters when there is no player nation: an army whose nation is also -1
    // would otherwise count as the player's own.
    const bool bOwn = army.GetNationID() == GetPlayerNationID() && GetPlayerNationID() != -1;
    std::vector<std::u16string> values(ARMY_INFO_VALUE_COUNT);
    if (const CNation* pNation = army.GetNation())
        values[0] = GetNationDisplayName(*pNation);
    char szText[64];
    // One buffer serves all three figures in turn, which works because Widen copies the text out
    // before the next figure overwrites it.
    std::snprintf(szText, sizeof(szText), "%d", army.GetSoldiers(-1));
    values[1] = bOwn ? Widen(szText) : u"?";
    std::snprintf(szText, sizeof(szText), "%d / 100", army.GetMorale());
    values[2] = bOwn ? Widen(szText) : u"? /100";
    std::snprintf(szText, sizeof(szText), "%d", army.m_nSupplies);
    values[3] = bOwn ? Widen(szText) : u"?";
    if (const CCastle* pHome = army.GetBaseCastle())
        values[4] = bOwn ? GetCastleDisplayName(*pHome) : u"???";
    return values;
}

// Fills in the texts, then raises the panel before placing the portraits, officers and menu. Those
// are put at offsets from the frame's current position and are not its slaves, so placing them
// first would leave them where the closed panel stood.
void CDDModeWrld::UpdateArmyInfo(const CWorldArmy& army)
{
    const std::vector<std::u16string> values = GetArmyInfoValues(army);
    for (int32_t i = 0; i < ARMY_INFO_VALUE_COUNT; ++i)
        SetPanelText(ARMY_INFO_FIRST_VALUE + i, values[static_cast<size_t>(i)]);
    ShowArmyInfoPanel(true);
    ShowCommanderPortrait(army);
    // The player sees who serves in his own armies only.
    ShowArmyOfficers(&army, army.GetNationID() == GetPlayerNationID());
    ShowArmyMenu(&army);
}

// Raises or lowers the panel and switches what depends on it. Hiding also puts away the commander,
// officers and menu, which are sprites of their own; showing leaves them to UpdateArmyInfo.
void CDDModeWrld::ShowArmyInfoPanel(bool bShow)
{
    CDDSprite* pFrame = m_pScene ? m_pScene->GetSprite(ARMY_INFO_FRAME_SPRITE) : nullptr;
    if (!pFrame)
        return;
    // Open, the frame stands 177 above its closed position, the height of the status area it
    // covers.
    pFrame->MoveTo(CPoint2i(CITY_PANEL_X, bShow ? CITY_PANEL_CLOSED_Y - STATUS_AREA_HEIGHT : CITY_PANEL_CLOSED_Y),
                   false);
    pFrame->SetVisible(bShow);
    // The castle's buttons on the status area stand over the panel: they go while it is up.
    ShowFlipButtons(bShow ? nullptr : m_pSelectedCastle);
    if (!bShow)
    {
        HideCommanderPortrait();
        ShowArmyOfficers(nullptr, false);
        ShowArmyMenu(nullptr);
    }
}

// Shows the portrait of the army's leader and returns it, or null if there is no panel, no usable
// person or no picture. A portrait is made at the first need and then kept in the scene under an
// id derived from the person, so later calls reuse it.
CDDSprite* CDDModeWrld::ShowCommanderPortrait(const CWorldArmy& army)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pFrame = pScene ? pScene->GetSprite(ARMY_INFO_FRAME_SPRITE) : nullptr;
    if (!pFrame)
        return nullptr;
    // The old portrait goes before any of the checks below, so an army without a usable leader
    // does not keep the previous army's face.
    HideCommanderPortrait();
    // An army whose commander is not named yet shows its first officer, who leads it.
    CPerson* pCommander = army.GetCommander();
    if (!pCommander && army.m_Officers.GetCount() > 0)
        pCommander = *army.m_Officers.begin();
    // Sprite ids are a base plus the person's id, so an id outside the family's range would run
    // into the ids of other sprites.
    if (!pCommander || pCommander->GetID() < 0 || pCommander->GetID() >= PORTRAIT_FAMILY_SIZE)
        return nullptr;
    // The label id follows the same pattern: person 12 has the label 454286 + 12 = 454298.
    const int32_t nID = COMMANDER_PORTRAIT_BASE + pCommander->GetID();
    CDDSprite* pPortrait = pScene->GetSprite(nID);
    if (!pPortrait)
    {
        CDDImageSet* pSet = GetPortraitImageSet(*pCommander, COMMANDER_SET_BASE, "Medium");
        pPortrait = pSet ? pScene->NewPortraitSpriteWithOverlay(
                               pSet, pScene->GetImageSet(PORTRAIT_FRAME_SET), nID,
                               COMMANDER_LABEL_BASE + pCommander->GetID(), pCommander->GetName(), 30, 0, 0,
                               pFrame->m_nDepth + ARMY_INFO_COMMANDER_DEPTH, CPoint2i(-1, -1), false)
                         : nullptr;
        if (!pPortrait)
            return nullptr;
    }
    // Position and depth are set at each call, as a new portrait is created at 0, 0 and a reused
    // one stays where it was last put.
    pPortrait->MoveTo(CPoint2i(pFrame->m_nX + COMMANDER_AT.x, pFrame->m_nY + COMMANDER_AT.y), false);
    pPortrait->SetDepth(pFrame->m_nDepth + ARMY_INFO_COMMANDER_DEPTH);
    // ShowCommanderMarker finds the portrait through the army's commander id and only logs if that
    // person is not among the officers. The first officer standing in for a missing commander is
    // therefore shown directly.
    if (army.m_Officers.FindByID(army.m_nCommanderID))
        ShowCommanderMarker(army, true);
    else
        pPortrait->SetVisible(true);
    // Remembered so that HideCommanderPortrait can find this portrait later, when another army may
    // be selected.
    m_nCommanderPortraitID = nID;
    AddPortraitBadges(pPortrait, *pCommander, true);
    return pPortrait;
}

// Switches a portrait that already exists and never makes one; a commander without a portrait
// sprite is passed over silently.
void CDDModeWrld::ShowCommanderMarker(const CWorldArmy& army, bool bShow)
{
    const CPerson* pCommander = army.m_Officers.FindByID(army.m_nCommanderID);
    if (!pCommander)
    {
        LOG_Message(100, "CDDModeWrld::ShowCommanderMarker - army %d has no commander among its officers\n",
                    army.GetID());
        return;
    }
    if (CDDSprite* pPortrait = m_pScene ? m_pScene->GetSprite(COMMANDER_PORTRAIT_BASE + pCommander->GetID()) : nullptr)
        pPortrait->SetVisible(bShow);
}

void CDDModeWrld::HideCommanderPortrait()
{
    // Only one commander's portrait shows at a time: the one shown last.
    if (CDDSprite* pPortrait = m_pScene ? m_pScene->GetSprite(m_nCommanderPortraitID) : nullptr)
        pPortrait->SetVisible(false);
    // -1 means that no portrait is up. ShowCommanderPortrait sets the id again only once it has a
    // portrait to show.
    m_nCommanderPortraitID = -1;
}

// Works in two ways. Without an army it only shows or hides the slots as they are filled; with one
// it empties the slots, fills them anew from that army and then applies bShow. For a foreign army
// the slots are filled all the same but stay hidden, and so do the arrows that would page them.
void CDDModeWrld::ShowArmyOfficers(const CWorldArmy* pArmy, bool bShow)
{
    // Either way the row goes back to its first page.
    m_nOfficerSlotTop = 0;
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    if (!pArmy)
    {
        // The row's portraits are those of the slots.
        ShowOfficerSlots(bShow);
        ShowOfficerRowArrows(bShow);
        return;
    }
    // Hides the previous army's row. The call without an army returns above, so it goes no deeper
    // than this.
    ShowArmyOfficers(nullptr, false);
    for (SOfficerSlot& slot : m_aOfficerSlots)
    {
        if (slot.pSprite)
            slot.pSprite->SetVisible(false);
        // Emptied slots matter to PageOfficerSlots, which takes a slot without a person as the end
        // of the row.
        slot = SOfficerSlot();
    }
    CDDSprite* pFrame = pScene->GetSprite(ARMY_INFO_FRAME_SPRITE);
    if (!pFrame)
        return;
    int32_t x = OFFICER_ROW_X;
    int32_t n = 0;
    // The officers, then the castle's persons already called to the army and on their way there,
    // drawn faint until they arrive.
    const auto fill = [&](CPerson* pPerson, bool bOnTheWay)
    {
        // Persons beyond the last slot are left out, and so are those whose id would fall outside
        // the portrait ids.
        if (n >= OFFICER_SLOT_COUNT || !pPerson || pPerson->GetID() < 0 || pPerson->GetID() >= PORTRAIT_FAMILY_SIZE)
            return;
        const int32_t nID = OFFICER_PORTRAIT_BASE + pPerson->GetID();
        CDDSprite* pPortrait = pScene->GetSprite(nID);
        if (!pPortrait)
        {
            CDDImageSet* pSet = GetTinyPortraitImageSet(*pPerson);
            pPortrait = pSet ? pScene->NewOverlaySprite2(pSet, nID, 0, 0, pFrame->m_nDepth + 1) : nullptr;
            // Leaving before the slot is taken keeps the slots filled without gaps: neither n nor
            // x has moved on.
            if (!pPortrait)
                return;
        }
        // Set both ways, because the same sprite may have been drawn faint earlier, while its
        // person was still on the way.
        pPortrait->SetTranslucent(bOnTheWay, false);
        pPortrait->SetAlpha(bOnTheWay ? ON_THE_WAY_ALPHA : 1.0f);
        pPortrait->MoveTo(CPoint2i(pFrame->m_nX + x, pFrame->m_nY + OFFICER_ROW_Y), false);
        m_aOfficerSlots[n] = {pPortrait, pPerson};
        // With twelve to a page, the twelfth person brings n to 12 and x back to 152, so the
        // thirteenth lies exactly over the first. Pages are stacked, and ShowOfficerSlots keeps
        // just one of them visible.
        ++n;
        // Every page starts at the row's left end.
        x = n % OFFICER_SLOTS_SHOWN == 0 ? OFFICER_ROW_X : x + pPortrait->m_nWidth + 1;
    };
    for (CPerson* pOfficer : pArmy->m_Officers)
        fill(pOfficer, false);
    if (const CCastle* pHome = pArmy->GetBaseCastle())
    {
        CPersonList persons;
        pHome->CollectPersons(persons, false, true, -1, true, false, true);
        for (CPerson* pPerson : persons)
        {
            // Takes only those assigned to this army, and skips anyone already among its officers,
            // who would otherwise fill a second slot with the same sprite.
            if (!pPerson || pPerson->m_nWorldArmyID != pArmy->GetID() || pArmy->m_Officers.FindByID(pPerson->GetID()))
                continue;
            fill(pPerson, true);
        }
    }
    // This settles the visibility of every filled slot, including portraits just made, so those
    // past the first page do not show over it.
    ShowOfficerSlots(bShow);
    ShowOfficerRowArrows(bShow);
}

// Turns the row by a whole page, or leaves it alone if there is none that way. With twelve
// persons, going forward from 0 gives 12, whose slot is empty, so nothing changes; going back from
// 0 gives -12 and is refused.
void CDDModeWrld::PageOfficerSlots(bool bNext)
{
    const int32_t nTop = m_nOfficerSlotTop + (bNext ? OFFICER_SLOTS_SHOWN : -OFFICER_SLOTS_SHOWN);
    // The range tests come first because nTop indexes the slot array in the last one.
    if (nTop < 0 || nTop >= OFFICER_SLOT_COUNT || !m_aOfficerSlots[nTop].pPerson)
        return;
    ShowOfficerSlots(false);
    m_nOfficerSlotTop = nTop;
    ShowOfficerSlots(true);
}

// Shows the slots from m_nOfficerSlotTop on for one page and hides all the others: with the top at
// 12, slots 12 to 23. With bShow false the whole row goes, while the slots keep their contents.
void CDDModeWrld::ShowOfficerSlots(bool bShow)
{
    for (int32_t i = 0; i < OFFICER_SLOT_COUNT; ++i)
        if (CDDSprite* pSprite = m_aOfficerSlots[i].pSprite)
            pSprite->SetVisible(bShow && i >= m_nOfficerSlotTop && i < m_nOfficerSlotTop + OFFICER_SLOTS_SHOWN);
}
