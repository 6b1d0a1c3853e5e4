// The foreign-policy step of a computer nation (see ForeignPolicyStep.h).
#include "nations/ForeignPolicyStep.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "foundation/Log.h"

int32_t CNation::AI_SetForeignPolicy(bool bDirect, int32_t* pOut)
{
    LOG_Message(25, "Entering CNation::AI_SetForeignPolicy:\n");
    // Without a ruler nobody speaks for the nation abroad: the step is skipped.
    if (!m_pCampaignData || !m_pRuler)
    {
        LOG_Message(25, "Leaving CNation::AI_SetForeignPolicy(), returning 0 (no ruler)\n");
        return CForeignPolicyStep::RESULT_NONE;
    }
    CForeignPolicyStep step(*this, *m_pCampaignData, bDirect, pOut);
    const int32_t nResult = step.Run();
    LOG_Message(25, "Leaving CNation::AI_SetForeignPolicy(), returning %d\n", nResult);
    return nResult;
}
