/*
 * Turns a job's mission type, result bits, damage flags and death counts into lines of text laid
 * on a picture while the dialog is constructed. GetKey puts the edition's prefix before a short
 * key, GetResultKeys chooses the result keys without touching the dialog, and BuildContents writes
 * them between the target line and the lines about the dead. The mission type decides whether the
 * target id is a castle's or an army's, so NinjaIsCastleMission is asked before every lookup.
 */
#include "events/DlgAINinjaMissionResult.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "events/EventDialogParts.h"
#include "nations/Job.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

namespace
{
const CPoint2i NINJA_RESULT_AT(213, 171);
const CPoint2i NINJA_P0(50, 170);
const CPoint2i NINJA_P1(250, 170);
const CPoint2i NINJA_P2(50, 190);
const CPoint2i NINJA_P3(50, 230);
const CPoint2i NINJA_P4(50, 270);
constexpr int32_t NINJA_NAME_GAP = 10;
// Any of these results is a success.
constexpr int32_t NINJA_SUCCESS_MASK = 0x0E;
// The success that also killed the castle's governor.
constexpr int32_t NINJA_GOVERNOR_KILLED = 0x02;
// Seven bits, 6 to 12, share one wording: flags of 0x00C0 set two of them and still give a single
// building text.
constexpr DWORD NINJA_BUILDING_DAMAGE = 0x1FC0;
constexpr DWORD NINJA_CASTLE_MISSIONS = 0x1F;

// One row of the damage texts. dwBit may be a single flag or a mask, and a job matches when it
// shares at least one bit with it. Both keys are short ones that still need the prefix from
// GetKey; where the editions share a key it stands twice.
struct SNinjaDamageKey
{
    DWORD dwBit;
    const char* pFlagged;
    const char* pPlain;
};
// The damaged kinds in the order they are told.
constexpr SNinjaDamageKey NINJA_DAMAGE_KEYS[] = {
    {NINJA_BUILDING_DAMAGE, "CASTLE_DAMAGE_SUCCESS_BUILDING", "CASTLE_DAMAGE_SUCCESS_BUILDING"},
    {DAMAGE_INVENTORY_SUPPLIES, "CASTLE_DAMAGE_SUCCESS_INVENTORY_SUPPLIES", "CASTLE_DAMAGE_SUCCESS_INVENTORY_SUPPLIES"},
    {DAMAGE_INVENTORY_HEAVY_INFANTRY, "CASTLE_DAMAGE_SUCCESS_INVENTORY_HINF_WEAPON",
     "CASTLE_DAMAGE_SUCCESS_INVENTORY_KSAM"},
    {DAMAGE_INVENTORY_LIGHT_INFANTRY, "CASTLE_DAMAGE_SUCCESS_INVENTORY_LINF_WEAPON",
     "CASTLE_DAMAGE_SUCCESS_INVENTORY_ASHI"},
    {DAMAGE_INVENTORY_ARCHERS, "CASTLE_DAMAGE_SUCCESS_INVENTORY_ARCHER_WEAPON", "CASTLE_DAMAGE_SUCCESS_INVENTORY_YUMI"},
    {DAMAGE_INVENTORY_CAVALRY, "CASTLE_DAMAGE_SUCCESS_INVENTORY_CAVALRY_WEAPON",
     "CASTLE_DAMAGE_SUCCESS_INVENTORY_KISHI"},
    {DAMAGE_INVENTORY_RIFLEMEN, "CASTLE_DAMAGE_SUCCESS_INVENTORY_RIFLEMEN_WEAPON",
     "CASTLE_DAMAGE_SUCCESS_INVENTORY_TEPPO"},
};

// Any of the five low bits marks a castle target; a type with none of them is handled as an army
// mission.
bool NinjaIsCastleMission(const CJob& job)
{
    return (job.m_dwMissionType & NINJA_CASTLE_MISSIONS) != 0;
}

// The key whose wording differs in the edition without a flag.
std::string NinjaEditionKey(const char* pFlagged, const char* pPlain)
{
    return CDlgAINinjaMissionResult::GetKey(EVT_IsFlagEdition() ? pFlagged : pPlain);
}

// The type is compared as a whole value, not bit by bit, and bGovernor matters only to the castle
// assassination. Null means there is no text, which GetResultKeys turns into an empty list.
const char* NinjaSuccessKey(DWORD dwType, bool bGovernor)
{
    switch (dwType)
    {
    case NINJA_ACTION_CASTLE_SPY:
        return "CASTLE_SPY_SUCCESS";
    case NINJA_ACTION_CASTLE_RUMOUR:
        return "CASTLE_RUMOUR_SUCCESS";
    case NINJA_ACTION_CASTLE_ASSASSINATION:
        return bGovernor ? "CASTLE_ASSASSINATION_SUCCESS_GOVERNOR" : "CASTLE_ASSASSINATION_SUCCESS_GENERAL";
    case NINJA_ACTION_ARMY_DELAY:
        return "ARMY_DELAY_ARMY_SUCCESS";
    case NINJA_ACTION_ARMY_FALSE_NEWS:
        return "ARMY_RUMOUR_SUCCESS";
    case NINJA_ACTION_ARMY_BURN_SUPPLIES:
        return "ARMY_BURN_SUPPLIES_SUCCESS";
    case NINJA_ACTION_ARMY_ASSASSINATION:
        return "ARMY_ASSASSINATION_SUCCESS";
    default:
        return nullptr;
    }
}
} // namespace

CDlgAINinjaMissionResult::CDlgAINinjaMissionResult(CJob* pJob, CCampaignData* pCampaign, const char* pBackground)
    : CDDDlgClickableImage(pBackground, NINJA_RESULT_AT, true), m_pJob(pJob), m_pCampaignData(pCampaign)
{
    if (m_pJob && m_pCampaignData)
        BuildContents();
}

std::string CDlgAINinjaMissionResult::GetKey(const char* pKey)
{
    return std::string(EVT_IsFlagEdition() ? "LOCALTEXT_STD_MESSENGER_MISSION_RESULT_AI_"
                                           : "LOCALTEXT_JUSK_NINJA_MISSION_RESULT_AI_") +
           pKey;
}

std::vector<std::string> CDlgAINinjaMissionResult::GetResultKeys(const CJob& job, bool bTargetCastleExists)
{
    const bool bCastle = NinjaIsCastleMission(job);
    // Success needs one of bits 1 to 3: a result of 0x04 passes, while 0 or 0x01 gives the single
    // failure line and the damage flags are not looked at.
    if ((job.m_dwResultType & NINJA_SUCCESS_MASK) == 0)
        return {GetKey(bCastle ? "CASTLE_FAILURE" : "ARMY_FAILURE")};
    std::vector<std::string> keys;
    // Each matching row adds its own key, so one mission can give several; a success whose flags
    // match no row returns an empty list and no result text is written.
    if (job.m_dwMissionType == NINJA_ACTION_CASTLE_DAMAGE)
    {
        for (const SNinjaDamageKey& damage : NINJA_DAMAGE_KEYS)
            if (job.m_dwDamageFlags & damage.dwBit)
                keys.push_back(NinjaEditionKey(damage.pFlagged, damage.pPlain));
        return keys;
    }
    // Without the castle a governor's death is told as a general's: 0x02 with bTargetCastleExists
    // false picks the GENERAL text.
    const bool bGovernor = (job.m_dwResultType & NINJA_GOVERNOR_KILLED) != 0 && bTargetCastleExists;
    if (const char* pKey = NinjaSuccessKey(job.m_dwMissionType, bGovernor))
        keys.push_back(GetKey(pKey));
    return keys;
}

void CDlgAINinjaMissionResult::BuildContents()
{
    AddTargetLine();
    // The mission test must come first: the target id of an army mission is an army's, and looking
    // it up among the castles could find an unrelated one.
    const bool bCastleExists = NinjaIsCastleMission(*m_pJob) && m_pCampaignData->FindCastle(m_pJob->m_nTargetID);
    // Two damaged kinds are two texts of the same id at the same point, as the mission told them.
    for (const std::string& key : GetResultKeys(*m_pJob, bCastleExists))
        EVT_AddText(*this, TEXT_RESULT, key, NINJA_P2);
    AddAgentLines();
}

void CDlgAINinjaMissionResult::AddTargetLine()
{
    if (NinjaIsCastleMission(*m_pJob))
    {
        const CCastle* pCastle = m_pCampaignData->FindCastle(m_pJob->m_nTargetID);
        if (!pCastle)
            return;
        // The label is made before the name because the name starts 10 px after the label's width:
        // a label 120 px wide puts it at x = 50 + 120 + 10 = 180. If no label was made the width
        // counts as 0 and the name starts at 60.
        const CTextBlock* pLabel = EVT_AddText(*this, TEXT_TARGET_LABEL, GetKey("TARGET_CASTLE_LABEL"), NINJA_P0);
        const int32_t nLabelWidth = pLabel ? pLabel->m_nWidth : 0;
        EVT_AddCityName(*this, TEXT_TARGET, *pCastle, NINJA_P0 + CPoint2i(nLabelWidth + NINJA_NAME_GAP, 0));
        return;
    }
    const CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(m_pJob->m_nTargetID);
    if (!pArmy)
        return;
    EVT_AddText(*this, TEXT_TARGET_LABEL, GetKey("TARGET_ARMY_LABEL"), NINJA_P0);
    // Here the name has a fixed column at x = 250, whatever the label's width; an army without a
    // commander keeps its label alone.
    if (CPerson* pCommander = pArmy->GetCommander())
        EVT_AddPlainText(*this, TEXT_TARGET, pCommander->GetLocalizedName(), NINJA_P1, EVENT_NAME_FONT);
}

void CDlgAINinjaMissionResult::AddAgentLines()
{
    // The first line about the dead takes y = 230 and a second one moves to 270, so the defenders'
    // line leaves no gap when no enemy agent died. A count of 0 writes no defenders' line.
    CPoint2i next = NINJA_P3;
    if (m_pJob->m_bAttackingNinjaKilled)
    {
        EVT_AddText(*this, TEXT_ENEMY_KILLED, NinjaEditionKey("KILLED_ONE_ENEMY_MESSENGER", "KILLED_ONE_ENEMY_NINJA"),
                    next);
        next = NINJA_P4;
    }
    if (m_pJob->m_nDefendersKilled == 1)
        EVT_AddText(*this, TEXT_DEFENDERS_DIED,
                    NinjaEditionKey("ONE_DEFENDING_MESSENGER_DIED", "ONE_DEFENDING_NINJA_DIED"), next);
    else if (m_pJob->m_nDefendersKilled >= 2)
        EVT_AddText(*this, TEXT_DEFENDERS_DIED,
                    NinjaEditionKey("MULTIPLE_DEFENDING_MESSENGERS_DIED", "MULTIPLE_DEFENDING_NINJA_DIED"), next);
}
