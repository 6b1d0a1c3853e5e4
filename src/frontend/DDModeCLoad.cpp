/*
 * Shows the saved games as a column of frames and lets the player load or delete one. Init builds
 * the frames, paints each from its slot's file, then adds the buttons and the mark on the latest
 * save. A left press only shows what is pressed; the release in OnButtonUp chooses a slot or
 * starts an action. Loading hands a campaign record to the world map, while deleting first asks
 * through a dialog whose answer arrives in HandleDialogClosing. Sprites and texts are found again
 * by ids computed from the slot number, so those id ranges must stay apart.
 */
#include "frontend/DDModeCLoad.h"

#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgLoadGame.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/StringConversion.h"
#include "frontend/DDModeMenu.h"
#include "platform/WinWindow.h"
#include "shell/DDInterModeData.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/NationColorName.h"
#include "shell/PortraitLooks.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr int32_t CLOAD_BACKGROUND_FILE_ID = 222;
constexpr int32_t CLOAD_BACK_BUTTON_FILE_ID = 245;
constexpr int32_t CLOAD_FRAME_FILE_ID = 141;
constexpr int32_t CLOAD_DEPTH = 2000;
constexpr int32_t CLOAD_FRAME_GAP = 15;
// One set per colour: 18 colours take 50010 to 50027, which ends below the flag sets.
constexpr int32_t CLOAD_GROUND_SETS = 50010;
constexpr int32_t CLOAD_FLAG_SETS = 50029;
// Nation ids run far below this; a description's id at or above it names no flag set, so an id
// from a damaged file can neither reach past the flag sets nor overflow.
constexpr int32_t CLOAD_FLAG_NATIONS = 1000;
// Added to the ruler id; it begins just above the ids 1, 2 and 8 of the button sets.
constexpr int32_t CLOAD_PORTRAIT_SETS = 9;
constexpr int32_t CLOAD_COLOURS = 18;
constexpr int32_t CLOAD_DELETE_SET = 2;
constexpr int32_t CLOAD_LOAD_SET = 8;
constexpr int32_t CLOAD_BACK_SET = 1;
constexpr int32_t CLOAD_FONT_TEXT = 0;
constexpr int32_t CLOAD_FONT_DATE = 28;
constexpr const char* CLOAD_DELETE_QUESTION = "LOCALTEXT_CMN_DELETE_SAVED_SLOT";

// A slot's text k (0 name, 1 save date, 2 save time, 3 nation label, 4 nation, 5 ruler label,
// 6 ruler, 7 date label, 8 campaign date).
int32_t CLoadTextID(int32_t nSlot, int32_t k)
{
    // Slot 2, text 4 gives 2 + 1 + 24 = 27. Ids stay distinct for slots 0 to 5, since a step of k
    // moves the id by 6, and they start at 1 because 0 is the screen's title.
    return nSlot + 1 + 6 * k;
}

std::u16string CLoadWidened(const char* pText)
{
    const size_t nLength = pText ? std::strlen(pText) : 0;
    // One unit more than the text leaves room for the terminator, which the resize below drops:
    // "abc" is converted in 4 units and returned as 3. A null text gives an empty one.
    std::u16string wide(nLength + 1, u'\0');
    STR_NarrowToWide(wide.data(), pText ? pText : "", static_cast<int32_t>(nLength + 1));
    wide.resize(nLength);
    return wide;
}
} // namespace

CDDModeCLoad::CDDModeCLoad(CDDInterModeData* pRecord)
{
    // The screen needs nothing handed to it.
    delete pRecord;
    SetModeType(MODE_CLOAD);
}

CDDModeCLoad::~CDDModeCLoad()
{
    Release();
}

void CDDModeCLoad::Release()
{
    // The destructor calls this too; the null set here makes a second run harmless.
    delete m_pScene;
    m_pScene = nullptr;
}

int32_t CDDModeCLoad::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    // The scene stays in m_pScene on failure and is freed by Release.
    if (!pScene->NewBackground(FILE_GetFileName(CLOAD_BACKGROUND_FILE_ID)))
        return E_FAIL;
    m_pScene->NewTextBlock(0, DLG_GetTextTemplate("LOCALTEXT_CLOAD_TITLE"), CPoint2i(350, 25));
    // These sets must exist before the slots are painted: PaintPictures looks the grounds up by id
    // and has no path to load them from.
    for (int32_t c = 0; c < CLOAD_COLOURS; ++c)
    {
        char szGround[160] = {};
        std::snprintf(szGround, sizeof(szGround), "images\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp",
                      GAME_GetNationColorName(c));
        m_pScene->NewImageSet(GAME_GetEditionPath(szGround), CLOAD_GROUND_SETS + c, 1, 3, nullptr, false);
    }
    if (CTextBlock* pLatest = m_pScene->NewTextBlock(
            TEXT_LATEST, DLG_GetTextTemplate("LOCALTEXT_CMN_LATEST_SAVED_GAME_SLOT"), CPoint2i(0, 0)))
    {
        pLatest->m_nDepth = CLOAD_DEPTH + 2;
        // Created hidden at a dummy place; MarkLatestSlot moves and shows it.
        pLatest->SetVisible(false);
    }
    // In ascending order, since a frame is placed below the one before it.
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
        BuildSlot(s);
    // Follows the slots because the buttons line up with the last frame.
    BuildButtons();
    MarkLatestSlot();
    LOG_Message(200, "CDDModeCLoad: the saved games are listed\n");
    return 0;
}

void CDDModeCLoad::BuildSlot(int32_t nSlot)
{
    const CDDSprite* pAbove = nSlot > 0 ? m_pScene->GetSprite(FIRST_FRAME_ID + nSlot - 1) : nullptr;
    // Stacks the frames: one at y 100 with height 60 puts the next at 100 + 60 + 15 = 175. The
    // first, or one whose predecessor is missing, goes to FIRST_FRAME_Y.
    const int32_t y = pAbove ? pAbove->m_nY + pAbove->m_nHeight + CLOAD_FRAME_GAP : FIRST_FRAME_Y;
    // The set uses the same number as the frame's sprite, so each slot has a set of its own.
    CDDImageSet* pSet =
        m_pScene->NewImageSet(FILE_GetFileName(CLOAD_FRAME_FILE_ID), FIRST_FRAME_ID + nSlot, 1, 2, nullptr, true);
    if (pSet)
        m_pScene->NewSprite2(pSet, FIRST_FRAME_ID + nSlot, FIRST_FRAME_X, y, CLOAD_DEPTH);
    // Comes after the sprite is made, because PaintSlot draws nothing without a frame.
    PaintSlot(nSlot, CSaveSlotFiles::ReadSlot(nSlot));
}

// Writes one text of a slot. A tag whose template is found wins over pText; otherwise pText is
// used, with null as empty. nFont matters just when a new block is made from plain text.
void CDDModeCLoad::SetText(int32_t nID, const char16_t* pText, const char* pTag, int32_t nFont, const CPoint2i& at)
{
    // A block that exists is reused, so painting a slot again leaves no stale copy behind.
    CTextBlock* pBlock = m_pScene->GetTextBlock(nID);
    const CTextBlock* pTemplate = pTag ? DLG_GetTextTemplate(pTag) : nullptr;
    if (!pBlock)
        pBlock = pTemplate ? m_pScene->NewTextBlock(nID, pTemplate, at)
                           : m_pScene->NewTextBlockFromText(nID, nFont, pText ? pText : u"", at);
    else if (pTemplate)
        pBlock->CopyFrom(*pTemplate);
    else
        pBlock->SetText(pText ? pText : u"");
    if (!pBlock)
        return;
    // Applied on reuse as well: the slot's first text sits 20 below the frame's top in an empty
    // slot but 5 below it in a used one, and PaintSlot may have hidden the block.
    pBlock->m_nX = at.x;
    pBlock->m_nY = at.y;
    pBlock->m_nDepth = CLOAD_DEPTH + 1;
    pBlock->SetVisible(true);
}

void CDDModeCLoad::PaintSlot(int32_t nSlot, const CSaveSlotFiles::SSlot& slot)
{
    // Recorded before the frame is looked up, so IsSlotChoosable has the right state even if the
    // frame is missing.
    m_aStates[static_cast<size_t>(nSlot)] = slot.eState;
    m_abSlotEmpty[static_cast<size_t>(nSlot)] = slot.eState == CSaveSlotFiles::ESlotState::Empty ? 1 : 0;
    const CDDSprite* pFrame = m_pScene->GetSprite(FIRST_FRAME_ID + nSlot);
    if (!pFrame)
        return;
    const CPoint2i at(pFrame->m_nX, pFrame->m_nY);
    // Hides texts 1 to 8 left from an earlier painting. Text 0 is left out because both branches
    // below write it.
    for (int32_t k = 1; k < 9; ++k)
        if (CTextBlock* pText = m_pScene->GetTextBlock(CLoadTextID(nSlot, k)))
            pText->SetVisible(false);
    if (slot.eState != CSaveSlotFiles::ESlotState::Used)
    {
        // A damaged save says so; it is never loaded as if it were empty or whole.
        SetText(CLoadTextID(nSlot, 0), nullptr,
                slot.eState == CSaveSlotFiles::ESlotState::Empty ? "LOCALTEXT_OPTIONS_SAVE_SLOT_EMPTY_UP"
                                                                 : "LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_DAMAGED",
                CLOAD_FONT_TEXT, at + CPoint2i(10, 20));
        // The pictures are repainted too, since a save that was just deleted may have left its own
        // in the frame.
        PaintPictures(nSlot, CSavedGameSlotInfo());
        return;
    }
    const CSavedGameSlotInfo& info = slot.info;
    // These three are narrow in the save's info and need widening; the nation, ruler and campaign
    // date are wide already.
    const std::u16string name = CLoadWidened(info.m_strSlotName.GetText());
    const std::u16string date = CLoadWidened(info.m_strSaveDate.GetText());
    const std::u16string time = CLoadWidened(info.m_strSaveTime.GetText());
    SetText(CLoadTextID(nSlot, 0), name.c_str(), nullptr, CLOAD_FONT_TEXT, at + CPoint2i(10, 5));
    SetText(CLoadTextID(nSlot, 1), date.c_str(), nullptr, CLOAD_FONT_TEXT, at + CPoint2i(10, 35));
    SetText(CLoadTextID(nSlot, 2), time.c_str(), nullptr, CLOAD_FONT_TEXT, at + CPoint2i(80, 35));
    // The right half is a small table: labels 400 from the frame's left edge, values at 520, in
    // rows 15 apart.
    SetText(CLoadTextID(nSlot, 3), nullptr, "LOCALTEXT_OPTIONS_SAVE_NATION_LABEL", 0, at + CPoint2i(400, 5));
    SetText(CLoadTextID(nSlot, 4), info.m_wstrNationName.GetStdString().c_str(), nullptr, CLOAD_FONT_TEXT,
            at + CPoint2i(520, 5));
    SetText(CLoadTextID(nSlot, 5), nullptr, "LOCALTEXT_OPTIONS_SAVE_RULER_LABEL", 0, at + CPoint2i(400, 20));
    SetText(CLoadTextID(nSlot, 6), info.m_wstrRulerName.GetStdString().c_str(), nullptr, CLOAD_FONT_TEXT,
            at + CPoint2i(520, 20));
    SetText(CLoadTextID(nSlot, 7), nullptr, "LOCALTEXT_OPTIONS_SAVE_CMP_DATE_LABEL", 0, at + CPoint2i(400, 35));
    SetText(CLoadTextID(nSlot, 8), info.m_wstrCampaignDate.GetStdString().c_str(), nullptr, CLOAD_FONT_DATE,
            at + CPoint2i(520, 35));
    PaintPictures(nSlot, info);
}

void CDDModeCLoad::PaintPictures(int32_t nSlot, const CSavedGameSlotInfo& info)
{
    // Must not be null, because new pictures are attached to it; PaintSlot returns early without a
    // frame.
    CDDSprite* pFrame = m_pScene->GetSprite(FIRST_FRAME_ID + nSlot);
    // A picture of the frame from an image set (loaded on first use); hidden without one.
    const auto place = [this, pFrame](int32_t nID, int32_t nSet, const char* pPath, int32_t nColumns,
                                      const CPoint2i& at, int32_t nDepth)
    {
        CDDImageSet* pSet = nullptr;
        // A negative set number means no picture. A set already in the scene is shared, so two
        // saves of one nation load their flag once.
        if (nSet >= 0)
            pSet = m_pScene->GetImageSet(nSet) ? m_pScene->GetImageSet(nSet)
                                               : m_pScene->NewImageSet(pPath, nSet, 1, nColumns, nullptr, false);
        CDDSprite* pSprite = m_pScene->GetSprite(nID);
        // The sprite is made once per slot and later painting switches its set; with neither
        // sprite nor set there is nothing to hide.
        if (!pSprite && pSet)
            pSprite = m_pScene->NewSlaveSprite2(pFrame, pSet, nID, at.x, at.y, nDepth);
        if (!pSprite)
            return;
        if (pSet)
        {
            // Sets may differ in cell size, so the sprite takes the new one's. The portrait's
            // place below depends on the flag's width.
            pSprite->m_pImageSet = pSet;
            pSprite->m_nWidth = pSet->GetCellWidth();
            pSprite->m_nHeight = pSet->GetCellHeight();
        }
        // Both settings are written on each painting, so a slot can lose its picture and get one
        // again later.
        pSprite->m_bIndependent = pSet == nullptr;
        pSprite->SetVisible(pSet != nullptr);
    };
    const bool bFlag =
        info.m_nNationID >= 0 && info.m_nNationID < CLOAD_FLAG_NATIONS && info.m_strFlagImage.GetLength() > 0;
    // Nation 12 uses set 50029 + 12 = 50041.
    place(FIRST_FLAG_ID + nSlot, bFlag ? CLOAD_FLAG_SETS + info.m_nNationID : -1, info.m_strFlagImage.GetText(), 3,
          CPoint2i(310, 15), 5);
    const bool bGround = info.m_nNationColor >= 0 && info.m_nNationColor < CLOAD_COLOURS;
    // The path is empty because Init loads the ground sets under these same ids. The ground shares
    // the flag's position.
    place(FIRST_GROUND_ID + nSlot, bGround ? CLOAD_GROUND_SETS + info.m_nNationColor : -1, "", 3, CPoint2i(310, 15), 1);
    const CDDSprite* pFlag = m_pScene->GetSprite(FIRST_FLAG_ID + nSlot);
    // The portrait stands right of the flag, so the flag has to be placed first: a flag 40 wide
    // puts it at 355, no flag at 315.
    const int32_t nFlagWidth = pFlag && pFlag->IsVisible() ? pFlag->m_nWidth : 0;
    // Portrait sets sit below the flag grounds' ids; a ruler id that would reach them gets none.
    const bool bPortrait = info.m_nRulerID >= 0 && CLOAD_PORTRAIT_SETS + info.m_nRulerID < CLOAD_GROUND_SETS &&
                           info.m_strPortraitImage.GetLength() > 0;
    // The highest ruler id let through is 50000, which gives set 50009.
    place(FIRST_PORTRAIT_ID + nSlot, bPortrait ? CLOAD_PORTRAIT_SETS + info.m_nRulerID : -1,
          info.m_strPortraitImage.GetText(), PORTRAIT_SMALL_LOOKS, CPoint2i(315 + nFlagWidth, 15), 1);
}

void CDDModeCLoad::BuildButtons()
{
    const CDDSprite* pLast = m_pScene->GetSprite(FIRST_FRAME_ID + CSaveSlotFiles::SLOT_COUNT - 1);
    // The fixed numbers keep the buttons on the screen when the last frame is missing.
    const int32_t nRight = pLast ? pLast->m_nX + pLast->m_nWidth : 846;
    const int32_t y = pLast ? pLast->m_nY + pLast->m_nHeight + 10 : 600;
    CDDImageSet* pDelete = m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_deleteSavedSlot.bmp"),
                                                 CLOAD_DELETE_SET, 1, 2, nullptr, true);
    // Right edge flush with the frames: with nRight 846 and a cell 100 wide the button starts at
    // 746.
    CDDCmdBtn* pDeleteButton =
        pDelete ? m_pScene->NewCmb1(pDelete, DELETE_ID, nRight - pDelete->GetCellWidth(), y, CLOAD_DEPTH) : nullptr;
    if (pDeleteButton)
        if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_TOOLTIP_DELETE"))
            m_pScene->NewToolTip(pDeleteButton, pTip, pDeleteButton->m_nX, pDeleteButton->m_nY - 24);
    CDDImageSet* pLoad = m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_loadSavedSlot.bmp"),
                                               CLOAD_LOAD_SET, 1, 2, nullptr, true);
    // Stands 15 left of Delete: from 746 with a cell 100 wide, 746 - 15 - 100 = 631. Without a
    // Delete button it is measured from the frames' right edge instead.
    const int32_t nLoadX = (pDeleteButton ? pDeleteButton->m_nX : nRight) - 15 - (pLoad ? pLoad->GetCellWidth() : 0);
    m_pLoadButton = pLoad ? m_pScene->NewCmb1(pLoad, LOAD_ID, nLoadX, y, CLOAD_DEPTH) : nullptr;
    if (m_pLoadButton)
        if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_TOOLTIP_LOAD"))
            m_pScene->NewToolTip(m_pLoadButton, pTip, m_pLoadButton->m_nX, m_pLoadButton->m_nY - 24);
    CDDImageSet* pBack =
        m_pScene->NewImageSet(FILE_GetFileName(CLOAD_BACK_BUTTON_FILE_ID), CLOAD_BACK_SET, 1, 2, nullptr, true);
    m_pBackButton = pBack ? m_pScene->NewCmb1(pBack, BACK_ID, 820, 700, CLOAD_DEPTH) : nullptr;
    // Nothing is chosen yet: load and delete are disabled.
    for (CDDSprite* pButton : {static_cast<CDDSprite*>(m_pLoadButton), static_cast<CDDSprite*>(pDeleteButton)})
        if (pButton)
        {
            // Translucency is also the disabled mark: the press handler tests IsTranslucent and
            // ignores such a button.
            pButton->SetTranslucent(true, true);
            pButton->SetAlpha(0.5f);
        }
}

// Undoes the translucent, half-alpha state from BuildButtons, which is what lets the press handler
// accept Load and Delete.
void CDDModeCLoad::EnableButtons()
{
    for (int32_t nID : {LOAD_ID, DELETE_ID})
        if (CDDSprite* pButton = m_pScene->GetSprite(nID))
        {
            pButton->SetTranslucent(false, true);
            pButton->SetAlpha(1.0f);
        }
}

bool CDDModeCLoad::IsSlotChoosable(int32_t nSlot) const
{
    // The slot check must come first, as it guards the array index. Empty and damaged slots are
    // both turned down, so neither can be loaded or deleted.
    return CSaveSlotFiles::IsValidSlot(nSlot) &&
           m_aStates[static_cast<size_t>(nSlot)] == CSaveSlotFiles::ESlotState::Used;
}

void CDDModeCLoad::MarkLatestSlot()
{
    // Searched afresh on each call, since a deletion can change the answer; a negative result
    // means no save.
    m_nLatestSlot = CSaveSlotFiles::FindLatestSlot();
    CTextBlock* pMark = m_pScene ? m_pScene->GetTextBlock(TEXT_LATEST) : nullptr;
    const CDDSprite* pFrame =
        m_pScene && m_nLatestSlot >= 0 ? m_pScene->GetSprite(FIRST_FRAME_ID + m_nLatestSlot) : nullptr;
    if (!pMark)
        return;
    // With no save left the mark goes, rather than stay on an empty slot.
    pMark->SetVisible(pFrame != nullptr);
    if (pFrame)
    {
        // Beside the save date and time, which start 35 below the frame's top: a frame at (60,
        // 100) puts the mark at (210, 137).
        pMark->m_nX = pFrame->m_nX + 150;
        pMark->m_nY = pFrame->m_nY + 37;
    }
}

void CDDModeCLoad::DeleteSlot(int32_t nSlot)
{
    if (!CSaveSlotFiles::IsValidSlot(nSlot))
        return;
    CSaveSlotFiles::DeleteSlot(nSlot);
    // Reads the slot back after the deletion, so the frame shows what is really on disk instead of
    // assuming it is empty.
    PaintSlot(nSlot, CSaveSlotFiles::ReadSlot(nSlot));
    // The slot is no longer chosen, so its frame drops the chosen look.
    if (CDDSprite* pFrame = m_pScene->GetSprite(FIRST_FRAME_ID + nSlot))
        pFrame->SetCellColumn(0);
    // The deleted save may have been the latest, so the mark is worked out again.
    MarkLatestSlot();
    LOG_Message(200, "CDDModeCLoad: slot %d is deleted\n", nSlot + 1);
}

LRESULT CDDModeCLoad::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    const auto on = [&point](const CDDSprite* pSprite)
    { return pSprite && pSprite->ContainsPoint(point, false, false, false); };
    // While a dialog is open the slots and buttons ignore the mouse, which also keeps
    // m_nSelectedSlot fixed until a delete question is answered.
    if (m_pScene && !m_pDialog && nMessage == WM_LBUTTONDOWN)
    {
        for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
            if (CDDSprite* pFrame = m_pScene->GetSprite(FIRST_FRAME_ID + s); on(pFrame) && IsSlotChoosable(s))
            {
                // The earlier choice loses its look at the press, though m_nSelectedSlot changes
                // only on release.
                if (CDDSprite* pChosen = m_pScene->GetSprite(FIRST_FRAME_ID + m_nSelectedSlot);
                    pChosen && s != m_nSelectedSlot)
                    pChosen->SetCellColumn(0);
                // Column 1 marks the frame as pressed; OnButtonUp checks it to tell that press and
                // release hit the same frame.
                pFrame->SetCellColumn(1);
                break;
            }
        CDDSprite* pDelete = m_pScene->GetSprite(DELETE_ID);
        // Delete uses its cell column as the pressed mark, while Load and Back use their active
        // state.
        if (on(pDelete) && !pDelete->IsTranslucent())
            pDelete->SetCellColumn(1);
        if (m_pLoadButton)
            m_pLoadButton->SetActive(on(m_pLoadButton) && !m_pLoadButton->IsTranslucent());
        if (m_pBackButton)
            m_pBackButton->SetActive(on(m_pBackButton));
    }
    else if (m_pScene && !m_pDialog && nMessage == WM_LBUTTONUP)
        OnButtonUp(point);
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

// Completes a click. Slots are handled first, then Load, Delete and Back, and at the end the
// pressed states are cleared whether or not something was triggered.
void CDDModeCLoad::OnButtonUp(const CPoint2i& point)
{
    const auto on = [&point](const CDDSprite* pSprite)
    { return pSprite && pSprite->ContainsPoint(point, false, false, false); };
    for (int32_t s = 0; s < CSaveSlotFiles::SLOT_COUNT; ++s)
    {
        CDDSprite* pFrame = m_pScene->GetSprite(FIRST_FRAME_ID + s);
        if (!pFrame)
            continue;
        // Needs the press and the release on the same usable slot. Frames that are neither clicked
        // nor chosen fall back to column 0.
        if (pFrame->m_nColumn == 1 && on(pFrame) && IsSlotChoosable(s))
        {
            m_nSelectedSlot = s;
            EnableButtons();
        }
        else if (s != m_nSelectedSlot)
            pFrame->SetCellColumn(0);
    }
    // IsSlotChoosable also turns down the -1 that stands for no choice.
    if (m_pLoadButton && m_pLoadButton->IsActive() && on(m_pLoadButton) && IsSlotChoosable(m_nSelectedSlot))
        LoadChosenSlot();
    CDDSprite* pDelete = m_pScene->GetSprite(DELETE_ID);
    if (pDelete && pDelete->m_nColumn == 1 && on(pDelete) && !pDelete->IsTranslucent() &&
        IsSlotChoosable(m_nSelectedSlot) && !m_pDialog)
    {
        // The text index of the question, or -1 without a text manager; HandleDialogClosing
        // computes it the same way.
        const int32_t nIndex = g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(CLOAD_DELETE_QUESTION) : -1;
        auto* pQuestion = new CDDDlgConfirm(
            CPoint2i(213, 171), FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY),
            FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CPoint2i(65, 27),
            CPoint2i(333, 298), CPoint2i(433, 298), nIndex, -1, -1, -1, -1, CONFIRM_FLAGS_YES_NO, true);
        // Serves as the dialog's mark: HandleDialogClosing compares it to recognise the delete
        // question.
        pQuestion->m_nTextID = nIndex;
        NewDialog(pQuestion);
    }
    // Done even when the mouse was released elsewhere, so dragging off the button cancels the
    // press.
    if (pDelete)
        pDelete->SetCellColumn(0);
    if (m_pBackButton && m_pBackButton->IsActive() && on(m_pBackButton))
        SignalModeChange(MODE_MENU);
    for (CDDCmdBtn* pButton : {m_pLoadButton, m_pBackButton})
        if (pButton)
            pButton->SetActive(false);
}

void CDDModeCLoad::LoadChosenSlot()
{
    // The world map reads the campaign of the slot; its record names the campaign's file.
    CDDInterModeDataObj* pRecord = DLG_BuildLoadedCampaign(CSaveSlotFiles::GetCampaignFileID(m_nSelectedSlot));
    // Both are needed: a campaign built from the slot and a world map screen to show it. Otherwise
    // the player stays on this screen.
    if (!pRecord || !CDDModeMenu::IsModeAvailable(MODE_WRLD))
    {
        // Not handed over, so it is deleted here; it may be null, which delete accepts.
        delete pRecord;
        LOG_Message(100, "CDDModeCLoad: slot %d cannot be loaded here\n", m_nSelectedSlot + 1);
        return;
    }
    LOG_Message(200, "CDDModeCLoad: slot %d is loaded\n", m_nSelectedSlot + 1);
    // From here on the record is not deleted by this function.
    HandOver(pRecord);
    SignalModeChange(MODE_WRLD);
}

int32_t CDDModeCLoad::HandleDialogClosing(CDDDialog* pDialog)
{
    // Null for other kinds of dialog, which are then ignored.
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pDialog);
    const int32_t nIndex = g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(CLOAD_DELETE_QUESTION) : -1;
    if (pQuestion && pQuestion->m_nTextID == nIndex && pQuestion->m_bYes)
    {
        // Still the slot the question was about, because clicks on slots are ignored while the
        // dialog is open.
        DeleteSlot(m_nSelectedSlot);
        // With no slot chosen, Load and Delete do nothing until the player picks another.
        m_nSelectedSlot = -1;
    }
    return 0;
}

namespace
{
// Passes the record on to the constructor, which deletes it, so the caller must not use it
// afterwards.
CDDMode* BuildCLoad(CDDInterModeData* pRecord)
{
    return new CDDModeCLoad(pRecord);
}
// Constructing this object ties the class name to BuildCLoad, so the screen can be created by
// name.
const SModeClassRegistration s_cloadRegistration("CDDModeCLoad", BuildCLoad);
} // namespace
