// The battle screen's side of the player's commands: what the handlers read of the screen (its
// battle, scene, mouse, pace, sounds and cursor) and the view switches they leave for each pass.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"

#include "battle/BattleCommandPanels.h"
#include "battlefield/Battlefield.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "foundation/FlagWords.h"
#include "shell/Cursors.h"
#include "shell/Game.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/Renderer.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
// Forwards what the input handlers ask of the battle screen to that screen, so that the handlers
// know only the host's interface. CreateInput builds the host, the picker and the input in that
// order, because the input takes references to the other two. Most calls pass straight through;
// the sound, the overview and the morale bar need a little more work here. After that,
// UpdateInputView applies the handlers' view switches to the scene: it refreshes the sprites first
// and hides afterwards what the player has switched off.
class CScreenInputHost : public CBattleInputHost
{
public:
    explicit CScreenInputHost(CDDModeBattle3D& screen) : m_Screen(screen) {}
    CBattle* GetInputBattle() const override { return m_Screen.GetBattle(); }
    C3DScrollScene* GetInputScene() const override { return m_Screen.GetScrollScene(); }
    CPoint2i GetMousePoint() const override { return m_Screen.m_ptMouse; }
    int32_t GetStepsPerPass() const override { return m_Screen.GetStepsPerPass(); }
    void SetStepsPerPass(int32_t nSteps) override { m_Screen.SetStepsPerPass(nSteps); }
    DWORD GetStepInterval() const override { return m_Screen.GetStepInterval(); }
    void SetStepInterval(DWORD dwInterval) override { m_Screen.SetStepInterval(dwInterval); }
    void PlayBattleSound(int32_t nSoundID) override
    {
        // Without a sound manager the battle runs silent; the handlers need not check for it.
        if (g_pSoundManager)
            g_pSoundManager->Play(nSoundID, 0, CBattle::BATTLE_SOUND_VOLUME, CBattle::BATTLE_SOUND_VOLUME,
                                  CPoint2i(0, 0));
    }
    void SetCursorStyle(int32_t nStyle) override { GAME_SetCursorStyle(nStyle, false); }
    bool AskRetreat() override { return m_Screen.OpenRetreatConfirmation(); }
    void OpenMenu() override { m_Screen.OpenEscMenu(false, false, 1); }
    void OpenDivisionInfo(CUnit* pUnit) override { m_Screen.OpenDivisionInfo(pUnit); }
    void OpenHelp() override { m_Screen.OpenHelp(); }
    void ShowPortraitIcons(bool bShow) override { m_Screen.ShowPortraitIcons(bShow); }
    void OpenPauseDialog() override { m_Screen.OpenPauseDialog(); }
    void ShowArmyOverviewView() override
    {
        // Where the army stands and faces now, not where it stood at the start.
        if (CBattle* pBattle = m_Screen.GetBattle())
            pBattle->SetArmyOverviewView();
        m_Screen.SetArmyOverviewView();
    }
    void ShowMoraleBalanceBar(bool bShow) override
    {
        // Hiding takes the cells away too, but showing brings back the frame and crests alone. The
        // update that follows the show fills the cells at once, from the share as it stands now.
        if (!bShow)
        {
            m_Screen.HideMoraleBalanceBar();
            return;
        }
        m_Screen.ShowMoraleBalanceBar();
        m_Screen.UpdateMoraleBalanceBar(m_Screen.GetLocalMoraleShare());
    }

private:
    // A reference, not owned: the screen must outlive its host.
    CDDModeBattle3D& m_Screen;
};
} // namespace

void CDDModeBattle3D::SetStepInterval(DWORD dwInterval)
{
    // An interval of 0 is raised to 1, and the options receive the raised value, so that both hold
    // the same number.
    m_dwStepInterval = std::max<DWORD>(1, dwInterval);
    if (g_pOptionsInfo)
        g_pOptionsInfo->m_nStepInterval = static_cast<int32_t>(m_dwStepInterval);
}

void CDDModeBattle3D::CreateInput()
{
    InitOrderPanels();
    m_pInputHost = std::make_unique<CScreenInputHost>(*this);
    m_pPicker = std::make_unique<CScenePicker>(m_p3DScene);
    m_pInput = std::make_unique<CDDModeBattle3DInput>(*m_pInputHost, *m_pPicker);
    // A whole-number division: a delay of 50 gives a speed of 10, and a delay below 5 gives 0.
    if (g_pOptionsInfo)
        m_pInput->m_nScrollSpeed = g_pOptionsInfo->m_nScrollDelay / 5;
    InitFormationOrderPanels(
        BTTL3D::GetPanelOrigin(g_dwEditionFlags, g_pRenderer ? g_pRenderer->GetWidth() : GAME_SCREEN_WIDTH));
    InitPortraits();
    InitSpecialOrderBillboards();
    m_pInput->Init();
    // The panel that fits the empty selection shows, the other hides.
    m_pInput->RefreshOrderPanels();
}

void CDDModeBattle3D::ShowPortraitIcons(bool bShow)
{
    if (!m_p3DScene)
        return;
    // Both ends of the range belong to the icons, and IDs without a sprite are passed over. An
    // icon whose parent is hidden stays hidden even when the icons are switched on, so that none
    // floats without its portrait.
    for (int32_t nID = PORTRAIT_ICON_FIRST; nID <= PORTRAIT_ICON_LAST; ++nID)
        if (CDDSprite* pIcon = m_p3DScene->GetSprite(nID))
            pIcon->SetVisible(bShow && (!pIcon->GetParent() || pIcon->GetParent()->IsVisible()));
}

void CDDModeBattle3D::UpdateInputView()
{
    if (!m_pInput || !m_p3DScene)
        return;
    // The refreshes come before the two switches below: hiding first would let the portraits'
    // refresh bring icons back into view.
    m_pInput->UpdateSpecialAbilitiesBillboards();
    UpdatePortraits();
    // The portraits' refresh makes icons as the generals need them; 'I' keeps them hidden.
    if (!m_pInput->m_bPortraitIconsShown)
        ShowPortraitIcons(false);
    // ':' hides every soldier from the view (not from the battle).
    if (!m_pInput->m_bAllUnitsVisible)
        for (const CBattlefieldUnit* pFieldUnit : m_pBattle->GetBattlefield()->GetUnitList())
            if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit))
                if (CBillboardInst* pInst = m_p3DScene->GetBillboardInst(BTTL3D::GetUnitBillboardId(
                        pUnit->GetArmyNo(), pUnit->GetDivisionNo(), pUnit->GetBattalionNo(), pUnit->GetUnitNo())))
                    pInst->m_bVisible = 0;
}
