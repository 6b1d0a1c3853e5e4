// Prints the fields of an options file, one "name=value" a line, as the program reads them:
//     options_print <options file>
// Exits with 1 (and a line on the error stream) when the file cannot be read, with 2 for a wrong
// command line; --help prints the usage.
#include "foundation/FileStream.h"
#include "foundation/StringConversion.h"
#include "shell/OptionsInfo.h"

#include "ToolArguments.h"

#include <cstdio>

int main(int argc, char** argv)
{
    constexpr const char* USAGE = "options_print <options file>";
    if (TOOL_AsksForHelp(argc, argv))
        return TOOL_PrintUsage(USAGE);
    if (argc != 2 || !*argv[1])
        return TOOL_WrongCommandLine("options_print", "give one options file", USAGE);
    COptionsInfo options;
    CFileStream stream;
    if (!stream.Open(argv[1], "rb") || !options.Read(stream))
    {
        fprintf(stderr, "options_print: cannot read %s\n", argv[1]);
        return 1;
    }
    printf("version=%d\n", options.m_nVersion);
    char szVersion[64];
    STR_WideToNarrow(szVersion, options.m_strVersion.GetText(), sizeof(szVersion));
    printf("version_text=%s\n", szVersion);
    printf("music=%d\n", options.m_bMusic);
    printf("music_volume=%d\n", options.m_nMusicVolume);
    printf("high_quality_music=%d\n", options.m_bHighQualityMusic);
    printf("sound_effects=%d\n", options.m_bSoundEffects);
    printf("effects_volume=%d\n", options.m_nEffectsVolume);
    printf("step_interval=%d\n", options.m_nStepInterval);
    printf("scroll_level=%d\n", options.GetScrollLevel());
    printf("display_mode=%d\n", options.m_nDisplayMode);
    printf("fog=%d\n", options.m_bFog);
    printf("high_detail_textures=%d\n", options.m_bHighDetailTextures);
    printf("high_detail_units=%d\n", options.m_bHighDetailUnits);
    printf("high_detail_base_texture=%d\n", options.m_bHighDetailBaseTexture);
    printf("fire=%d\n", options.m_bFire);
    printf("dust=%d\n", options.m_bDust);
    printf("precipitation=%d\n", options.m_bPrecipitation);
    printf("scroll_army_to_army=%d\n", options.m_bScrollArmyToArmy);
    return 0;
}
