// The person card the world map and the campaign dialogs open for one of the player's persons:
// the general's information pop-up with every page and no action buttons.
#pragma once

class CCampaignData;
class CDDDialog;
class CPerson;
class CPersonList;

CDDDialog* CAMPAIGNDLG_NewPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign);
// A question about a person that shows him (the palace's appointments and their warnings).
struct SPortraitQuestion;
class CDDDlgConfirm;
CDDDlgConfirm* CAMPAIGNDLG_NewPortraitQuestion(const SPortraitQuestion& question, CCampaignData& campaign);
// The palace's card, with the ruler's retirement; and whether the player retired his ruler on it.
CDDDialog* CAMPAIGNDLG_NewPersonnelCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign);
bool CAMPAIGNDLG_IsRetirementConfirmed(const CDDDialog& card);
// Another nation's person: his biography, and the generals he killed where the player spies.
CDDDialog* CAMPAIGNDLG_NewForeignPersonCard(CPerson& person, const CPersonList& browse, CCampaignData& campaign,
                                            bool bSpiedOn);
// The dismissal or execution the player carried out on a palace card (the general-info pop-up or
// the person card), for the palace to bring its lists up to date.
struct SPersonnelCardOutcome;
SPersonnelCardOutcome CAMPAIGNDLG_ReadPersonnelOutcome(const CDDDialog& card);
