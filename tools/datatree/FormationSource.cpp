// Reading the formation source: one formation line makes one formation per id of its range; a
// condition line adds a battle condition to army formations already made.
#include "FormationSource.h"
#include "BuildContext.h"

#include "divisions/FormationSet.h"
#include "units/OrderTypes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace
{
// Turns the text into linked formation objects in two stages. DT_ReadFormationSource joins
// continued lines and hands each whole line to ReadLine, which either parses a formation line into
// an SFormationLine and makes the objects from it, or adds conditions to army formations already
// in the set. Once all lines are read, CheckSet tests ids and references across the set, and
// FillArmyChildLists derives the child lists from the parents. Each parser returns false with a
// message in error, and the first failure ends the reading, leaving in the set what was made so
// far.
bool Fault(std::string& error, std::string what)
{
    error = std::move(what);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Values

bool ParseInt(const std::string& text, int32_t nLow, int32_t nHigh, int32_t& n)
{
    // from_chars takes neither leading blanks nor a plus sign, and the test against pEnd refuses
    // trailing text, so "12x" and an empty string both fail. A number outside the limits may
    // already stand in n when false is returned, so callers use n only on success.
    const char* pEnd = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), pEnd, n);
    return ec == std::errc() && p == pEnd && n >= nLow && n <= nHigh;
}

bool ParseHex(const std::string& text, uint32_t& n)
{
    // The digits stand without a prefix: "0x10" stops after the 0 and is refused.
    const char* pEnd = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), pEnd, n, 16);
    return !text.empty() && ec == std::errc() && p == pEnd;
}

bool ParseReal(const std::string& text, float fLow, float fHigh, float& f)
{
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    const char* pEnd = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), pEnd, f);
    return ec == std::errc() && p == pEnd && std::isfinite(f) && f >= fLow && f <= fHigh;
}

// "a" or "a-b", ascending or descending; either number may carry a minus sign ("-826--801").
bool ParseRange(const std::string& text, std::vector<int32_t>& ids)
{
    // The separator is the first minus that follows a digit, so a sign isn't taken for it. In
    // "-826--801" that is the one at index 4, which leaves -826 and -801 and gives 26 ids.
    size_t nDash = std::string::npos;
    for (size_t i = 1; i < text.size() && nDash == std::string::npos; ++i)
        if (text[i] == '-' && std::isdigit(static_cast<unsigned char>(text[i - 1])))
            nDash = i;
    int32_t nFirst = 0, nLast = 0;
    if (!ParseInt(text.substr(0, nDash), -DT_FORMATION_MAX_ID, DT_FORMATION_MAX_ID, nFirst))
        return false;
    nLast = nFirst;
    if (nDash != std::string::npos &&
        !ParseInt(text.substr(nDash + 1), -DT_FORMATION_MAX_ID, DT_FORMATION_MAX_ID, nLast))
        return false;
    // Bounds the list to DT_FORMATION_MAX_RANGE ids, since a range from a to b holds one more than
    // their difference.
    if (std::abs(nLast - nFirst) >= DT_FORMATION_MAX_RANGE)
        return false;
    // Counting down for a descending range keeps the order as written, which matters where two
    // ranges are paired place by place.
    const int32_t nStep = nLast >= nFirst ? 1 : -1;
    ids.clear();
    for (int32_t n = nFirst;; n += nStep)
    {
        ids.push_back(n);
        if (n == nLast)
            break;
    }
    return true;
}

// One value for every slot, or one per slot separated by commas.
bool ParseSlotList(const std::string& text, int32_t nLow, int32_t nHigh, std::vector<int32_t>& values)
{
    values.clear();
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
    {
        int32_t n = 0;
        if (!ParseInt(item, nLow, nHigh, n))
            return false;
        values.push_back(n);
    }
    if (values.size() == 1)
        values.assign(CArmyFormation::SLOT_COUNT, values.front());
    // Any count other than one or SLOT_COUNT is an error; a short list isn't padded.
    return values.size() == static_cast<size_t>(CArmyFormation::SLOT_COUNT);
}

// Narrows the numeric range that ParseOption allows to the orders named here; a number in that
// range that is none of them is refused.
bool IsOrderType(int32_t n)
{
    for (int32_t nType :
         {ORDER_CHARGE, ORDER_ATTACK, ORDER_MOVE, ORDER_REGROUP, ORDER_STAND_GUARD, ORDER_RETREAT, ORDER_DEFEND})
        if (n == nType)
            return true;
    return false;
}

// The values of a range option: one for all ids, or a range as long as the ids' (pairwise).
bool ParsePerID(const std::string& text, size_t nIDs, std::vector<int32_t>& values)
{
    // Pairs by place: for ids 101-103, "203-201" gives 203 to 101, 202 to 102 and 201 to 103,
    // while a single "200" serves all three. The ids must therefore be parsed before any option
    // that comes here.
    if (!ParseRange(text, values))
        return false;
    if (values.size() == 1)
        values.assign(nIDs, values.front());
    return values.size() == nIDs;
}

// ---------------------------------------------------------------------------------------------
// Shapes

// Slot i of n in the shape, spacing s apart; the front is towards -y.
CPoint2i ShapePoint(const std::string& shape, int i, int n, int s)
{
    // Slots spread outwards from the centre, so that slot 0 is the middle one. Slot 3 at spacing
    // 100 has rank 2 and side -1: a line puts it at (-200, 0), a wedge at (-200, 100) behind the
    // point, a crescent at (-200, -50) with the wings bent forward.
    int rank = (i + 1) / 2;      // 0, 1, 1, 2, 2, ...
    int side = (i % 2) ? -1 : 1; // alternately left and right of the centre
    if (shape == "column")
        return CPoint2i(0, i * s);
    if (shape == "wedge")
        return CPoint2i(side * rank * s, rank * s / 2);
    if (shape == "crescent")
        return CPoint2i(side * rank * s, -(rank * rank * s) / 8);
    // The row is centred sideways while each slot stands a third of the spacing further back: slot
    // 1 of 5 at spacing 100 comes to (-100, 33).
    if (shape == "echelon")
        return CPoint2i(i * s - (n - 1) * s / 2, i * s / 3);
    if (shape == "square")
    {
        // The row length is the square root rounded up, at least two: 10 slots make rows of 4, and
        // slot 5 stands in row 1, column 1, at (-50, 100) for spacing 100. A short last row keeps
        // the columns of the full ones and isn't centred anew.
        int perRow = std::max(2, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
        int row = i / perRow, col = i % perRow;
        return CPoint2i(col * s - (perRow - 1) * s / 2, row * s);
    }
    return CPoint2i(side * rank * s, 0); // line
}

// Has to name the same shapes as ShapePoint, whose last return draws any name without a branch of
// its own as a line.
bool IsShape(const std::string& shape)
{
    for (const char* p : {"line", "column", "wedge", "square", "echelon", "crescent"})
        if (shape == p)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Formation lines

struct SFormationLine
{
    // One formation line after parsing, shared by all formations of its id range. The lists over
    // slots stay empty when their option is absent, and the slots then keep what the formation's
    // constructor gave them.
    std::string kind;
    std::vector<int32_t> ids;
    std::string name;
    std::string shape;
    int32_t spacing = 100;
    int32_t sizeClass = 0;
    std::vector<int32_t> parents; // one per id
    uint32_t units = 0;
    uint32_t flags = 0;
    float readiness = -1.0f;                                               // below 0: the kind's own default
    std::vector<int32_t> divisionFormations, orders, engagements, reaches; // empty or one per slot
};

// The quoted name and what stands before and after it.
bool SplitAtName(const std::string& text, std::string& head, std::string& name, std::string& tail)
{
    // The first two quotes bound the name, so it can hold blanks but no quote of its own. Without
    // an opening quote close becomes npos as well, and one test covers both cases.
    size_t open = text.find('"'), close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos)
        return false;
    head = text.substr(0, open);
    name = text.substr(open + 1, close - open - 1);
    tail = text.substr(close + 1);
    return true;
}

bool ParseOption(const std::string& key, const std::string& value, SFormationLine& line, std::string& error)
{
    // The options with bArmy in their test are unknown to the other two kinds, so that a slot list
    // on a "div" line is an error and isn't silently dropped. An option given twice overwrites the
    // first.
    const bool bArmy = line.kind == "army";
    const int32_t nMaxDistance = DT_FORMATION_MAX_DISTANCE;
    bool bOk = false;
    if (key == "size")
        bOk = ParseInt(value, 0, 4, line.sizeClass);
    else if (key == "parent")
        bOk = ParsePerID(value, line.ids.size(), line.parents);
    else if (key == "units")
        bOk = ParseHex(value, line.units);
    else if (key == "flags")
        bOk = ParseHex(value, line.flags);
    else if (bArmy && key == "ready")
        bOk = ParseReal(value, 0.01f, 1.0f, line.readiness);
    else if (bArmy && key == "divs")
        bOk = ParseSlotList(value, 0, DT_FORMATION_MAX_ID, line.divisionFormations);
    else if (bArmy && key == "orders")
        bOk = ParseSlotList(value, 0, ORDER_DEFEND, line.orders) &&
              std::all_of(line.orders.begin(), line.orders.end(), IsOrderType);
    else if (bArmy && key == "engage")
        bOk = ParseSlotList(value, 0, 10, line.engagements);
    else if (bArmy && key == "reach")
        bOk = ParseSlotList(value, -1, nMaxDistance, line.reaches);
    else
    {
        error = "unknown option " + key + " for a " + line.kind + " formation";
        return false;
    }
    if (!bOk)
        error = "bad value of " + key + ": " + value;
    return bOk;
}

bool ParseFormationLine(const std::string& text, SFormationLine& line, std::string& error)
{
    std::string head, tail;
    if (!SplitAtName(text, head, line.name, tail))
        return Fault(error, "the name must stand in double quotes");
    // Only the kind and the ids may stand before the name; missing ids leave an empty string,
    // which ParseRange refuses.
    std::istringstream headIn(head);
    std::string ids, extra;
    headIn >> line.kind >> ids;
    if (headIn >> extra)
        return Fault(error, "unexpected " + extra + " before the name");
    if (!ParseRange(ids, line.ids))
        return Fault(error, "bad ids " + ids);
    // Without a parent option every formation is a root, marked by -1. This must come after the
    // ids, whose number it takes, and before the options, which may replace it.
    line.parents.assign(line.ids.size(), -1);
    std::istringstream rest(tail);
    std::string spacing;
    rest >> line.shape >> spacing;
    if (!IsShape(line.shape))
        return Fault(error, "unknown shape " + line.shape);
    if (!ParseInt(spacing, 1, DT_FORMATION_MAX_SPACING, line.spacing))
        return Fault(error, "bad spacing " + spacing);
    std::string option;
    // Options are split at blanks, so a value can't contain one: a slot list is written "1,2,3"
    // without spaces.
    while (rest >> option)
    {
        size_t eq = option.find('=');
        if (eq == std::string::npos)
            return Fault(error, "an option is key=value: " + option);
        if (!ParseOption(option.substr(0, eq), option.substr(eq + 1), line, error))
            return false;
    }
    return true;
}

// Sets what the three kinds have in common. The name is a pattern filled in per id, so "Guard %d"
// over ids 7-9 makes "Guard 7", "Guard 8" and "Guard 9".
void ApplyCommon(CFormation& formation, const SFormationLine& line, size_t nIndex)
{
    const int32_t nID = line.ids[nIndex];
    formation.SetName(DT_FormationName(line.name, nID).c_str());
    formation.m_nSizeClass = static_cast<BYTE>(line.sizeClass);
    formation.m_nParentID = line.parents[nIndex];
    formation.m_dwUnitTypeMask = line.units;
    formation.m_dwFlagMask = line.flags;
}

CArmyFormation* MakeArmyFormation(const SFormationLine& line, size_t nIndex)
{
    auto* p = new CArmyFormation(line.ids[nIndex]);
    ApplyCommon(*p, line, nIndex);
    // The line's -1 means that no value was given; a given one is at least 0.01.
    if (line.readiness >= 0.0f)
        p->m_fFactor = line.readiness;
    for (int i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
    {
        const size_t s = static_cast<size_t>(i);
        p->m_aptSlot[i] = ShapePoint(line.shape, i, CArmyFormation::SLOT_COUNT, line.spacing);
        // Slot i is given to division i, so the list options count divisions in the same order as
        // slots.
        p->m_abySlotDivision[i] = static_cast<BYTE>(i);
        if (!line.divisionFormations.empty())
            p->m_anSlotValueA[i] = line.divisionFormations[s];
        if (!line.orders.empty())
            p->m_anSlotOrderFlags[i] = line.orders[s];
        if (!line.engagements.empty())
            p->m_anSlotValueC[i] = line.engagements[s];
        if (!line.reaches.empty())
            p->m_anSlotValueD[i] = line.reaches[s];
    }
    return p;
}

// Makes one object per id and appends it to the list of its kind, so the order of the source
// becomes the order of the set. Nothing here keeps or deletes the pointers after AddTail.
void AddFormations(CFormationSet& set, const SFormationLine& line)
{
    for (size_t n = 0; n < line.ids.size(); ++n)
    {
        const int32_t id = line.ids[n];
        if (line.kind == "batt")
        {
            // Slot 0 keeps its constructor's position. The others form the shape one spacing
            // behind the origin: in a line at spacing 100, slot 1 stands at (0, 100), slot 2 at
            // (-100, 100) and slot 3 at (100, 100).
            auto* p = new CBattFormation(id);
            ApplyCommon(*p, line, n);
            for (int i = 1; i < CBattFormation::SLOT_COUNT; ++i)
                p->m_aptSlot[i] = ShapePoint(line.shape, i - 1, CBattFormation::SLOT_COUNT - 1, line.spacing) +
                                  CPoint2i(0, line.spacing);
            // Stored only after the slots are placed, so that both calls see the final positions.
            p->m_nWidth = p->GetWidth();
            p->m_nDepth = p->GetDepth();
            set.m_BattFormations.AddTail(p);
        }
        else if (line.kind == "div")
        {
            auto* p = new CDivFormation(id);
            ApplyCommon(*p, line, n);
            for (int i = 0; i < CDivFormation::SLOT_COUNT; ++i)
                p->m_aptSlot[i] = ShapePoint(line.shape, i, CDivFormation::SLOT_COUNT, line.spacing);
            set.m_DivFormations.AddTail(p);
        }
        else
            set.m_ArmyFormations.AddTail(MakeArmyFormation(line, n));
    }
}

// ---------------------------------------------------------------------------------------------
// Condition lines

// A limit of a battle condition: a share (0 leaves it off) or a distance (-1 leaves it off).
struct SConditionLimit
{
    // Exactly one of the two member pointers is set; ApplyLimit tells by it whether to read a real
    // number or an integer and which field of the condition to write.
    const char* pKey;
    float CBattleConditionFormation::*pShare;
    int32_t CBattleConditionFormation::*pDistance;
};

// The lower limits ("min") and upper limits ("max") the army's situation is held to; the front gap
// is an upper limit in the editions with features of their own, a lower one in the other.
constexpr SConditionLimit CONDITION_LIMITS[] = {
    {"share01min", &CBattleConditionFormation::m_fMinRatioA, nullptr},
    {"share23min", &CBattleConditionFormation::m_fMinRatioB, nullptr},
    {"share45min", &CBattleConditionFormation::m_fMinRatioC, nullptr},
    {"share01max", &CBattleConditionFormation::m_fMaxRatioA, nullptr},
    {"share23max", &CBattleConditionFormation::m_fMaxRatioB, nullptr},
    {"share45max", &CBattleConditionFormation::m_fMaxRatioC, nullptr},
    {"gap01min", nullptr, &CBattleConditionFormation::m_nMinDiffA},
    {"gap23min", nullptr, &CBattleConditionFormation::m_nMinDiffB},
    {"gap45min", nullptr, &CBattleConditionFormation::m_nMinDiffC},
    {"gap01max", nullptr, &CBattleConditionFormation::m_nMaxDiffA},
    {"gap23max", nullptr, &CBattleConditionFormation::m_nMaxDiffB},
    {"frontgap", nullptr, &CBattleConditionFormation::m_nMaxValueG},
    {"distancemax", nullptr, &CBattleConditionFormation::m_nMaxDistance},
    {"targetdepthmax", nullptr, &CBattleConditionFormation::m_nMaxOffsetA},
    {"enemydepthmax", nullptr, &CBattleConditionFormation::m_nMaxOffsetB},
};

bool ApplyLimit(CBattleConditionFormation& condition, const std::string& key, const std::string& value,
                std::string& error)
{
    for (const SConditionLimit& limit : CONDITION_LIMITS)
    {
        if (key != limit.pKey)
            continue;
        // A share runs from 0 to 1 and a distance from -1 up, so both can be written out as
        // switched off. "share01min=0.4" puts 0.4 into m_fMinRatioA.
        bool bOk = limit.pShare ? ParseReal(value, 0.0f, 1.0f, condition.*limit.pShare)
                                : ParseInt(value, -1, DT_FORMATION_MAX_DISTANCE, condition.*limit.pDistance);
        if (!bOk)
            error = "bad value of " + key + ": " + value;
        return bOk;
    }
    error = "unknown condition limit " + key;
    return false;
}

// cond ids "name" to=ids limit=value ...: a condition for each formation of the ids, switching to
// the target of the same place in the target range (or to the one target).
bool AddConditions(const std::string& text, CFormationSet& set, std::string& error)
{
    std::string head, name, tail;
    if (!SplitAtName(text, head, name, tail))
        return Fault(error, "the name must stand in double quotes");
    // The head has the form of a formation line's, but the ids name formations that must already
    // exist.
    std::istringstream headIn(head);
    std::string kind, idText, extra;
    headIn >> kind >> idText;
    std::vector<int32_t> ids, targets;
    if ((headIn >> extra) || !ParseRange(idText, ids))
        return Fault(error, "bad ids of a condition");
    std::istringstream rest(tail);
    // The limits are only collected here and applied per formation below, so "to=" may stand
    // anywhere among them and each condition gets its own copy.
    std::vector<std::pair<std::string, std::string>> limits;
    std::string option;
    while (rest >> option)
    {
        size_t eq = option.find('=');
        if (eq == std::string::npos)
            return Fault(error, "a limit is key=value: " + option);
        if (option.substr(0, eq) == "to")
        {
            if (!ParsePerID(option.substr(eq + 1), ids.size(), targets))
                return Fault(error, "bad targets " + option);
        }
        else
            limits.emplace_back(option.substr(0, eq), option.substr(eq + 1));
    }
    // A successful ParsePerID gives at least one target, so an empty list means that "to=" was
    // absent.
    if (targets.empty())
        return Fault(error, "a condition needs its target formation (to=)");
    // Ids and targets go pairwise: "cond 10-12" with "to=20-22" leads from 10 to 20, 11 to 21 and
    // 12 to 22. The source formation must stand earlier in the text, but the target may follow
    // later, since CheckArmyFormation looks for it after all lines are read.
    for (size_t n = 0; n < ids.size(); ++n)
    {
        CArmyFormation* pFormation = set.m_ArmyFormations.GetFormation(ids[n]);
        if (!pFormation || ids[n] == CArmyFormationList::RANDOM_FORMATION_ID)
            return Fault(error, "a condition for army formation " + std::to_string(ids[n]) + ", not made above");
        // Held by a unique_ptr until it is complete, so that a bad limit frees it;
        // AddBattleCondition then gets the released pointer.
        auto pCondition = std::make_unique<CBattleConditionFormation>();
        // The condition's name is used as written, without the id that a formation's pattern takes
        // in.
        pCondition->m_szName = CMyString(name);
        pCondition->m_nTargetFormationID = targets[n];
        pCondition->m_nSourceFormationID = ids[n];
        for (const auto& [key, value] : limits)
            if (!ApplyLimit(*pCondition, key, value, error))
                return false;
        pFormation->AddBattleCondition(pCondition.release());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The set as a whole

template <class TList> bool FindDuplicate(const TList& list, int32_t& nDuplicate)
{
    // Works on one list at a time, so a battalion and an army formation may share an id, but two
    // army formations may not.
    std::set<int32_t> seen;
    for (const auto* pFormation : list)
        if (!seen.insert(pFormation->m_nID).second)
        {
            nDuplicate = pFormation->m_nID;
            return true;
        }
    return false;
}

// Checks what one army formation refers to. Its parent, division formations and condition targets
// must be in the set; RANDOM_FORMATION_ID needs no entry as a parent or a target. Size and parent
// go together: "size=2" without a parent fails, and so does a parent without a size, because the
// size then stays 0.
bool CheckArmyFormation(const CFormationSet& set, const CArmyFormation& f, std::string& error)
{
    const CArmyFormationList& list = set.m_ArmyFormations;
    const std::string what = "army formation " + std::to_string(f.m_nID);
    const int32_t nParent = f.m_nParentID;
    if (nParent != -1 && nParent != CArmyFormationList::RANDOM_FORMATION_ID && !list.GetFormation(nParent))
        return Fault(error, what + ": its parent " + std::to_string(nParent) + " is not in the set");
    // A base formation (size class 0) is its own type; a derived one has a size class of its own.
    if ((f.m_nSizeClass == 0) != (nParent == -1))
        return Fault(error, what + ": size class 0 belongs to a root formation and only there");
    // Follows the parents up to a root. Among N formations a chain without a loop has at most N -
    // 1 steps, so more steps than formations prove a loop: two that name each other are caught at
    // nSteps 3. A formation that is its own parent passes the lookup above and is caught here.
    const CArmyFormation* pCurrent = &f;
    for (int32_t nSteps = 0; pCurrent && pCurrent->m_nParentID != -1; ++nSteps)
    {
        if (nSteps > list.GetCount())
            return Fault(error, what + ": its chain of parents runs in a loop");
        // The random formation ends the chain like a root. A missing ancestor ends it too, and is
        // reported when the formation that names it is checked itself.
        pCurrent = pCurrent->m_nParentID == CArmyFormationList::RANDOM_FORMATION_ID
                       ? nullptr
                       : list.GetFormation(pCurrent->m_nParentID);
    }
    // Covers all slots, including those left at the constructor's value when the line has no
    // "divs".
    for (int32_t nDivFormation : f.m_anSlotValueA)
        if (!set.m_DivFormations.GetFormation(nDivFormation))
            return Fault(error, what + ": division formation " + std::to_string(nDivFormation) + " is not in the set");
    for (const CBattleConditionFormation* pCondition : f.m_BattleConditions)
    {
        const int32_t nTarget = pCondition->m_nTargetFormationID;
        if (nTarget != CArmyFormationList::RANDOM_FORMATION_ID && !list.GetFormation(nTarget))
            return Fault(error, what + ": condition target " + std::to_string(nTarget) + " is not in the set");
    }
    return true;
}

// Runs only when the whole text is read, because parents, targets and division formations may be
// named before the lines that make them. Duplicates are looked for first, so that each id the
// later lookups use stands for one formation of its kind.
bool CheckSet(const CFormationSet& set, std::string& error)
{
    int32_t nDuplicate = 0;
    if (FindDuplicate(set.m_BattFormations, nDuplicate) || FindDuplicate(set.m_DivFormations, nDuplicate) ||
        FindDuplicate(set.m_ArmyFormations, nDuplicate))
        return Fault(error, "formation id " + std::to_string(nDuplicate) + " is made twice");
    for (const CArmyFormation* pFormation : set.m_ArmyFormations)
        if (!CheckArmyFormation(set, *pFormation, error))
            return false;
    return true;
}

// Every army formation lists the formations derived from it, in the order of the set.
void FillArmyChildLists(CFormationSet& set)
{
    // All lists are emptied before any is filled, since a child may stand before its parent in the
    // set and its entry would be lost if both were done in one loop.
    for (CArmyFormation* pFormation : set.m_ArmyFormations)
        pFormation->m_ChildIDs.RemoveAll();
    for (CArmyFormation* pChild : set.m_ArmyFormations)
        if (pChild->m_nParentID != -1 && pChild->m_nParentID != CArmyFormationList::RANDOM_FORMATION_ID)
            if (CArmyFormation* pParent = set.m_ArmyFormations.GetFormation(pChild->m_nParentID))
                pParent->m_ChildIDs.AddTail(pChild->m_nID);
}
} // namespace

namespace
{
bool IsBlankOrComment(const std::string& text)
{
    // A comment mark counts only in the first column. After a blank it belongs to a continuation
    // line and is read as part of the line above.
    return text.empty() || text[0] == '#' || text.find_first_not_of(" \t\r") == std::string::npos;
}

bool ReadLine(const std::string& text, CFormationSet& set, std::string& error)
{
    std::string kind;
    std::istringstream(text) >> kind;
    if (kind == "cond")
        return AddConditions(text, set, error);
    // AddFormations takes whatever is neither "batt" nor "div" for an army, so other words must be
    // stopped here.
    if (kind != "batt" && kind != "div" && kind != "army")
        return Fault(error, "unknown kind " + kind);
    SFormationLine line;
    if (!ParseFormationLine(text, line, error))
        return false;
    AddFormations(set, line);
    return true;
}
} // namespace

// Returns true only when every line was read, the whole set passed its checks and the child lists
// are filled. Errors in a line carry its number; those from CheckSet name the formation instead.
bool DT_ReadFormationSource(std::istream& in, CFormationSet& set, std::string& strError)
{
    // A line that starts with a blank continues the line above it.
    std::string text, logical;
    int nLine = 0, nLogicalLine = 0;
    auto flush = [&]() -> bool
    {
        std::string error;
        if (logical.empty() || ReadLine(logical, set, error))
            return true;
        strError = "line " + std::to_string(nLogicalLine) + ": " + error;
        return false;
    };
    while (std::getline(in, text))
    {
        ++nLine;
        // Text with CRLF line ends keeps the carriage return after getline, and it would otherwise
        // stick to the last value.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        // Skipped without ending the gathered line, so a comment may stand between a line and its
        // continuation.
        if (IsBlankOrComment(text))
            continue;
        if (text[0] == ' ' || text[0] == '\t')
        {
            if (logical.empty())
                return Fault(strError, "line " + std::to_string(nLine) + ": a continuation without a line above");
            logical += ' ' + text;
            continue;
        }
        if (!flush())
            return false;
        logical = text;
        nLogicalLine = nLine;
    }
    // The last line has no successor to trigger its reading, so it is read here, before the checks
    // that need the full set.
    if (!flush())
        return false;
    if (!CheckSet(set, strError))
        return false;
    // Comes after the check, which has made sure that each parent looked up there exists.
    FillArmyChildLists(set);
    return true;
}
