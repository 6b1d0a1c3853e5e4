// The person card a right click on a portrait of one of the player's persons opens: a campaign
// dialog, which stands above the world map and registers its builder at start-up; without a
// builder the click opens nothing.
#pragma once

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
