/*
 * Turns the files of one folder into a scrolling list of buttons, and the user's click into a file
 * name. The constructor does all the building: it lists the folder once, then makes a hidden
 * button for each name and shows the first eight. An entry's sprite id is
 * FILE_SELECTION_ID_FIRST_ENTRY plus its index in m_lstNames, and m_nFirstShown and
 * m_nSelectedEntry hold such ids, not indexes. Mouse-down marks a button or entry, and mouse-up
 * over a marked button acts on it. The outcome is left in m_szFileName and the chosen flags, with
 * m_bCloseRequested set.
 */
#include "dialogs/DDDlgFileSelection.h"

#include "dialogs/DialogHelpers.h"
#include "dialogs/EditionFile.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/StringConversion.h"
#include "platform/FolderSearch.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "ui/TextBlock.h"

#include <cstring>
#include <string>

namespace
{
constexpr int32_t kEntryDepth = 2;
constexpr int32_t kEntryLabelDepth = 3;
constexpr int32_t kFirstRowX = 34;
constexpr int32_t kFirstRowY = 54;
constexpr int32_t kRowHeight = 25;

// Compares the last characters of name with tail, folding only the letters A to Z, so other
// characters must match exactly. An empty tail matches any name.
bool EndsWithNoCase(const std::string& name, const std::string& tail)
{
    // Without this test the unsigned subtraction below would wrap round and index far outside the
    // name.
    if (tail.size() > name.size())
        return false;
    for (size_t i = 0; i < tail.size(); ++i)
    {
        char a = name[name.size() - tail.size() + i];
        char b = tail[i];
        if ((a >= 'A' && a <= 'Z' ? a + 32 : a) != (b >= 'A' && b <= 'Z' ? b + 32 : b))
            return false;
    }
    return true;
}
} // namespace

CDDDlgFileSelection::CDDDlgFileSelection(const CPoint2i& position, const CTextBlock* pTitleTemplate,
                                         const char* pFolder, const char* pExtension, bool bKeepExtension)
    : CDDDialog(position, DIALOG_TYPE_FILE_SELECTION, false), m_ptPosition(position)
{
    Build(pTitleTemplate, pFolder, pExtension, bKeepExtension);
}

CDDDlgFileSelection::~CDDDlgFileSelection() = default;

// Rows are counted from 0 at the top, whatever entry is scrolled there. With the dialog at (100,
// 80), row 2 is at (100 + 34, 80 + 54 + 2 * 25) = (134, 184).
CPoint2i CDDDlgFileSelection::GetRowPosition(int32_t nRow) const
{
    return CPoint2i(m_ptPosition.x + kFirstRowX, m_ptPosition.y + kFirstRowY + kRowHeight * nRow);
}

// Sprites and buttons share one id space, so the button flag is tested before the cast. An unknown
// id or a plain sprite gives null, which the callers check for.
CDDCmdBtn* CDDDlgFileSelection::GetButton(int32_t nID) const
{
    CDDSprite* pSprite = GetSprite(nID);
    return pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON) ? static_cast<CDDCmdBtn*>(pSprite) : nullptr;
}

// The order matters at the end: BuildEntries makes its buttons from the names that ListFolder has
// stored. Without a title template the dialog has no title and the entries use font 0.
void CDDDlgFileSelection::Build(const CTextBlock* pTitleTemplate, const char* pFolder, const char* pExtension,
                                bool bKeepExtension)
{
    NewBackground(EditionFile("Images\\cmn\\dlgFileSel_bkgnd.bmp").c_str());
    if (pTitleTemplate)
        NewTextBlock(0, pTitleTemplate, CPoint2i(34, 35));
    BuildButtons();
    ListFolder(pFolder, pExtension, bKeepExtension);
    BuildEntries(pTitleTemplate);
}

// The Yarv, Bexa and Cirn editions get rollover buttons with separate text labels; the others get
// plain buttons without labels. Both branches use the same sprite ids, so the message handler
// needs no edition test.
void CDDDlgFileSelection::BuildButtons()
{
    std::string ok = FILE_GetFileName(FILEID_BUTTON_OK_SMALL);
    std::string cancel = FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL);
    std::string random = EditionFile("images\\cmn\\cmn_btn_randomReplay.bmp");
    if (DLG_IsYarvBexaCirn())
    {
        auto rollover = [this](const std::string& image, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
        { return NewRolloverCmb3(image.c_str(), nID, nID, x, y, nDepth, true, false, CPoint2i(2, 2)); };
        rollover(EditionFile("Images\\cmn\\cmn_btn_short_scrollUp.bmp"), FILE_SELECTION_ID_SCROLL_UP, 637, 55, 2);
        rollover(EditionFile("Images\\cmn\\cmn_btn_short_scrollDn.bmp"), FILE_SELECTION_ID_SCROLL_DOWN, 637, 155, 2);
        m_pRandomButton = rollover(random, FILE_SELECTION_ID_RANDOM, 300, 286, 1);
        m_pOkButton = rollover(ok, FILE_SELECTION_ID_OK, 420, 286, 1);
        m_pCancelButton = rollover(cancel, FILE_SELECTION_ID_CANCEL, 540, 286, 1);
        bool bYarv = DLG_IsYarvEdition();
        // Pairs each answer button with its text tag, the id of its text block and the block's
        // offset. The ids here belong to the text blocks and happen to equal the buttons' sprite
        // ids.
        struct SLabel
        {
            CDDCmdBtn* pButton;
            const char* pTag;
            int32_t nID;
            CPoint2i offset;
        };
        const SLabel labels[] = {
            {m_pRandomButton, "LOCALTEXT_Yarv_BUTTON_LABEL_REPLAY_RANDOM", 2, CPoint2i(0, 0)},
            {m_pOkButton, bYarv ? "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK", 0,
             CPoint2i(0, 3)},
            {m_pCancelButton,
             bYarv ? "LOCALTEXT_Yarv_BUTTON_LABEL_CANCEL" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_CANCEL", 1,
             CPoint2i(0, 0)},
        };
        for (const SLabel& label : labels)
            if (label.pButton)
            {
                // One block serves as both the active and the inactive label, so the caption looks
                // the same in both states. Its depth is one more than the button's.
                CTextBlock* pBlock = DLG_CopyTextBlock(DLG_GetTextTemplate(label.pTag), label.nID, label.offset,
                                                       label.pButton->m_nDepth + 1);
                DLG_SetButtonLabels(label.pButton, pBlock, pBlock);
            }
    }
    else
    {
        std::string up = FILE_GetFileName(FILEID_BUTTON_PREV_FORMATION);
        NewCmb3(up.c_str(), FILE_SELECTION_ID_SCROLL_UP, FILE_SELECTION_ID_SCROLL_UP, 637, 55, 2, true);
        std::string down = FILE_GetFileName(FILEID_BUTTON_NEXT_FORMATION);
        NewCmb3(down.c_str(), FILE_SELECTION_ID_SCROLL_DOWN, FILE_SELECTION_ID_SCROLL_DOWN, 637, 240, 2, true);
        m_pRandomButton =
            NewCmb3(random.c_str(), FILE_SELECTION_ID_RANDOM, FILE_SELECTION_ID_RANDOM, 480, 286, 1, true);
        m_pOkButton = NewCmb3(ok.c_str(), FILE_SELECTION_ID_OK, FILE_SELECTION_ID_OK, 560, 286, 1, true);
        m_pCancelButton =
            NewCmb3(cancel.c_str(), FILE_SELECTION_ID_CANCEL, FILE_SELECTION_ID_CANCEL, 640, 286, 1, true);
    }
}

// Fills m_lstNames in the order the search returns the files, without sorting. If the search finds
// nothing the list stays empty, and the dialog opens without entries.
void CDDDlgFileSelection::ListFolder(const char* pFolder, const char* pExtension, bool bKeepExtension)
{
    std::string folder = pFolder ? pFolder : "";
    std::string extension = pExtension ? pExtension : "";
    // Either kind of slash counts as an ending, so none is doubled: "replays" and "replays\" with
    // the extension "rep" both give "replays\*.rep".
    bool bEndsWithSlash = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    std::string pattern = folder + (bEndsWithSlash ? "*." : "\\*.") + extension;
    std::string dotExtension = "." + extension;
    WIN32_FIND_DATAA data;
    HFINDFILE hFind = PLAT_FindFirstFile(pattern.c_str(), &data);
    if (hFind == INVALID_FIND_HANDLE)
        return;
    // A continue in this loop jumps to the condition at its end, so a skipped folder still moves
    // the search on. The count is tested before the next find, which stops the search once the
    // list is full.
    do
    {
        // Folders whose names match are not files to pick.
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        std::string name = data.cFileName;
        // The ending is checked and not assumed, so a name that does not end in the extension is
        // kept whole. "game1.REP" with the extension "rep" becomes "game1".
        if (!bKeepExtension && EndsWithNoCase(name, dotExtension))
            name.erase(name.size() - dotExtension.size());
        m_lstNames.Add(name.c_str());
    } while (m_lstNames.GetCount() < FILE_SELECTION_MAX_ENTRIES && PLAT_FindNextFile(hFind, &data));
    // Reached only with an open search handle, as the failed search has already returned.
    PLAT_FindClose(hFind);
}

// Makes a button for each listed name up front, so scrolling only moves and hides existing
// sprites. The label text doubles as the data: PickSelected reads the file name back from it.
void CDDDlgFileSelection::BuildEntries(const CTextBlock* pTitleTemplate)
{
    m_nFirstShown = FILE_SELECTION_ID_FIRST_ENTRY;
    std::string image = EditionFile("Images\\cmn\\dlgFileSel_btn_entrySel.bmp");
    int32_t i = 0;
    for (const std::string& name : m_lstNames)
    {
        int32_t nID = FILE_SELECTION_ID_FIRST_ENTRY + i;
        // The position (-1, -1) is a placeholder: ShowRows gives an entry its real place when it
        // comes into view.
        CDDCmdBtn* pEntry = NewCmb3(image.c_str(), nID, nID, -1, -1, kEntryDepth, true);
        if (pEntry)
        {
            auto* pLabel = new CTextBlock;
            pLabel->m_nID = 1 + i;
            pLabel->m_nFontID = pTitleTemplate ? pTitleTemplate->m_nFontID : 0;
            pLabel->m_nDepth = kEntryLabelDepth;
            pLabel->m_nX = 4;
            pLabel->m_nY = 2;
            pLabel->SetNarrowText(name.c_str());
            DLG_SetButtonLabels(pEntry, pLabel, pLabel);
            pEntry->SetActive(false);
            pEntry->SetVisible(false);
        }
        // Counts on even when a button could not be made, so that ids and list indexes stay in
        // step; ShowRows skips the gap.
        ++i;
    }
    ShowRows(true);
}

// Works on the eight ids from m_nFirstShown. A list shorter than eight has no buttons for the last
// ids, and those rows stay blank.
void CDDDlgFileSelection::ShowRows(bool bShow)
{
    for (int32_t k = 0; k < FILE_SELECTION_ROWS; ++k)
    {
        CDDCmdBtn* pEntry = GetButton(m_nFirstShown + k);
        if (!pEntry)
            continue;
        if (bShow)
        {
            CPoint2i row = GetRowPosition(k);
            pEntry->SetPosition(row.x, row.y, false);
            // A row comes into view unmarked, even if it was marked before it was scrolled away.
            pEntry->SetActive(false);
        }
        pEntry->SetVisible(bShow);
    }
}

// The old rows must be hidden before m_nFirstShown changes, because ShowRows finds them through
// it. Otherwise the entry that leaves the window would stay on the screen.
void CDDDlgFileSelection::ScrollTo(int32_t nFirstShown)
{
    ShowRows(false);
    m_nFirstShown = nFirstShown;
    ShowRows(true);
}

// Closes the dialog with a random name from the whole list, not just from the visible rows. With
// an empty list it still closes, and the name is empty.
void CDDDlgFileSelection::PickRandom()
{
    m_bRandomChosen = 1;
    m_bOkChosen = 0;
    m_bCloseRequested = true;
    m_szFileName[0] = '\0';
    int32_t nCount = m_lstNames.GetCount();
    if (nCount == 0)
        return;
    // One draw of 1..count, as ever, but every entry equally likely.
    int32_t k = MATH_RandomInRange(1, nCount, 0, __FILE__, __LINE__);
    // The draw counts from 1 and the list from 0: with 10 names, a draw of 10 takes index 9.
    if (const char* pName = m_lstNames.GetText(k - 1))
        snprintf(m_szFileName, sizeof(m_szFileName), "%s", pName);
}

// Closes the dialog with the selected entry's name. With no selection it closes all the same and
// leaves the name empty, so the caller has to check for that.
void CDDDlgFileSelection::PickSelected()
{
    m_bOkChosen = 1;
    m_bCloseRequested = true;
    m_szFileName[0] = '\0';
    CDDCmdBtn* pEntry = m_nSelectedEntry == -1 ? nullptr : GetButton(m_nSelectedEntry);
    // The name is taken from the label, so it has the extension only if the list was built to keep
    // it.
    const CTextBlock* pLabel = pEntry ? static_cast<const CTextBlock*>(pEntry->m_pInactiveLabel) : nullptr;
    if (pLabel)
        STR_WideToNarrow(m_szFileName, pLabel->GetText(), MAX_PATH);
    // Ends the text whatever the conversion wrote, so a name that fills the buffer is still
    // terminated.
    m_szFileName[MAX_PATH - 1] = '\0';
}

LRESULT CDDDlgFileSelection::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                   bool& bPassOn)
{
    LOG_Message(25, "CDDDlgFileSelection::HandleMessage\n");
    bPassOn = false;
    CPoint2i point = DLG_PointOf(lParam);
    // Hidden entries do not count as hit. This matters because entries scrolled out of view keep
    // their last position under the visible rows.
    auto contains = [&point](const CDDCmdBtn* pButton)
    { return pButton && pButton->IsVisible() && pButton->ContainsPoint(point, false, false, false); };
    CDDCmdBtn* pUp = GetButton(FILE_SELECTION_ID_SCROLL_UP);
    CDDCmdBtn* pDown = GetButton(FILE_SELECTION_ID_SCROLL_DOWN);
    int32_t nCount = m_lstNames.GetCount();
    if (nMessage == WM_LBUTTONDOWN)
    {
        // A press on OK or Cancel must leave the selection alone, or OK would have nothing to
        // return. A press anywhere else drops it first, and it is set again only if a visible
        // entry was hit.
        if (nCount > 0 && !contains(m_pOkButton) && !contains(m_pCancelButton))
        {
            m_nSelectedEntry = -1;
            for (int32_t nID = m_nFirstShown; nID < m_nFirstShown + FILE_SELECTION_ROWS; ++nID)
                if (CDDCmdBtn* pEntry = GetButton(nID))
                {
                    bool bHit = contains(pEntry);
                    pEntry->SetActive(bHit);
                    if (bHit)
                        m_nSelectedEntry = nID;
                }
        }
        for (CDDCmdBtn* pScroll : {pUp, pDown})
            if (contains(pScroll))
                pScroll->SetActive(true);
        // The button under the mouse is marked and the others are cleared; the release below acts
        // only on a marked one.
        for (CDDCmdBtn* pButton : {m_pOkButton, m_pCancelButton, m_pRandomButton})
            if (pButton)
                pButton->SetActive(contains(pButton));
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        if (pUp && contains(pUp) && pUp->IsActive())
        {
            // The first entry has the lowest id an entry can have, so the list cannot scroll above
            // it.
            if (nCount > FILE_SELECTION_ROWS && m_nFirstShown > FILE_SELECTION_ID_FIRST_ENTRY)
                ScrollTo(m_nFirstShown - 1);
            pUp->SetActive(false);
        }
        if (pDown && contains(pDown) && pDown->IsActive())
        {
            // The + 3 turns an id into the end of the window: the first id is 5 and eight rows are
            // shown. With 10 files the ids run from 5 to 14; scrolling goes from 5 to 6 to 7,
            // where rows 7 to 14 show the end and 7 + 3 < 10 fails.
            if (nCount > FILE_SELECTION_ROWS && m_nFirstShown + 3 < nCount &&
                m_nFirstShown != FILE_SELECTION_MAX_ENTRIES - 3)
                ScrollTo(m_nFirstShown + 1);
            pDown->SetActive(false);
        }
        if (m_pRandomButton && m_pRandomButton->IsActive() && contains(m_pRandomButton))
            PickRandom();
        if (m_pOkButton && m_pOkButton->IsActive() && contains(m_pOkButton))
            PickSelected();
        // Cancel is the one answer handled in place: it clears the name, so nothing chosen earlier
        // is passed on.
        if (m_pCancelButton && m_pCancelButton->IsActive() && contains(m_pCancelButton))
        {
            m_bOkChosen = 0;
            m_bCloseRequested = true;
            m_szFileName[0] = '\0';
        }
        for (CDDCmdBtn* pButton : {m_pOkButton, m_pCancelButton})
            if (pButton)
                pButton->SetActive(false);
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
