// The loading screen of the battle: opened as soon as the battle screen has its scene, before the
// battle is built, it shows its progress after each stage of the start-up (the scene drawn at once,
// so that the player sees it move), and closes once it has stood a little while after the last
// stage. The battle does not step while it is open.
#include "battle/DDModeBattle3D.h"

#include "dialogs/DDDlgLoading.h"
#include "dialogs/DialogHelpers.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/SysClock.h"
#include "shell/Game.h"
#include "ui/DDDialog.h"
#include "ui/LocalTextManager.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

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

void CDDModeBattle3D::FinishLoading(DWORD dwNow)
{
    ShowLoadingProgress(LOADING_DONE);
    m_dwLoadingCloseTime = dwNow + LOADING_HOLD_MS;
    m_bLoading = true;
}

bool CDDModeBattle3D::ServiceLoadingDialog(DWORD dwNow)
{
    if (!m_bLoading)
        return false;
    // The clock wraps: the difference counts.
    if (static_cast<int32_t>(dwNow - m_dwLoadingCloseTime) < 0)
        return true;
    m_bLoading = false;
    if (m_pDialog && m_pDialog->m_nDialogID == DIALOG_TYPE_LOADING)
        CloseDialog();
    // The battle's clock starts when the player sees the field.
    m_dwLastStepTime = dwNow;
    return false;
}
