// Marks the help pages of one screen as shown in an options file, as the game does once a player
// has seen them, so that a window test's screen opens without them:
//     options_mark_help <options file> <help page set>
// A missing file starts from the default options. Exits with 1 (and a line on the error stream)
// when the file cannot be read or written.
#include "foundation/FileStream.h"
#include "shell/OptionsInfo.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        fprintf(stderr, "usage: %s <options file> <help page set>\n", argv[0]);
        return 2;
    }
    char* pEnd = nullptr;
    const long nPage = strtol(argv[2], &pEnd, 10);
    if (*argv[2] == '\0' || *pEnd != '\0' || nPage < 0 || nPage >= NUM_HELP_PAGES)
    {
        fprintf(stderr, "options_mark_help: no help page set %s\n", argv[2]);
        return 2;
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
