// The world armies' part of a campaign round, as the world map plays it, run by the campaign itself
// so that a campaign without a screen plays the same way: at the start of the round the computer
// castles raise their land armies; in each nation's place in the round its armies get their move
// points back, plan a path to their destination and walk it step by step, paying each step's cost;
// an army that comes within reach of an enemy army, or near an enemy castle, ends its walk there and
// fights. Nobody commands these engagements: each is reckoned on the map at once, the losers retreat
// or are disbanded, and a castle whose defenders lose goes to the attacker's nation.
#pragma once

#include "foundation/PathFinder.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "platform/WinTypes.h"

#include <vector>

class CCampaignData;
class CCastle;
class CNation;
class CPathMapInformation;
class CPerson;
class CWorldArmy;
class CWorldArmyList;
struct SBattleReport;
struct SEngagementFigures;

class CWorldArmyTurn
{
public:
    // The grid search's node budget of a path, and the cell-distance limits of the map's checks.
    static constexpr int32_t PATH_NODE_LIMIT = 1000;
    static constexpr int32_t CASTLE_ENGAGEMENT_DISTANCE = 65;
    static constexpr int32_t GARRISON_SORTIE_DISTANCE = 75;
    // A beaten army with fewer soldiers than this is disbanded instead of retreating.
    static constexpr int32_t RETREAT_MIN_SOLDIERS = 480;
    // Marks a garrison army, raised for one engagement and disbanded after it.
    static constexpr DWORD UNIT_FLAG_GARRISON = 0x10000;

    explicit CWorldArmyTurn(CCampaignData& campaign);

    // The computer castles' raising at the start of a round: each castle, in list order, raises
    // land armies while it wants one and has fewer than three.
    void RaiseCastleArmies();
    // A land army of the castle's army type, the castle keeping back what it keeps at home; it is
    // computer-led unless the castle is the player's own, and takes food for three turns. Null when
    // nothing was raised.
    CWorldArmy* RaiseLandArmy(CCastle& castle, int32_t nArmyTypeCode, int32_t nMaxArmies, int32_t nMaxDivisions,
                              int32_t nKeepBack, bool bUseEveryone);

    // A path from the army's position to the target: the grid search within its node budget, then
    // the legs over the highway graph (WorldArmyHighwayPath.cpp), then the whole grid. False, the
    // path left empty, when the target cannot be reached.
    bool PlanArmyPath(CWorldArmy& army, const CPoint2i& target);
    // The highway graph's way alone: from the nearby vertex of the army's cell along the graph's
    // vertex path to the target's, a grid search within the budget for each leg; false, route
    // empty, without a graph, a vertex for either end, a vertex path or a leg.
    bool FindHighwayPath(const CWorldArmy& army, const CPoint2i& target, CPt2iList& route);
    // The same search without touching the army: the path into route; false, route empty, when the
    // target cannot be reached.
    bool FindArmyPath(const CWorldArmy& army, const CPoint2i& target, CPt2iList& route);
    // Empties the army's path and planned route and plans anew to its stored destination (an army
    // standing at its destination keeps an empty path).
    void ReplanArmyPath(CWorldArmy& army);
    // While one nation's armies plan their paths (from BeginPathMemo to EndPathMemo), a search from
    // the same point to the same target over the same map is answered with the route found before:
    // the maps do not change during a campaign, so a search would find that route again. Armies
    // raised together march from one castle on one target.
    void BeginPathMemo();
    void EndPathMemo();

    // How a step of a walk ended: the army walks on; the walk is over (no step could be made); an
    // engagement was reckoned on the way (the army may be gone); or an engagement waits for the
    // player to command it, and the walk goes on when he has answered.
    enum class EWalk
    {
        Walking,
        Over,
        Engaged,
        WaitingForPlayer
    };
    // One step of the army's walk and the checks after it, so that a screen can show every step.
    // The origin is the walk's last path point reached (the army's position when it sets out).
    EWalk StepArmyWalk(CWorldArmy& army, CPoint2i& origin);

    // The checks after a step: an enemy army whose reach covers the army's position, and an enemy
    // castle close by. True when an engagement was reckoned (the army may be gone afterwards).
    bool CheckArmyEngagement(CWorldArmy& army);
    // The warrior monks' attack on the army (Yarv and Jusk editions): its losses, morale and fame
    // as after a fight, and the retreat or end of a beaten army. True when the monks came out.
    bool HandleMonkAttack(CWorldArmy& army);
    bool CheckCastleEngagement(CWorldArmy& army);
    bool HandleCastleEngagement(CWorldArmy& army, CCastle& castle);
    // Reckons the engagement of the two sides; true when the attackers won. The castle factor
    // (1..2) strengthens the defenders' commander.
    // The castle is the one fought for (-1 in the field): the player's report names it.
    bool HandleEngagement(CWorldArmyList& attackers, CWorldArmyList& defenders, double dCastleFactor,
                          int32_t nCastleID = -1);
    // The beaten army falls back to the cheapest cell of its reach that no enemy castle watches and
    // that lies outside the land of the nations at war with its own; it is disbanded when there is
    // none.
    void RetreatArmy(CWorldArmy& army);
    // The castle goes to the nation; a castle taken by force keeps a twentieth of its soldiers,
    // unless the conqueror's nation makes soldiers of its prisoners: then the army of the conqueror
    // (when given and still in the field) takes the castle's soldiers of the first kind into its
    // ranks and the castle loses a quarter of the rest. The player hears of a nation that fell and
    // of a court that moved (not of one that gave itself up: bNoCapitalNotice).
    void ChangeCityClan(CCastle& castle, int32_t nNationID, bool bMilitary, bool bNoCapitalNotice = false,
                        const CPerson* pConqueror = nullptr);
    // The armies of the ids left without a living officer are taken off the map.
    void RemoveArmiesWithoutOfficers(const std::vector<int32_t>& armyIDs);
    // Nations drawn in white are never announced; nor, unless bColourless, those without a colour.
    static bool IsNationAnnounced(const CNation* pNation, bool bColourless);
    // After an engagement, the first surviving army of the beaten side: its first ready officer
    // with the morale ability lifts a low morale (below 45) by half again, to 75 at most, and rests
    // ten rounds. Nothing for a null army.
    void TryMoraleBoost(CWorldArmy* pArmy);
    // The end of an engagement fought as a battle, whose losses the battle left in the armies:
    // morale, fame and move points by the loss fractions and the force ratio, then the clean-up
    // (empty armies disbanded, the beaten retreat or are disbanded, garrisons go home). The figures
    // name the castle and the defenders' commander and carry the soldiers before and after and each
    // army's losses; the force ratios are filled in here for the player's report.
    void FinishFoughtEngagement(CWorldArmyList& attackers, CWorldArmyList& defenders, bool bWon, double dLossA,
                                double dLossD, int32_t nStrengthA, int32_t nStrengthD, SEngagementFigures& figures);

    // Of a path of more than two points: the way to its last point within the army's reach this
    // turn becomes the reach's cheapest (its table of predecessors); a path with no point in reach
    // stays as it is.
    void AlignPathWithReachMap(const CWorldArmy& army, CPt2iList& route);

private:
    // The reach table's entries hold the predecessor's cell index above the cost.
    static constexpr int32_t REACH_PREDECESSOR_SHIFT = 14;
    // A leg of a highway path: the grid search within its budget (empty from a point to itself),
    // and the same appended to a route.
    bool FindLegPath(CPathMapInformation& map, const CPoint2i& from, const CPoint2i& to, CPt2iList& leg);
    bool AppendLeg(CPathMapInformation& map, const CPoint2i& from, const CPoint2i& to, CPt2iList& route);
    // Between two vertices: the cheaper of the shortcuts past one of them, else by both.
    bool AppendTwoVertexLegs(CPathMapInformation& map, const CPoint2i& start, const CPoint2i& first,
                             const CPoint2i& second, const CPoint2i& target, CPt2iList& route);
    // One step of the walk; false when the walk is over. The origin is the point of the last path
    // point reached: the step's cost is reckoned from its cell, however the army got near the next.
    bool MoveArmyStep(CWorldArmy& army, CPoint2i& origin);
    void PlaceArmy(CWorldArmy& army, const CPoint2i& point);
    // Two garrison armies raised at the castle for an engagement, when it can raise them.
    void RaiseGarrisons(CCastle& castle, CWorldArmyList& defenders);
    // Keeps the strongest army of the side; garrison armies left out are disbanded.
    void KeepStrongest(CWorldArmyList& side);
    // Morale, fame and the move points that the engagement costs both sides. The fractions are
    // those each side lost (its callers reckon losses); what is left of a side is its strength
    // times one less its loss.
    void ApplyEngagementAftermath(CWorldArmyList& attackers, CWorldArmyList& defenders, bool bWon, double dLossA,
                                  double dLossD, double dRatio, double dInverse, int32_t nStrengthA,
                                  int32_t nStrengthD);
    // The winners of a reckoned engagement whose nation makes soldiers of its prisoners take some
    // of the strength the other side lost into their ranks.
    void TakePrisoners(CWorldArmyList& winners, int32_t nStrengthLost);
    // The castle's stock of soldiers of the first kind pressed into the conqueror's army.
    void PressCitySoldiers(CCastle& castle, const CPerson& conqueror);
    void CleanUpAfterEngagement(CWorldArmyList& attackers, CWorldArmyList& defenders, bool bWon);
    // Each nation of the engagement once, in the order of the sides: its ruler's reign counts a
    // won or a lost engagement.
    void CountEngagementOutcome(const CWorldArmyList& attackers, const CWorldArmyList& defenders, bool bWon);
    // What an engagement that was fought leaves in the records: the nations' battle tallies, then
    // the player's report.
    void RecordEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders, bool bWon,
                          const SEngagementFigures& figures);
    // Each army's losses in units (as the report counts them) are its nation's units lost and
    // units killed by the other side's leading nation (its first army's); a side's special merits
    // are its leading nation's and count against the other side's.
    void CountBattleTallies(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                            const SEngagementFigures& figures);
    // The player's report of an engagement his armies took part in (nothing when none did), and
    // what a castle engagement adds to the rulers' records of that castle.
    void ReportEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders, bool bWon,
                          const SEngagementFigures& figures);
    // The player's side's leading nation and the other side's; the castle's owner counts as it
    // stands before the castle changes hands.
    void CountCastleEngagement(const SBattleReport& report, bool bPlayerAttacked, int32_t nOwnNationID,
                               int32_t nOtherNationID);
    // The nations at war with the army's nation own a castle within the distance of the point.
    CCastle* FindEnemyCastleNear(const CWorldArmy& army, const CPoint2i& pt, int32_t nDistance) const;

    struct SPathMemo
    {
        const CPathMapInformation* pMap = nullptr;
        CPoint2i from;
        CPoint2i to;
        bool bFound = false;
        CPt2iList route;
    };

    CCampaignData& m_Campaign;
    CPathFinder m_PathFinder;
    bool m_bPathMemo = false;
    std::vector<SPathMemo> m_PathMemo;
};
