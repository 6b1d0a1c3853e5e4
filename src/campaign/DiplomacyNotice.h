// What the computer nations' diplomacy tells the screen that runs the campaign, and the offers it
// puts to the player's nation. The world map turns a notice into its dialog; the headless campaign
// hears nothing and answers the offers as a computer nation would.
#pragma once

#include "foundation/IntList.h"
#include "platform/WinTypes.h"

class CJob;

enum EDiplomacyNoticeKind : int32_t
{
    // A declaration of war that concerns the player's nation: the declarer, the target, the reason.
    DIPLOMACY_NOTICE_WAR_DECLARED = 1,
    // A computer nation broke treaties with the player's nation: the kinds (1 military, 2 political,
    // 3 trade) in the list.
    DIPLOMACY_NOTICE_TREATIES_BROKEN,
    // A computer nation's agent went on a mission against the player's nation: the job.
    DIPLOMACY_NOTICE_AGENT_MISSION,
    // The player's nation may hand out rewards in January: their number in the count.
    DIPLOMACY_NOTICE_REWARDS_DUE,
    // A computer nation's joint attack with the player's nation ran out: the other nation is the
    // target, -1 when the target is gone.
    DIPLOMACY_NOTICE_JOINT_ATTACK_ENDED,
    // The player's armies stand in the nation's territory and it thinks less of him.
    DIPLOMACY_NOTICE_ARMY_IN_TERRITORY,
    // The nation declared war on the player for his trespassing armies, and other nations are upset.
    DIPLOMACY_NOTICE_OTHERS_UPSET,
    // A computer nation gave itself up to another: the nation joined the other nation.
    DIPLOMACY_NOTICE_NATION_JOINED,
};

struct SDiplomacyNotice
{
    int32_t nKind = 0;
    int32_t nNationID = -1;
    int32_t nOtherNationID = -1;
    int32_t nReason = 0;
    int32_t nCount = 0;
    CIntList kinds;
    const CJob* pJob = nullptr;
};

// The offers a computer nation makes to the player's nation.
enum ETreatyOfferType : int32_t
{
    TREATY_OFFER_MILITARY = 1,
    TREATY_OFFER_POLITICAL = 2,
    TREATY_OFFER_TRADE = 3,
    TREATY_OFFER_PEACE = 4,
    TREATY_OFFER_NOTHING = 6,
    TREATY_OFFER_MARRIAGE = 7,
};

struct STreatyOffer
{
    int32_t nType = 0;
    int32_t nFromNationID = -1;
    int32_t nToNationID = -1;
    int32_t nReason = 0;
    // The offering nation's prime minister, -1 when none.
    int32_t nMinisterID = -1;
    // A marriage's couple: the man, then the woman.
    int32_t nManID = -1;
    int32_t nWomanID = -1;
};
