// The screens above the world map that its engagements lead to: the question whether the player
// commands the battle (a campaign dialog) and the battle preparation screen's record. They stand
// above the world map, so each registers its builder at start-up, as the screens register with the
// mode factory; without a builder the world map reckons the engagement on the map.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

class CCampaignData;
class CCastle;
class CDDDialog;
class CDDInterModeDataObj;
class CNation;
class CWorldArmyList;
struct SBattleReport;

// What the command-battle question shows: the two sides as they met, the player's nation, the
// castle fought for (null in the field) and the castle's commander chosen so far.
struct SCommandBattleQuestion
{
    CPoint2i ptAt;
    CNation* pPlayerNation = nullptr;
    const CWorldArmyList* pFirstArmies = nullptr;
    const CWorldArmyList* pSecondArmies = nullptr;
    int32_t nMessageTextID = -1;
    CCastle* pCastle = nullptr;
    int32_t nCommanderID = 0;
    int32_t nButtonStyle = 0;
    int32_t nFlag = 0;
};

// The answer of the closed question, as the world map reads it.
class CWrldCommandBattleAnswer
{
public:
    virtual ~CWrldCommandBattleAnswer() = default;
    virtual bool PlayerCommands() const = 0;
    virtual int32_t GetSelectedArmyID() const = 0;
    virtual int32_t GetCommanderID() const = 0;
};

using CommandBattleDialogBuilder = CDDDialog* (*)(const SCommandBattleQuestion& question);
// The preparation screen's record of the campaign's waiting engagement; null when the battle
// cannot be set up (its map missing): the engagement is then reckoned on the map.
using EngagementRecordBuilder = CDDInterModeDataObj* (*)(CCampaignData& campaign);

// The report of an engagement of the player's armies, made while the armies are still whole; the
// dialog keeps only what it shows, so that the armies may be disbanded after it is made.
using BattleReportDialogBuilder = CDDDialog* (*)(const SBattleReport& report, const CCampaignData& campaign);

void WRLD_RegisterCommandBattleDialog(CommandBattleDialogBuilder pBuilder);
CommandBattleDialogBuilder WRLD_GetCommandBattleDialogBuilder();
void WRLD_RegisterEngagementRecordBuilder(EngagementRecordBuilder pBuilder);
EngagementRecordBuilder WRLD_GetEngagementRecordBuilder();

struct SCommandBattleDialogRegistration
{
    explicit SCommandBattleDialogRegistration(CommandBattleDialogBuilder pBuilder)
    {
        WRLD_RegisterCommandBattleDialog(pBuilder);
    }
};
struct SEngagementRecordRegistration
{
    explicit SEngagementRecordRegistration(EngagementRecordBuilder pBuilder)
    {
        WRLD_RegisterEngagementRecordBuilder(pBuilder);
    }
};

void WRLD_RegisterBattleReportDialog(BattleReportDialogBuilder pBuilder);
BattleReportDialogBuilder WRLD_GetBattleReportDialogBuilder();

struct SBattleReportDialogRegistration
{
    explicit SBattleReportDialogRegistration(BattleReportDialogBuilder pBuilder)
    {
        WRLD_RegisterBattleReportDialog(pBuilder);
    }
};
