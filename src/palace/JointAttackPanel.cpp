/*
 * Fills the joint-attack panel with copied values, so the result holds no pointers into the
 * campaign. PALACE_GetJointAttackPanel looks up the organizer through the own nation's
 * joint-attack record, then takes duration and members from the organizer's record, not from the
 * own nation's. The nations it shows pass through PanelNation, whose name comes from the text
 * manager or, failing that, from the ruler.
 */
#include "palace/JointAttackPanel.h"

#include "campaign/CampaignData.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

namespace
{
std::u16string RulerName(CNation& nation)
{
    CPerson* pRuler = nation.GetRuler(false);
    // A missing ruler or name ends as an empty string; a string must not be built from null.
    const WCHAR* pName = pRuler ? pRuler->GetLocalizedName() : nullptr;
    return pName ? std::u16string(pName) : std::u16string();
}

CDDDlgMessageWithOptions::SPanelNation PanelNation(CNation& nation)
{
    CDDDlgMessageWithOptions::SPanelNation shown;
    shown.nNationID = nation.GetID();
    shown.nFlagNumber = nation.m_nNationFlagID;
    shown.name = PALACE_GetPanelNationName(nation);
    shown.ruler = RulerName(nation);
    return shown;
}
} // namespace

std::u16string PALACE_GetPanelNationName(CNation& nation)
{
    const int32_t nText = GAME_LookupNationNameId(nation.GetName().GetText());
    const CTextBlock* pBlock = nText >= 1 && g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nText) : nullptr;
    return pBlock ? std::u16string(pBlock->GetText()) : RulerName(nation);
}

CDDDlgMessageWithOptions::SJointAttackPanel PALACE_GetJointAttackPanel(const CCampaignData& campaign, CNation& own,
                                                                       CNation& requested)
{
    CDDDlgMessageWithOptions::SJointAttackPanel panel;
    panel.requested = PanelNation(requested);
    CNation* pLeader = campaign.FindNation(own.m_JointAttack.m_nOrganizerID);
    if (!pLeader)
    {
        // With no organizer found, the member list stays empty.
        panel.leader = PanelNation(own);
        panel.nDuration = CJointAttack::SIGNED_DURATION;
        return panel;
    }
    panel.leader = PanelNation(*pLeader);
    panel.nDuration = pLeader->m_JointAttack.m_nDuration;
    // Positions in this list count from 1.
    for (int32_t k = 1; k <= pLeader->m_JointAttack.m_listMemberIDs.GetCount(); ++k)
    {
        int32_t nMemberID = -1;
        pLeader->m_JointAttack.m_listMemberIDs.GetAt(k, nMemberID);
        // An unknown member is left out.
        if (CNation* pMember = campaign.FindNation(nMemberID))
            panel.members.push_back(PanelNation(*pMember));
    }
    return panel;
}
