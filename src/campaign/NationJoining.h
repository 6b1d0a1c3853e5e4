// Nations that give themselves up to others, once a round in the production pass: a computer
// nation ready to join the player's nation offers itself to him (headless, his nation takes it in
// as a computer nation would); one ready to join another computer nation is annexed by it. The
// annexed nation leaves its wars, treaties and joint attacks and hands its castles over peacefully,
// one by one, its capital last; it leaves the campaign with its last castle.
#pragma once

#include "platform/WinTypes.h"

class CCampaignData;
class CNation;

class CNationJoining
{
public:
    explicit CNationJoining(CCampaignData& campaign);

    void AI_MainNationsWantingToJoinOthers();
    // The annexing nation takes every castle of the annexed one.
    void ProcessNationAnnexation(CNation& annexing, CNation& annexed);

private:
    // The annexed nation's wars, treaties and joint attacks with every nation but the annexing one.
    void LeaveWarsAndTreaties(const CNation& annexing, CNation& annexed);
    void Annex(int32_t nAnnexingID, int32_t nAnnexedID, bool bTell);

    CCampaignData& m_Campaign;
};
