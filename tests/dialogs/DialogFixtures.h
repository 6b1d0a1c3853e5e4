// What the dialog tests share: a fresh game folder with small pictures written at the paths the
// dialogs load, a text manager with the tags they read, the test font as font 0, the options
// record, a set clock, and messages sent the way the mode sends them.
#pragma once

#include "foundation/SysClock.h"
#include "foundation/TextMaps.h"
#include "shell/GameFlags.h"
#include "shell/OptionsInfo.h"
#include "shell/TextFitting.h"
#include "support/TempFolder.h"
#include "support/TestBmp.h"
#include "support/TestFont.h"
#include "ui/DDDialog.h"
#include "ui/LocalTextManager.h"
#include "ui/UIShellInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

inline DWORD g_dwTestNow = 0;
inline DWORD TestNow()
{
    return g_dwTestNow;
}

// A 24-bit picture of one grey colour whose top-left pixel is magenta, so that colour-keyed
// sets lose only that pixel.
inline std::string MakeTestBmp(int32_t nWidth, int32_t nHeight)
{
    return TEST_MakeKeyedBmp(nWidth, nHeight);
}

struct DialogTestBase : ::testing::Test
{
    void SetUp() override
    {
        g_dwTestNow = 1000;
        SYS_SetTimeSource(TestNow);
        m_dwSavedFlags = g_dwEditionFlags;
        g_pOptionsInfo = &m_options;
        m_texts.SetTextDefinitionMap(&m_tags);
        g_pLocalTextManager = &m_texts;
        InstallTestFont(m_folder, 0);
        GAME_InstallUIShellInterface(); // the framework asks the shell for the edition
    }
    void TearDown() override
    {
        SYS_SetTimeSource(nullptr);
        g_dwEditionFlags = m_dwSavedFlags;
        g_pOptionsInfo = nullptr;
        g_pLocalTextManager = nullptr;
        UI_SetShellInterface(nullptr);
    }

    // A text tag at a block index with its text in font 0.
    void AddText(const char* pTag, const char16_t* pText, int32_t nWidth = 0)
    {
        int32_t nIndex = m_nNextText++;
        m_tags.Set(pTag, nIndex);
        CTextBlock* pBlock = m_texts.GetTextBlock(nIndex);
        pBlock->m_nFontID = 0;
        pBlock->m_nWidth = nWidth;
        pBlock->SetText(pText);
    }
    int32_t TextIndex(const char* pTag) const { return m_texts.GetTextIndex(pTag); }

    // A picture at a game path ("Cirn\images\x.bmp").
    void AddImage(std::string path, int32_t nWidth, int32_t nHeight)
    {
        std::replace(path.begin(), path.end(), '\\', '/');
        m_folder.WriteBytes(path, MakeTestBmp(nWidth, nHeight));
    }

    static LPARAM At(int32_t x, int32_t y) { return static_cast<LPARAM>((y << 16) | (x & 0xFFFF)); }
    static void Send(CDDDialog& dialog, UINT nMessage, int32_t x, int32_t y, WPARAM wParam = 0)
    {
        bool bPassOn = false;
        dialog.HandleMessage(nullptr, nMessage, wParam, At(x, y), bPassOn);
    }
    static void Type(CDDDialog& dialog, const std::string& text)
    {
        for (char c : text)
            Send(dialog, WM_CHAR, 0, 0, static_cast<WPARAM>(static_cast<unsigned char>(c)));
    }
    static void Click(CDDDialog& dialog, int32_t x, int32_t y)
    {
        Send(dialog, WM_MOUSEMOVE, x, y);
        Send(dialog, WM_LBUTTONDOWN, x, y);
        Send(dialog, WM_LBUTTONUP, x, y);
    }
    // One frame after ms milliseconds.
    static void Frame(CDDDialog& dialog, DWORD dwMs)
    {
        g_dwTestNow += dwMs;
        dialog.Action();
    }

    CTempFolder m_folder;
    COptionsInfo m_options;
    CLocalTextManager m_texts{64};
    CStrToIntMap m_tags;
    int32_t m_nNextText = 1;
    DWORD m_dwSavedFlags = 0;
};
