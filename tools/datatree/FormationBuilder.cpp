// The formation set of data/formations/formations.txt, written with the formation set's own writer
// as the edition's default formations, the formation database the main menu reads, the local
// player's current formation lists and the computer's formation database that a battle reads.
#include "BuildContext.h"
#include "EditionPaths.h"
#include "FormationSource.h"

#include "divisions/FormationSet.h"
#include "foundation/FileStream.h"

#include <fstream>
#include <vector>

namespace
{
constexpr int FILEID_DEFAULT_FORMATIONS = 3725;
constexpr int FILEID_FORMATION_DATABASE = 3727;
constexpr int FILEID_LOCAL_FORMATIONS = 3726;
constexpr int FILEID_COMPUTER_FORMATION_DATABASE = 3728;
} // namespace

std::string DT_FormationName(const std::string& pattern, int id)
{
    // The name is data, never a format: only "%d" means anything in it.
    std::string name;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern.compare(i, 2, "%d") == 0)
        {
            name += std::to_string(id);
            ++i;
        }
        else
            name += pattern[i];
    }
    return name.substr(0, CFormation::NAME_SIZE - 1);
}

namespace
{
bool WriteSet(CFormationSet& set, const std::string& treePath)
{
    CFileStream stream;
    if (!stream.Open(CBuildContext::PrepareOutput(treePath).c_str(), "wb"))
        return false;
    bool bOk = set.Write(stream);
    return stream.Close() != 0 && bOk;
}
} // namespace

void DT_BuildFormations(CBuildContext& context)
{
    std::filesystem::path source = context.Source("formations/formations.txt");
    const std::vector<std::string> outputs = {
        DT_FilePath(FILEID_DEFAULT_FORMATIONS), DT_FilePath(FILEID_FORMATION_DATABASE),
        DT_FilePath(FILEID_LOCAL_FORMATIONS), DT_FilePath(FILEID_COMPUTER_FORMATION_DATABASE)};
    if (context.IsUpToDate(outputs, {source}))
        return;
    std::ifstream in(source);
    if (!in)
        return context.Fail("cannot read " + source.string());
    CFormationSet set;
    std::string error;
    if (!DT_ReadFormationSource(in, set, error))
        return context.Fail(source.string() + ", " + error);
    for (const std::string& output : outputs)
        if (!WriteSet(set, output))
            return context.Fail("cannot write the formation set " + output);
    context.CountWritten(static_cast<int>(outputs.size()));
}
