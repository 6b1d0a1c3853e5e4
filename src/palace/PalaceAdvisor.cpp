// The palace's advisor: the button in the corner calls the nation's messenger, who looks at the
// nation's troubles and says a word on what the current tab is about. His words are the same talk
// the world map's castles give, built by the same event dialog.
#include "palace/DDDlgPalace.h"

#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "worldmap/WrldEventHooks.h"

namespace
{
constexpr const char* ADVISOR_PICTURE = "images\\cmn\\advisor_btn.bmp";
constexpr int32_t ADVISOR_SET = 256794;
const CPoint2i ADVISOR_AT(942, 12);
constexpr int32_t ADVISOR_DEPTH = 32667;
const CPoint2i ADVISOR_TALK_AT(213, 171);
constexpr int32_t ADVISOR_PRESSED = 2;

// What the advisor talks about, by the tab the player is on.
struct SAdvisorTopic
{
    int32_t nTab;
    DWORD dwTopic;
};
constexpr SAdvisorTopic ADVISOR_TOPICS[] = {
    {PALACE_TAB_MAIN, 0x8000},           {PALACE_TAB_MARRIAGE, 0x4000},  {PALACE_TAB_CITIES, 0x10000},
    {PALACE_TAB_SPECIAL_ITEMS, 0x40000}, {PALACE_TAB_DIPLOMACY, 0x2000}, {PALACE_TAB_TECH_TREE, 0x20000},
    {PALACE_TAB_NATIONS, 0x80000},
};
} // namespace

DWORD CDDDlgPalace::GetAdvisorTopic(int32_t nTab)
{
    for (const SAdvisorTopic& topic : ADVISOR_TOPICS)
        if (topic.nTab == nTab)
            return topic.dwTopic;
    // Off every tab (the court ranking) he speaks of the nation as a whole.
    return ADVISOR_TOPICS[0].dwTopic;
}

void CDDDlgPalace::InitAdvisorButton()
{
    CDDImageSet* pSet = NewButtonImageSet(GAME_GetEditionPath(ADVISOR_PICTURE), ADVISOR_SET, 3, true);
    CDDRolloverCmdBtn* pButton =
        NewRolloverCmb(pSet, ADVISOR_BUTTON, ADVISOR_AT.x, ADVISOR_AT.y, ADVISOR_DEPTH, false, CPoint2i(0, 0));
    if (const CTextBlock* pTip = pButton ? DLG_GetTextTemplate("LOCALTEXT_PALACE_TOOLTIP_ADVISOR") : nullptr)
        NewToolTip(pButton, pTip, 28, 744);
}

bool CDDDlgPalace::PressAdvisorButton(const CPoint2i& point)
{
    CDDSprite* pButton = GetSprite(ADVISOR_BUTTON);
    if (!pButton || !pButton->IsVisible() || !pButton->ContainsPoint(point, true, false, false))
        return false;
    pButton->SetCellColumn(ADVISOR_PRESSED);
    return true;
}

bool CDDDlgPalace::ReleaseAdvisorButton(const CPoint2i& point)
{
    CDDSprite* pButton = GetSprite(ADVISOR_BUTTON);
    if (!pButton || pButton->m_nColumn != ADVISOR_PRESSED)
        return false;
    pButton->SetCellColumn(0);
    if (!pButton->ContainsPoint(point, true, false, false))
        return false;
    AskAdvisor();
    return true;
}

void CDDDlgPalace::AskAdvisor()
{
    CPerson* pAdvisor = m_pPlayerNation ? m_pPlayerNation->PickMessenger(false, false) : nullptr;
    if (!pAdvisor)
        return;
    const DWORD dwProblems = m_pPlayerNation->DiagnoseProblems(pAdvisor, 0);
    ShowAdvisorDialog(pAdvisor, ADVISOR_TALK_AT, dwProblems, -1, GetAdvisorTopic(GetCurrentTab()));
}

bool CDDDlgPalace::ShowAdvisorDialog(CPerson* pAdvisor, const CPoint2i& /*position*/, DWORD dwProblems,
                                     int32_t /*nParam*/, DWORD dwTopic)
{
    CCampaignData* pCampaign = GetCampaign();
    CDDDialog* pDialog = pCampaign ? WRLD_BuildAdviceDialog(pAdvisor, dwProblems, dwTopic, -1, *pCampaign) : nullptr;
    if (!pDialog)
        return false;
    SetSubDialog(pDialog);
    return true;
}
