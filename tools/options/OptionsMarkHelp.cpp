// Marks the help pages of one screen as shown in an options file, as the game does once a player
// has seen them, so that a window test's screen opens without them:
//     options_mark_help <options file> <help page set>
// A missing file starts from the default options. Exits with 1 (and a line on the error stream)
// when the file cannot be read or written, with 2 for a wrong command line; --help prints the usage.
#include "foundation/FileStream.h"
#include "shell/OptionsInfo.h"

#include "ToolArguments.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    constexpr const char* USAGE = "options_mark_help <options file> <help page set>";
    if (TOOL_AsksForHelp(argc, argv))
        return TOOL_PrintUsage(USAGE);
    if (argc != 3 || !*argv[1])
        return TOOL_WrongCommandLine("options_mark_help", "give an options file and a help page set", USAGE);
    long long nPage = 0;
    if (!TOOL_ParseWholeNumber(argv[2], 0, NUM_HELP_PAGES - 1, nPage))
    {
        const std::string why = std::string("no help page set ") + argv[2];
        return TOOL_WrongCommandLine("options_mark_help", why.c_str(), USAGE);
    }
    COptionsInfo options;
    if (std::filesystem::exists(argv[1]) && !options.LoadFromFile(argv[1]))
    {
        fprintf(stderr, "options_mark_help: cannot read %s\n", argv[1]);
        return 1;
    }
    options.m_abHelpShown[nPage] = 1;
    if (!options.SaveToFile(argv[1]))
    {
        fprintf(stderr, "options_mark_help: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
