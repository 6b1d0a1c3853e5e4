// The names the game's person-name map turns into texts: every name of the name lists, as itself
// (generated persons are looked up by their stored names), and the name keys of the listed persons
// of the campaign start list (full, other, common and short name, by key). The text step gives each
// distinct text a block of the text file and writes the entries into the name lookup file's person
// section.
#pragma once

#include "BuildContext.h"

#include "persons/NameListFile.h"

#include <filesystem>
#include <string>
#include <vector>

struct SPersonNameEntry
{
    std::string name; // the name or key, narrow (Windows-1252) as persons hold it
    std::string text; // what the player sees, narrow as well
};

// A name-list source: "# comment" lines, "[Section title]" lines, and a name a line under each
// section. False for a missing file, a name before any section or a name longer than a list line.
bool DT_ReadNameSource(const std::filesystem::path& source, std::vector<SNameListSection>& sections);

// The entries of the name-list sources that exist and of the campaign start list when it is in the
// tree; the files read go to inputs. False, with the failure told to the context, when two listed
// persons would share a key with different names.
bool DT_CollectPersonNames(CBuildContext& context, std::vector<SPersonNameEntry>& entries,
                           std::vector<std::filesystem::path>& inputs);

// The names of the nations of the campaign start list when it is in the tree, each its own text:
// the dialogs that name a nation find it in the lookup file's nation section (without it they fall
// back to a person of that name). False, told to the context, when the list cannot be read.
bool DT_CollectNationNames(CBuildContext& context, std::vector<SPersonNameEntry>& entries);

// The name lookup file: the source's lines with the entries and their block indexes written inside
// the person-name and the nation-name sections. False when the source lacks either section.
bool DT_FormatNameLookup(const std::string& source, const std::vector<std::pair<std::string, int>>& persons,
                         const std::vector<std::pair<std::string, int>>& nations, std::string& out);
