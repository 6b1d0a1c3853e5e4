// The world map's debug key writes two tables for the designers: "!PersonData Normal.txt", one line
// per listed person (name, id, leadership, combat skill, political skill, intelligence, and the
// skills with division types 0, 1, 2 and 4, all without item bonuses), and "!CastleData Normal.txt",
// one line per castle (name, id, the base outputs of categories 1, 0, 2, 3 and 5 cut to integers).
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "persons/Person.h"

#include "platform/PathResolver.h"

#include <cstdio>

namespace
{
constexpr const char* PERSON_DUMP = "!PersonData Normal.txt";
constexpr const char* CASTLE_DUMP = "!CastleData Normal.txt";
} // namespace

void CCampaignData::WriteDebugDumps() const
{
    if (FILE* pFile = std::fopen(PLAT_ResolvePath(PERSON_DUMP).c_str(), "wt"))
    {
        for (const CPerson* pPerson : m_PersonList)
            if (pPerson->m_bListed)
                std::fprintf(pFile, "%s,%d,%d,%d,%d,%d,%d,%d,%d,%d \n", pPerson->GetFullName(), pPerson->GetID(),
                             pPerson->GetLeadership(false), pPerson->GetCombatSkill(false), pPerson->m_nPoliticalSkill,
                             pPerson->GetIntelligence(false), pPerson->GetDivisionTypeSkill(0),
                             pPerson->GetDivisionTypeSkill(1), pPerson->GetDivisionTypeSkill(2),
                             pPerson->GetDivisionTypeSkill(4));
        std::fclose(pFile);
    }
    if (FILE* pFile = std::fopen(PLAT_ResolvePath(CASTLE_DUMP).c_str(), "wt"))
    {
        for (const CCastle* pCastle : m_CastleList)
            std::fprintf(
                pFile, "%s,%d,%d,%d,%d,%d,%d \n", pCastle->GetName(), pCastle->m_nCastleID,
                static_cast<int32_t>(pCastle->GetBaseOutput(1)), static_cast<int32_t>(pCastle->GetBaseOutput(0)),
                static_cast<int32_t>(pCastle->GetBaseOutput(2)), static_cast<int32_t>(pCastle->GetBaseOutput(3)),
                static_cast<int32_t>(pCastle->GetBaseOutput(5)));
        std::fclose(pFile);
    }
}
