// The cursor styles: the table, loading the edition's cursor files, and what each style hands to
// the renderer in the editions with and without cursor files.
#include "foundation/Log.h"
#include "platform/AniCursor.h"
#include "shell/Cursors.h"
#include "shell/FileCatalogue.h"
#include "shell/GameFlags.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Records the renderer calls as text: "set <style>" / "push <style>" for loaded cursors (by the
// style whose handle it is), "setres <id>" / "pushres <id>" for standard ones.
class CRecordingTarget : public CCursorTarget
{
public:
    void SetCursorHandle(HCURSOR hCursor, bool bFromFile) override { Record("set", hCursor, bFromFile); }
    void PushCursor(HCURSOR hCursor, bool bFromFile) override { Record("push", hCursor, bFromFile); }
    void SetCursorFromResource(int32_t nId) override { m_aCalls.push_back("setres " + std::to_string(nId)); }
    void PushCursorFromResource(int32_t nId) override { m_aCalls.push_back("pushres " + std::to_string(nId)); }

    std::vector<std::string> m_aCalls;

private:
    void Record(const char* pWhat, HCURSOR hCursor, bool bFromFile)
    {
        int32_t nStyle = -1;
        for (int32_t i = 0; i < NUM_CURSOR_STYLES; ++i)
            if (hCursor && GAME_GetCursorHandle(i) == hCursor)
                nStyle = i;
        m_aCalls.push_back(std::string(pWhat) + " " + std::to_string(nStyle) + (bFromFile ? "" : " not from file"));
    }
};

// Sets the edition for one test and registers the recording target; puts both back.
struct SCursorTestScope
{
    explicit SCursorTestScope(DWORD dwEdition) : m_dwSaved(g_dwEditionFlags)
    {
        g_dwEditionFlags = dwEdition;
        GAME_SetCursorTarget(&target);
    }
    ~SCursorTestScope()
    {
        GAME_SetCursorTarget(nullptr);
        g_dwEditionFlags = m_dwSaved;
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        LOG_Close();
    }
    CRecordingTarget target;
    DWORD m_dwSaved;
};

void WriteCursorFiles(const char* pRoot)
{
    CAniCursor ani;
    SAniFrame frame;
    frame.nWidth = frame.nHeight = 8;
    frame.aPixels.assign(64, 0xFF00FF00u);
    ani.AddFrame(frame);
    ani.AddStep(0, 10);
    std::vector<BYTE> aBytes;
    ASSERT_TRUE(ani.Write(aBytes));
    std::filesystem::path folder = std::filesystem::path(pRoot) / "images" / "cmn" / "cursors";
    std::filesystem::create_directories(folder);
    for (int32_t i = 0; i < NUM_CURSOR_STYLES; ++i)
    {
        std::ofstream file(folder / GAME_GetCursorStyle(i)->pFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    }
}
} // namespace

TEST(Cursors, StyleTableMatchesTheCatalogue)
{
    ASSERT_EQ(GAME_GetCursorStyle(15), nullptr);
    ASSERT_EQ(GAME_GetCursorStyle(-1), nullptr);
    EXPECT_STREQ(GAME_GetCursorStyle(CURSOR_STYLE_WAIT)->pName, "CURSOR_STYLE_WAIT");
    EXPECT_EQ(GAME_GetCursorStyle(CURSOR_STYLE_TARGET)->nFileId, 10135);
    EXPECT_EQ(GAME_GetCursorStyle(CURSOR_STYLE_SCROLL_BOTTOMRIGHT)->nFileId, 10149);
    for (int32_t i = 0; i < NUM_CURSOR_STYLES; ++i)
    {
        const SCursorStyle* pStyle = GAME_GetCursorStyle(i);
        ASSERT_NE(pStyle, nullptr);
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
    WriteCursorFiles("Cirn");
    std::filesystem::remove("Cirn/images/cmn/cursors/Wait.ani");
    LOG_SetThreshold(0);

    EXPECT_FALSE(GAME_InitCursors()) << "one file is missing";
    std::string log = folder.ReadBytes("result.txt");
    EXPECT_NE(log.find(" eCursorStyle = CURSOR_STYLE_WAIT\n Attempt to load cursor from file failed! "
                       "GetLastError returned 2\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(" eCursorStyle = CURSOR_STYLE_SCROLL_TOPLEFT\n Attempt to load cursor from file succeeded!\n"),
              std::string::npos);
    EXPECT_LT(log.find("CURSOR_STYLE_SCROLL_TOPLEFT"), log.find("CURSOR_STYLE_SCROLL_LEFT"))
        << "files load in the start-up order";
    for (int32_t i = 0; i < NUM_CURSOR_STYLES; ++i)
        EXPECT_EQ(GAME_GetCursorHandle(i) != nullptr, i != CURSOR_STYLE_WAIT) << i;

    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, true);
    GAME_SetCursorStyle(CURSOR_STYLE_TARGET, false);
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    GAME_SetCursorStyle(15, false);
    GAME_SetCursorStyle(-3, true);
    EXPECT_EQ(scope.target.m_aCalls,
              (std::vector<std::string>{"push 0", "set 5", "setres 32512", "pushres 32512"}));
    log = folder.ReadBytes("result.txt");
    EXPECT_NE(log.find(" eCursorStyle = CURSOR_STYLE_WAIT\n Failed! Cursor == NULL!"), std::string::npos);
    EXPECT_NE(log.find(" eCursorStyle = CURSOR_STYLE_TARGET\n Success! Cursor not NULL!\n"), std::string::npos);

    GAME_SetCursorTarget(nullptr);
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_2, true); // before the renderer exists: nothing to hand
}

TEST(Cursors, EditionsWithoutFilesUseTheStandardCursors)
{
    CTempFolder folder; // no data tree at all
    SCursorTestScope scope(0);
    EXPECT_TRUE(GAME_InitCursors());
    const int32_t aStyles[] = {CURSOR_STYLE_POINTER_2, CURSOR_STYLE_WAIT, CURSOR_STYLE_DESTINATION,
                               CURSOR_STYLE_TARGET_2, CURSOR_STYLE_SCROLL_LEFT, 15};
    for (int32_t nStyle : aStyles)
        GAME_SetCursorStyle(nStyle, nStyle == CURSOR_STYLE_WAIT);
    EXPECT_EQ(scope.target.m_aCalls, (std::vector<std::string>{"setres 32512", "pushres 32514", "setres 32515",
                                                               "setres 32515", "setres 32512", "setres 32512"}));
}
