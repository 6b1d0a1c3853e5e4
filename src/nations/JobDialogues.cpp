// After a mission: the defending agents who fell (in the ninja editions), and the lines the
// messenger's or agent's report shows, as text indexes.
#include "nations/Job.h"

#include "campaign/CampaignData.h"
#include "persons/Person.h"
#include "persons/PersonEditions.h"
#include "persons/PersonTalkText.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <string>
#include <vector>

namespace
{
// Passed to CPerson::Kill as the cause of death; an agent killed by his own mission carries 10
// instead, from JobMission.cpp.
constexpr int32_t KILL_CAUSE_DEFENDING_AGENT = 3;
// Compared with a draw from 0 to 99: a draw above it, such as 60, ends the report before the line
// on the sexes of agent and defenders.
constexpr int32_t COMMENT_CHANCE = 25;
constexpr const char* MESSENGER_PREFIX = "LOCALTEXT_MESSENGER_MISSION_RESULT_";
constexpr const char* AGENT_PREFIX = "LOCALTEXT_Jusk_NINJA_MISSION_RESULT_";

// Every ending a report line can have; the lines of each kind of edition are some of them.
constexpr const char* MESSENGER_ENDINGS[] = {"CASTLE_SPY_SUCCESS",
                                             "CASTLE_SPY_FAILURE",
                                             "CASTLE_DAMAGE_ONE_GATE",
                                             "CASTLE_DAMAGE_MULTIPLE_GATES",
                                             "CASTLE_DAMAGE_FAILURE",
                                             "CASTLE_RUMOUR_GREAT_SUCCESS",
                                             "CASTLE_RUMOUR_SUCCESS",
                                             "CASTLE_RUMOUR_FAILURE",
                                             "ARMY_ARMY_DELAY_SUCCESS",
                                             "ARMY_ARMY_DELAY_FAILURE",
                                             "ARMY_RUMOUR_GREAT_SUCCESS",
                                             "ARMY_RUMOUR_SUCCESS",
                                             "ARMY_RUMOUR_FAILURE",
                                             "ARMY_BURN_SUPPLIES_GREAT_SUCCESS",
                                             "ARMY_BURN_SUPPLIES_SUCCESS",
                                             "ARMY_BURN_SUPPLIES_FAILURE",
                                             "ARMY_ASSASSINATION_KILLED_MARSHALL",
                                             "ARMY_ASSASSINATION_FAILURE",
                                             "CASTLE_ASSASSINATION_KILLED_RULER",
                                             "CASTLE_ASSASSINATION_KILLED_GOVERNOR",
                                             "CASTLE_ASSASSINATION_KILLED_GENERAL",
                                             "CASTLE_ASSASSINATION_FAILURE",
                                             "CASTLE_CORRUPTION_RULER",
                                             "CASTLE_CORRUPTION_GOVERNOR"};
// BuildListOfDialogues joins some of these from pieces, for example ATTACKER_MALE_ and
// CAUGHT_AFTER_COMPLETION_OF_MISSION, so a search for the whole ending finds it only here. A piece
// changed there must be changed here too, or GetDialogueTextKeys lists a key that no report uses.
constexpr const char* AGENT_ENDINGS[] = {"CASTLE_SPY_SUCCESS",
                                         "CASTLE_SPY_FAILURE",
                                         "CASTLE_DAMAGE_INVENTORY_SUPPLIES",
                                         "CASTLE_DAMAGE_INVENTORY_KSAM",
                                         "CASTLE_DAMAGE_INVENTORY_ASHI",
                                         "CASTLE_DAMAGE_INVENTORY_ARCHERS",
                                         "CASTLE_DAMAGE_INVENTORY_CAVALRY",
                                         "CASTLE_DAMAGE_INVENTORY_RIFLEMEN",
                                         "CASTLE_DAMAGE_FAILURE",
                                         "CASTLE_RUMOUR_GREAT_SUCCESS",
                                         "CASTLE_RUMOUR_SUCCESS",
                                         "CASTLE_RUMOUR_FAILURE",
                                         "ARMY_ARMY_DELAY_SUCCESS",
                                         "ARMY_ARMY_DELAY_FAILURE",
                                         "ARMY_RUMOUR_GREAT_SUCCESS",
                                         "ARMY_RUMOUR_SUCCESS",
                                         "ARMY_RUMOUR_FAILURE",
                                         "ARMY_BURN_SUPPLIES_GREAT_SUCCESS",
                                         "ARMY_BURN_SUPPLIES_SUCCESS",
                                         "ARMY_BURN_SUPPLIES_FAILURE",
                                         "ARMY_ASSASSINATION_KILLED_MARSHALL",
                                         "ARMY_ASSASSINATION_FAILURE",
                                         "CASTLE_ASSASSINATION_KILLED_RULER",
                                         "CASTLE_ASSASSINATION_KILLED_GOVERNOR",
                                         "CASTLE_ASSASSINATION_KILLED_GENERAL",
                                         "CASTLE_ASSASSINATION_FAILURE",
                                         "DEFENDING_NINJA_KILLED_ONE",
                                         "DEFENDING_NINJA_KILLED_MULTIPLE",
                                         "ATTACKER_MALE_CAUGHT_AFTER_COMPLETION_OF_MISSION",
                                         "ATTACKER_FEMALE_CAUGHT_AFTER_COMPLETION_OF_MISSION",
                                         "ATTACKER_MALE_CAUGHT_BEFORE_COMPLETION_OF_MISSION",
                                         "ATTACKER_FEMALE_CAUGHT_BEFORE_COMPLETION_OF_MISSION",
                                         "ATTACKER_MALE_DEFENDER_FEMALE_SUCCESS",
                                         "ATTACKER_MALE_DEFENDER_FEMALE_FAILURE",
                                         "ATTACKER_FEMALE_DEFENDER_MALE_SUCCESS",
                                         "ATTACKER_FEMALE_DEFENDER_MALE_FAILURE"};

// Returns the ending without its prefix, or null when the mission has no line to show. Each ending
// returned must also stand in MESSENGER_ENDINGS, the only source of the messenger keys in
// GetDialogueTextKeys.
const char* MessengerLine(DWORD dwType, int32_t nResult, DWORD dwDamage)
{
    const bool bSuccess = (nResult & JOB_MISSION_SUCCEEDED) != 0;
    const bool bGreat = (nResult & JOB_RESULTS_GREAT_SUCCESS) != 0;
    switch (dwType)
    {
    case NINJA_ACTION_CASTLE_SPY:
        return bSuccess ? "CASTLE_SPY_SUCCESS" : "CASTLE_SPY_FAILURE";
    case NINJA_ACTION_CASTLE_DAMAGE:
        if (!bSuccess)
            return "CASTLE_DAMAGE_FAILURE";
        // A mask test, so one flag of the three is enough and other damage flags do not disturb
        // it. A success with neither a gate nor a tower flag ends in null, and the report then has
        // no mission line.
        if ((dwDamage & (DAMAGE_GATE_1 | DAMAGE_GATE_2 | DAMAGE_GATE_3)) != 0)
            return "CASTLE_DAMAGE_ONE_GATE";
        return (dwDamage & (DAMAGE_TOWER_1 | DAMAGE_TOWER_2 | DAMAGE_TOWER_3)) != 0 ? "CASTLE_DAMAGE_MULTIPLE_GATES"
                                                                                    : nullptr;
    case NINJA_ACTION_CASTLE_CORRUPTION:
        // A failed corruption has no ending in the table, hence null. The great success is what
        // separates the ruler's line from the governor's.
        return !bSuccess ? nullptr : bGreat ? "CASTLE_CORRUPTION_RULER" : "CASTLE_CORRUPTION_GOVERNOR";
    default:
        return nullptr;
    }
}

// Called for a successful mission only; the caller picks the failure line itself.
const char* NinjaDamageLine(DWORD dwDamage)
{
    // The whole flag word is compared, not single bits: two kinds of damage at once, or none,
    // match no case and give null.
    switch (dwDamage)
    {
    case DAMAGE_INVENTORY_SUPPLIES:
        return "CASTLE_DAMAGE_INVENTORY_SUPPLIES";
    // The text keys say KSAM for heavy and ASHI for light infantry, so an ending cannot be formed
    // from the name of its flag.
    case DAMAGE_INVENTORY_HEAVY_INFANTRY:
        return "CASTLE_DAMAGE_INVENTORY_KSAM";
    case DAMAGE_INVENTORY_LIGHT_INFANTRY:
        return "CASTLE_DAMAGE_INVENTORY_ASHI";
    case DAMAGE_INVENTORY_ARCHERS:
        return "CASTLE_DAMAGE_INVENTORY_ARCHERS";
    case DAMAGE_INVENTORY_CAVALRY:
        return "CASTLE_DAMAGE_INVENTORY_CAVALRY";
    case DAMAGE_INVENTORY_RIFLEMEN:
        return "CASTLE_DAMAGE_INVENTORY_RIFLEMEN";
    default:
        return nullptr;
    }
}

// The line of the mission and its result that both kinds of editions share; null for none.
const char* CommonLine(DWORD dwType, int32_t nResult)
{
    const bool bSuccess = (nResult & JOB_MISSION_SUCCEEDED) != 0;
    const bool bGreat = (nResult & JOB_RESULTS_GREAT_SUCCESS) != 0;
    // Compares the whole mission type, whereas CallHandler tests its bits. Castle damage and
    // corruption are taken out by BuildListOfDialogues beforehand, and
    // NINJA_ACTION_CASTLE_INTERFERE has no case, so it is reported without a mission line.
    switch (dwType)
    {
    case NINJA_ACTION_CASTLE_SPY:
        return bSuccess ? "CASTLE_SPY_SUCCESS" : "CASTLE_SPY_FAILURE";
    case NINJA_ACTION_CASTLE_RUMOUR:
        return !bSuccess ? "CASTLE_RUMOUR_FAILURE" : bGreat ? "CASTLE_RUMOUR_GREAT_SUCCESS" : "CASTLE_RUMOUR_SUCCESS";
    case NINJA_ACTION_ARMY_DELAY:
        return bSuccess ? "ARMY_ARMY_DELAY_SUCCESS" : "ARMY_ARMY_DELAY_FAILURE";
    case NINJA_ACTION_ARMY_FALSE_NEWS:
        return !bSuccess ? "ARMY_RUMOUR_FAILURE" : bGreat ? "ARMY_RUMOUR_GREAT_SUCCESS" : "ARMY_RUMOUR_SUCCESS";
    case NINJA_ACTION_ARMY_BURN_SUPPLIES:
        return !bSuccess ? "ARMY_BURN_SUPPLIES_FAILURE"
               : bGreat  ? "ARMY_BURN_SUPPLIES_GREAT_SUCCESS"
                         : "ARMY_BURN_SUPPLIES_SUCCESS";
    case NINJA_ACTION_ARMY_ASSASSINATION:
        return bSuccess ? "ARMY_ASSASSINATION_KILLED_MARSHALL" : "ARMY_ASSASSINATION_FAILURE";
    case NINJA_ACTION_CASTLE_ASSASSINATION:
        if (!bSuccess)
            return "CASTLE_ASSASSINATION_FAILURE";
        // Three victims are told apart in two steps: a plain success means the general, and a
        // great one means the governor unless the result also carries JOB_RESULTS_RULER_KILLED.
        if (!bGreat)
            return "CASTLE_ASSASSINATION_KILLED_GENERAL";
        return (nResult & JOB_RESULTS_RULER_KILLED) != 0 ? "CASTLE_ASSASSINATION_KILLED_RULER"
                                                         : "CASTLE_ASSASSINATION_KILLED_GOVERNOR";
    default:
        return nullptr;
    }
}
} // namespace

// Kills defenders in list order for as long as the draws succeed, with the chance halved after
// each death. It needs m_dSuccessValue, so ExecuteMission draws that first, and it runs before
// BuildListOfDialogues, which reports the number killed.
void CJob::KillDefendingNinjas()
{
    if (!m_pCampaignData)
        return;
    // Half the success value as a percentage: 0.8 gives 40, then 20, 10, 5, 2, 1 and 0 as
    // defenders fall. At 0 no draw can be below the chance, so the loop ends even with defenders
    // left.
    int32_t nChance = MATH_Round(m_dSuccessValue * 0.5 * 100.0);
    // Kept outside the loop so that each successful draw goes on where the last one stopped. The
    // id list must not change while the loop runs, or this iterator becomes invalid.
    auto it = m_listDefenderIDs.begin();
    while (MATH_RandomInRange(0, 99, 0, __FILE__, __LINE__) < nChance)
    {
        CPerson* pDefender = nullptr;
        // The step to the next id happens before the condition sees the defender found, so the
        // iterator already stands behind him and he is not picked twice. Ids without a person and
        // persons already dead are passed over without costing a draw.
        for (; it != m_listDefenderIDs.end() && !pDefender; ++it)
        {
            CPerson* pPerson = m_pCampaignData->FindPerson(*it);
            if (pPerson && pPerson->m_bAlive)
                pDefender = pPerson;
        }
        // The list is used up, or was empty from the start: further draws could kill nobody.
        if (!pDefender)
            return;
        pDefender->Kill(KILL_CAUSE_DEFENDING_AGENT, -1, true);
        ++m_nDefendersKilled;
        nChance /= 2;
    }
}

// Appends up to four lines in a fixed order: the mission, the defenders killed, the agent's
// capture and a chance remark. The list is not emptied first, so a second call would add the lines
// again. It must follow the mission's handler and KillDefendingNinjas.
void CJob::BuildListOfDialogues()
{
    // FindAgent returns null without campaign data, so once this check is passed m_pCampaignData
    // can be used below without another.
    const CPerson* pAgent = FindAgent();
    if (!pAgent)
    {
        LOG_Message(100, "CJob::BuildListOfDialogues(): bad pPersonCarryingOutThisJob pointer\n");
        return;
    }
    const bool bMessenger = PERSON_IsMessengerEdition();
    const int32_t nResult = m_dwResultType;
    const char* pLine = nullptr;
    // Castle damage is split by edition because the messenger lines speak of gates and the agent
    // lines of inventory, each read from different bits of m_dwDamageFlags.
    if (m_dwMissionType == NINJA_ACTION_CASTLE_DAMAGE && !bMessenger)
        pLine = (nResult & JOB_MISSION_SUCCEEDED) != 0 ? NinjaDamageLine(m_dwDamageFlags) : "CASTLE_DAMAGE_FAILURE";
    else if (m_dwMissionType == NINJA_ACTION_CASTLE_DAMAGE || m_dwMissionType == NINJA_ACTION_CASTLE_CORRUPTION)
        pLine = bMessenger ? MessengerLine(m_dwMissionType, nResult, m_dwDamageFlags) : nullptr;
    else
        pLine = CommonLine(m_dwMissionType, nResult);
    const std::string prefix = bMessenger ? MESSENGER_PREFIX : AGENT_PREFIX;
    // Null leaves out this line only; the lines on defenders and capture can still follow.
    if (pLine)
        m_listDialogueTextIDs.Add(PERSON_GetTextIndex((prefix + pLine).c_str()));
    // MESSENGER_ENDINGS has no endings for killed defenders, capture or the sexes, so keys built
    // below with that prefix would not be among the listed ones.
    if (bMessenger)
        return;
    if (m_nDefendersKilled == 1)
        m_listDialogueTextIDs.Add(PERSON_GetTextIndex((prefix + "DEFENDING_NINJA_KILLED_ONE").c_str()));
    else if (m_nDefendersKilled > 1)
        m_listDialogueTextIDs.Add(PERSON_GetTextIndex((prefix + "DEFENDING_NINJA_KILLED_MULTIPLE").c_str()));
    const std::string who = pAgent->m_bMale ? "ATTACKER_MALE_" : "ATTACKER_FEMALE_";
    // The kind is compared whole, while nResult is tested bit by bit because it can carry extra
    // flags such as JOB_RESULTS_RULER_KILLED.
    const int32_t nKind = GetResultKind();
    if (nKind == JOB_RESULTS_SUCCESS_CAUGHT)
        m_listDialogueTextIDs.Add(PERSON_GetTextIndex((prefix + who + "CAUGHT_AFTER_COMPLETION_OF_MISSION").c_str()));
    else if (nKind == JOB_RESULTS_FAILURE_CAUGHT)
        m_listDialogueTextIDs.Add(PERSON_GetTextIndex((prefix + who + "CAUGHT_BEFORE_COMPLETION_OF_MISSION").c_str()));
    // Drawn before the sexes are compared, so whether a random number is used up does not depend
    // on who took part.
    if (MATH_RandomInRange(0, 99, 0, __FILE__, __LINE__) > COMMENT_CHANCE)
        return;
    // One woman among the defenders is enough, and the dead count as well, since m_bAlive is not
    // asked. A male agent facing two men and a woman can get the remark; a female agent facing the
    // same three gets none.
    bool bFemaleDefender = false;
    for (int32_t nID : m_listDefenderIDs)
        if (const CPerson* pDefender = m_pCampaignData->FindPerson(nID))
            bFemaleDefender = bFemaleDefender || !pDefender->m_bMale;
    const char* pEnding = (nResult & JOB_MISSION_SUCCEEDED) != 0 ? "SUCCESS" : "FAILURE";
    if (bFemaleDefender && pAgent->m_bMale)
        m_listDialogueTextIDs.Add(PERSON_GetTextIndex((prefix + "ATTACKER_MALE_DEFENDER_FEMALE_" + pEnding).c_str()));
    else if (!bFemaleDefender && !pAgent->m_bMale)
        m_listDialogueTextIDs.Add(PERSON_GetTextIndex((prefix + "ATTACKER_FEMALE_DEFENDER_MALE_" + pEnding).c_str()));
}

// Lists the keys of both kinds of edition, whichever is running, messenger keys first: 24 and 36,
// so 60 in all.
std::vector<std::string> CJob::GetDialogueTextKeys()
{
    std::vector<std::string> keys;
    for (const char* pEnding : MESSENGER_ENDINGS)
        keys.push_back(std::string(MESSENGER_PREFIX) + pEnding);
    for (const char* pEnding : AGENT_ENDINGS)
        keys.push_back(std::string(AGENT_PREFIX) + pEnding);
    return keys;
}
