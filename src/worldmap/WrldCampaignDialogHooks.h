// The campaign dialogs the world map opens: the treaty negotiation with another nation, the civil
// rewards of January and the choice of a successor to the player's ruler. They stand above the
// world map, so their layer registers one builder at start-up; without it the world map opens
// none of them and the campaign decides in the player's place.
#pragma once

#include "campaign/DiplomacyNotice.h"
#include "platform/WinTypes.h"

#include <vector>

class CCampaignData;
class CDDDialog;

enum EWrldCampaignDialog : int32_t
{
    WRLD_DIALOG_TREATIES,
    WRLD_DIALOG_CIVIL_REWARD,
    WRLD_DIALOG_SUCCESSOR,
    // What becomes of the persons of a city the player took (nCastleID; the conqueror nPersonID).
    WRLD_DIALOG_CAPTURED_PERSONNEL,
    // A computer nation's treaty offer to the player's nation (offer), which he answers.
    WRLD_DIALOG_TREATY_OFFER,
};

struct SWrldCampaignDialogRequest
{
    EWrldCampaignDialog eKind = WRLD_DIALOG_TREATIES;
    int32_t nOwnNationID = -1;
    // The nation negotiated with, and the envoy sent (-1: the prime minister goes).
    int32_t nOtherNationID = -1;
    int32_t nNegotiatorID = -1;
    // The reward tokens the player may hand out.
    int32_t nRewards = 0;
    // The ruler who died and the persons who may follow him, in the order shown.
    int32_t nFormerRulerID = -1;
    std::vector<int32_t> candidateIDs;
    int32_t nCastleID = -1;
    int32_t nPersonID = -1;
    STreatyOffer offer;
};

// The player's choice for a taken city's persons (1 to 3; -1 none), carried out through the
// campaign when the dialog closes.
class CWrldCapturedPersonnelAnswer
{
public:
    virtual ~CWrldCapturedPersonnelAnswer() = default;
    virtual int32_t GetCapturedCastleID() const = 0;
    virtual int32_t GetCapturedChoice() const = 0;
};

// A successor chosen by the player, installed through the campaign when the dialog closes.
class CWrldSuccessorAnswer
{
public:
    virtual ~CWrldSuccessorAnswer() = default;
    virtual int32_t GetChosenPersonID() const = 0;
};

// A negotiation's end as its opener reads it: whether the player called it off before the envoy
// set out, whether the other court kept the envoy, and whether he comes back.
class CWrldNegotiationAnswer
{
public:
    virtual ~CWrldNegotiationAnswer() = default;
    virtual bool WasCalledOff() const = 0;
    virtual bool WasEnvoyLost() const = 0;
    virtual bool DidEnvoyReturn() const = 0;
};

// Null when the campaign holds nothing the request names.
using CampaignDialogBuilder = CDDDialog* (*)(const SWrldCampaignDialogRequest& request, CCampaignData& campaign);

void WRLD_RegisterCampaignDialogBuilder(CampaignDialogBuilder pBuilder);
CampaignDialogBuilder WRLD_GetCampaignDialogBuilder();

struct SCampaignDialogRegistration
{
    explicit SCampaignDialogRegistration(CampaignDialogBuilder pBuilder)
    {
        WRLD_RegisterCampaignDialogBuilder(pBuilder);
    }
};
