// The formation set of data/formations/formations.txt, written with the formation set's own writer
// as the edition's default formations and as the formation database the main menu reads.
#include "BuildContext.h"
#include "EditionPaths.h"

#include "divisions/FormationSet.h"
#include "foundation/FileStream.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
constexpr int FILEID_DEFAULT_FORMATIONS = 3725;
constexpr int FILEID_FORMATION_DATABASE = 3727;

struct SFormationLine
{
    std::string kind;
    int firstID = 0;
    int lastID = 0;
    std::string name;
    std::string shape;
    int spacing = 100;
    int sizeClass = 0;
    int parent = -1;
    uint32_t units = 0;
    uint32_t flags = 0;
};

// Slot i of n in the shape, spacing s apart; the front is towards -y.
CPoint2i ShapePoint(const std::string& shape, int i, int n, int s)
{
    int rank = (i + 1) / 2;      // 0, 1, 1, 2, 2, ...
    int side = (i % 2) ? -1 : 1; // alternately left and right of the centre
    if (shape == "column")
        return CPoint2i(0, i * s);
    if (shape == "wedge")
        return CPoint2i(side * rank * s, rank * s / 2);
    if (shape == "crescent")
        return CPoint2i(side * rank * s, -(rank * rank * s) / 8);
    if (shape == "echelon")
        return CPoint2i(i * s - (n - 1) * s / 2, i * s / 3);
    if (shape == "square")
    {
        int perRow = std::max(2, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
        int row = i / perRow, col = i % perRow;
        return CPoint2i(col * s - (perRow - 1) * s / 2, row * s);
    }
    return CPoint2i(side * rank * s, 0); // line
}

bool ParseLine(const std::string& text, SFormationLine& line)
{
    std::istringstream in(text);
    std::string ids;
    in >> line.kind >> ids;
    size_t dash = ids.find('-');
    line.firstID = atoi(ids.c_str());
    line.lastID = dash == std::string::npos ? line.firstID : atoi(ids.c_str() + dash + 1);
    size_t open = text.find('"'), close = text.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos || line.lastID < line.firstID)
        return false;
    line.name = text.substr(open + 1, close - open - 1);
    std::istringstream rest(text.substr(close + 1));
    rest >> line.shape >> line.spacing;
    std::string option;
    while (rest >> option)
    {
        size_t eq = option.find('=');
        if (eq == std::string::npos)
            return false;
        std::string key = option.substr(0, eq), value = option.substr(eq + 1);
        if (key == "size")
            line.sizeClass = atoi(value.c_str());
        else if (key == "parent")
            line.parent = atoi(value.c_str());
        else if (key == "units")
            line.units = static_cast<uint32_t>(std::stoul(value, nullptr, 16));
        else if (key == "flags")
            line.flags = static_cast<uint32_t>(std::stoul(value, nullptr, 16));
        else
            return false;
    }
    return line.kind == "batt" || line.kind == "div" || line.kind == "army";
}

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
void ApplyCommon(CFormation& formation, const SFormationLine& line, int id)
{
    formation.SetName(DT_FormationName(line.name, id).c_str());
    formation.m_nSizeClass = static_cast<BYTE>(line.sizeClass);
    formation.m_nParentID = line.parent;
    formation.m_dwUnitTypeMask = line.units;
    formation.m_dwFlagMask = line.flags;
}

void AddFormations(CFormationSet& set, const SFormationLine& line)
{
    for (int id = line.firstID; id <= line.lastID; ++id)
    {
        if (line.kind == "batt")
        {
            auto* p = new CBattFormation(id);
            ApplyCommon(*p, line, id);
            for (int i = 1; i < CBattFormation::SLOT_COUNT; ++i)
                p->m_aptSlot[i] = ShapePoint(line.shape, i - 1, CBattFormation::SLOT_COUNT - 1, line.spacing) +
                                  CPoint2i(0, line.spacing);
            p->m_nWidth = p->GetWidth();
            p->m_nDepth = p->GetDepth();
            set.m_BattFormations.AddTail(p);
        }
        else if (line.kind == "div")
        {
            auto* p = new CDivFormation(id);
            ApplyCommon(*p, line, id);
            for (int i = 0; i < CDivFormation::SLOT_COUNT; ++i)
                p->m_aptSlot[i] = ShapePoint(line.shape, i, CDivFormation::SLOT_COUNT, line.spacing);
            set.m_DivFormations.AddTail(p);
        }
        else
        {
            auto* p = new CArmyFormation(id);
            ApplyCommon(*p, line, id);
            for (int i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
            {
                p->m_aptSlot[i] = ShapePoint(line.shape, i, CArmyFormation::SLOT_COUNT, line.spacing);
                p->m_abySlotDivision[i] = static_cast<BYTE>(i);
            }
            set.m_ArmyFormations.AddTail(p);
        }
    }
}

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
    std::string defaults = DT_FilePath(FILEID_DEFAULT_FORMATIONS);
    std::string database = DT_FilePath(FILEID_FORMATION_DATABASE);
    if (context.IsUpToDate({defaults, database}, {source}))
        return;
    std::ifstream in(source);
    if (!in)
        return context.Fail("cannot read " + source.string());
    CFormationSet set;
    std::string text;
    while (std::getline(in, text))
    {
        if (text.empty() || text[0] == '#' || text.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        SFormationLine line;
        if (!ParseLine(text, line))
            return context.Fail("bad formation line: " + text);
        AddFormations(set, line);
    }
    if (!WriteSet(set, defaults) || !WriteSet(set, database))
        return context.Fail("cannot write the formation set");
    context.CountWritten(2);
}
