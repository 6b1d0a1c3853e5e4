// The armies' flag cloths that our data tree draws against the names the battle screen asks for:
// in a fresh folder the builder draws the camp flags of the program's edition and those of the
// other editions, and every texture that a quick, network or mission battle of any edition may
// choose is there (the other editions read the Cirn clan flags where the builder shares them).
#include "BuildContext.h"
#include "battle/BattleFlagTextures.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using namespace BTTL3D;

// The file of a name in the terrain folder of one of the roots.
bool InTree(const std::string& texture, const std::vector<std::string>& roots)
{
    for (const std::string& root : roots)
    {
        std::error_code ec;
        if (std::filesystem::is_regular_file(PLAT_ResolvePath((root + "terrain\\" + texture).c_str()), ec))
            return true;
    }
    return false;
}

// Every root an edition's files are read from: its own, and Cirn's where the builder shares them.
std::vector<std::string> Roots(EEdition eEdition)
{
    switch (eEdition)
    {
    case EDITION_BEXA:
        return {"Bexa\\", "Cirn\\"};
    case EDITION_DOLV:
        return {"Dolv\\", "Cirn\\"};
    case EDITION_YARV:
        return {"Yarv\\", "Cirn\\"};
    case EDITION_JUSK:
        return {"", "Cirn\\"};
    default:
        return {"Cirn\\"};
    }
}

class BattleFlagTreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PLAT_ClearPathCache();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildCampFlags(context);
        DT_BuildOtherEditionFlags(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
    }
    void TearDown() override { PLAT_ClearPathCache(); }

    CTempFolder m_folder;
};
} // namespace

TEST_F(BattleFlagTreeTest, EveryClanOfTheTablesEveryColourAndTheLastFlagHaveTheirCloth)
{
    for (EEdition eEdition : {EDITION_CIRN, EDITION_BEXA, EDITION_DOLV, EDITION_YARV})
    {
        SFlagSetup setup;
        setup.eEdition = eEdition;
        // A nation outside the tables has no flag of its own in our tree: the colour flags stand in.
        setup.slots[0] = {20, 0};
        setup.exists = [eEdition](const std::string& relative)
        {
            const std::string name = relative.substr(relative.find('\\') + 1);
            return InTree(name, Roots(eEdition));
        };
        for (int32_t nNation = 0; nNation <= 15; ++nNation)
        {
            const std::string texture = GetClanCampFlagTexture(setup, nNation);
            EXPECT_TRUE(InTree(texture, Roots(eEdition))) << eEdition << " nation " << nNation << ": " << texture;
        }
        for (int32_t nColour = 0; nColour < 18; ++nColour)
        {
            setup.slots[0] = {20, nColour};
            const std::string texture = GetClanCampFlagTexture(setup, 20);
            EXPECT_TRUE(InTree(texture, Roots(eEdition))) << eEdition << " colour " << nColour << ": " << texture;
            if (eEdition == EDITION_CIRN)
            {
                EXPECT_NE(texture, std::string(LAST_CLAN_CAMP_FLAG) + ".jpg") << "colour " << nColour;
            }
        }
    }
    EXPECT_TRUE(InTree(std::string(LAST_CLAN_CAMP_FLAG) + ".jpg", {"Cirn\\"}));
}

TEST_F(BattleFlagTreeTest, EveryMissionAndEveryClansFamilyHaveTheirFlags)
{
    SFlagSetup setup;
    setup.eEdition = EDITION_YARV;
    SArmyFlagFacts facts;
    facts.bMissionBattle = true;
    for (int32_t nMission = 0; nMission <= 31; ++nMission)
        for (bool bEnemy : {true, false})
        {
            facts.nMission = nMission;
            facts.bPlayersEnemy = bEnemy;
            const std::string texture = GetArmyFlagTexture(setup, facts, 0);
            EXPECT_TRUE(InTree(texture, Roots(EDITION_YARV))) << nMission << " " << bEnemy << ": " << texture;
        }
    // The families of quick and network battles: the default, and the clans' names by nation id.
    SArmyFlagFacts family;
    for (EEdition eEdition : {EDITION_BEXA, EDITION_JUSK})
    {
        setup.eEdition = eEdition;
        for (int32_t nNation : {0, 1, 7, 12, 23, 61})
            for (bool bNetwork : {false, true})
            {
                family.strFamily = GetFlagFamily(nullptr, false, bNetwork, nNation);
                for (int32_t nFlag = 0; nFlag < 2; ++nFlag)
                {
                    const std::string texture = GetArmyFlagTexture(setup, family, nFlag);
                    EXPECT_TRUE(InTree(texture, Roots(eEdition))) << eEdition << " " << texture;
                }
            }
    }
    family.nArmyNationID = OWN_BANNER_NATION;
    family.dwCampaignFlags = CAMPAIGN_FLAG_OWN_BANNER;
    setup.eEdition = EDITION_BEXA;
    EXPECT_TRUE(InTree(GetArmyFlagTexture(setup, family, 0), Roots(EDITION_BEXA)));
}
