// The palace's yes/no question of its own layout: the default picture, the message by its tag,
// the small Yes and No buttons; its id tells the palace what the answer is about. The questions
// about one person show him: his portrait (and the move's cost), or his portrait with the
// governors who would rise with him. Without the campaign dialogs they are asked plainly.
#pragma once

#include <cstdint>

class CDDDialog;

CDDDialog* PalaceNewYesNo(const char* pTag, int32_t nID);

class CCampaignData;
class CPerson;

// The question about an appointment or a court rank: the person's portrait, the cost line unless
// nCost is -1; pBackground is the picture under it.
CDDDialog* PalaceNewPortraitQuestion(CCampaignData& campaign, CPerson& person, const char* pTag, int32_t nID,
                                     const char* pBackground, int32_t nCost);
// The warning about a person who might rise: his portrait and his possible followers. A general's
// transfer asks it with the buttons lower right.
CDDDialog* PalaceNewRisingWarning(CCampaignData& campaign, CPerson& person, const char* pTag, int32_t nID,
                                  bool bTransferLayout);
