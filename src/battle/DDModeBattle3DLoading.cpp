// The loading screen of the battle: opened as soon as the battle screen has its scene, before the
// battle is built, it shows its progress after each stage of the start-up (the scene drawn at once,
// so that the player sees it move), and closes on the first pass after the full bar has stood a
// moment.
#include "battle/DDModeBattle3D.h"

#include "dialogs/DDDlgLoading.h"
#include "dialogs/DialogHelpers.h"
#include "engine3d/3DScrollScene.h"
#include "shell/Game.h"
#include "ui/DDDialog.h"
#include "ui/GLRenderer.h"
#include "ui/LocalTextManager.h"
#include "ui/NullRenderer.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

#include <chrono>
#include <thread>

namespace
{
// The localised line under the picture.
constexpr int32_t LOADING_TEXT_BLOCK = 3077;
} // namespace

void CDDModeBattle3D::OpenLoadingDialog()
{
    if (m_pDialog && m_pDialog->m_nDialogID == DIALOG_TYPE_LOADING)
        return;
    std::u16string text;
    if (g_pLocalTextManager)
        if (const CTextBlock* pBlock = g_pLocalTextManager->GetTextBlock(LOADING_TEXT_BLOCK))
            text = pBlock->GetText();
    // The picture is drawn on the default random stream: the dialog opens before the battle seeds
    // that stream, so that the battle's draws start from its seed alone.
    NewDialog(new CDDDlgLoading(CPoint2i(150, 300), 1, text.c_str(), CPoint2i(779, 650), 4, 0));
    DrawLoadingProgress();
}

void CDDModeBattle3D::ShowLoadingProgress(int32_t nPercent)
{
    m_nLoadingPercent = nPercent;
    if (auto* pLoading = dynamic_cast<CDDDlgLoading*>(m_pDialog))
        pLoading->ShowProgress(0, nPercent);
    DrawLoadingProgress();
}

void CDDModeBattle3D::DrawLoadingProgress()
{
    // The main loop draws nothing while the start-up runs: the progress is drawn and shown here.
    if (!g_pRenderer || !m_pScene)
        return;
    g_pRenderer->Render(m_pScene);
    g_pRenderer->Present();
}

void CDDModeBattle3D::FinishLoading()
{
    ShowLoadingProgress(LOADING_DONE);
    // The full bar stands a moment before the field appears; without a picture no one would see it.
    // The pause is the wall clock's, not the game's time source, which a test may hold still.
    if (!dynamic_cast<CNullRenderer*>(g_pRenderer))
        std::this_thread::sleep_for(std::chrono::milliseconds(LOADING_HOLD_MS));
    // The dialog closes on the next pass; the OpenGL renderer then goes back to the 3-D pass, since
    // the loading screen was drawn as a 2-D frame.
    if (m_pDialog && m_pDialog->m_nDialogID == DIALOG_TYPE_LOADING)
        m_pDialog->m_bCloseRequested = true;
    if (auto* pGL = dynamic_cast<CGLRenderer*>(g_pRenderer))
        pGL->Begin3D();
}
