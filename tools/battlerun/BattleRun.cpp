/*
 * Steps one battle from its options to a result without a window. BR_RunBattle checks the options,
 * loads the set-up, chooses the local player, seeds and starts the battle, queues the orders, runs
 * the passes and writes a recording, in that order. Each stage that can fail returns false with
 * its reason in strError, which ends the run. The case-file reader fills the same options
 * structure beforehand, and BR_FormatResult turns the finished result into text. Apart from the
 * battle's own data, the state shared between runs here is g_nLocalPlayerID, which is set anew for
 * each battle.
 */
#include "BattleRun.h"

#include "battle/BattleSetupFile.h"

#include "army/Army.h"
#include "battle/BattleOrderFile.h"
#include "shell/FilePath.h"
#include "units/Player.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace
{
// The player the runner plays: the human player of the lowest army slot; without one the battle is
// watched (no army is the local one).
void ChooseLocalPlayer(const CBattleInfo& setup)
{
    // Cleared first, so a second run in one process does not keep the player of the run before it.
    g_nLocalPlayerID = -1;
    // A slot whose nation is -1 is passed over even when its player is human.
    for (const CArmyInfo& army : setup.m_aArmies)
        if (army.m_nNationID != -1 && army.m_Player.IsHuman())
        {
            g_nLocalPlayerID = army.m_Player.m_nPlayerID;
            return;
        }
}

// The replay is written into the replay folder, which a fresh tree may not have yet.
bool PrepareReplayFolder(const std::string& strName, std::string& strError)
{
    const std::string path = CReplayBttlData::GetReplayPath(strName.c_str());
    if (path.empty())
    {
        strError = "the replay name \"" + strName + "\" is not a plain file name";
        return false;
    }
    std::error_code ec;
    // An existing folder is no error. A failure to create one is not reported here; it shows
    // later, when the replay cannot be written.
    std::filesystem::create_directories(std::filesystem::path(FILE_GetPath(path.c_str())).parent_path(), ec);
    return true;
}

// The set-up the battle starts from: a set-up file's, or a blank one that asks for a playback.
bool LoadSetup(const SBattleRunOptions& options, CBattleSetupFile& file, std::string& strError)
{
    // BR_CheckOptions has made sure that just one of the two names is given, so a playback never
    // reads a set-up file.
    if (!options.strReplayName.empty())
    {
        if (!CReplayBttlData::IsPlainReplayName(options.strReplayName.c_str()))
        {
            strError = "the replay name \"" + options.strReplayName + "\" is not a plain file name";
            return false;
        }
        file.m_Setup.SetReplayName(options.strReplayName.c_str());
        file.m_Setup.m_bPlayReplay = 1;
        return true;
    }
    if (!file.ReadFile(options.strSetupPath.c_str()))
    {
        strError = "cannot read the set-up file " + options.strSetupPath;
        return false;
    }
    if (!options.strRecordName.empty())
    {
        if (!PrepareReplayFolder(options.strRecordName, strError))
            return false;
        file.m_Setup.SetReplayName(options.strRecordName.c_str());
        file.m_Setup.m_bRecordReplay = 1;
    }
    return true;
}

// Every record of the order file goes to the battle before the first step, as the local player's
// order made for its step: the pending list runs it then, and a recording keeps it.
bool SubmitOrders(const std::string& strPath, CBattle& battle, std::string& strError)
{
    COrderInfoList orders;
    if (!CBattleOrderFile::Read(strPath.c_str(), orders))
    {
        strError = "cannot read the order file " + strPath;
        return false;
    }
    // In step order, each goes in at the end of the pending list at once (the battle keeps the
    // order of records of one key, as the sort does).
    std::vector<std::unique_ptr<COrderInformation>> records;
    // RemoveFirst gives up ownership of each record, and a null ends the loop; the unique_ptrs
    // hold the records while they are sorted.
    while (COrderInformation* pRecord = orders.RemoveFirst())
        records.emplace_back(pRecord);
    std::stable_sort(records.begin(), records.end(),
                     [](const std::unique_ptr<COrderInformation>& a, const std::unique_ptr<COrderInformation>& b)
                     { return a->IsBefore(*b); });
    // From release() on, the record belongs to the battle and the vector no longer deletes it.
    for (std::unique_ptr<COrderInformation>& pRecord : records)
        battle.SubmitOrder(pRecord.release());
    return true;
}

} // namespace

// The end is first reduced to one question, whether the observer's side won; the armies are then
// picked by their hostility to the observer. With observer 0, army 1 not hostile and army 2
// hostile, a victory gives 0 and 1, a defeat gives 2.
std::vector<int32_t> BR_FindWinners(const CBattle& battle, CBattle::EEndSighting eEnd)
{
    const CArmy* pObserver = battle.GetArmy(battle.GetObserverArmyIndex());
    bool bObserverSide = false;
    switch (eEnd)
    {
    case CBattle::END_VICTORY:
        bObserverSide = true;
        break;
    case CBattle::END_DEFEAT:
        break;
    case CBattle::END_SIDE_GONE:
        // Equal answers mean that both sides are gone or neither is, so nobody has won.
        if (battle.AreAllHostileArmiesGone() == battle.AreAllFriendlyArmiesGone())
            return {};
        bObserverSide = battle.AreAllHostileArmiesGone();
        break;
    default:
        return {};
    }
    std::vector<int32_t> winners;
    if (!pObserver)
        return winners;
    for (const CArmy* pArmy : battle.GetArmyList())
    {
        const bool bHostile = pObserver->GetRelation(pArmy->m_nArmyIndex) == CPlayer::RELATION_HOSTILE;
        // The two flags differ for a friendly army when the observer's side won, and for a hostile
        // one when it lost.
        if (bHostile != bObserverSide)
            winners.push_back(pArmy->m_nArmyIndex);
    }
    return winners;
}

namespace
{
// The battle's passes: each runs its steps, then the end tests with the clock at the steps' time.
void RunPasses(const SBattleRunOptions& options, CBattle& battle, SBattleRunResult& result)
{
    const bool bToTheEnd = options.nSteps < 0;
    const int32_t nLimit = bToTheEnd ? options.nMaxSteps : options.nSteps;
    // The clock is counted from the steps, not read from the system, so the end tests do not
    // depend on how fast the machine runs.
    DWORD dwNow = 0;
    while (result.nSteps < nLimit)
    {
        // A playback stops inside its pass at the step where the recorded battle ended.
        for (int32_t i = 0; i < options.nStepsPerPass && result.nSteps < nLimit && !battle.IsPlaybackAtEnd(); ++i)
        {
            battle.ProcessFrame();
            ++result.nSteps;
            dwNow += CBattle::STEP_MS;
            // The test for zero comes first and keeps the remainder from dividing by it. The step
            // is already counted, so a value of 5 keeps the hashes after steps 5, 10 and so on.
            if (options.nHashEvery > 0 && result.nSteps % options.nHashEvery == 0)
                result.hashes.emplace_back(result.nSteps, battle.Hash());
        }
        // Each pass overwrites the sighting, so an exact step count reports what its last pass
        // saw, not the first victory on the way.
        result.eEnd = battle.CheckEnd(dwNow);
        // A playback ends where the recorded battle ended.
        if (bToTheEnd && result.eEnd == CBattle::END_NONE)
            result.eEnd = battle.SeePlaybackEnd();
        // END_SIDE_GONE alone does not stop the run; it goes on until the battle is over, a
        // victory or defeat is seen, or the limit is reached.
        const bool bEnded =
            battle.m_bBattleOver || result.eEnd == CBattle::END_VICTORY || result.eEnd == CBattle::END_DEFEAT;
        // A playback at its end must leave the loop even with an exact step count: the inner loop
        // would run no more steps, nSteps would stay below the limit and the outer loop would
        // never finish.
        if ((bToTheEnd && bEnded) || battle.IsPlaybackAtEnd())
            break;
    }
    result.bBattleOver = battle.m_bBattleOver;
    result.nObserverArmy = battle.GetObserverArmyIndex();
    result.winners = BR_FindWinners(battle, result.eEnd);
    result.hash = battle.Hash();
}

// These words go into the result text that the golden battles keep, so changing one changes that
// text.
const char* EndName(CBattle::EEndSighting eEnd)
{
    switch (eEnd)
    {
    case CBattle::END_SIDE_GONE:
        return "side-gone";
    case CBattle::END_VICTORY:
        return "victory";
    case CBattle::END_DEFEAT:
        return "defeat";
    default:
        return "none";
    }
}
constexpr std::uintmax_t MAX_CASE_FILE_BYTES = 64 * 1024;
constexpr size_t MAX_CASE_LINE_CHARS = 1024;

// One "key value" line of a case file into the options.
bool ApplyCaseLine(const std::string& strKey, const std::string& strValue, const std::filesystem::path& folder,
                   SBattleRunOptions& options)
{
    // A known key with a bad number fails its own condition, matches no later one and ends in the
    // last branch like an unknown key: "steps-per-pass 11" returns false. A set-up path is kept as
    // written, while an order path is joined to the case file's folder.
    long long n = 0;
    if (strKey == "setup")
        options.strSetupPath = strValue;
    else if (strKey == "orders")
        options.strOrderPath = (folder / strValue).string();
    else if (strKey == "seed" && BR_ParseNumber(strValue, 0, UINT32_MAX, n))
        options.dwSeed = static_cast<DWORD>(n);
    else if (strKey == "steps" && BR_ParseNumber(strValue, 0, INT32_MAX, n))
        options.nSteps = static_cast<int32_t>(n);
    else if (strKey == "max-steps" && BR_ParseNumber(strValue, 0, INT32_MAX, n))
        options.nMaxSteps = static_cast<int32_t>(n);
    else if (strKey == "steps-per-pass" && BR_ParseNumber(strValue, 1, SBattleRunOptions::MAX_STEPS_PER_PASS, n))
        options.nStepsPerPass = static_cast<int32_t>(n);
    else
        return false;
    return true;
}
} // namespace

// On failure nValue keeps its old value.
bool BR_ParseNumber(const std::string& text, long long nLow, long long nHigh, long long& nValue)
{
    char* pEnd = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    const long long n = strtoll(text.c_str(), &pEnd, 10);
    // An end pointer still at the start means no digits were found; one that stops before the
    // terminator means something follows the number, as in "12x".
    if (errno != 0 || pEnd == text.c_str() || *pEnd != 0 || n < nLow || n > nHigh)
        return false;
    nValue = n;
    return true;
}

bool BR_ReadCaseFile(const std::string& strPath, SBattleRunOptions& options, std::string& strError)
{
    std::error_code ec;
    const std::uintmax_t nSize = std::filesystem::file_size(strPath, ec);
    std::ifstream in(strPath);
    if (ec || nSize > MAX_CASE_FILE_BYTES || !in)
    {
        strError = "cannot read the case file " + strPath;
        return false;
    }
    // Made absolute now because main enters the game folder only after the command line is read; a
    // relative order path would then point elsewhere.
    const std::filesystem::path folder = std::filesystem::absolute(strPath, ec).parent_path();
    // The lines go into a copy, so a bad line leaves the caller's options untouched, and keys the
    // file does not name keep the values they came with.
    SBattleRunOptions read = options;
    std::map<std::string, int> seen;
    std::string line;
    for (int nLine = 1; std::getline(in, line); ++nLine)
    {
        const std::string where = strPath + " line " + std::to_string(nLine);
        if (line.size() > MAX_CASE_LINE_CHARS)
        {
            strError = where + " is too long";
            return false;
        }
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string strKey, strValue, strMore;
        if (!(words >> strKey))
            continue;
        // The order of the tests matters: a line is counted as seen only when it has exactly two
        // words, and applied only the first time its key comes. A value cannot contain a blank,
        // since the rest would be read as a third word.
        if (!(words >> strValue) || (words >> strMore) || seen[strKey]++ > 0 ||
            !ApplyCaseLine(strKey, strValue, folder, read))
        {
            strError = where + ": not a known key with one good value, or given twice";
            return false;
        }
    }
    options = read;
    return true;
}

// The first rule broken gives the reason; strError is left alone when all hold.
bool BR_CheckOptions(const SBattleRunOptions& options, std::string& strError)
{
    // The two are equal when both are empty or both are given, and either case is refused.
    if (options.strSetupPath.empty() == options.strReplayName.empty())
        strError = "give a set-up file or a replay name, not both";
    else if (!options.strReplayName.empty() && !options.strOrderPath.empty())
        strError = "a playback takes its orders from the replay: no order file with a replay";
    else if (!options.strReplayName.empty() && !options.strRecordName.empty())
        strError = "a playback is not recorded again";
    else if (options.nStepsPerPass < 1 || options.nStepsPerPass > SBattleRunOptions::MAX_STEPS_PER_PASS)
        strError = "the steps per pass are 1 to 10";
    else if (options.nSteps < -1 || options.nMaxSteps < 0 || options.nHashEvery < 0)
        strError = "step counts are not negative";
    else
        return true;
    return false;
}

bool BR_RunBattle(const SBattleRunOptions& options, SBattleRunResult& result, std::string& strError)
{
    result = SBattleRunResult();
    if (!BR_CheckOptions(options, strError))
        return false;
    // The battle is given a pointer to this object's set-up, so the file is declared before
    // pBattle and thus destroyed after it.
    CBattleSetupFile file;
    if (!LoadSetup(options, file, strError))
        return false;
    ChooseLocalPlayer(file.m_Setup);
    // The campaign data moves to the battle with the set-up.
    file.HandOverCampaignData();
    auto pBattle = std::make_unique<CBattle>(&file.m_Setup);
    if (options.strReplayName.empty())
        pBattle->SetSeed(options.dwSeed);
    if (!pBattle->Init())
    {
        strError = "the battle does not start: " + pBattle->GetStartError();
        return false;
    }
    // The orders go in between Init and the first pass, so those for the earliest steps are
    // already waiting when stepping starts.
    if (!options.strOrderPath.empty() && !SubmitOrders(options.strOrderPath, *pBattle, strError))
        return false;
    RunPasses(options, *pBattle, result);
    // Written after the last pass, also when the step limit ended the run. If writing fails,
    // result is already filled although the call returns false.
    if (pBattle->IsRecording() && !pBattle->WriteReplay())
    {
        strError = "the replay " + options.strRecordName + " cannot be written";
        return false;
    }
    return true;
}

// The hashes kept along the way are not part of this text; main prints them itself.
std::string BR_FormatResult(const SBattleRunResult& result)
{
    std::string text = std::string("end ") + EndName(result.eEnd) + "\n";
    text += "over " + std::to_string(result.bBattleOver ? 1 : 0) + "\n";
    text += "observer " + std::to_string(result.nObserverArmy) + "\n";
    text += "winner";
    if (result.winners.empty())
        text += " none";
    for (int32_t nArmy : result.winners)
        text += " " + std::to_string(nArmy);
    text += "\nsteps " + std::to_string(result.nSteps) + "\n";
    char szHash[32];
    // Padded with zeros to 16 hex digits, so the text has the same width for every hash: 0xab
    // becomes 00000000000000ab.
    snprintf(szHash, sizeof szHash, "%016" PRIx64, result.hash);
    return text + "hash " + szHash + "\n";
}
