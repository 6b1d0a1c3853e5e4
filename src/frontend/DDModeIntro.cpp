/*
 * Init builds the title scene, records the version in the options, makes a first profile file
 * where one is needed and starts the music. After that, three window messages lead on to the main
 * menu. The texts are placed in the scene, so the scene and its background come first. The screen
 * owns its scene, while the sounds belong to the global sound manager and are all freed together
 * on release.
 */
#include "frontend/DDModeIntro.h"

#include "dialogs/GameProfileList.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "foundation/WideFormat.h"
#include "platform/MessageBox.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/LocalTextManager.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const CPoint2i CAPTION_AT(265, 600);
const CPoint2i VERSION_AT(395, 583);
constexpr const char16_t* RELEASE_NAME = u"Full External Release";
} // namespace

CDDModeIntro::CDDModeIntro(CDDInterModeData* pRecord)
{
    delete pRecord; // the intro needs nothing from the screen before it
    SetModeType(MODE_INTRO);
}

CDDModeIntro::~CDDModeIntro()
{
    Release();
}

void CDDModeIntro::Release()
{
    // Clearing the pointer lets Release run twice: the destructor calls it again even if it has
    // been called before.
    delete m_pScene;
    m_pScene = nullptr;
    if (g_pSoundManager)
        g_pSoundManager->FreeAllSounds();
}

int32_t CDDModeIntro::Init()
{
    if (g_pRenderer && !g_pRenderer->IsHardwareAccelerated())
        PLAT_MessageBox(nullptr, INTRO_NO_ACCELERATION_TEXT, INTRO_NO_ACCELERATION_CAPTION, MB_OK);
    auto* pScene = new CDDStaticScene;
    // Stored before the background is loaded, so that a scene whose picture is missing is still
    // freed by Release.
    m_pScene = pScene;
    // Under the working folder, not the edition's.
    if (!pScene->NewBackground(INTRO_BACKGROUND))
        return E_FAIL;
    CreateTexts();
    CreateProfileFile();
    PlayMusic();
    return 0;
}

void CDDModeIntro::CreateTexts()
{
    const CTextBlock* pCaption =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag("LOCALTEXT_NTRO_CAPTION") : nullptr;
    const CTextBlock* pTitle =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag("LOCALTEXT_NTRO_VERSION_TITLE") : nullptr;
    if (pCaption)
        m_pScene->NewTextBlock(INTRO_TEXT_CAPTION, pCaption, CAPTION_AT);
    // Null when the title text or the text manager is missing. The options still get the version
    // then; only the line on screen is left out.
    CTextBlock* pVersion = pTitle ? m_pScene->NewTextBlock(INTRO_TEXT_VERSION, pTitle, VERSION_AT) : nullptr;
    if (g_pOptionsInfo)
    {
        g_pOptionsInfo->m_strVersion.SetText(INTRO_VERSION);
        GAME_WriteOptions();
    }
    if (pVersion)
    {
        const char16_t* pStored = g_pOptionsInfo ? g_pOptionsInfo->m_strVersion.GetText() : INTRO_VERSION;
        // The block's own text is the title, so a title "Version" becomes "Version 1.00 (Full
        // External Release)".
        pVersion->SetText(STR_FormatWide(u"%s %s (%s)", pVersion->GetText(), pStored, RELEASE_NAME));
    }
}

void CDDModeIntro::CreateProfileFile()
{
    // Only the Jusk edition's catalogue names the profile file; the others keep none.
    std::string path = FILE_GetFileName(INTRO_PROFILE_FILE_ID);
    if (path.empty())
        return;
    CFileStream existing;
    if (existing.Open(path.c_str(), "rb"))
    {
        existing.Close(); // a player's profiles are never replaced
        return;
    }
    CGameProfileList profiles;
    profiles.Add(CMyString("default"));
    profiles.m_nCurrentProfile = 1;
    // A failed write is only logged, and the intro goes on without the file.
    if (!STREAM_WriteFileSafely(FILE_GetPath(path.c_str()).c_str(),
                                [&profiles](CFileStream& stream) { return profiles.Write(stream); }))
        LOG_Message(100, "CDDModeIntro: cannot write the profile file %s\n", path.c_str());
}

void CDDModeIntro::PlayMusic()
{
    if (!g_pSoundManager)
        return;
    g_pSoundManager->FreeAllSounds();
    g_pSoundManager->NewSound(INTRO_MUSIC, INTRO_MUSIC_SOUND_ID);
    g_pSoundManager->Play(INTRO_MUSIC_SOUND_ID, 1, 10000, 10000, CPoint2i());
}

LRESULT CDDModeIntro::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // One key press can bring both WM_KEYDOWN and WM_CHAR, so the menu may be asked for twice. The
    // message still goes on to the base class afterwards.
    if (nMessage == WM_KEYDOWN || nMessage == WM_CHAR || nMessage == WM_LBUTTONDOWN)
        SignalModeChange(MODE_MENU);
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

namespace
{
CDDMode* BuildIntro(CDDInterModeData* pRecord)
{
    return new CDDModeIntro(pRecord);
}
const SModeClassRegistration s_introRegistration("CDDModeIntro", BuildIntro);
} // namespace
