#include "divisions/Division.h"

#include "divisions/Battalion.h"
#include "divisions/BattalionInfo.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "divisions/FormationSet.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "units/UnitType.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t UNIT_TYPE_SINGLE = 6;
constexpr int32_t UNITS_PER_BATTALION = 20;
constexpr int32_t BASE_SIZE = 20;
constexpr int32_t SMALL_BASE_SIZE = 5;
// The edition flag of small battalions.
constexpr DWORD EDITION_FLAG_SMALL_BATTALIONS = 0x10000;
// The unit type led with the special unit skill; a skill's factor; the least strength of a troop.
constexpr int32_t SPECIAL_UNIT_TYPE = 8;
constexpr float SKILL_FACTOR_STEP = 0.01f;
constexpr float SKILL_FACTOR_BASE = 0.5f;
constexpr float MIN_STRENGTH = 1.0f;
constexpr const char* CAPTAIN_DATA_FOLDER = "data\\cmn";
constexpr const char* CAPTAIN_PORTRAIT = "images\\cmn\\portraits\\cmn_icon_Portrait_Generic_Captain.bmp";

// Battalion types of slots 0-2 and of slot 3 for division types 0..6.
constexpr int32_t FRONT_BATTALION_TYPES[7] = {0, 1, 2, 6, 3, 7, 4};
constexpr int32_t LAST_BATTALION_TYPES[7] = {3, 0, 2, 0, 0, 7, 4};

// How strong one troop of the unit type is under a captain: his skill with its kind (the special
// skill for type 8) as a factor on the troop's worth. Captains hold no castle, so the troop's worth is
// its type factor alone; in the Bexa edition the captain's own troops count instead of one.
float GetCaptainStrength(const CPerson& captain, int32_t nUnitType)
{
    int32_t nTroops = 1;
    if (EDITION_FromFlags(g_dwEditionFlags) == EDITION_BEXA)
    {
        nTroops = captain.m_nTroops;
        if (nUnitType == 2)
            nTroops = std::min(captain.m_nTroopsType2, captain.m_nTroops);
        else if (nUnitType == 3)
            nTroops = std::min(captain.m_nTroopsType3, captain.m_nTroops);
    }
    const float e = static_cast<float>(MATH_RoundFloat(static_cast<float>(UNIT_GetTypeFactor(nUnitType) * nTroops)));
    const int32_t nSkill =
        nUnitType == SPECIAL_UNIT_TYPE ? captain.m_nSpecialUnitSkill : captain.m_tblSkills.GetUnitValue(nUnitType);
    const float fFactor = static_cast<float>(nSkill) * SKILL_FACTOR_STEP + SKILL_FACTOR_BASE;
    return std::max(MIN_STRENGTH, fFactor * e * 3.0f * 0.85f + e * 0.15f);
}

// The strongest captain not yet chosen who can lead the unit type (the last of equals). The
// generated captains share the general's unit type and belong to no campaign, so every one of them
// can lead it.
CPerson* PickCaptain(CPersonList& captains, int32_t nUnitType)
{
    CPerson* pChoice = nullptr;
    float fBest = 0.0f;
    for (CPerson* pPerson : captains)
    {
        if (!pPerson || pPerson->m_bAssigned || pPerson->GetUnitType() != nUnitType)
            continue;
        const float fStrength = GetCaptainStrength(*pPerson, nUnitType);
        if (!pChoice || fStrength >= fBest)
        {
            pChoice = pPerson;
            fBest = fStrength;
        }
    }
    return pChoice;
}
} // namespace

CDivision::CDivision(int32_t nDivNo, CBattlefield* pBattlefield, CFormationSet* pFormationSet, CDivInfo* pInfo,
                     CPersonCampaign* pCampaign)
    : m_Order(__LINE__, __FILE__, ORDER_UNSET, CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT), -1, COrientation())
{
    LOG_Message(25, "Entering CDivision::CDivision(nDivNo:%d)\n", nDivNo);
    Init();
    m_dMeanCombatFactor = 0.0;
    m_nDivNo = nDivNo;
    m_bIsCommandDivision = nDivNo == 0;
    m_pBattlefield = pBattlefield;
    m_pDivFormationList = pFormationSet ? &pFormationSet->m_DivFormations : nullptr;
    m_nSortDistance = INT_MAX;
    if (pInfo)
    {
        m_Facing = pInfo->m_Facing;
        m_pArmy = pInfo->m_pArmy;
        m_nArmyIndex = m_pArmy ? m_pArmy->GetArmyIndex() : -1;
        m_pFormation = pInfo->m_pFormation;
        m_pGeneral = pInfo->m_pGeneral;
        m_Position = pInfo->m_Position;
    }

    CreateCaptains(pCampaign, m_Captains);
    m_nDivType = m_pGeneral ? m_pGeneral->GetUnitType() : 0;
    CreateBattalions(pFormationSet, m_Captains);
    ReserveZoneRoom(m_pGeneral ? m_pGeneral->GetTroops() : 0);
}

void CDivision::ReserveZoneRoom(int32_t nUnits)
{
    // A zone around the division holds about as many units as two such divisions; a list that holds
    // more still grows, rarely.
    constexpr int32_t ZONE_ROOM_PER_UNIT = 2;
    constexpr int32_t MIN_ZONE_ROOM = 16;
    constexpr int32_t MAX_ZONE_ROOM = 256;
    const int32_t nRoom = std::clamp(ZONE_ROOM_PER_UNIT * nUnits, MIN_ZONE_ROOM, MAX_ZONE_ROOM);
    for (int32_t k = 0; k < PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
        {
            m_aHostileUnits[k][p].Reserve(nRoom);
            m_aFriendlyUnits[k][p].Reserve(nRoom);
        }
    // The queue of orders and the legs of a march: room for a march's worth, so that the first
    // orders in battle do not grow them.
    constexpr size_t ORDER_ROOM = 8;
    constexpr size_t LEG_ROOM = 16;
    m_OrderQueue.Reserve(ORDER_ROOM);
    m_SubOrders.Reserve(LEG_ROOM);
}

CDivision::~CDivision()
{
    for (int32_t k = 0; k < PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
        {
            m_aHostileUnits[k][p].RemoveAll();
            m_aFriendlyUnits[k][p].RemoveAll();
        }
    m_OrderQueue.DeleteAll(true);
    m_SubOrders.DeleteAll(true);
    // Out of the list first, so that nothing a battalion reports while it goes finds the others.
    const std::vector<CBattalion*> battalions(m_BattList.begin(), m_BattList.end());
    m_BattList.DeleteAll(false);
    for (CBattalion* pBattalion : battalions)
        delete pBattalion;
    m_Captains.Clear(true);
}

void CDivision::Init()
{
    LOG_Message(25, "Entering CDivision::Init()\n");
    m_bShowSprites = true;
    m_bSelected = false;
    std::fill(std::begin(m_apSprites), std::end(m_apSprites), nullptr);
    m_nStrength = m_nDefenceStrength = 0;
    std::fill(std::begin(m_abStatusA), std::end(m_abStatusA), false);
    m_nOrderHoldTimer = 0;
    m_bStatusB = false;
    m_nSortDistance = INT_MAX;
    m_nDistanceToTarget = m_nActionCounter = 0;
    m_bRouteFlag = m_bHoldAction = false;
    m_dMeanCombatFactor = 0.0;
    m_nBattalionsInField = m_nBattalionsWithUnits = 0;
    m_nMorale = 1000;
    m_nFatigue = 0;
    m_nReadiness = 200;
    m_nStatusCountdown = m_nBusyCountdown = 0;
    m_nFalseCommandTimer = m_nParalyzeTimer = m_nLureOutTimer = 0;
    m_nUnitTotal = 0;
    m_dwStatusFlags = m_dwFlags = 0;
    m_nSortKey = 0;
    m_bSettled = m_bHasLivingBattalions = true;
    m_nInitialStrength = 0;
    std::fill(std::begin(m_abStatusC), std::end(m_abStatusC), false);
    m_nAICountdown = 0;
    m_nLimitValue = 8000;
    m_nInitialUnitCount = 0;
    m_bRepeatOrder = false;
    m_bBusy = false;
    m_bStoreOrderFlag = true;
    m_bActionReached = true;
    m_nThinkCount = m_nCrowdingLevel = 0;
    m_nActionCount = 25;
    m_Action.SetType(ORDER_UNSET);
    m_bIsCommandDivision = false;
    m_nBattalionCount = 0;
    m_bShaken = false;
    m_nEngageCounter = 0;
    m_bRallied = m_bEliminated = false;
    m_bHasBattalionsInField = true;
    m_bFightingAbove30 = m_bStatusD = false;
    m_pSecondTargetTerrain = m_pTargetTerrain = nullptr;
    m_nObjectDistance = 0;
    m_pTargetDivision = nullptr;
    m_nArrivalFrame = ARRIVAL_PRESENT;
    std::fill(std::begin(m_apStatusSprites), std::end(m_apStatusSprites), nullptr);
    m_pSound = nullptr;
    m_nRegroupTimer = 0;
    m_bBattalionsJoined = false;
    m_nReservedB = 0;
}

void CDivision::CreateCaptains(CPersonCampaign* pCampaign, CPersonList& captains)
{
    if (!m_pGeneral)
        return;
    for (int32_t i = 0; i < CAPTAIN_COUNT; ++i)
    {
        CPerson* pCaptain = new CPerson(true);
        pCaptain->m_nID = CAPTAIN_ID_BASE + i;
        pCaptain->InitRandom(CAPTAIN_ID_BASE + i, CAPTAIN_DATA_FOLDER, m_pGeneral->GetCastle(), pCampaign,
                             m_pArmy ? m_pArmy->GetSideValue() : m_pGeneral->m_nCulture, false, nullptr, -1, -1,
                             nullptr);
        // The captains exist for this battle alone: no campaign list holds them.
        pCaptain->SetCampaign(nullptr);
        CPerson::SetText(pCaptain->m_szPortrait, CAPTAIN_PORTRAIT);
        const int32_t nShare = MATH_RandomInRange(55, 85, 0, __FILE__, __LINE__);
        const int32_t nRare = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
        captains.Add(pCaptain);
        pCaptain->m_nNationID = m_pGeneral->GetNationID();
        pCaptain->GenerateRandomAttributes(m_pGeneral, nRare > 97 ? 1.5 : nShare / 100.0);
        pCaptain->m_nUnitType = m_pGeneral->GetUnitType();
        pCaptain->BackupTables();
    }
}

int32_t CDivision::GetBattalionType(int32_t nDivType, int32_t nSlot)
{
    if (nDivType < 0 || nDivType > 6)
        nDivType = 0;
    return nSlot == MAX_BATTALIONS - 1 ? LAST_BATTALION_TYPES[nDivType] : FRONT_BATTALION_TYPES[nDivType];
}

int32_t CDivision::SplitTroops(int32_t nTroops, int32_t nUnitType, bool bSmallBase, int32_t anCounts[MAX_BATTALIONS])
{
    const int32_t nCap = nUnitType == UNIT_TYPE_SINGLE ? 1 : UNITS_PER_BATTALION;
    const int32_t nFull = MAX_BATTALIONS * nCap;
    int32_t nLeft = std::max(1, nTroops);
    // A general short of a full division fills his battalions to the same share.
    double dFill = 1.0;
    if (nLeft < nFull)
    {
        if (nLeft >= 0.8 * nFull)
            dFill = 0.8;
        else if (nLeft >= 0.6 * nFull)
            dFill = 0.6;
        else if (nLeft >= 0.4 * nFull)
            dFill = 0.4;
    }
    const double dBase = (bSmallBase ? SMALL_BASE_SIZE : BASE_SIZE) * dFill;
    int32_t nCount = 0;
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        int32_t nUnits = static_cast<int32_t>(dBase * (i == 0 ? 1.5 : 1.2));
        nUnits = std::min({nUnits, nCap, nLeft});
        if (nUnits < 1)
            break;
        nLeft -= nUnits;
        anCounts[nCount++] = nUnits;
    }
    return nCount;
}

double CDivision::GetSpacingScale() const
{
    if (m_nDivNo == 0 || !m_pArmy)
        return 1.0;
    if ((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) && m_pArmy->HasSetupFlag())
        return 1.0;
    return 1.25;
}

void CDivision::CreateBattalions(CFormationSet* pFormationSet, CPersonList& captains)
{
    LOG_Message(25, "CreateBattalions(): Creating for Division [%d:%d]\n", m_nDivNo,
                m_pArmy ? m_pArmy->GetArmyIndex() : m_nArmyIndex);
    if (!m_pGeneral)
        return;
    captains.ClearAssignedMarks();
    m_BattList.DeleteAll(true);
    m_nInitialUnitCount = m_nReservedB = m_nBattalionCount = 0;
    m_nCrowdingLevel = 0;
    m_nThinkCount = 4;

    int32_t anCounts[MAX_BATTALIONS] = {};
    const int32_t nUnitType = m_pGeneral->GetUnitType();
    const int32_t nCount = SplitTroops(m_pGeneral->GetTroops(), nUnitType,
                                       (g_dwEditionFlags & EDITION_FLAG_SMALL_BATTALIONS) != 0, anCounts);
    const int32_t nTroopsLeft = std::max(1, m_pGeneral->GetTroops()) - anCounts[0];
    std::vector<CBattalion*> created;
    for (int32_t i = 0; i < nCount; ++i)
    {
        CBattalionInfo info;
        info.m_ptPosition = m_Position;
        info.m_Orientation = m_Facing;
        if (m_pFormation && !(i == 0 && nTroopsLeft <= 0))
        {
            info.m_ptPosition =
                m_Position + m_pFormation->GetSlotOffset(i, m_Facing, static_cast<float>(GetSpacingScale()));
        }
        if (m_pFormation)
        {
            info.m_nFormationID = m_pFormation->m_anSlotValue[i];
            info.m_Orientation = m_pFormation->GetSlotFacing(i, m_Facing);
        }
        ++m_nBattalionCount;
        CPerson* pCaptain = m_pGeneral;
        if (i == 0)
        {
            if (m_nDivNo == 0 && m_pArmy)
                m_pArmy->SetCommander(m_pGeneral);
        }
        else
        {
            pCaptain = PickCaptain(captains, nUnitType);
            if (!pCaptain)
            {
                --m_nBattalionCount;
                break;
            }
            // Marked, and kept in the list that owns him.
            pCaptain->m_bAssigned = true;
        }
        info.m_pDivision = this;
        info.m_nBattalionType = GetBattalionType(m_nDivType, i);
        info.m_nUnitCount = anCounts[i];
        info.m_pLeader = pCaptain;
        created.push_back(new CBattalion(i, m_pBattlefield, pFormationSet, info));
    }
    for (CBattalion* pBattalion : created)
    {
        if (pBattalion->m_nBattalionNo > 0 && pBattalion->m_pLeader)
            pBattalion->m_pLeader->m_nUnitType = pBattalion->m_nBattalionType;
        m_nInitialUnitCount += pBattalion->m_nUnitCount;
        m_BattList.AddTail(pBattalion);
    }
    // The captains no battalion took are freed; the chosen ones stay in the list that owns them.
    std::vector<CPerson*> unused;
    for (CPerson* pPerson : captains)
        if (pPerson && !pPerson->m_bAssigned)
            unused.push_back(pPerson);
    for (CPerson* pPerson : unused)
        captains.Remove(pPerson, true);
}
