// Picks one file of a folder by name: the names that match an extension, eight at a time with two
// scroll buttons; closes with OK (the selected name), Cancel (no name) or a random pick. The main
// menu's replay picker. The dialog only lists the folder; it opens no file.
#pragma once

#include "foundation/StringLists.h"
#include "ui/DDDialog.h"

constexpr int32_t FILE_SELECTION_ID_OK = 0;
constexpr int32_t FILE_SELECTION_ID_CANCEL = 1;
constexpr int32_t FILE_SELECTION_ID_RANDOM = 2;
constexpr int32_t FILE_SELECTION_ID_SCROLL_UP = 3;
constexpr int32_t FILE_SELECTION_ID_SCROLL_DOWN = 4;
constexpr int32_t FILE_SELECTION_ID_FIRST_ENTRY = 5;
constexpr int32_t FILE_SELECTION_ROWS = 8;
constexpr int32_t FILE_SELECTION_MAX_ENTRIES = 50000;

class CDDDlgFileSelection : public CDDDialog
{
public:
    // The folder's files "*.<extension>" (at most 6 characters), listed with or without the
    // extension; the title copied from the template.
    CDDDlgFileSelection(const CPoint2i& position, const CTextBlock* pTitleTemplate, const char* pFolder,
                        const char* pExtension, bool bKeepExtension);
    ~CDDDlgFileSelection() override;

    HRESULT Init() override { return 0; }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The screen point of visible row k (0 to 7).
    CPoint2i GetRowPosition(int32_t nRow) const;
    int32_t GetEntryCount() const { return m_lstNames.GetCount(); }

    BYTE m_bRandomChosen = 0;
    BYTE m_bOkChosen = 0;
    char m_szFileName[MAX_PATH] = {};
    CDDCmdBtn* m_pRandomButton = nullptr; // the dialog's sprites own the buttons
    CDDCmdBtn* m_pOkButton = nullptr;
    CDDCmdBtn* m_pCancelButton = nullptr;
    int32_t m_nFirstShown = -1;    // sprite id of the top visible entry
    int32_t m_nSelectedEntry = -1; // sprite id of the selected entry, -1 for none
    CMyStringList m_lstNames;
    CPoint2i m_ptPosition;

private:
    void Build(const CTextBlock* pTitleTemplate, const char* pFolder, const char* pExtension, bool bKeepExtension);
    void BuildButtons();
    void ListFolder(const char* pFolder, const char* pExtension, bool bKeepExtension);
    void BuildEntries(const CTextBlock* pTitleTemplate);
    // Hides the shown rows, then shows the eight entries from the new first one.
    void ScrollTo(int32_t nFirstShown);
    void ShowRows(bool bShow);
    CDDCmdBtn* GetButton(int32_t nID) const;
    void PickRandom();
    void PickSelected();
};
