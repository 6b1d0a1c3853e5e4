// The person card a right click on a portrait of one of the player's persons opens: a campaign
// dialog, which stands above the world map and registers its builder at start-up; without a
// builder the click opens nothing.
#pragma once

#include <cstdint>

class CCampaignData;
class CDDDialog;
class CPerson;
class CPersonList;

// The card of the person, with the persons the player may browse to from it.
using PersonCardBuilder = CDDDialog* (*)(CPerson& person, const CPersonList& browse, CCampaignData& campaign);

void WRLD_RegisterPersonCard(PersonCardBuilder pBuilder);
PersonCardBuilder WRLD_GetPersonCardBuilder();

struct SPersonCardRegistration
{
    explicit SPersonCardRegistration(PersonCardBuilder pBuilder) { WRLD_RegisterPersonCard(pBuilder); }
};

// The card of another nation's person: what the player cannot know of him stays closed; the
// generals he killed show only where the player's nation spies on his castle.
using ForeignPersonCardBuilder = CDDDialog* (*)(CPerson& person, const CPersonList& browse, CCampaignData& campaign,
                                                bool bSpiedOn);
void WRLD_RegisterForeignPersonCard(ForeignPersonCardBuilder pBuilder);
// Null while none is registered.
ForeignPersonCardBuilder WRLD_GetForeignPersonCardBuilder();

struct SForeignPersonCardRegistration
{
    explicit SForeignPersonCardRegistration(ForeignPersonCardBuilder pBuilder)
    {
        WRLD_RegisterForeignPersonCard(pBuilder);
    }
};

// The palace's card of one of the player's persons offers the personnel actions (the ruler's
// retirement, a general's dismissal or execution). The card only reports a retirement: when it
// closes, the palace asks it whether the player confirmed one, and ends the reign.
using RetirementReader = bool (*)(const CDDDialog& card);
void WRLD_RegisterPersonnelCard(PersonCardBuilder pBuilder, RetirementReader pReader);
// Null while no personnel card is registered.
PersonCardBuilder WRLD_GetPersonnelCardBuilder();
// False for a dialog that is no personnel card, or while none is registered.
bool WRLD_IsRetirementConfirmed(const CDDDialog& card);

struct SPersonnelCardRegistration
{
    SPersonnelCardRegistration(PersonCardBuilder pBuilder, RetirementReader pReader)
    {
        WRLD_RegisterPersonnelCard(pBuilder, pReader);
    }
};

// What the player's personnel act on a palace card came to: the card's kind (0 when the dialog is
// no personnel card) and the nation's answer. A person who rebelled is left for the palace to set
// up as a ruler.
struct SPersonnelCardOutcome
{
    int32_t nKind = 0;
    bool bFired = false;
    bool bExecuted = false;
    bool bFled = false;
    bool bRebelled = false;
};
using PersonnelOutcomeReader = SPersonnelCardOutcome (*)(const CDDDialog& card);
void WRLD_RegisterPersonnelOutcome(PersonnelOutcomeReader pReader);
// Nothing done (kind 0) while no reader is registered.
SPersonnelCardOutcome WRLD_ReadPersonnelOutcome(const CDDDialog& card);

struct SPersonnelOutcomeRegistration
{
    explicit SPersonnelOutcomeRegistration(PersonnelOutcomeReader pReader) { WRLD_RegisterPersonnelOutcome(pReader); }
};
