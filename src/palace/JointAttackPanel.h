// The joint-attack options' information panel as the campaign fills it: the nation that leads the
// own nation's attack (the own nation itself when the campaign knows no leader), the members of
// that attack, the months it still runs, and the nation asked to join.
#pragma once

#include "dialogs/DDDlgMessageWithOptions.h"

class CCampaignData;
class CNation;

CDDDlgMessageWithOptions::SJointAttackPanel PALACE_GetJointAttackPanel(const CCampaignData& campaign, CNation& own,
                                                                       CNation& requested);
// A nation's name as the panel shows it: its own text, or else its ruler's name.
std::u16string PALACE_GetPanelNationName(CNation& nation);
