// A name-list text file: the names that generated persons are given, one file per culture.
//
// The file holds sections. A section begins with a header line that contains one of the section
// titles below; the line after the header is a comment and is skipped; the next line holds the
// number of names N; the next N lines hold one name each. Headers are found by substring search,
// and every search goes on from where the file was left, so the sections are drawn from in the
// order personal name, family name, other name. Lines are read in pieces of at most 256
// characters, as the reader's line buffer holds; "\r\n" counts as "\n".
#pragma once

#include <string>
#include <vector>

constexpr const char* NAMELIST_PERSONAL_MALE = "Personal Name Male";
constexpr const char* NAMELIST_PERSONAL_FEMALE = "Personal Name Female";
constexpr const char* NAMELIST_FAMILY_MALE = "Family Name Male";
constexpr const char* NAMELIST_FAMILY_FEMALE = "Family Name Female";
constexpr const char* NAMELIST_OTHER_MALE = "Other Name Male";
// The longest piece of a line taken at once.
constexpr size_t NAMELIST_LINE_LIMIT = 256;
// Name lists are small texts; a larger file is refused rather than read.
constexpr size_t NAMELIST_MAX_FILE_SIZE = 4 * 1024 * 1024;

// One section as the writer writes it.
struct SNameListSection
{
    std::string header;
    std::vector<std::string> names;
};

class CNameListFile
{
public:
    // What a draw from a section found.
    enum EDraw
    {
        DRAW_NAME,    // a name was drawn
        DRAW_EMPTY,   // the section holds no names: the naming ends here
        DRAW_MISSING, // no such header after the current position, or the file ended inside the section
    };

    // Reads the whole file (the path is resolved); false when it cannot be opened or is too large.
    bool Open(const char* pPath);
    // The same over text held in memory.
    void OpenText(std::string text);

    // Moves past the next line that contains the header; false when none is left.
    bool FindSection(const char* pHeader);
    // Draws one name of the section just found: skips the comment line, reads N, draws k in [1, N]
    // on the default stream and takes the k-th line without its last character.
    EDraw DrawFromSection(std::string& name);
    // FindSection and DrawFromSection together; with bRejectLieutenant a drawn "Lieutenant" is
    // refused and the header search goes on from there.
    EDraw Draw(const char* pHeader, bool bRejectLieutenant, std::string& name);

    // The next piece of a line, line break included when it fits; false at the end of the text.
    bool ReadLine(std::string& piece);

    // The file form of the sections, in their order.
    static std::string Format(const std::vector<SNameListSection>& sections);
    static bool Write(const char* pPath, const std::vector<SNameListSection>& sections);

private:
    std::string m_text;
    size_t m_nPos = 0;
};
