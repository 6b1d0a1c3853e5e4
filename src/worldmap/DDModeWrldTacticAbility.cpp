// A commander of the player's asks leave to use his tactic ability against a castle near his
// army's path, a governor offers to develop his castle; the answer and its outcome are the
// campaign's, the dialogs the event layer's.
#include "worldmap/DDModeWrld.h"

#include "worldmap/WrldEventHooks.h"

void CDDModeWrld::AskTacticAbility(CPerson* pPerson, CCastle* pCastle)
{
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_TACTIC_QUESTION;
    request.pPerson = pPerson;
    request.pCastle = pCastle;
    QueueEventDialog(request);
}

void CDDModeWrld::OnTacticAbilityOutcome(CPerson* pPerson, CCastle* pCastle, bool bTaken)
{
    SWrldEventDialogRequest request;
    request.eKind = bTaken ? WRLD_EVENT_TACTIC_TAKEN : WRLD_EVENT_TACTIC_FAILED;
    request.pPerson = pPerson;
    request.pCastle = pCastle;
    QueueEventDialog(request);
}

void CDDModeWrld::AskDevelopmentAbility(CPerson* pPerson, CCastle* pCastle, int32_t nCost, int32_t nGold)
{
    SWrldEventDialogRequest request;
    request.eKind = WRLD_EVENT_DEVELOPMENT_QUESTION;
    request.pPerson = pPerson;
    request.pCastle = pCastle;
    request.nCost = nCost;
    request.nGold = nGold;
    QueueEventDialog(request);
}
