// The cursor styles: the table, loading the edition's cursor files, and the cursor each style
// makes current on the renderer in the editions with and without cursor files.
#include "shell/Cursors.h"
#include "foundation/Log.h"
#include "platform/AniCursor.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "support/TempFolder.h"
#include "support/TestCursors.h"
#include "ui/Cursor.h"
#include "ui/NullRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Sets the edition for one test and gives the styles a renderer; puts both back.
struct SCursorTestScope
{
    // Saves both globals in the initialiser list, before the body overwrites them.
    explicit SCursorTestScope(DWORD dwEdition) : m_dwSaved(g_dwEditionFlags), m_pSaved(g_pRenderer)
    {
        g_dwEditionFlags = dwEdition;
        g_pRenderer = &renderer;
    }
    ~SCursorTestScope()
    {
        // A destructor's body runs before the members go, so the global stops pointing at
        // `renderer` while that object still exists. It also covers a test that has set the global
        // to null itself.
        g_pRenderer = m_pSaved;
        g_dwEditionFlags = m_dwSaved;
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        // The tests that use this scope declare their folder first, so the log is closed before
        // the folder's destructor runs.
        LOG_Close();
    }
    CNullRenderer renderer;
    DWORD m_dwSaved;
    CRenderer* m_pSaved;
};

// The renderer's current cursor is the standard cursor of that number, and it is on screen.
void ExpectSystemCursor(const CRenderer& renderer, int32_t nId)
{
    // A failure here leaves only this helper and the calling test goes on. It keeps the next
    // checks from reading through a null pointer.
    ASSERT_NE(renderer.GetCursor(), nullptr);
    EXPECT_EQ(renderer.GetCursor()->GetHandle(), PLAT_LoadSystemCursor(nId)) << nId;
    EXPECT_EQ(renderer.GetCursor()->GetName(), CURSOR_SystemName(nId)) << nId;
    EXPECT_EQ(PLAT_GetCursor(), PLAT_LoadSystemCursor(nId)) << nId;
}
} // namespace

TEST(Cursors, StyleTableMatchesTheCatalogue)
{
    // Numbers off either end give null and are not clamped to a neighbouring style.
    ASSERT_EQ(GAME_GetCursorStyle(15), nullptr);
    ASSERT_EQ(GAME_GetCursorStyle(-1), nullptr);
    EXPECT_STREQ(GAME_GetCursorStyle(CURSOR_STYLE_WAIT)->pName, "CURSOR_STYLE_WAIT");
    EXPECT_EQ(GAME_GetCursorStyle(CURSOR_STYLE_TARGET)->nFileId, 10135);
    EXPECT_EQ(GAME_GetCursorStyle(CURSOR_STYLE_SCROLL_BOTTOMRIGHT)->nFileId, 10149);
    for (int32_t i = 0; i < NUM_CURSOR_STYLES; ++i)
    {
        const SCursorStyle* pStyle = GAME_GetCursorStyle(i);
        ASSERT_NE(pStyle, nullptr);
        // A file number must lead to the same relative path in both editions; only the leading
        // "Cirn\" or "Yarv\" may differ.
        std::string expected = std::string("images\\cmn\\cursors\\") + pStyle->pFileName;
        std::string path = FILE_GetCirnFileName(pStyle->nFileId);
        EXPECT_EQ(path, "Cirn\\" + expected) << pStyle->pName;
        EXPECT_EQ(std::string(FILE_GetYarvFileName(pStyle->nFileId)), "Yarv\\" + expected) << pStyle->pName;
    }
}

TEST(Cursors, OwnCursorFilesLoadAndAFailedStyleKeepsTheCursor)
{
    CTempFolder folder;
    SCursorTestScope scope(GAME_EDITION_FLAGS);
    TEST_WriteCursorFiles("Cirn");
    std::filesystem::remove("Cirn/images/cmn/cursors/Wait.ani");
    // Set before the load so that the lines checked below reach the log.
    LOG_SetThreshold(0);

    EXPECT_FALSE(GAME_InitCursors()) << "one file is missing";
    std::string log = folder.ReadBytes("result.txt");
    // Error 2 is ERROR_FILE_NOT_FOUND, caused by the Wait.ani removed above.
    EXPECT_NE(log.find(" eCursorStyle = CURSOR_STYLE_WAIT\n Attempt to load cursor from file failed! "
                       "GetLastError returned 2\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(" eCursorStyle = CURSOR_STYLE_SCROLL_TOPLEFT\n Attempt to load cursor from file succeeded!\n"),
              std::string::npos);
    EXPECT_LT(log.find("CURSOR_STYLE_SCROLL_TOPLEFT"), log.find("CURSOR_STYLE_SCROLL_LEFT"))
        << "files load in the start-up order";
    // One missing file makes the load return false but must not stop the other styles from
    // loading.
    for (int32_t i = 0; i < NUM_CURSOR_STYLES; ++i)
        EXPECT_EQ(GAME_GetCursorHandle(i) != nullptr, i != CURSOR_STYLE_WAIT) << i;

    CNullRenderer& renderer = scope.renderer;
    // The cursor at the bottom of the renderer's stack. Passing true below puts a style on top and
    // false replaces the top one, so the stack grows as start; start, POINTER_1; start, TARGET;
    // start, TARGET, arrow. Two pops must therefore end here again.
    CCursor* pArrow = renderer.GetCursor();
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, true);
    ASSERT_NE(renderer.GetCursor(), pArrow);
    EXPECT_EQ(renderer.GetCursor()->GetHandle(), GAME_GetCursorHandle(CURSOR_STYLE_POINTER_1));
    EXPECT_EQ(renderer.GetCursor()->GetFlags() & 1, 1u) << "marked as loaded from a file";
    EXPECT_EQ(PLAT_GetCursor(), GAME_GetCursorHandle(CURSOR_STYLE_POINTER_1)) << "and shown";

    GAME_SetCursorStyle(CURSOR_STYLE_TARGET, false);
    CCursor* pTarget = renderer.GetCursor();
    EXPECT_EQ(pTarget->GetHandle(), GAME_GetCursorHandle(CURSOR_STYLE_TARGET));
    // The failed style must add nothing to the stack even though true is passed, or the pops
    // further down would come out one short.
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    EXPECT_EQ(renderer.GetCursor(), pTarget) << "a style that failed to load keeps the cursor";
    EXPECT_EQ(PLAT_GetCursor(), GAME_GetCursorHandle(CURSOR_STYLE_TARGET));
    log = folder.ReadBytes("result.txt");
    EXPECT_NE(log.find(" eCursorStyle = CURSOR_STYLE_WAIT\n Failed! Cursor == NULL!"), std::string::npos);
    EXPECT_NE(log.find(" eCursorStyle = CURSOR_STYLE_TARGET\n Success! Cursor not NULL!\n"), std::string::npos);

    GAME_SetCursorStyle(15, true); // beyond the table: the standard arrow, also here
    // A number outside the table is treated differently from a style that failed to load: it
    // changes the cursor instead of keeping it.
    ExpectSystemCursor(renderer, IDC_ARROW);
    renderer.PopCursor();
    EXPECT_EQ(renderer.GetCursor(), pTarget) << "popping brings the replaced style back";
    EXPECT_EQ(PLAT_GetCursor(), GAME_GetCursorHandle(CURSOR_STYLE_TARGET));
    renderer.PopCursor();
    EXPECT_EQ(renderer.GetCursor(), pArrow);

    // Loading again frees the first set (the sanitizer build finds it lost otherwise).
    EXPECT_FALSE(GAME_InitCursors());
    // Wait.ani is still gone, so the second load fails as well, yet the remaining styles must have
    // handles again.
    EXPECT_NE(GAME_GetCursorHandle(CURSOR_STYLE_TARGET), nullptr);

    g_pRenderer = nullptr;
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_2, true); // before the renderer exists: nothing to hand
}

TEST(Cursors, EditionsWithoutFilesUseTheStandardCursors)
{
    CTempFolder folder; // no data tree at all
    SCursorTestScope scope(0);
    // With no edition flag set, success is expected although there are no cursor files to read.
    EXPECT_TRUE(GAME_InitCursors());
    struct
    {
        int32_t nStyle;
        int32_t nSystemCursor;
    } const aCases[] = {{CURSOR_STYLE_POINTER_2, IDC_ARROW},   {CURSOR_STYLE_WAIT, IDC_WAIT},
                        {CURSOR_STYLE_DESTINATION, IDC_CROSS}, {CURSOR_STYLE_TARGET_2, IDC_CROSS},
                        {CURSOR_STYLE_SCROLL_LEFT, IDC_ARROW}, {15, IDC_ARROW}};
    // Passing false replaces the top cursor, so the six cases leave no pile of cursors behind.
    for (const auto& c : aCases)
    {
        GAME_SetCursorStyle(c.nStyle, false);
        ExpectSystemCursor(scope.renderer, c.nSystemCursor);
    }
    // The arrow left by the last case. Popping the wait cursor must bring back this same object,
    // not just an equal arrow.
    CCursor* pBefore = scope.renderer.GetCursor();
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    ExpectSystemCursor(scope.renderer, IDC_WAIT);
    scope.renderer.PopCursor();
    EXPECT_EQ(scope.renderer.GetCursor(), pBefore);
}
