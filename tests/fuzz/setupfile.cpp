// fuzz-libs: battle_setup_file
// The battle runner's set-up file: the set-up record and the campaign data with the generals. The
// maps the samples name are present, so that their records get past the map check; what reads
// writes again and reads back to the same bytes.
#include "FuzzInput.h"
#include "battle/BattleSetupFile.h"

#include <filesystem>
#include <fstream>

namespace
{
void MakeLocalMaps()
{
    static bool s_bMade = false;
    if (s_bMade)
        return;
    std::filesystem::create_directories("Cirn/terrain");
    for (const char* szMap : {"bttl_data_TerrainData_Cirn_F5", "bttl_data_TerrainData_Cirn_C10"})
        std::ofstream(std::string("Cirn/terrain/") + szMap + ".ted") << "map";
    s_bMade = true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    MakeLocalMaps();
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CBattleSetupFile file;
    if (!file.Read(stream))
        return 0;
    FUZZ_ExpectStableRewrite(file, [] { return std::make_unique<CBattleSetupFile>(); });
    return 0;
}
