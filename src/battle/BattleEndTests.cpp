// The end of a battle as a pass of the screen sees it: a side gone from the field ends it at once;
// a victory or a defeat opens the end dialog no earlier than a while after it was first seen; the
// hour before sunset and the night (while a hostile army still stands) decide nothing. The tests
// look from the observer's side (the local army, else the first army), so that a battle of
// computers ends too. Also the formation recorder's database, written at the end.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "divisions/ArmyFormation.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "shell/FileCatalogue.h"

#include <iterator>
#include <vector>

namespace
{
// The database keeps at most this many army formations.
constexpr int32_t MAX_RECORDED_FORMATIONS = 1000;

bool IsHostileTo(const CArmy& observer, const CArmy& army)
{
    const int32_t nIndex = army.m_nArmyIndex;
    return nIndex >= 0 && nIndex < CPlayer::ARMY_SLOTS &&
           observer.m_Player.m_aRelation[nIndex] == CPlayer::RELATION_HOSTILE;
}

// A recording starts with an unmarked formation (the first snapshot of a battle); the snapshots
// that follow it carry their place in the recording.
bool IsUnmarked(const CArmyFormation& formation)
{
    return formation.m_nSizeClass == 0;
}

// A slot left on the anchor: the recording did not place every division.
bool HasSlotOnAnchor(const CArmyFormation& formation)
{
    // The facing north: the angle 0.
    const COrientation north;
    for (int32_t nSlot = 0; nSlot < CArmyFormation::SLOT_COUNT; ++nSlot)
        if (formation.GetSlotOffset(nSlot, north, 1.0f) == CPoint2i(0, 0))
            return true;
    return false;
}

// Recordings whose first formation has a slot on the anchor go whole.
void DropBrokenRecordings(CArmyFormationList& list)
{
    std::vector<CArmyFormation*> dropped;
    bool bDropping = false;
    for (CArmyFormation* pFormation : list)
    {
        if (IsUnmarked(*pFormation))
            bDropping = HasSlotOnAnchor(*pFormation);
        if (bDropping)
            dropped.push_back(pFormation);
    }
    for (CArmyFormation* pFormation : dropped)
        list.Remove(pFormation, true);
}

// The oldest formations go first; a recording cut at the front goes whole.
void TrimToCapacity(CArmyFormationList& list)
{
    while (list.GetCount() > MAX_RECORDED_FORMATIONS)
        list.Remove(*list.begin(), true);
    while (list.GetCount() > 0 && !IsUnmarked(**list.begin()))
        list.Remove(*list.begin(), true);
}

// A copy through the formation's own record, so that it carries exactly what a file would.
CArmyFormation* CopyFormation(CArmyFormation& formation)
{
    CFileStream out;
    if (!out.OpenMemoryForWrite() || !formation.Write(out))
        return nullptr;
    const std::vector<BYTE> bytes = out.GetMemory();
    CFileStream in;
    auto* pCopy = new CArmyFormation(formation.m_nID);
    if (!in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())) || !pCopy->Read(in))
    {
        delete pCopy;
        return nullptr;
    }
    return pCopy;
}

bool ReadFormationDatabase(int32_t nFileID, CFormationSet& database)
{
    CFileStream stream;
    if (!FILE_OpenFile(stream, nFileID, "rb"))
    {
        LOG_Message(1, "RecordFormations: the formation database %d cannot be opened\n", nFileID);
        return false;
    }
    std::vector<BYTE> bytes(stream.GetSize());
    if (bytes.empty() || !stream.Read(bytes.data(), static_cast<DWORD>(bytes.size())) ||
        !database.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size())))
    {
        LOG_Message(1, "RecordFormations: the formation database %d cannot be read\n", nFileID);
        return false;
    }
    return true;
}
} // namespace

bool CBattle::AreAllHostileArmiesGone() const
{
    const CArmy* pObserver = GetArmy(GetObserverArmyIndex());
    if (!pObserver)
        return true;
    for (const CArmy* pArmy : m_ArmyList)
        if (pArmy->m_bInBattle && IsHostileTo(*pObserver, *pArmy))
            return false;
    return true;
}

bool CBattle::AreAllFriendlyArmiesGone() const
{
    const CArmy* pObserver = GetArmy(GetObserverArmyIndex());
    if (!pObserver)
        return true;
    for (const CArmy* pArmy : m_ArmyList)
        if (pArmy->m_bInBattle && !IsHostileTo(*pObserver, *pArmy))
            return false;
    return true;
}

bool CBattle::AreAllHostileArmiesBeaten() const
{
    const CArmy* pObserver = GetArmy(GetObserverArmyIndex());
    if (!pObserver)
        return true;
    for (const CArmy* pArmy : m_ArmyList)
        if (IsHostileTo(*pObserver, *pArmy) && !pArmy->m_bDefeated)
            return false;
    return true;
}

bool CBattle::IsObjectiveLost() const
{
    if ((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0)
        return false;
    for (const CArmy* pArmy : m_ArmyList)
        if (pArmy->m_bObjectiveLost)
            return true;
    return false;
}

void CBattle::FindStrongestArmy()
{
    auto isCandidate = [](const CArmy* pArmy) { return pArmy && !pArmy->m_bDefeated && pArmy->m_bInBattle; };
    int32_t nMost = isCandidate(m_pStrongestArmy) ? m_pStrongestArmy->GetUnitCount(true, true) : -1;
    if (nMost < 0)
        m_pStrongestArmy = nullptr;
    for (CArmy* pArmy : m_ArmyList)
    {
        if (!isCandidate(pArmy))
            continue;
        const int32_t nUnits = pArmy->GetUnitCount(true, true);
        if (nUnits > nMost)
        {
            m_pStrongestArmy = pArmy;
            nMost = nUnits;
        }
    }
}

CBattle::EEndSighting CBattle::CheckEnd(DWORD dwNow)
{
    m_eEndSighting = END_NONE;
    // A playback that knows where its battle ended ends there, with the end seen then, whatever
    // its own tests would see between the passes.
    if (IsPlayback() && m_ReplayData.HasRecordedEnd())
    {
        if (!IsPlaybackAtEnd())
            return m_eEndSighting;
        if (!m_bBattleOver && Hash() != m_ReplayData.m_nEndHash)
            LOG_Message(100, "CBattle::CheckEnd - the playback parted from the recorded battle before step %d\n",
                        m_ReplayData.m_nEndStep);
        m_bBattleOver = true;
        m_eEndSighting = static_cast<EEndSighting>(m_ReplayData.m_nEndResult);
        return m_eEndSighting;
    }
    if (AreAllHostileArmiesGone() || AreAllFriendlyArmiesGone())
    {
        m_bBattleOver = true;
        m_eEndSighting = END_SIDE_GONE;
        return m_eEndSighting;
    }
    if (IsSunsetQuiet() || m_bEndDialogShown || IsPlayback())
        return m_eEndSighting;
    if (!m_bEndEventChecked && CheckEventEndsBattle())
        m_bBattleOver = false;
    m_eEndSighting = CheckVictoryOrDefeat(dwNow);
    if (m_eEndSighting == END_NONE && (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES))
        CheckObjectiveRule();
    return m_eEndSighting;
}

// The hour before sunset, and the night while a hostile army still stands, decide no victory or
// defeat (the sunset retreat of the step runs then).
bool CBattle::IsSunsetQuiet() const
{
    if (!m_pBattlefield)
        return false;
    const CDate& clock = m_pBattlefield->m_BattleClock;
    const int32_t nHour = clock.GetHour();
    const int32_t nSunset = clock.GetSunsetHour();
    return nHour == nSunset - 1 || (nHour >= nSunset && !AreAllHostileArmiesBeaten());
}

CBattle::EEndSighting CBattle::SightVictoryOrDefeat() const
{
    const bool bEndAllowed = !IsObjectiveLost() || (m_bCheckpointTested && m_nCheckpointResult == 0);
    if (!bEndAllowed)
        return END_NONE;
    const CArmy* pObserver = GetArmy(GetObserverArmyIndex());
    if (AreAllHostileArmiesBeaten())
        return END_VICTORY;
    if (pObserver && pObserver->m_bDefeated)
        return END_DEFEAT;
    return END_NONE;
}

CBattle::EEndSighting CBattle::SightObjectiveEnd() const
{
    EEndSighting eSighting = END_NONE;
    for (const CArmy* pArmy : m_ArmyList)
        if (pArmy->m_bObjectiveLost && m_nCheckpointResult == 0)
            eSighting = pArmy->m_Player.IsHuman() ? END_DEFEAT : END_VICTORY;
    return eSighting;
}

bool CBattle::IsPlaybackAtEnd() const
{
    return IsPlayback() && m_ReplayData.HasRecordedEnd() && g_nFrame >= m_ReplayData.m_nEndStep;
}

CBattle::EEndSighting CBattle::SeePlaybackEnd() const
{
    if (IsPlayback() && m_ReplayData.HasRecordedEnd())
        return IsPlaybackAtEnd() ? static_cast<EEndSighting>(m_ReplayData.m_nEndResult) : END_NONE;
    if (!IsPlayback() || IsSunsetQuiet() || AreAllHostileArmiesGone() || AreAllFriendlyArmiesGone())
        return END_NONE;
    const EEndSighting eSighting = SightVictoryOrDefeat();
    if (eSighting != END_NONE || (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0)
        return eSighting;
    return SightObjectiveEnd();
}

CBattle::EEndSighting CBattle::CheckVictoryOrDefeat(DWORD dwNow)
{
    const CArmy* pObserver = GetArmy(GetObserverArmyIndex());
    const EEndSighting eSighting = SightVictoryOrDefeat();
    if (eSighting == END_NONE)
        return END_NONE;
    if (m_dwEndDialogTime == 0)
    {
        // 0 means "not seen yet": a time that wraps to it waits one millisecond longer.
        m_dwEndDialogTime = dwNow + END_DIALOG_DELAY_MS;
        if (m_dwEndDialogTime == 0)
            m_dwEndDialogTime = 1;
        if (IsNetworkBattle())
        {
            FindStrongestArmy();
            if (m_pStrongestArmy && !m_pStrongestArmy->m_Player.IsHuman())
                m_bBattleOver = true;
        }
        return eSighting;
    }
    // The clock wraps after 49 days: the time is past when the difference is positive.
    const bool bTimePast = static_cast<int32_t>(dwNow - m_dwEndDialogTime) > 0;
    const bool bSuspended = eSighting == END_VICTORY && m_bEndChecksSuspended;
    const bool bOursToShow = !IsNetworkBattle() || (m_pStrongestArmy && m_pStrongestArmy == pObserver);
    if (bTimePast && !bSuspended && bOursToShow)
        m_bEndDialogShown = true;
    return eSighting;
}

// An army that has lost its mission objective ends the battle at once: the local side's defeat
// when that army is a human player's, else its victory.
void CBattle::CheckObjectiveRule()
{
    // The mission's script hears of the first army to lose its objective; its answer may keep the
    // battle going.
    for (CArmy* pArmy : m_ArmyList)
        if (pArmy->m_bObjectiveLost && !m_bCheckpointTested)
        {
            EvaluateBattleEndMissionEvent(pArmy->m_nDefeatCode, &m_nCheckpointResult);
            m_bCheckpointTested = true;
        }
    const EEndSighting eSighting = SightObjectiveEnd();
    if (IsObjectiveLost())
        m_bCheckpointTested = true;
    if (eSighting == END_NONE)
        return;
    m_bEndDialogShown = true;
    m_eEndSighting = eSighting;
}

bool CBattle::RecordFormations()
{
    const bool bWon = AreAllHostileArmiesBeaten();
    CFormationSet database;
    if (!ReadFormationDatabase(RECORDER_FORMATION_FILE_ID, database))
        return false;
    CArmyFormationList& list = database.m_ArmyFormations;
    DropBrokenRecordings(list);
    TrimToCapacity(list);
    if (const CArmy* pLocal = GetLocalArmy())
        for (CArmyFormation* pFormation : pLocal->m_ArmyFormationList)
            if (CArmyFormation* pCopy = CopyFormation(*pFormation))
            {
                // Wins and losses of the formation's battles.
                (bWon ? pCopy->m_nValueA : pCopy->m_nValueB) += 1;
                list.AddTail(pCopy);
            }
    if (!WriteFormationFile(RECORDER_FORMATION_FILE_ID, database))
    {
        LOG_Message(1, "RecordFormations: the formation database %d cannot be written\n", RECORDER_FORMATION_FILE_ID);
        return false;
    }
    return true;
}
