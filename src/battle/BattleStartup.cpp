// The start of a battle: the replay or the seed, the battlefield, the battle time, the armies on
// their formation sets, the terrain object database, the settling of the armies on the ground, the
// AI, the projectiles and the opening messages. A start that cannot read what the battle needs
// stops with the reason in the log and in GetStartError: never a battle on empty data.
#include "battle/Battle.h"

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "units/BattlefieldProjectileField.h"
#include "units/Unit.h"

#include <algorithm>
#include <bit>

namespace
{
// The bit of the edition flag word that gives the computer the formation database.
constexpr DWORD COMPUTER_FORMATION_DATABASE_FLAG = 0x2;
// How far a unit may be moved to find ground it can stand on.
constexpr int32_t STANDING_SEARCH_RADIUS = 10000;
// The point that asks the map for every node rather than the nearest one.
constexpr int32_t NO_MAP_POSITION = -100000;
// The set-up morale that gives the armies' units their full values.
constexpr int32_t MAX_SETUP_MORALE = 100;
// A gate's second leaf stands within 175 units of its first; at most three towers are counted.
constexpr int64_t BATTLE_GATE_PAIR_DISTANCE_SQUARED = 175 * 175;
constexpr int32_t BATTLE_TOWERS_COUNTED = 3;

// The set-up morale as the scale of the generals' values for the units.
double GetMoraleScale(int32_t nMorale)
{
    return 0.5 + std::clamp(nMorale, 0, MAX_SETUP_MORALE) * 0.005;
}

// The date of a battle without campaign data: 8 February 2006, 1:00.
CDate GetDefaultBattleDate()
{
    return CDate(2006, 1, 8, 1, 0);
}
} // namespace

bool CBattle::FailStart(const std::string& strReason)
{
    LOG_Message(75, "CBattle::Init - %s\n", strReason.c_str());
    if (m_strStartError.empty())
        m_strStartError = strReason;
    return false;
}

bool CBattle::Init()
{
    LOG_Message(25, "CBattle::Init\n");
    LOG_Message(100, "CBattle::Init\n");
    if (m_bInitStarted)
        return FailStart("the battle has been started before");
    m_bInitStarted = true;
    if (!InitReplayOrSeed() || !InitBattlefield())
        return false;
    InitTime();
    InitWeather();
    if (!InitArmyData())
        return false;
    InitSound();
    if (!LoadTerrainObjDB())
        return false;
    // The battlefield's structures (built with the map) get their defence points and kind lists.
    m_pBattlefield->ValidAllDefensePoints();
    m_pBattlefield->FinalizeTerrain();
    m_pBattlefield->CreateEffectPoints();
    InitFlags();
    CreateCamps();
    PlaceOilPots();
    InitMisc();
    SettleArmies();
    RaiseBattalionBanners();
    HandOutSiegeLadders();
    if (!InitAI())
        LOG_Message(75, "CBattle::Init - the AI set-up reported a failure\n");
    SetUpProjectiles();
    // The camera starts over the local army where it stands once settled.
    if (GetLocalArmy())
        SetArmyOverviewView();
    if (!IsNetworkBattle())
        PostBattleStartMessages();
    return true;
}

void CBattle::SetSeed(DWORD dwSeed)
{
    m_dwRandomSeed = dwSeed;
    m_bSeedGiven = true;
}

DWORD CBattle::ChooseSeed() const
{
    if (m_bSeedGiven)
        return m_dwRandomSeed;
    if (IsNetworkBattle())
        return static_cast<DWORD>(m_BattleInfo.m_anSeeds[0]);
    return SYS_GetCalendarSeconds();
}

bool CBattle::InitReplayOrSeed()
{
    if (IsPlayback())
    {
        if (!LoadReplay())
            return false;
        m_dwRandomSeed = static_cast<DWORD>(m_ReplayData.m_nRandomSeed);
    }
    else
        m_dwRandomSeed = ChooseSeed();
    // The weather's stream and the third stream start from the battle's seed too, so that the same
    // seed gives the same battle whatever the thread drew before it (the hash holds every stream).
    for (int32_t nStream = 0; nStream < 3; ++nStream)
        MATH_SeedRandomStream(nStream, m_dwRandomSeed);
    LOG_Message(100, "CBattle::Init - seed %u\n", static_cast<unsigned>(m_dwRandomSeed));
    if (IsRecording())
    {
        m_ReplayData.m_nRandomSeed = static_cast<int32_t>(m_dwRandomSeed);
        m_ReplayData.m_nRecorderSlot = m_nLocalArmyIndex;
    }
    return true;
}

bool CBattle::LoadReplay()
{
    const std::string strName = m_BattleInfo.GetReplayName();
    const std::string strPath = CReplayBttlData::GetReplayPath(strName.c_str());
    if (strPath.empty())
        return FailStart("the replay \"" + strName + "\" is not a plain replay name");
    CFileStream stream;
    if (!stream.Open(FILE_GetPath(strPath.c_str()).c_str(), "rb"))
        return FailStart("the replay \"" + strName + "\" cannot be opened");
    const bool bRead = m_ReplayData.Read(stream);
    stream.Close();
    if (!bRead)
        return FailStart("the replay \"" + strName + "\" cannot be read");
    if (m_ReplayData.m_nRecorderSlot < -1 || m_ReplayData.m_nRecorderSlot >= MAX_ARMIES)
        return FailStart("the replay \"" + strName + "\" names no army slot as its recorder's");
    // The handed-over set-up gives way to the replay's, all but its loop switch; what it owned
    // goes with it.
    m_ReplayData.m_bReplayLoop = m_BattleInfo.m_bReplayLoop;
    delete m_BattleInfo.m_pCampaignData;
    m_BattleInfo.m_pCampaignData = nullptr;
    delete m_BattleInfo.m_pBattlefield;
    m_BattleInfo.m_pBattlefield = nullptr;
    // The battle owns the replay's campaign data from now on.
    std::unique_ptr<CCampaignData> pCampaign = m_ReplayData.TakeCampaignData();
    m_BattleInfo.SetEqualTo(m_ReplayData);
    m_BattleInfo.m_pCampaignData = pCampaign.release();
    m_BattleInfo.m_pBattlefield = nullptr;
    m_BattleInfo.m_bPlayReplay = 1;
    m_bNetworkReplay = m_BattleInfo.m_nBattleKind == CBattleInfo::KIND_NETWORK;
    m_BattleInfo.m_nBattleKind = 0;
    while (COrderInformation* pRecord = m_ReplayData.m_lstOrderInfo.RemoveFirst())
        m_PendingOrderList.InsertSorted(pRecord);
    m_nLocalArmyIndex = m_ReplayData.m_nRecorderSlot;
    return true;
}

bool CBattle::InitBattlefield()
{
    LOG_Message(25, "Entering InitBattlefield()\n");
    if (m_pBattlefield)
        return FailStart("the battlefield has been built before");
    if (m_BattleInfo.m_pBattlefield)
    {
        m_pBattlefield = m_BattleInfo.m_pBattlefield;
        m_BattleInfo.m_pBattlefield = nullptr;
    }
    else
    {
        auto pBattlefield = std::make_unique<CBattlefield>();
        const char* szMap = m_BattleInfo.m_strTerrainName.GetText();
        if (!pBattlefield->Init(szMap))
            return FailStart(std::string("the battle map \"") + szMap + "\" cannot be loaded");
        m_pBattlefield = pBattlefield.release();
    }
    m_pBattlefield->SetMapID(m_BattleInfo.m_nBattlefieldID);
    LOG_Message(25, "Exiting InitBattlefield()\n");
    return true;
}

bool CBattle::InitTime()
{
    LOG_Message(25, "Entering InitTime()\n");
    if (!m_pBattlefield)
        return false;
    CDate date = GetDefaultBattleDate();
    if (IsFoughtAsNetworkBattle())
        date = m_BattleInfo.m_Date;
    else if (m_BattleInfo.m_pCampaignData)
    {
        date = m_BattleInfo.m_pCampaignData->m_Date;
        date.SetHour(m_BattleInfo.m_Date.GetHour());
    }
    m_pBattlefield->m_BattleClock = date;
    m_pBattlefield->SetStartDate(date);
    LOG_Message(25, "Exiting InitTime()\n");
    return true;
}

namespace
{
// Weather values of the start.
constexpr double START_DENSITY = 0.0001;
constexpr float PRECIPITATION_FALLING = 0.8f;
constexpr int32_t WIND_RANGE = 50;
// The battle map's climate: 1 always clear; 2, 4 and 8 weather drawn from the date's chances.
constexpr int32_t CLIMATE_CLEAR = 1;
// The precipitation types of the weather.
constexpr int32_t PRECIPITATION_SNOW = 1;
constexpr int32_t PRECIPITATION_RAIN = 2;
// The last hour of the hourly states is the one after sunset; a day has no more.
constexpr int32_t HOURS_PER_DAY = 24;

struct SWeatherChances
{
    double dRain = 0.0;
    double dMist = 0.0;
    double dFog = 0.0;
    double dSnow = 0.0;
};

int32_t RandomInRange(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// The fog density of a weather kind; the battle map's own for a kind without one.
double GetKindDensity(int32_t nKind, double dMapDensity)
{
    switch (nKind)
    {
    case CBattle::WEATHER_CLEAR:
        return 0.00007;
    case CBattle::WEATHER_DENSE_FOG:
        return 0.0018;
    case CBattle::WEATHER_SNOW:
        return 0.0003;
    case CBattle::WEATHER_RAIN:
        return 0.00012;
    case CBattle::WEATHER_MIST:
        return 0.0005;
    default:
        return dMapDensity;
    }
}

// The kind of a random weather, by one draw against the chances of the battle map's climate.
int32_t DrawWeatherKind(const SWeatherChances& chances, int32_t nClimate)
{
    const int32_t lo = RandomInRange(1, 100);
    if (nClimate == CLIMATE_CLEAR)
        return CBattle::WEATHER_CLEAR;
    if (nClimate != 2 && nClimate != 4 && nClimate != 8)
    {
        LOG_Message(75, "InitWeather - the battle map's climate %d is unknown: clear weather\n", nClimate);
        return CBattle::WEATHER_CLEAR;
    }
    double dLimit = chances.dRain;
    if (lo < dLimit)
        return CBattle::WEATHER_RAIN;
    dLimit += chances.dMist;
    if (lo < dLimit)
        return CBattle::WEATHER_MIST;
    dLimit += chances.dFog;
    if (lo < dLimit)
        return CBattle::WEATHER_DENSE_FOG;
    dLimit += chances.dSnow;
    if (lo < dLimit)
        return CBattle::WEATHER_SNOW;
    return CBattle::WEATHER_CLEAR;
}

// The light of the hour: of the sky by the date in the editions with a battle clock light, else
// the battle map's fixed light (the map keeps no ambient colour: the state's own stays).
void SetLight(CWeatherState& state, const CWeatherParams& weather, const CBattlefieldInfo& map, int32_t nKind,
              const CDate& date)
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_BEXA || edition == EDITION_CIRN)
    {
        state.m_dwColourA = weather.GetLightColour(nKind, date);
        state.m_dwColourB = weather.GetAmbientColour(nKind, date);
        CWeatherParams::GetSunDirection(date, date.GetHour(), state.m_vLightDir);
        return;
    }
    state.m_dwColourA = map.m_dwLightColor;
    state.m_vLightDir[0] = map.m_vLightDirection.x;
    state.m_vLightDir[1] = map.m_vLightDirection.y;
    state.m_vLightDir[2] = map.m_vLightDirection.z;
}

void DeriveValues(CWeatherState& state, int32_t nKind)
{
    state.ComputeLight(nKind);
    state.ComputePrecipVisibility(nKind);
}

// The density of the hour after the previous state's, by the fog draw.
float GetHourlyDensity(int32_t nKind, float fPrevious, bool bFoggier)
{
    switch (nKind)
    {
    case CBattle::WEATHER_CLEAR:
        return fPrevious * (bFoggier ? 1.25f : 0.75f);
    case CBattle::WEATHER_SNOW:
    case CBattle::WEATHER_RAIN:
    case CBattle::WEATHER_MIST:
        return fPrevious * (bFoggier ? 1.5f : 0.5f);
    case CBattle::WEATHER_DENSE_FOG:
        if (bFoggier)
            return fPrevious <= 0.0005f ? 0.00216f : fPrevious * 1.25f;
        if (fPrevious > 0.0005f)
            return fPrevious * 0.5f;
        // A thin dense fog that clears no further stays as it is.
        return fPrevious > 0.000166667f ? fPrevious * 0.75f : fPrevious;
    default:
        return 0.0f;
    }
}
} // namespace

bool CBattle::InitWeather()
{
    LOG_Message(25, "Entering InitWeather()\n");
    if (!m_pBattlefield)
        return false;
    CBattlefieldInfo& map = m_pBattlefield->GetBattlefieldInfo();
    CWeatherParams& weather = m_pBattlefield->GetWeather();
    SWeatherChances chances;
    const CDate* pChanceDate = IsFoughtAsNetworkBattle()      ? &m_BattleInfo.m_Date
                               : m_BattleInfo.m_pCampaignData ? &m_BattleInfo.m_pCampaignData->m_Date
                                                              : nullptr;
    if (pChanceDate)
        chances = {pChanceDate->GetRainChance(), pChanceDate->GetMistChance(), pChanceDate->GetFogChance(),
                   pChanceDate->GetSnowChance()};
    else
        LOG_Message(75, "InitWeather - no campaign data: no weather chances\n");
    int32_t& nKind = GetWeatherKind();
    // A replay keeps the kind asked for, so that its playback draws the weather again as the
    // battle did (the set-up below holds the kind drawn).
    m_nSetupWeatherKind = nKind;
    double dDensity = START_DENSITY;
    if (nKind == WEATHER_RANDOM)
    {
        nKind = DrawWeatherKind(chances, map.m_nWeatherMode);
        if (map.m_nWeatherMode == 2 || map.m_nWeatherMode == 4 || map.m_nWeatherMode == 8)
            dDensity = GetKindDensity(nKind, map.m_fFogDensity);
    }
    else
        dDensity = GetKindDensity(nKind, map.m_fFogDensity);
    CDate date = m_pBattlefield->m_BattleClock;
    const double dBase = RandomInRange(100, 125) / 100.0 * dDensity;
    float fPrecipitation = 0.0f;
    if (nKind == WEATHER_SNOW)
        fPrecipitation = PRECIPITATION_FALLING;
    else if (nKind == WEATHER_RAIN && RandomInRange(1, 100) < date.GetRainChance())
        fPrecipitation = PRECIPITATION_FALLING;
    const int32_t w1 = RandomInRange(-WIND_RANGE, WIND_RANGE);
    const int32_t w2 = RandomInRange(-WIND_RANGE, WIND_RANGE);
    CWeatherState start;
    start.m_ptWind = CPoint2i(w2, w1);
    SetLight(start, weather, map, nKind, date);
    start.m_fFogDensity = static_cast<float>(dBase);
    start.m_fPrecipitation = fPrecipitation;
    start.m_nStep = 0;
    DeriveValues(start, nKind);
    weather.Init(nKind == WEATHER_SNOW ? PRECIPITATION_SNOW : PRECIPITATION_RAIN, start, m_pBattlefield->GetWorldRect(),
                 nKind);

    auto pFirst = std::make_unique<CWeatherState>();
    const bool bKnownKind = nKind >= WEATHER_CLEAR && nKind <= WEATHER_MIST;
    if (bKnownKind)
        pFirst->m_ptWind = start.m_ptWind;
    if (nKind == WEATHER_RAIN && RandomInRange(1, 100) < date.GetRainChance())
    {
        pFirst->m_fPrecipitation = PRECIPITATION_FALLING;
        pFirst->m_fFogDensity = static_cast<float>(RandomInRange(75, 100) / 100.0 * dBase);
    }
    else if (bKnownKind)
    {
        pFirst->m_fPrecipitation = nKind == WEATHER_SNOW ? PRECIPITATION_FALLING : 0.0f;
        pFirst->m_fFogDensity = static_cast<float>(RandomInRange(75, 125) / 100.0 * dBase);
    }
    pFirst->m_nStep = RandomInRange(100, 500);
    SetLight(*pFirst, weather, map, nKind, date);
    DeriveValues(*pFirst, nKind);
    CWeatherState previous;
    previous.CopyFrom(*pFirst);
    weather.AddState(std::move(pFirst));
    // One more draw whose value nothing uses: it keeps the stream's order.
    RandomInRange(1, 100);

    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_BEXA || edition == EDITION_CIRN)
    {
        bool bRainPending = true;
        for (int32_t nHours = 0; nHours < HOURS_PER_DAY && date.GetHour() <= date.GetSunsetHour(); ++nHours)
        {
            const double dFogChance = date.GetFogChance();
            const bool bFoggier = RandomInRange(1, 100) < dFogChance;
            auto pHour = std::make_unique<CWeatherState>();
            pHour->m_fFogDensity = GetHourlyDensity(nKind, previous.m_fFogDensity, bFoggier);
            pHour->m_fPrecipitation = previous.m_fPrecipitation;
            if (nKind == WEATHER_RAIN && bRainPending && RandomInRange(1, 100) < date.GetRainChance())
            {
                pHour->m_fPrecipitation = PRECIPITATION_FALLING;
                bRainPending = false;
            }
            pHour->m_ptWind = previous.m_ptWind;
            pHour->m_fValue = previous.m_fValue;
            pHour->m_fFogAmount = previous.m_fFogAmount;
            DeriveValues(*pHour, nKind);
            pHour->m_nStep = previous.m_nStep + HOUR_STEPS;
            date.IncrementHour();
            SetLight(*pHour, weather, map, nKind, date);
            previous.CopyFrom(*pHour);
            weather.AddState(std::move(pHour));
        }
    }
    LOG_Message(25, "Exiting InitWeather()\n");
    return true;
}

int32_t CBattle::GetLocalFormationFileID() const
{
    const bool bDefault = m_nLocalArmyIndex < 0 || m_nLocalArmyIndex >= MAX_ARMIES ||
                          m_BattleInfo.m_aArmies[m_nLocalArmyIndex].m_bShouldUseDefaultArmyFormList;
    return bDefault ? DEFAULT_FORMATION_FILE_ID : LOCAL_FORMATION_FILE_ID;
}

int32_t CBattle::GetComputerFormationFileID()
{
    return (g_dwEditionFlags & COMPUTER_FORMATION_DATABASE_FLAG) ? COMPUTER_FORMATION_FILE_ID
                                                                 : DEFAULT_FORMATION_FILE_ID;
}

CFormationSet& CBattle::GetArmyFormationSet(int32_t nSlot)
{
    if (nSlot < 0 || nSlot >= CReplayBttlData::FORMATION_SETS)
        return m_ComputerFormationSet;
    const bool bLocal = nSlot == m_nLocalArmyIndex;
    // A playback builds the recorder's army and the other players' on the sets the replay kept.
    if (IsPlayback())
        return bLocal || m_BattleInfo.m_aArmies[nSlot].m_Player.IsHuman() ? m_ReplayData.m_aFormationSet[nSlot]
                                                                          : m_ComputerFormationSet;
    return bLocal ? m_LocalHumanPlayerFormationSet : m_ComputerFormationSet;
}

bool CBattle::ReadFormationFile(int32_t nFileID, CFormationSet& set, CFormationSet* pReplayCopy)
{
    CFileStream stream;
    if (!FILE_OpenFile(stream, nFileID, "rb"))
        return FailStart("the formation file " + std::to_string(nFileID) + " cannot be opened");
    bool bRead = set.Read(stream);
    // The replay keeps the very set the army is built on.
    if (bRead && pReplayCopy)
        bRead = stream.Seek(0) == 0 && pReplayCopy->Read(stream);
    stream.Close();
    if (!bRead)
        return FailStart("the formation file " + std::to_string(nFileID) + " cannot be read");
    return true;
}

bool CBattle::InitArmyData()
{
    LOG_Message(25, "Entering InitArmyData()\n");
    if (!m_pBattlefield)
        return false;
    if (!IsPlayback())
    {
        const int32_t nLocalFile = GetLocalFormationFileID();
        LOG_Message(100, nLocalFile == DEFAULT_FORMATION_FILE_ID
                             ? "Entering InitArmyData...read in default formation file into "
                               "m_LocalHumanPlayerFormationSet\n"
                             : "Entering InitArmyData...read in local player's cust formation file into "
                               "m_LocalHumanPlayerFormationSet\n");
        const bool bRecordSlot = IsRecording() && m_nLocalArmyIndex >= 0 && m_nLocalArmyIndex < MAX_ARMIES;
        if (!ReadFormationFile(nLocalFile, m_LocalHumanPlayerFormationSet,
                               bRecordSlot ? &m_ReplayData.m_aFormationSet[m_nLocalArmyIndex] : nullptr))
            return false;
    }
    const int32_t nComputerFile = GetComputerFormationFileID();
    LOG_Message(100,
                "Entering InitArmyData...read in %s fomation file into computer FormationSet, size of army "
                "formation is %d.\n",
                nComputerFile == COMPUTER_FORMATION_FILE_ID ? "database" : "default",
                m_ComputerFormationSet.m_ArmyFormations.GetCount());
    if (!ReadFormationFile(nComputerFile, m_ComputerFormationSet, nullptr))
        return false;
    if (!CreateArmies())
        return false;
    for (CArmy* pArmy : m_ArmyList)
        for (int32_t nIndex = 0; nIndex < CArmy::MAX_ARMIES; ++nIndex)
            pArmy->m_apArmies[nIndex] = m_ArmyList.GetArmy(nIndex);
    for (CArmy* pArmy : m_ArmyList)
    {
        const int32_t nMorale = m_BattleInfo.m_aArmies[pArmy->m_nArmyIndex].m_nMorale;
        if (nMorale > MAX_SETUP_MORALE)
            LOG_Message(75, "InitArmyData - army %d's set-up morale %d is above %d\n", pArmy->m_nArmyIndex, nMorale,
                        MAX_SETUP_MORALE);
        pArmy->InitMorale(GetMoraleScale(nMorale));
        pArmy->ChooseInitialStance();
    }
    LOG_Message(25, "Exiting InitArmyData()\n");
    return true;
}

bool CBattle::KeepFormationSetForReplay(CFormationSet& set, CFormationSet& replayCopy)
{
    CFileStream stream;
    if (!stream.OpenMemoryForWrite() || !set.Write(stream))
        return false;
    const std::vector<BYTE> bytes = stream.GetMemory();
    return replayCopy.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size()));
}

bool CBattle::CreateArmies()
{
    const bool bCastleMap = m_pBattlefield->IsCastleMap();
    for (int32_t nSlot = 0; nSlot < MAX_ARMIES; ++nSlot)
    {
        CArmyInfo& info = m_BattleInfo.m_aArmies[nSlot];
        if (info.m_nNationID == -1)
            continue;
        // On a castle map the odd slots hold the castle and the even ones assault it, whoever plays.
        const bool bDefender = bCastleMap && nSlot % 2 == 1;
        CFormationSet& set = GetArmyFormationSet(nSlot);
        // The replay keeps the set every other human player's army stands on too (in a network
        // battle), so that a playback can build it.
        if (IsRecording() && nSlot != m_nLocalArmyIndex && info.m_Player.IsHuman() &&
            !KeepFormationSetForReplay(set, m_ReplayData.m_aFormationSet[nSlot]))
            return FailStart("army " + std::to_string(nSlot) + "'s formations cannot be kept for the replay");
        LOG_Message(100, "Before new army creation, %s (army) size is %d\n",
                    &set == &m_LocalHumanPlayerFormationSet ? "m_LocalHumanPlayerFormationSet" : "formation set",
                    set.m_ArmyFormations.GetCount());
        if (set.m_ArmyFormations.GetCount() == 0)
            return FailStart("army " + std::to_string(nSlot) + " has no army formation to stand in");
        CArmy* pArmy = m_ArmyMaker ? m_ArmyMaker(nSlot, m_pBattlefield, set, info, bDefender)
                                   : new CArmy(nSlot, m_pBattlefield, &set, info, nullptr, bDefender);
        if (!pArmy)
            return FailStart("army " + std::to_string(nSlot) + " could not be built");
        pArmy->m_bMultiPlayerBattle = IsNetworkBattle();
        m_pBattlefield->AddArmy(pArmy);
        m_ArmyList.Add(pArmy);
        pArmy->m_bCastleBattle = bDefender;
        pArmy->m_bCastleBattleOther = bCastleMap && !bDefender;
        LOG_Message(100, "BTTL: created army %d whose formation list's size is %d\n", nSlot,
                    pArmy->m_ArmyFormationList.GetCount());
    }
    return true;
}

bool CBattle::LoadTerrainObjDB()
{
    CFileStream stream;
    if (!FILE_OpenFile(stream, TERRAIN_OBJECT_DB_FILE_ID, "rb"))
        return FailStart("the terrain object database cannot be opened");
    const bool bRead = m_TerrainObjDB.Read(stream);
    stream.Close();
    if (!bRead)
        return FailStart("the terrain object database cannot be read");
    return true;
}

void CBattle::InitMisc()
{
    // The profiling switch of the screen's timers has nothing to switch: the timer hooks are empty.
    g_nFrame = 0;
    g_pBattlefield = m_pBattlefield;
    if (GetLocalArmy())
    {
        SetArmyOverviewView();
        EvaluateBattleStartMissionEvent();
    }
    if (m_pBattlefield)
        m_pBattlefield->GetBattlefieldInfo().CollectPoints(CPoint2i(NO_MAP_POSITION, NO_MAP_POSITION));
}

void CBattle::SetArmyOverviewView()
{
    const CArmy* pArmy = GetLocalArmy();
    if (!pArmy)
        return;
    m_OverviewView.m_bSet = true;
    m_OverviewView.m_Facing = pArmy->m_Orientation;
    if (const CDivision* pDivision = pArmy->GetDivision(0, false))
        m_OverviewView.m_ptCentre = pDivision->GetPosition();
}

void CBattle::SettleArmies()
{
    if (!m_pBattlefield)
        return;
    for (CArmy* pArmy : m_ArmyList)
        pArmy->PrepareDivisions();
    // Every unit starts on ground it can stand on; one set up beyond the map's edge is first brought
    // to the edge (the search keeps a point beyond the edge beyond it). A division that stands
    // outside the field waits there to enter later, with its units.
    const CRect2i world = m_pBattlefield->GetWorldRect();
    for (CBattlefieldUnit* pUnit : m_pBattlefield->GetUnitList())
    {
        if (const CDivision* pDivision = FindDivisionOf(*pUnit); pDivision && !world.Contains(pDivision->GetPosition()))
            continue;
        const CPoint2i position = pUnit->GetPosition();
        const CPoint2i inside(std::clamp(position.x, world.left, std::max(world.left, world.right - 1)),
                              std::clamp(position.y, world.top, std::max(world.top, world.bottom - 1)));
        pUnit->SetPosition(m_pBattlefield->GetNearestPassablePoint(inside, pUnit, STANDING_SEARCH_RADIUS, 0, false),
                           true);
    }
}

const CDivision* CBattle::FindDivisionOf(const CBattlefieldUnit& unit) const
{
    const auto* pUnit = dynamic_cast<const CUnit*>(&unit);
    const CArmy* pArmy = pUnit ? GetArmy(pUnit->m_nArmyNo) : nullptr;
    return pArmy ? pArmy->GetDivision(pUnit->m_nDivisionNo, false) : nullptr;
}

void CBattle::SetUpProjectiles()
{
    m_pProjectileField = std::make_unique<CBattlefieldProjectileField>(*m_pBattlefield);
    CUnit::BuildFiringTables();
    CUnit::SetBattleProjectiles(&m_Projectiles);
}

int32_t CBattle::GetObserverArmyIndex() const
{
    if (GetLocalArmy())
        return m_nLocalArmyIndex;
    const auto first = m_ArmyList.begin();
    return first != m_ArmyList.end() ? (*first)->m_nArmyIndex : -1;
}

CPerson* CBattle::FindOpponentPerson() const
{
    const CCampaignData* pCampaign = m_BattleInfo.m_pCampaignData;
    return pCampaign ? pCampaign->FindPerson(m_BattleInfo.m_nBattleValueB) : nullptr;
}

std::vector<int32_t> CBattle::GetBattleStartMessages()
{
    std::vector<int32_t> messages;
    if (!(g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY))
        return messages;
    const CArmy* pArmy0 = m_ArmyList.GetArmy(0);
    if (!pArmy0)
        return messages;
    const CPerson* pOpponent = FindOpponentPerson();
    const CCampaignData* pCampaign = m_BattleInfo.m_pCampaignData;
    const bool bHis = pOpponent && pOpponent->GetNationID() == pArmy0->m_nNationID;
    const bool bOwn = pCampaign && pArmy0->m_nNationID == pCampaign->m_nPlayerNationID;
    // The three columns: his and own, his but not own, not his.
    const int32_t nColumn = bHis ? (bOwn ? 0 : 1) : 2;
    const DWORD dwFlags = m_BattleInfo.m_dwBattleFlags;
    const bool bOpening = m_BattleInfo.m_bBattleFlag != 0;
    if (dwFlags & BATTLE_FLAG_CASTLE)
        messages.push_back((AreCastleDefencesIntact() ? 60 : 63) + nColumn);
    if (dwFlags & BATTLE_FLAG_OPENING_A)
        messages.push_back((bOpening ? 66 : 69) + nColumn);
    if (dwFlags & BATTLE_FLAG_OPENING_B)
        messages.push_back((bOpening ? 72 : 75) + nColumn);
    return messages;
}

void CBattle::PostBattleStartMessages()
{
    CPerson* pOpponent = FindOpponentPerson();
    for (int32_t nMessage : GetBattleStartMessages())
        PostPopupMessage(nMessage, -1, pOpponent, -1);
}

bool CBattle::AreCastleDefencesIntact()
{
    if (!(g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) || IsNetworkBattle() || !m_pBattlefield)
        return false;
    CCampaignData* pCampaign = m_BattleInfo.m_pCampaignData;
    CCastle* pCastle = pCampaign ? pCampaign->FindCastle(m_BattleInfo.m_anResultValues[1]) : nullptr;
    if (!pCastle)
        return false;
    const int32_t nGatesExpected = std::popcount(pCastle->GetDefenceFlags() & CASTLE_DEFENCE_GATES);
    const int32_t nTowersExpected = std::popcount(pCastle->GetDefenceFlags() & CASTLE_DEFENCE_TOWERS);
    auto isStanding = [](const CTerrain& object) { return object.IsStill() && object.m_nHitPoints > 0; };
    std::vector<const CTerrain*> objects;
    for (const CBattlefieldTerrain* pEach : m_pBattlefield->GetTerrainObjects())
        if (const auto* pObject = dynamic_cast<const CTerrain*>(pEach))
            objects.push_back(pObject);
    // A gate is two leaves: the first standing leaf counts the gate and takes its pair with it.
    std::vector<const CTerrain*> counted;
    int32_t nGates = 0;
    for (const CTerrain* pObject : objects)
    {
        const DWORD dwGate = pObject->m_dwTypeFlags & (TERRAIN_GATE_A | TERRAIN_GATE_B);
        if (!dwGate || !isStanding(*pObject) || std::find(counted.begin(), counted.end(), pObject) != counted.end())
            continue;
        if (nGates >= nGatesExpected || pCastle->GetGateValue(nGates) <= 0)
            continue;
        ++nGates;
        counted.push_back(pObject);
        const DWORD dwPair = dwGate & TERRAIN_GATE_A ? TERRAIN_GATE_B : TERRAIN_GATE_A;
        const CTerrain* pPair = nullptr;
        int64_t nBest = BATTLE_GATE_PAIR_DISTANCE_SQUARED;
        for (const CTerrain* pOther : objects)
        {
            const CPoint2i d = pOther->GetPosition() - pObject->GetPosition();
            const int64_t nDistance = static_cast<int64_t>(d.x) * d.x + static_cast<int64_t>(d.y) * d.y;
            if ((pOther->m_dwTypeFlags & dwPair) && nDistance <= nBest)
            {
                nBest = nDistance;
                pPair = pOther;
            }
        }
        if (pPair)
            counted.push_back(pPair);
    }
    int32_t nTowers = 0;
    for (const CTerrain* pObject : objects)
        if ((pObject->m_dwTypeFlags & TERRAIN_TOWER) && isStanding(*pObject) && nTowers < nTowersExpected &&
            nTowers < BATTLE_TOWERS_COUNTED && pCastle->GetTowerValue(nTowers) > 0)
            ++nTowers;
    const bool bIntact = nGates == nGatesExpected && nTowers == nTowersExpected && nGatesExpected + nTowersExpected > 0;
    if (bIntact)
        pCastle->m_dwStateFlags &= ~CASTLE_STATE_DEFENCES_LOST;
    return bIntact;
}
