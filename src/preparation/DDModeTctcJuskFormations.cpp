// The question of the preparation screen of the edition without a flag: a formation the player
// changed by hand is not kept silently. Pressing next or previous formation, or OK, asks whether
// to save it; yes makes it one of his own formations, written to his custom formation file so that
// his next battle offers it again; no drops the change, unless the battle is being started, which
// then goes on with the changed formation for this battle only.
#include "preparation/DDModeTctcJusk.h"

#include "dialogs/DDDlgSaveTaticForm.h"
#include "foundation/Log.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"

#include <utility>

namespace
{
const CPoint2i JUSK_QUESTION_AT(213, 171);
} // namespace

bool CDDModeTctcJusk::AskSaveFormation(const CPoint2i& ptMouse)
{
    if (!m_bFormationModified || IsFormationLocked() || GetDialog())
        return false;
    const CDDSprite* pHit = m_pScene->GetSpriteAtPoint(ptMouse, true, nullptr, false, false);
    const int32_t nHit = pHit && pHit->IsVisible() && !pHit->IsTranslucent() ? pHit->m_nID : -1;
    const bool bOk = m_pOKButton && pHit == m_pOKButton;
    if (!bOk && nHit != SPRITE_NEXT_FORMATION && nHit != SPRITE_PREVIOUS_FORMATION)
        return false;
    m_bOKPending = bOk;
    m_bNextFormationRequested = nHit == SPRITE_NEXT_FORMATION;
    m_bPrevFormationRequested = nHit == SPRITE_PREVIOUS_FORMATION;
    NewDialog(new CDDDlgSaveTaticForm(JUSK_QUESTION_AT));
    return true;
}

void CDDModeTctcJusk::AnswerSaveFormation(bool bSave)
{
    if (bSave)
    {
        // The list of the player's own formations shares the set's formation.
        m_lstCustomFormations.AddSorted(AddChangedFormation());
        SaveCustomFormations(true);
        LOG_Message(100, "CDDModeTctcJusk: formation %d is saved as the player's own\n", m_ArmyFormation.m_nID);
    }
    else if (m_bOKPending)
        AddChangedFormation();
    m_bFormationModified = false;
    const bool bNext = m_bNextFormationRequested;
    if (bNext || m_bPrevFormationRequested)
        SelectNeighbourFormation(bNext);
    m_bNextFormationRequested = m_bPrevFormationRequested = false;
    for (int32_t nButton : {SPRITE_NEXT_FORMATION, SPRITE_PREVIOUS_FORMATION})
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(m_pScene ? m_pScene->GetSprite(nButton) : nullptr))
            pButton->SetActive(false);
    if (!std::exchange(m_bOKPending, false))
        return;
    if (m_pOKButton)
        m_pOKButton->SetActive(false);
    // The battle needs the 3-D renderer; without a window (a test, a tool) there is nothing to show.
    if (g_pRenderer && !g_pRenderer->IsGLRenderer())
        ShowMessage("LOCALTEXT_Jusk_TCTC_NO_3D_SUPPORT");
    else
        ConfirmDeployment();
}
