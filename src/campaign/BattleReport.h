// What the player is told of an engagement his armies took part in, reckoned on the map or fought
// as a battle: who won, each side's armies (strongest first), what each army lost, both sides'
// soldiers at the beginning and the end, and the picture that goes with it. The campaign makes it
// while the armies are still whole, before the beaten retreat or are disbanded.
#pragma once

#include "platform/WinTypes.h"

#include <map>
#include <vector>

struct SBattleReport
{
    // The report's pictures: won at a castle, won in the field, lost at a castle, lost in the field.
    static constexpr int32_t PICTURE_WON_CASTLE = 10104;
    static constexpr int32_t PICTURE_WON_FIELD = 10105;
    static constexpr int32_t PICTURE_LOST_CASTLE = 10106;
    static constexpr int32_t PICTURE_LOST_FIELD = 10107;

    bool bPlayerSideWon = false;
    // Fought as a battle (false: reckoned on the map), and on water.
    bool bFought = false;
    bool bNaval = false;
    // The castle fought for, -1 in the field; the defenders' commander (0 for none).
    int32_t nCastleID = -1;
    int32_t nDefendingGeneralID = 0;
    // The player's side and the other side, each strongest first.
    std::vector<int32_t> playerSideIDs;
    std::vector<int32_t> otherSideIDs;
    // Army id -> soldiers lost.
    std::map<int32_t, int32_t> losses;
    double dPlayerRatio = 1.0;
    double dOtherRatio = 1.0;
    int32_t nPlayerBefore = 0;
    int32_t nOtherBefore = 0;
    int32_t nPlayerAfter = 0;
    int32_t nOtherAfter = 0;
    int32_t nPictureFileID = PICTURE_LOST_FIELD;

    static int32_t PictureFor(bool bWon, bool bCastle)
    {
        if (bWon)
            return bCastle ? PICTURE_WON_CASTLE : PICTURE_WON_FIELD;
        return bCastle ? PICTURE_LOST_CASTLE : PICTURE_LOST_FIELD;
    }
};

// What an engagement's reckoning or battle measured, from which the player's report is made: the
// castle fought for, the defenders' commander, each side's soldiers before and after (attackers
// first), the force ratios and what each army lost.
struct SEngagementFigures
{
    int32_t nCastleID = -1;
    int32_t nDefendingGeneralID = 0;
    bool bFought = false;
    int32_t nAttackersBefore = 0;
    int32_t nDefendersBefore = 0;
    int32_t nAttackersAfter = 0;
    int32_t nDefendersAfter = 0;
    double dRatio = 1.0;
    double dInverse = 1.0;
    std::map<int32_t, int32_t> losses;
    // The special merits each side won: a battle fought brings them, one reckoned on the map none.
    int32_t nAttackersSpecialMerit = 0;
    int32_t nDefendersSpecialMerit = 0;
};
