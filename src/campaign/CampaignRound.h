// The campaign's round, as the world map's end of turn plays it and the headless campaign with it.
// A round is one month: the production and spending pass, then every nation in the order of the
// nation list takes its place (its foreign policy and army decisions, its castles' supply
// forecasts, its armies' upkeep and desertion, its armies' paths), and its armies walk one after
// another; after the last nation the month turns, the persons' abilities are tried and the
// monthly events run, and the player's turn begins.
//
// The round is a step function so that a screen can show it: each Step() does a bounded amount of
// work and returns, either because an army is to walk (the caller steps its walk, one step per
// call, and calls Step() again once the walk is over), or because a nation without armies to walk
// passed, or because the round is over. Without a screen PlayToEnd() drives the same steps.
#pragma once

#include "campaign/WorldArmyTurn.h"

#include "foundation/Date.h"
#include "foundation/Point2i.h"

#include <vector>

class CCampaignData;
class CWorldArmy;

class CCampaignRound
{
public:
    enum class EStep
    {
        // An army of the current nation is to walk: GetMovingArmy().
        ArmyToMove,
        // The current nation took its place and has no army to walk: the next step passes on.
        NationPassed,
        // The last nation has moved: the month turned and the player's turn began.
        RoundOver,
        // An engagement waits for the player's answer or his battle: nothing moves on until the
        // campaign has it.
        WaitingForPlayer
    };
    // The nation whose current-id skips the refresh of the nation colours at the round's end.
    static constexpr int32_t NATION_WITHOUT_COLOUR_REFRESH = 22;
    // A person's ability waits this many rounds after it was used or tried.
    static constexpr int32_t ABILITY_COOLDOWN_ROUNDS = 6;

    explicit CCampaignRound(CCampaignData& campaign);

    bool IsRunning() const { return m_bRunning; }
    // One step of the round (a first step begins it).
    EStep Step();
    // The army whose walk is under way; null when none (or when it fell on the way).
    CWorldArmy* GetMovingArmy() const;
    // One step of the moving army's walk. When the walk has ended (over, or an engagement on the
    // way, or one that waits for the player), the army is marked as moved and is no longer the
    // moving army.
    CWorldArmyTurn::EWalk StepMovingArmy();
    // The army becomes the moving army at once, in the round or between rounds: an order walks
    // its army as soon as it is given, with the points the army has left, and what the points do
    // not reach waits for the army's next walk. False (and nothing changes) when the army has no
    // path or no points left, or another army is walking.
    bool BeginWalk(CWorldArmy& army);
    // The end of an army's walk that no engagement stopped: marked as moved, it raids the nearest
    // enemy building in reach where it halts of its own.
    void FinishArmyMove(CWorldArmy& army);
    // The moving army walks to the end of its walk.
    void WalkMovingArmy();
    // The rest of the round without a screen: every step, every walk to its end. A round that is
    // not running is begun.
    void PlayToEnd();

    // The parts of a step, in the round's order.
    void BeginRound();
    // The first army of the current nation not moved yet that has a path; those without a path are
    // marked as moved on the way.
    CWorldArmy* FindNextArmyToMove();
    void EndNationTurn();
    // True when the nation whose place ends was the last of the round.
    bool IsLastNation() const;
    void BeginNextNation();
    bool HasUnmovedArmy() const;
    void EndRound();
    // The persons' ability cooldowns run down a round; the tactic ability is tried for those ready
    // who have it.
    void TrySpecialAbilities();

    // The log is begun anew every ten years from the campaign's start year, in January.
    static bool IsLogRestartDate(const CDate& date);
    static constexpr int32_t LOG_RESTART_FIRST_YEAR = 1548;
    static constexpr int32_t LOG_RESTART_YEARS = 10;

private:
    static bool CanSetOut(const CWorldArmy& army);
    void StartWalk(CWorldArmy& army);

    CCampaignData& m_Campaign;
    CWorldArmyTurn m_ArmyTurn;
    bool m_bRunning = false;
    // The nations in the order of the round, as the round began: a nation that falls on the way
    // gives up its place, and the next one still follows.
    std::vector<int32_t> m_NationOrder;
    int32_t m_nMovingArmyID = -1;
    CPoint2i m_ptWalkOrigin;
    // The moving army set out without points: its walk ends where it stands.
    bool m_bWalkWithoutPoints = false;
};
