/*
 * Runs a pop-up that lists the saved games as rows of sprites and texts, lets the player choose or
 * delete one, and slides itself in and out. BuildSlots needs m_pLayout to be set first: it loads
 * that layout's pictures, creates panel, buttons and rows at the start of the slide, then reads
 * and paints the slots. After that UpdateRollover calls Animate, which moves everything by the
 * time since m_dwAnimStart and requests the close once a closing slide has ended. Mouse and keys
 * arrive in SpecificHandleMessage; deleting goes through a child question whose answer returns in
 * HandleDialogClosing. Painting, selection and the delete button share m_slots, so it has to be
 * read again after a save changes.
 */
#include "dialogs/DDDlgSaveSlots.h"

#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/StringConversion.h"
#include "foundation/SysClock.h"
#include "platform/VirtualKeys.h"
#include "platform/WinWindow.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/NationColorName.h"
#include "shell/SoundX.h"
#include "shell/TextFitting.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace
{
// Image set ids. The flag grounds begin at FIRST_FLAG_GROUND_SET, which is 5, so only id 4 is free
// between these and them.
constexpr int32_t SET_BACKGROUND = 0;
constexpr int32_t SET_RETURN = 1;
constexpr int32_t SET_DELETE = 2;
constexpr int32_t SET_ROW = 3;
constexpr int32_t ROW_DEPTH = 2;
constexpr int32_t TEXT_DEPTH = 40;
constexpr int32_t FONT_NAME = 0;
constexpr int32_t FONT_SMALL = 28;
// Clear of the slots' text ids: the last group, TEXT_MISSION, runs from 64 to 68 for five slots.
constexpr int32_t TEXT_TITLE = 70;
const CPoint2i QUESTION_AT(213, 171);
// The pictures of a row, right of the texts: the flag on its coloured ground, then the portrait.
const CPoint2i SLOTS_FLAG_AT(478, 34);
const CPoint2i SLOTS_PORTRAIT_AT(530, 30);
constexpr int32_t SLOTS_PICTURE_DEPTH = 1;
// The edition without a flag hangs its panel at this point; its rows and buttons hang from it.
const CPoint2i SLOTS_PANEL_AT(304, 0);
// Below the rows: our rows are 110 high, five of them reach y 688.
constexpr int32_t SLOTS_PANEL_BUTTONS_Y = 712;
// Both x values count from SLOTS_PANEL_AT.x, 304: the return button lands at 615 and the delete
// button at 518.
constexpr int32_t SLOTS_PANEL_RETURN_X = 311;
constexpr int32_t SLOTS_PANEL_DELETE_X = 214;
const CPoint2i SLOTS_PANEL_LABEL_AT(10, 9);
constexpr int32_t SLOTS_FINISH_SOUND_ID = 19;

// The conversion gets room for one character more than the text, for the terminating zero; the
// resize takes it off again, so that size() is the text's length. A null pointer gives an empty
// string.
std::u16string Widened(const char* pText)
{
    const size_t nLength = pText ? std::strlen(pText) : 0;
    std::u16string wide(nLength + 1, u'\0');
    STR_NarrowToWide(wide.data(), pText ? pText : "", static_cast<int32_t>(nLength + 1));
    wide.resize(nLength);
    return wide;
}
} // namespace

// Only stores the choice; no sprite exists until a variant has picked its layout and called
// BuildSlots. Until then m_pLayout points to the Bexa layout.
CDDDlgSaveSlots::CDDDlgSaveSlots(int32_t nDialogID, bool bShowBackground)
    : CDDDialog(CPoint2i(0, 0), nDialogID, false), m_bShowBackground(bShowBackground ? 1 : 0)
{
}

int32_t CDDDlgSaveSlots::TextIndex(const char* pTag)
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pTag) : -1;
}

// The values are given by position and must follow the order of SLayout's fields; three bools
// stand side by side, so a swap would still compile. Here the gap is -10: with rows 110 high the
// step is 100, and the rows rest at y 73, 173, 273, 373 and 473.
const CDDDlgSaveSlots::SLayout& CDDDlgSaveSlots::BexaLayout()
{
    static const SLayout s_layout{"LOCALTEXT_Bexa_BUTTON_LABEL_RETURN_TO_GAME",
                                  "LOCALTEXT_Bexa_BUTTON_LABEL_SAVED_GAME_DELETE",
                                  "LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_EMPTY",
                                  "LOCALTEXT_Bexa_SAVEGAME_LATEST_SAVE_SLOT",
                                  "LOCALTEXT_Bexa_CMN_DELETE_SAVED_SLOT",
                                  "LOCALTEXT_Bexa_OPTIONS_SAVE_NATION_LABEL",
                                  "LOCALTEXT_Bexa_OPTIONS_SAVE_RULER_LABEL",
                                  "LOCALTEXT_Bexa_OPTIONS_SAVE_CMP_DATE_LABEL",
                                  "LOCALTEXT_Bexa_OPTIONS_SAVE_CONFIRM_OVERWRITE",
                                  "LOCALTEXT_Bexa_SAVEGAME_NAME_PROMPT",
                                  ROW_X,
                                  FIRST_ROW_Y,
                                  -ROW_OVERLAP,
                                  false,
                                  false,
                                  false,
                                  FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY,
                                  CPoint2i(65, 27),
                                  CPoint2i(333, 298),
                                  CPoint2i(433, 298),
                                  true};
    return s_layout;
}

// The only layout that names a save's mission. Its rows stand 15 apart: at a height of 110 the
// step is 125, from y 73 down to 573 for the fifth row. Its return and delete labels use other
// tags than the rest of its texts.
const CDDDlgSaveSlots::SLayout& CDDDlgSaveSlots::YarvLayout()
{
    static const SLayout s_layout{"LOCALTEXT_Yarv_BUTTON_LABEL_RETURN_TO_GAME",
                                  "LOCALTEXT_Yarv_BUTTON_LABEL_SAVED_GAME_DELETE",
                                  "LOCALTEXT_Jusk_SAVEGAMEMENU_SAVE_SLOT_EMPTY",
                                  "LOCALTEXT_Jusk_SAVEGAME_LATEST_SAVE_SLOT",
                                  "LOCALTEXT_Jusk_CMN_DELETE_SAVED_SLOT",
                                  "LOCALTEXT_Jusk_SAVEGAMEMENU_NATION_NAME_LABEL",
                                  "LOCALTEXT_Jusk_OPTIONS_SAVE_RULER_LABEL",
                                  "LOCALTEXT_Jusk_OPTIONS_SAVE_CMP_DATE_LABEL",
                                  "LOCALTEXT_Jusk_OPTIONS_SAVE_CONFIRM_OVERWRITE",
                                  "LOCALTEXT_Jusk_SAVEGAME_NAME_PROMPT",
                                  200,
                                  FIRST_ROW_Y,
                                  15,
                                  false,
                                  false,
                                  true,
                                  FILEID_DIALOG_BACKGROUND_DEFAULT,
                                  CPoint2i(50, 50),
                                  CPoint2i(323, 108),
                                  CPoint2i(433, 108),
                                  true};
    return s_layout;
}

// The layout whose whole panel moves, and the only one of the three with bFlags set. Its rows rest
// at x 304 + 68 = 372 and start at y 130 with a step of 110 + 2 = 112, so the fifth stands at 578
// and ends at 688, above the buttons at 712.
const CDDDlgSaveSlots::SLayout& CDDDlgSaveSlots::JuskLayout()
{
    static const SLayout s_layout{"LOCALTEXT_Yarv_BUTTON_LABEL_RETURN_TO_GAME",
                                  "LOCALTEXT_Yarv_BUTTON_LABEL_SAVED_GAME_DELETE",
                                  "LOCALTEXT_Jusk_SAVEGAMEMENU_SAVE_SLOT_EMPTY",
                                  "LOCALTEXT_Jusk_SAVEGAME_LATEST_SAVE_SLOT",
                                  "LOCALTEXT_Jusk_CMN_DELETE_SAVED_SLOT",
                                  "LOCALTEXT_Jusk_SAVEGAMEMENU_NATION_NAME_LABEL",
                                  "LOCALTEXT_Jusk_OPTIONS_SAVE_RULER_LABEL",
                                  "LOCALTEXT_Jusk_OPTIONS_SAVE_CMP_DATE_LABEL",
                                  "LOCALTEXT_Jusk_OPTIONS_SAVE_CONFIRM_OVERWRITE",
                                  "LOCALTEXT_Jusk_SAVEGAME_NAME_PROMPT",
                                  SLOTS_PANEL_AT.x + 68,
                                  130,
                                  2,
                                  true,
                                  true,
                                  false,
                                  FILEID_DIALOG_BACKGROUND_DEFAULT,
                                  CPoint2i(50, 50),
                                  CPoint2i(430, 273),
                                  CPoint2i(505, 273),
                                  false};
    return s_layout;
}

// Has to run before a sprite is made, because BuildSlots and PaintPictures fetch the sets by id.
// Portraits and flags are not loaded here: which ones are needed is known only once the slots have
// been read.
void CDDDlgSaveSlots::LoadImageSets()
{
    const SLayout& layout = *m_pLayout;
    // The edition without a flag reads its pictures from the game folder's own images.
    const auto path = [&layout](const char* pRelative)
    {
        return layout.bPanelSlides ? std::string(GAME_GetEditionPath(pRelative))
                                   : std::string(GAME_GetEditionDir()) + pRelative;
    };
    // path returns a string by value; the temporary lives until the end of the statement, so its
    // c_str() is good for the length of the call but must not be kept.
    NewImageSet(path("images\\options\\options_PopUp.bmp").c_str(), SET_BACKGROUND, 1, 1, true);
    if (layout.bPanelSlides)
    {
        // The falling panel's own two buttons (normal, pressed).
        NewImageSet(path("images\\cmn\\cmn_btn_Return.bmp").c_str(), SET_RETURN, 1, 2, true);
        NewImageSet(path("images\\cmn\\cmn_btn_delete_save.bmp").c_str(), SET_DELETE, 1, 2, true);
    }
    else
        for (const int32_t nSet : {SET_RETURN, SET_DELETE})
            NewButtonImageSet(path("images\\options\\options_btn_default.bmp").c_str(), nSet, 3, true);
    // The ground of colour c gets set 5 + c, so the 18 colours fill sets 5 to 22. PaintPictures
    // computes the same sum and has to stay in step with it.
    if (layout.bFlags)
        for (int32_t c = 0; c < FLAG_GROUND_COUNT; ++c)
        {
            char szGround[160] = {};
            std::snprintf(szGround, sizeof(szGround), "images\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp",
                          GAME_GetNationColorName(c));
            NewButtonImageSet(GAME_GetEditionPath(szGround), FIRST_FLAG_GROUND_SET + c, 3, false);
        }
    // The three cells are the looks of a row: column 0 at rest, 1 under the pointer, 2 selected.
    // HoverAt and SelectSlot switch between them.
    NewImageSet(path("Images\\options\\options_save_slots.bmp").c_str(), SET_ROW, 1, 3, true);
}

// The order matters: the pictures come before the sprites, whose sizes and steps are taken from
// them, and the rows before the slots are painted, because texts and pictures are placed from the
// rows.
void CDDDlgSaveSlots::BuildSlots(const char* pTitleTag)
{
    const SLayout& layout = *m_pLayout;
    LoadImageSets();
    CDDImageSet* pBackground = GetImageSet(SET_BACKGROUND);
    const int32_t nPanelHeight = pBackground ? pBackground->GetCellHeight() : 768;
    // Off the screen until the slide brings it: the panel above, the rows and buttons to the right.
    const int32_t nStartDY = layout.bPanelSlides ? -static_cast<int32_t>(SLIDE_MS) : 0;
    // The background sprite is made even when it stays hidden, since AnimateRows reads from its y
    // how far the slide has come. In the panel layout it is shown whatever m_bShowBackground says.
    if (CDDSprite* pSprite = NewSprite2(pBackground, BACKGROUND_ID, layout.bPanelSlides ? SLOTS_PANEL_AT.x : 0,
                                        layout.bPanelSlides ? nStartDY : -nPanelHeight, 1))
        pSprite->SetVisible(m_bShowBackground != 0 || layout.bPanelSlides);
    // In the layouts whose rows slide, nStartDY is 0 and the title stands at y 30 from the start;
    // on the moving panel it begins at -670 and comes down with the rest.
    if (CTextBlock* pTitle =
            NewTextBlock(TEXT_TITLE, DLG_GetTextTemplate(pTitleTag), CPoint2i(layout.nRowX + 20, 30 + nStartDY)))
        pTitle->m_nDepth = TEXT_DEPTH;
    const struct
    {
        int32_t nID;
        int32_t nSet;
        int32_t nY;
        const char* pTag;
    } buttons[] = {{RETURN_ID, SET_RETURN, RETURN_Y, layout.pReturnTag},
                   {DELETE_ID, SET_DELETE, DELETE_Y, layout.pDeleteTag}};
    // A button of the sliding rows starts at x 1024, just outside the screen, until AnimateRows
    // brings it in. On the panel it starts 700 above its place, at 712 - 700 = 12, and
    // AnimatePanel moves it down.
    for (const auto& b : buttons)
    {
        CDDImageSet* pSet = GetImageSet(b.nSet);
        // On the falling panel the two buttons stand side by side below the rows, delete first.
        const int32_t nX = !layout.bPanelSlides
                               ? SCREEN_RIGHT
                               : SLOTS_PANEL_AT.x + (b.nID == DELETE_ID ? SLOTS_PANEL_DELETE_X : SLOTS_PANEL_RETURN_X);
        const int32_t nY = layout.bPanelSlides ? SLOTS_PANEL_BUTTONS_Y : b.nY;
        CDDCmdBtn* pButton = NewCmb1(pSet, b.nID, nX, nY + nStartDY, ROW_DEPTH);
        CTextBlock* pLabel =
            DLG_CopyTextBlock(DLG_GetTextTemplate(b.pTag), b.nID,
                              layout.bPanelSlides ? SLOTS_PANEL_LABEL_AT : CPoint2i(50, 12), ROW_DEPTH + 1);
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
    }
    CDDImageSet* pRows = GetImageSet(SET_ROW);
    // The step follows the height of the loaded picture; 110 stands in when the set is absent. A
    // negative gap makes each row overlap the one above it.
    const int32_t nStep = (pRows ? pRows->GetCellHeight() : 110) + layout.nRowGap;
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        NewSprite2(pRows, FIRST_ROW_ID + s, layout.bPanelSlides ? layout.nRowX : SCREEN_RIGHT,
                   layout.nFirstRowY + s * nStep + nStartDY, ROW_DEPTH);
    ReadAndPaintSlots();
    // The clock starts last, so that the time spent on loading pictures and reading saves is not
    // taken off the slide.
    m_dwAnimStart = SYS_GetTime();
}

// Reading comes first, then the mark, then the painting: MarkLatestSaveSlot looks at m_slots, and
// PaintSlot compares its slot with m_nLatestSlot. The delete button follows at the end, because
// the selected slot may have become empty or filled. It may be called in the middle of a slide, as
// the texts are placed from where the rows stand at that moment.
void CDDDlgSaveSlots::ReadAndPaintSlots()
{
    m_slots = CSaveSlotFiles::ReadSlots();
    MarkLatestSaveSlot();
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
    {
        PaintSlot(s);
        const CSaveSlotFiles::SSlot& slot = m_slots[static_cast<size_t>(s)];
        if (slot.eState != CSaveSlotFiles::ESlotState::Empty)
            LOG_Message(200, "CDDDlgSaveSlots: slot %d holds %s '%s'%s\n", s + 1,
                        slot.eState == CSaveSlotFiles::ESlotState::Used ? "the save" : "the damaged save",
                        slot.info.m_strSlotName.GetText(), s == m_nLatestSlot ? " (the latest)" : "");
    }
    UpdateDeleteButton();
}

// Takes each text out of the dialog's list before deleting it. A slot seldom has all of them, and
// deleting the null of a missing one does nothing. A new kind of slot text must be added to this
// list and to the one in MoveRow, or it would outlive a repaint or stay behind when the row moves.
void CDDDlgSaveSlots::RemoveSlotTexts(int32_t nSlot)
{
    for (int32_t nBase : {TEXT_LATEST, TEXT_NAME, TEXT_NATION, TEXT_NATION_LABEL, TEXT_DATE, TEXT_TIME, TEXT_RULER,
                          TEXT_RULER_LABEL, TEXT_CAMPAIGN_DATE, TEXT_CAMPAIGN_DATE_LABEL, TEXT_MISSION})
        delete m_TextBlocks.Remove(nBase + nSlot);
}

// With a tag the text comes from the template of that tag and nFont is not used; without one,
// pText is shown in nFont, and a null pText gives an empty block.
CTextBlock* CDDDlgSaveSlots::AddText(int32_t nID, const char* pTag, const std::u16string* pText, int32_t nFont,
                                     const CPoint2i& position)
{
    CTextBlock* pBlock = pTag ? NewTextBlock(nID, DLG_GetTextTemplate(pTag), position)
                              : NewTextBlockFromText(nID, nFont, pText ? pText->c_str() : u"", position);
    if (pBlock)
        pBlock->m_nDepth = TEXT_DEPTH;
    return pBlock;
}

// The height of one line is found by measuring a single letter in the block itself, so that the
// block's own font counts. The text is copied first and put back before the fitting, because the
// measuring overwrites it. pBlock must not be null.
void CDDDlgSaveSlots::FitToOneLine(CTextBlock* pBlock, int32_t nWidth, int32_t nDots)
{
    // Measured wrapped, a long text would only take a second line, which the row has no room for:
    // it is cut to the height of one.
    const std::u16string text = pBlock->GetTextString();
    pBlock->SetText(u"M");
    const int32_t nLine = GAME_GetTextBlockSize(pBlock, nWidth).cy;
    pBlock->SetText(text);
    GAME_FitTextToWidth(pBlock, nWidth, nLine, nDots);
}

// Clears the slot's old texts and writes new ones at fixed offsets from the row's present
// position. Without a row the slot is left with no texts.
void CDDDlgSaveSlots::PaintSlot(int32_t s)
{
    RemoveSlotTexts(s);
    const CDDSprite* pRow = GetRow(s);
    if (!pRow)
        return;
    const SLayout& layout = *m_pLayout;
    const CPoint2i at(pRow->m_nX, pRow->m_nY);
    // MoveRow shifts the texts by the distance from this point, so it has to be the very position
    // they are placed from below.
    m_aPaintedAt[static_cast<size_t>(s)] = at;
    const CSaveSlotFiles::SSlot& slot = m_slots[static_cast<size_t>(s)];
    if (slot.eState != CSaveSlotFiles::ESlotState::Used)
    {
        const char* pTag = slot.eState == CSaveSlotFiles::ESlotState::Empty
                               ? layout.pEmptyTag
                               : "LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_DAMAGED";
        // An empty or damaged slot has one line only, kept under the id of the name, so that it is
        // removed and moved like a name.
        AddText(TEXT_NAME + s, pTag, nullptr, FONT_NAME, at + CPoint2i(78, 35));
    }
    else
    {
        const CSavedGameSlotInfo& info = slot.info;
        const std::u16string name = Widened(info.m_strSlotName.GetText());
        const std::u16string date = Widened(info.m_strSaveDate.GetText());
        const std::u16string time = Widened(info.m_strSaveTime.GetText());
        // A long name or date is cut to its place on the row (the sliding panel's rows with one dot).
        if (CTextBlock* pName = AddText(TEXT_NAME + s, nullptr, &name, FONT_NAME, at + CPoint2i(20, 12)))
            FitToOneLine(pName, NAME_FIT_WIDTH, layout.bPanelSlides ? 1 : 3);
        AddText(TEXT_DATE + s, nullptr, &date, FONT_SMALL, at + CPoint2i(20, 42));
        AddText(TEXT_TIME + s, nullptr, &time, FONT_SMALL, at + CPoint2i(125, 42));
        AddText(TEXT_NATION_LABEL + s, layout.pNationLabelTag, nullptr, FONT_SMALL, at + CPoint2i(250, 20));
        AddText(TEXT_NATION + s, nullptr, &info.m_wstrNationName.GetStdString(), FONT_SMALL, at + CPoint2i(340, 20));
        AddText(TEXT_RULER_LABEL + s, layout.pRulerLabelTag, nullptr, FONT_SMALL, at + CPoint2i(250, 40));
        AddText(TEXT_RULER + s, nullptr, &info.m_wstrRulerName.GetStdString(), FONT_SMALL, at + CPoint2i(340, 40));
        AddText(TEXT_CAMPAIGN_DATE_LABEL + s, layout.pDateLabelTag, nullptr, FONT_SMALL, at + CPoint2i(250, 60));
        if (CTextBlock* pDate = AddText(TEXT_CAMPAIGN_DATE + s, nullptr, &info.m_wstrCampaignDate.GetStdString(),
                                        FONT_SMALL, at + CPoint2i(340, 60)))
            FitToOneLine(pDate, CAMPAIGN_DATE_FIT_WIDTH, 1);
        // A save made in a mission names it; a mission number out of range finds no name.
        if (layout.bMissionName && info.m_nMissionNumber != -1)
            if (const char* pMission = GAME_GetMissionNameTag(info.m_nMissionNumber); *pMission)
                AddText(TEXT_MISSION + s, pMission, nullptr, FONT_SMALL, at + CPoint2i(250, 80));
    }
    // Stands outside the branches above, so a damaged slot can carry the mark too.
    if (s == m_nLatestSlot)
        AddText(TEXT_LATEST + s, layout.pLatestTag, nullptr, FONT_SMALL, at + CPoint2i(20, 66));
    // Runs for empty and damaged slots as well: it hides the portrait and flag that an earlier
    // save left on the row.
    PaintPictures(s);
}

void CDDDlgSaveSlots::MarkLatestSaveSlot()
{
    // The slot whose description was written last; the painters put the mark on it. With every
    // slot empty no description is left to compare.
    m_nLatestSlot = IsAnySlotUsed() ? CSaveSlotFiles::FindLatestSlot() : -1;
}

int32_t CDDDlgSaveSlots::GetPortraitImageSet(const char* pPath, int32_t nPersonID)
{
    // Our portraits are one picture each.
    return GetPictureSet(pPath, FIRST_PORTRAIT_SET + nPersonID, 1);
}

int32_t CDDDlgSaveSlots::GetFlagImageSet(const char* pPath, int32_t nNationID)
{
    // Our flags have three looks side by side.
    return GetPictureSet(pPath, FIRST_FLAG_SET + nNationID, 3);
}

// An id that already has a set is not loaded again and pPath is then ignored, so the first picture
// loaded for a ruler or nation serves the dialog from then on. The id is returned even if no set
// came of it; PaintPictures finds nothing under it and hides the sprite.
int32_t CDDDlgSaveSlots::GetPictureSet(const char* pPath, int32_t nSetID, int32_t nColumns)
{
    if (!GetImageSet(nSetID))
        NewButtonImageSet(pPath, nSetID, nColumns, false);
    return nSetID;
}

// Called from PaintSlot once the row is known to exist; the row is used here without another
// check. The picture sprites stay from one painting to the next and only change their set, size
// and visibility.
void CDDDlgSaveSlots::PaintPictures(int32_t s)
{
    CDDSprite* pRow = GetRow(s);
    const CSaveSlotFiles::SSlot& slot = m_slots[static_cast<size_t>(s)];
    const CSavedGameSlotInfo& info = slot.info;
    const bool bUsed = slot.eState == CSaveSlotFiles::ESlotState::Used;
    // Sets a picture sprite of the row to an image set (made on first use); hidden without one.
    const auto place = [this, pRow](int32_t nID, int32_t nSet, const CPoint2i& at, int32_t nDepth)
    {
        CDDSprite* pSprite = GetSprite(nID);
        CDDImageSet* pSet = nSet >= 0 ? GetImageSet(nSet) : nullptr;
        if (!pSprite && pSet)
            pSprite = NewSlaveSprite2(pRow, pSet, nID, at.x, at.y, nDepth);
        if (!pSprite)
            return;
        if (pSet)
        {
            // The sprite may still have the size of another save's picture, so width and height
            // change together with the set.
            pSprite->m_pImageSet = pSet;
            pSprite->m_nWidth = pSet->GetCellWidth();
            pSprite->m_nHeight = pSet->GetCellHeight();
        }
        pSprite->m_bIndependent = pSet == nullptr;
        // A picture shows only while its row does, so a hidden row gets no visible portrait or
        // flag.
        pSprite->SetVisible(pSet != nullptr && pRow->IsVisible());
    };
    // Our portraits and flags are pictures of their own (the portrait one cell, the flag three).
    const bool bPortrait = bUsed && info.m_nRulerID >= 0 && info.m_nRulerID < LAST_PICTURE_OWNER &&
                           info.m_strPortraitImage.GetLength() > 0;
    place(FIRST_PORTRAIT_ID + s,
          bPortrait ? GetPortraitImageSet(info.m_strPortraitImage.GetText(), info.m_nRulerID) : -1, SLOTS_PORTRAIT_AT,
          SLOTS_PICTURE_DEPTH);
    if (!m_pLayout->bFlags)
        return;
    // A colour outside 0 to 17 has no ground loaded by LoadImageSets; the flag is then shown
    // without one.
    const bool bGround = bUsed && info.m_nNationColor >= 0 && info.m_nNationColor < FLAG_GROUND_COUNT;
    place(FIRST_FLAG_GROUND_ID + s, bGround ? FIRST_FLAG_GROUND_SET + info.m_nNationColor : -1,
          SLOTS_FLAG_AT + CPoint2i(8, 40), SLOTS_PICTURE_DEPTH);
    // The limit is 1000 - 500 = 500 nations: ids 0 to 499 take sets 500 to 999, and 500 would
    // already be the set of ruler 0.
    const bool bFlag = bUsed && info.m_nNationID >= 0 && info.m_nNationID < FIRST_PORTRAIT_SET - FIRST_FLAG_SET &&
                       info.m_strFlagImage.GetLength() > 0;
    // The flag's depth is 5 against 1 for the ground, which keeps the two apart where they
    // overlap.
    place(FIRST_FLAG_ID + s, bFlag ? GetFlagImageSet(info.m_strFlagImage.GetText(), info.m_nNationID) : -1,
          SLOTS_FLAG_AT, SLOTS_PICTURE_DEPTH + 4);
}

// The pictures are slave sprites of the row and are not touched here; the texts are moved one by
// one. A row going from x 1024 to 969 gives a delta of -55, which takes its name from 1044 to 989.
void CDDDlgSaveSlots::MoveRow(int32_t nSlot, int32_t x, int32_t y)
{
    CDDSprite* pRow = GetRow(nSlot);
    if (!pRow)
        return;
    pRow->SetPosition(x, y, false);
    // The slot's texts stand in the dialog's list, placed from the row: they keep their place on it.
    CPoint2i& painted = m_aPaintedAt[static_cast<size_t>(nSlot)];
    const CPoint2i delta(x - painted.x, y - painted.y);
    if (delta.x == 0 && delta.y == 0)
        return;
    for (int32_t nBase : {TEXT_LATEST, TEXT_NAME, TEXT_NATION, TEXT_NATION_LABEL, TEXT_DATE, TEXT_TIME, TEXT_RULER,
                          TEXT_RULER_LABEL, TEXT_CAMPAIGN_DATE, TEXT_CAMPAIGN_DATE_LABEL, TEXT_MISSION})
        if (CTextBlock* pText = GetTextBlock(nBase + nSlot))
        {
            pText->m_nX += delta.x;
            pText->m_nY += delta.y;
        }
    // The new position becomes the base of the next move; without this the same distance would be
    // added again on every call.
    painted = CPoint2i(x, y);
}

// Only rows still to the right of their place count as not in; AnimateRows stops them exactly at
// nRowX. A missing row does not hold up the slide.
bool CDDDlgSaveSlots::AreSlotPanelsIn() const
{
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        if (const CDDSprite* pRow = GetRow(s); pRow && pRow->m_nX > m_pLayout->nRowX)
            return false;
    return true;
}

bool CDDDlgSaveSlots::AreSlotPanelsOut() const
{
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        if (const CDDSprite* pRow = GetRow(s); pRow && pRow->m_nX < SCREEN_RIGHT)
            return false;
    return true;
}

// Works once: a second call while the dialog is closing returns at once, or it would set the clock
// back and start the slide anew. Setting m_nCloseRequest from -1 to 0 is what lets EndSlide ask
// for the close.
void CDDDlgSaveSlots::StartClosing()
{
    if (!m_bOpening)
        return;
    m_bOpening = 0;
    m_dwAnimStart = SYS_GetTime();
    m_nCloseRequest = 0;
}

HRESULT CDDDlgSaveSlots::UpdateRollover()
{
    Animate();
    return CDDDialog::UpdateRollover();
}

// Plays once in the dialog's life. The flag is set before the sound manager is looked for, so
// without one the sound is not tried again.
void CDDDlgSaveSlots::PlayFinishSound()
{
    if (m_bFinishSoundPlayed)
        return;
    m_bFinishSoundPlayed = 1;
    if (!g_pSoundManager)
        return;
    g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav"),
                              SLOTS_FINISH_SOUND_ID);
    g_pSoundManager->Play(SLOTS_FINISH_SOUND_ID, 0, 10000, 10000, CPoint2i());
}

// Reached on every frame while the open dialog rests, not just once, hence the flags for the sound
// and the log. The close is requested only after StartClosing, since m_nCloseRequest is -1 before
// that.
void CDDDlgSaveSlots::EndSlide()
{
    if (m_bOpening)
    {
        PlayFinishSound();
        if (!m_bArrivalLogged)
            LOG_Message(200, "CDDDlgSaveSlots: the saved games' rows are in\n");
        m_bArrivalLogged = 1;
    }
    if (m_nCloseRequest == 0)
        m_bCloseRequested = true;
}

void CDDDlgSaveSlots::Animate()
{
    // Both times are unsigned, so the difference stays right even if the 32-bit count wraps
    // between them.
    const DWORD dwElapsed = SYS_GetTime() - m_dwAnimStart;
    if (m_pLayout->bPanelSlides)
        AnimatePanel(dwElapsed);
    else
        AnimateRows(dwElapsed);
}

// Panel and rows go by different measures: the panel by time, the rows by m_nRowStep for each
// frame. Opening, the panel comes down first and the rows follow one by one; closing, all rows and
// the panel start together.
void CDDDlgSaveSlots::AnimateRows(DWORD dwElapsed)
{
    CDDSprite* pPanel = GetSprite(BACKGROUND_ID);
    // Without a background sprite, height and y are both 0: the panel counts as down when opening,
    // and as gone at the first frame of closing.
    const int32_t nPanelHeight = pPanel ? pPanel->m_nHeight : 0;
    const int32_t nPanelY = pPanel ? pPanel->m_nY : 0;
    const bool bDown = m_bOpening && nPanelY >= 0;
    const bool bUp = !m_bOpening && nPanelY <= -nPanelHeight;
    // Shown, the panel rises before the dialog closes; hidden, the rows' leaving is enough.
    if ((bDown && AreSlotPanelsIn()) || bUp || (!m_bOpening && !m_bShowBackground && AreSlotPanelsOut()))
    {
        EndSlide();
        return;
    }
    const int32_t t = static_cast<int32_t>(std::min<DWORD>(dwElapsed, SLIDE_MS));
    // Opening, the target runs from -700 to 0: after 250 ms it is -450. Closing, it goes from 0
    // upwards, to -250 after the same time, and no further than the panel's height.
    const int32_t nPanelTarget = m_bOpening ? t - static_cast<int32_t>(SLIDE_MS) : -std::min(t, nPanelHeight);
    for (int32_t k = 0; k < CSaveSlotFiles::SLOT_COUNT; ++k)
    {
        CDDSprite* pRow = GetRow(k);
        if (!pRow)
            continue;
        int32_t x = pRow->m_nX;
        // Row 0 starts after 700 ms and row 4 after 700 + 4 * 200 = 1500 ms. From 1024 to 215 are
        // 809 pixels, 15 frames of 55, the last one cut short by the max.
        if (m_bOpening && dwElapsed >= SLIDE_MS + ROW_DELAY_MS * static_cast<DWORD>(k))
            x = std::max(m_pLayout->nRowX, x - m_nRowStep);
        else if (!m_bOpening)
            x = std::min(SCREEN_RIGHT, x + m_nRowStep);
        MoveRow(k, x, pRow->m_nY);
    }
    if (pPanel)
        pPanel->SetY(nPanelTarget);
    // The sound belongs to the panel's arrival, before the rows have moved; the call in EndSlide
    // then finds it already played.
    if (nPanelTarget == 0 && m_bOpening)
        PlayFinishSound();
    // The buttons stand at the screen's right edge while the panel is down.
    for (int32_t nID : {RETURN_ID, DELETE_ID})
        if (CDDSprite* pButton = GetSprite(nID))
            pButton->SetX(m_bOpening && nPanelTarget == 0 ? SCREEN_RIGHT - pButton->m_nWidth : SCREEN_RIGHT);
}

// Moves panel, rows, buttons and title by one common distance, which keeps their places relative
// to each other. BuildSlots put them all 700 too high, so when the panel reaches 0 the first row
// has gone from -570 to 130.
void CDDDlgSaveSlots::AnimatePanel(DWORD dwElapsed)
{
    CDDSprite* pPanel = GetSprite(BACKGROUND_ID);
    if (!pPanel)
        return;
    const int32_t nHeight = pPanel->m_nHeight;
    if ((m_bOpening && pPanel->m_nY >= 0) || (!m_bOpening && pPanel->m_nY <= -nHeight))
    {
        EndSlide();
        return;
    }
    const int32_t t = static_cast<int32_t>(std::min<DWORD>(dwElapsed, SLIDE_MS));
    const int32_t nTarget = m_bOpening ? t - static_cast<int32_t>(SLIDE_MS) : -std::min(t, nHeight);
    // Everything hangs from the panel: it all moves by the panel's step.
    const int32_t dy = nTarget - pPanel->m_nY;
    pPanel->SetY(nTarget);
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        if (const CDDSprite* pRow = GetRow(s))
            MoveRow(s, pRow->m_nX, pRow->m_nY + dy);
    for (int32_t nID : {RETURN_ID, DELETE_ID})
        if (CDDSprite* pButton = GetSprite(nID))
            pButton->SetY(pButton->m_nY + dy);
    if (CTextBlock* pTitle = GetTextBlock(TEXT_TITLE))
        pTitle->m_nY += dy;
    if (nTarget == 0 && m_bOpening)
        PlayFinishSound();
}

// Where two rows overlap, the upper one, with the lower slot number, gets the point.
int32_t CDDDlgSaveSlots::GetSlotAt(const CPoint2i& point) const
{
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        if (const CDDSprite* pRow = GetRow(s); pRow && pRow->GetRect().Contains(point))
            return s;
    return -1;
}

// A number that is no slot counts as empty here and as not damaged in IsSlotDamaged, so both can
// be asked with -1 and m_slots is never read out of range.
bool CDDDlgSaveSlots::IsSlotEmpty(int32_t nSlot) const
{
    return !CSaveSlotFiles::IsValidSlot(nSlot) ||
           m_slots[static_cast<size_t>(nSlot)].eState == CSaveSlotFiles::ESlotState::Empty;
}

bool CDDDlgSaveSlots::IsSlotDamaged(int32_t nSlot) const
{
    return CSaveSlotFiles::IsValidSlot(nSlot) &&
           m_slots[static_cast<size_t>(nSlot)].eState == CSaveSlotFiles::ESlotState::Damaged;
}

bool CDDDlgSaveSlots::IsAnySlotUsed() const
{
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [](const CSaveSlotFiles::SSlot& slot)
                       { return slot.eState != CSaveSlotFiles::ESlotState::Empty; });
}

// A number that is no slot clears the selection. The columns of all rows are set again, so the row
// selected before goes back to rest.
void CDDDlgSaveSlots::SelectSlot(int32_t nSlot)
{
    m_nSelectedSlot = CSaveSlotFiles::IsValidSlot(nSlot) ? nSlot : -1;
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        if (CDDSprite* pRow = GetRow(s))
            pRow->SetCellColumn(s == m_nSelectedSlot ? 2 : 0);
    UpdateDeleteButton();
}

// The selected row is left out, or the pointer would take its selected look away. With no row
// under the pointer, nHovered is -1 and the others go to rest.
void CDDDlgSaveSlots::HoverAt(const CPoint2i& point)
{
    const int32_t nHovered = GetSlotAt(point);
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        if (CDDSprite* pRow = GetRow(s); pRow && s != m_nSelectedSlot)
            pRow->SetCellColumn(s == nHovered ? 1 : 0);
    for (int32_t nID : {RETURN_ID, DELETE_ID})
    {
        auto* pButton = dynamic_cast<CDDCmdBtn*>(GetSprite(nID));
        // A translucent delete button is one that cannot be used, so it does not light up.
        if (!pButton || pButton->IsTranslucent())
            continue;
        if (!pButton->ContainsPoint(point, false, false, false))
            pButton->SetActive(false);
        else if (pButton->m_nColumn != BUTTON_COLUMN_PRESSED)
            pButton->SetHighlight(true);
    }
}

void CDDDlgSaveSlots::UpdateDeleteButton()
{
    // Only a slot that holds something can be deleted, a damaged one too.
    if (CDDSprite* pDelete = GetSprite(DELETE_ID))
    {
        const bool bUsable = m_nSelectedSlot >= 0 && !IsSlotEmpty(m_nSelectedSlot);
        pDelete->SetTranslucent(!bUsable, true);
        pDelete->SetAlpha(bUsable ? 1.0f : 0.5f);
    }
}

void CDDDlgSaveSlots::DeleteSelectedSlot()
{
    if (m_nSelectedSlot < 0)
        return;
    CSaveSlotFiles::DeleteSlot(m_nSelectedSlot);
    // The selection goes before the slots are read again: the slot is empty now, and the fresh
    // reading also decides anew which slot is the latest.
    m_nSelectedSlot = -1;
    SelectSlot(-1);
    ReadAndPaintSlots();
}

// The text's index is kept in the question as its m_nTextID; HandleDialogClosing compares it with
// the index of the delete question to tell that one from a variant's own. The child dialog held so
// far is deleted first, so there is one question at a time.
void CDDDlgSaveSlots::Ask(const char* pTag, int32_t dwFlags)
{
    const int32_t nIndex = TextIndex(pTag);
    const SLayout& layout = *m_pLayout;
    auto* pQuestion = new CDDDlgConfirm(
        QUESTION_AT, FILE_GetFileName(layout.nQuestionBackground), FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
        FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), layout.ptQuestionMessage, layout.ptQuestionYes,
        layout.ptQuestionNo, nIndex, -1, -1, -1, -1, dwFlags, layout.bQuestionRollover);
    pQuestion->m_nTextID = nIndex;
    delete m_pSubDialog;
    SetSubDialog(pQuestion);
}

HRESULT CDDDlgSaveSlots::HandleDialogClosing(CDDDialog* pChild)
{
    if (!pChild)
        return 0;
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pChild);
    // The delete question ends here whatever the answer was; a no changes nothing and does not
    // reach OnQuestionClosed.
    if (pQuestion && pChild->m_nTextID == TextIndex(m_pLayout->pDeleteQuestionTag))
    {
        if (pQuestion->m_bYes)
            DeleteSelectedSlot();
        return 0;
    }
    OnQuestionClosed(pChild);
    return 0;
}

// A button acts on release, and only if the press began on the same button; a row is selected on
// the press itself. After the slots' own handling the message goes on to the base class.
LRESULT CDDDlgSaveSlots::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    const CPoint2i point = DLG_PointOf(lParam);
    auto* pReturn = dynamic_cast<CDDCmdBtn*>(GetSprite(RETURN_ID));
    auto* pDelete = dynamic_cast<CDDCmdBtn*>(GetSprite(DELETE_ID));
    // The same condition as in UpdateDeleteButton: the button that looks unusable takes no press
    // either.
    const bool bDeleteUsable = m_nSelectedSlot >= 0 && !IsSlotEmpty(m_nSelectedSlot);
    switch (nMessage)
    {
    case WM_MOUSEMOVE:
        // The panel that drops in whole has no roll-over.
        if (!m_pLayout->bPanelSlides)
            HoverAt(point);
        break;
    case WM_LBUTTONDOWN:
        // A press that was never released over the dialog is forgotten here. Buttons are tried
        // before rows.
        m_nPressedButton = -1;
        if (pReturn && pReturn->ContainsPoint(point, false, false, false))
            m_nPressedButton = RETURN_ID;
        else if (pDelete && bDeleteUsable && pDelete->ContainsPoint(point, false, false, false))
            m_nPressedButton = DELETE_ID;
        else if (const int32_t nSlot = GetSlotAt(point); nSlot >= 0)
        {
            SelectSlot(nSlot);
            // Return will now choose this row, until a double click or Return itself uses it up.
            m_nSlotForReturn = nSlot;
        }
        if (pReturn)
            pReturn->SetActive(m_nPressedButton == RETURN_ID);
        if (pDelete)
            pDelete->SetActive(m_nPressedButton == DELETE_ID);
        break;
    case WM_LBUTTONUP:
        if (m_nPressedButton == RETURN_ID && pReturn && pReturn->ContainsPoint(point, false, false, false))
            StartClosing();
        else if (m_nPressedButton == DELETE_ID && bDeleteUsable && pDelete &&
                 pDelete->ContainsPoint(point, false, false, false))
            Ask(m_pLayout->pDeleteQuestionTag, CONFIRM_FLAGS_YES_NO);
        // Cleared after any release, so that pressing a button and letting go elsewhere does
        // nothing.
        m_nPressedButton = -1;
        if (pReturn)
            pReturn->SetActive(false);
        if (pDelete)
            pDelete->SetActive(false);
        break;
    case WM_LBUTTONDBLCLK:
        if (const int32_t nSlot = GetSlotAt(point); nSlot >= 0)
        {
            SelectSlot(nSlot);
            // The first click of the pair has already stored this row for Return; it is dropped so
            // that a later Return does not choose it a second time.
            m_nSlotForReturn = -1;
            OnSlotChosen(nSlot);
        }
        break;
    case WM_KEYDOWN:
        // A key a question or the name prompt lets by is theirs, not the slots'.
        if (m_pSubDialog)
            break;
        if (wParam == VK_ESCAPE)
            StartClosing();
        else if (wParam == VK_RETURN && m_nSlotForReturn >= 0)
            OnSlotChosen(std::exchange(m_nSlotForReturn, -1));
        else if (wParam == VK_RETURN)
            StartClosing();
        break;
    default:
        break;
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
