/*
 * Runs a one-picture screen: Init builds the scene and starts the entry sound, and key or click
 * messages go to the derived class's GetNextMode, whose answer becomes the mode change.
 */
#include "frontend/DDModeBackdrop.h"

#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/SoundX.h"
#include "ui/Scene.h"

CDDModeBackdrop::CDDModeBackdrop(CDDInterModeData* pRecord, int32_t nMode, int32_t nBackgroundFileId)
    : m_nBackgroundFileId(nBackgroundFileId)
{
    delete pRecord;
    SetModeType(nMode);
}

CDDModeBackdrop::~CDDModeBackdrop()
{
    DeleteScene();
}

int32_t CDDModeBackdrop::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    bool bLoaded = pScene->NewBackground(FILE_GetFileName(m_nBackgroundFileId)) != nullptr;
    // A null path or an absent sound manager means silence, not failure.
    if (const char* pSoundPath = GetSoundPath(); pSoundPath && g_pSoundManager)
    {
        g_pSoundManager->NewSound(pSoundPath, GetSoundId());
        g_pSoundManager->Play(GetSoundId(), 0, 10000, 10000, CPoint2i());
    }
    return bLoaded ? 0 : E_FAIL;
}

LRESULT CDDModeBackdrop::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_KEYDOWN || nMessage == WM_CHAR || nMessage == WM_LBUTTONDOWN)
    {
        int32_t nNext = GetNextMode(nMessage, wParam);
        if (nNext >= 0)
            SignalModeChange(nNext); // only the first request counts
    }
    // The base class sees the message even after a mode change was asked for.
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeBackdrop::Release()
{
    DeleteScene();
}

void CDDModeBackdrop::DeleteScene()
{
    delete m_pScene;
    // Release and the destructor both come here; the null makes the second delete harmless.
    m_pScene = nullptr;
}
