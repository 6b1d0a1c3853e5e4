/*
 * Turns order text into COrderInformation records and back, with each record put to the same
 * FindBadField test in both directions. Read loads a file whole and hands it to Parse, which cuts
 * the text into lines, a line into fields and the fields into a record. Write has Format build the
 * complete text before the file is touched. No state is kept between calls, and each failure is
 * logged where it is found and passed up as false.
 */
#include "battle/BattleOrderFile.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "shell/FilePath.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
// The leading '#' makes this line a comment to Parse, so a written file reads back without special
// treatment of its heading.
constexpr const char* HEADING =
    "# step army division type x y facing formation [target-army target-division action-type]\n";
constexpr size_t SHORT_FIELD_COUNT = 8;
constexpr size_t LONG_FIELD_COUNT = 11;
// Written as decimal text, a field never needs more.
constexpr size_t FIELD_CHARS = 64;

// The carriage return counts as a blank so that lines ending in CR LF read like those ending in
// LF; Parse has already cut at the LF.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The blank-separated fields of a line without its comment.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    // The cut is made wherever the '#' stands, even inside a field: "12#3" leaves the field "12".
    const size_t nComment = line.find('#');
    if (nComment != std::string_view::npos)
        line = line.substr(0, nComment);
    // The fields are views into the caller's text, not copies, so they must not outlive it.
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const size_t nStart = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > nStart)
            fields.push_back(line.substr(nStart, i - nStart));
    }
    return fields;
}

// The whole field as a number, nothing left over.
template <class T> bool ParseNumber(std::string_view field, T& value)
{
    // from_chars skips no blanks and takes no plus sign. For "12x" it succeeds but stops at the x,
    // so only the pointer comparison refuses the field; a number too large for T fails through ec.
    const char* pEnd = field.data() + field.size();
    const std::from_chars_result result = std::from_chars(field.data(), pEnd, value);
    return result.ec == std::errc() && result.ptr == pEnd;
}

bool IsCoordinate(int32_t n)
{
    return n >= -COrder::COORDINATE_LIMIT && n <= COrder::COORDINATE_LIMIT;
}
// Written so that NaN fails too.
bool IsFacing(float f)
{
    return f >= 0.0f && f <= CBattleOrderFile::MAX_FACING;
}

// One record from the fields of a line; null, with the reason, when a field breaks its limit.
std::unique_ptr<COrderInformation> ParseRecord(const std::vector<std::string_view>& fields, const char*& szReason)
{
    if (fields.size() != SHORT_FIELD_COUNT && fields.size() != LONG_FIELD_COUNT)
    {
        szReason = "a record has 8 or 11 fields";
        return nullptr;
    }
    // The last three defaults stand when a line has only 8 fields. Entry 6 stays unused because
    // the facing goes to fFacing.
    int32_t aValues[LONG_FIELD_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, ORDER_NONE};
    float fFacing = 0.0f;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        // Field 6 alone may have a fraction: "90.5" reads there, but as an integer it stops at the
        // point and is refused.
        const bool bOk = i == 6 ? ParseNumber(fields[i], fFacing) : ParseNumber(fields[i], aValues[i]);
        if (!bOk)
        {
            szReason = "a field is not a number";
            return nullptr;
        }
    }
    auto pRecord = std::make_unique<COrderInformation>();
    pRecord->m_nExecFrame = aValues[0];
    pRecord->m_nArmyIndex = aValues[1];
    pRecord->m_nDivNo = aValues[2];
    if (!IsFacing(fFacing))
    {
        szReason = "facing";
        return nullptr;
    }
    COrientation facing;
    // -0 reads as 0, so that it is written as 0.
    facing.SetAngle(fFacing + 0.0f);
    const CPoint2i target(aValues[4], aValues[5]);
    if (!IsCoordinate(target.x) || !IsCoordinate(target.y))
    {
        szReason = "target point";
        return nullptr;
    }
    // Every earlier return comes before this allocation, and the order is attached to its record
    // before the next one, so no path leaves with the raw pointer loose.
    auto* pOrder = new COrder(__LINE__, __FILE__, aValues[3], target, aValues[7], facing);
    pOrder->m_nTargetArmy = aValues[8];
    pOrder->m_nTargetDivNo = aValues[9];
    pOrder->m_nActionType = aValues[10];
    // Derived from the division, since the text has no field for it; AppendRecord therefore does
    // not write it.
    pOrder->m_bArmyOrder = pRecord->m_nDivNo == -1;
    pRecord->SetOrder(pOrder);
    // Runs last because it judges the finished record with its order attached. Null means that no
    // field is bad; otherwise the record is destroyed on return and the text becomes the logged
    // reason.
    szReason = pRecord->FindBadField();
    return szReason ? nullptr : std::move(pRecord);
}

template <class T> void AppendNumber(std::string& out, T value)
{
    // to_chars writes no terminating zero, so the append takes its end from result.ptr.
    char buffer[FIELD_CHARS];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The record must have passed FindBadField, as Format makes sure: the order is dereferenced here
// without a test.
void AppendRecord(const COrderInformation& record, std::string& out)
{
    const COrder& order = *record.GetOrder();
    // One value off its default brings out all three, because ParseRecord takes 8 or 11 fields and
    // nothing between. Target army 2 alone is written as 2, -1 and ORDER_NONE.
    const bool bTargets = order.m_nTargetArmy != -1 || order.m_nTargetDivNo != -1 || order.m_nActionType != ORDER_NONE;
    const int32_t aBefore[] = {record.m_nExecFrame, record.m_nArmyIndex, record.m_nDivNo,
                               order.m_nType,       order.m_ptTarget.x,  order.m_ptTarget.y};
    for (int32_t n : aBefore)
    {
        AppendNumber(out, n);
        out += ' ';
    }
    // The shortest text that reads back into the same float.
    AppendNumber(out, order.m_Facing.GetAngle() + 0.0f);
    out += ' ';
    AppendNumber(out, order.m_nFormationID);
    if (bTargets)
        for (int32_t n : {order.m_nTargetArmy, order.m_nTargetDivNo, order.m_nActionType})
        {
            out += ' ';
            AppendNumber(out, n);
        }
    out += '\n';
}
} // namespace

bool CBattleOrderFile::Parse(std::string_view text, COrderInfoList& out)
{
    if (text.size() > MAX_FILE_BYTES)
    {
        LOG_Message(200, "CBattleOrderFile - the order file is larger than %zu bytes\n", MAX_FILE_BYTES);
        return false;
    }
    // Every line reads before any record joins the list: a file with a bad line is refused whole.
    std::vector<std::unique_ptr<COrderInformation>> records;
    int32_t nLine = 0;
    while (!text.empty())
    {
        // Counted before blank and comment lines are skipped, so the logged number is the line's
        // place in the file.
        ++nLine;
        const size_t nEnd = text.find('\n');
        const std::string_view line = text.substr(0, nEnd);
        // Without a final newline the rest of the text is the last line, and removing all of it
        // ends the loop.
        text.remove_prefix(nEnd == std::string_view::npos ? text.size() : nEnd + 1);
        if (line.size() > MAX_LINE_CHARS)
        {
            LOG_Message(200, "CBattleOrderFile - line %d is longer than %zu characters\n", nLine, MAX_LINE_CHARS);
            return false;
        }
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.empty())
            continue;
        const char* szReason = nullptr;
        std::unique_ptr<COrderInformation> pRecord = ParseRecord(fields, szReason);
        if (!pRecord)
        {
            LOG_Message(200, "CBattleOrderFile - line %d does not read: %s\n", nLine, szReason);
            return false;
        }
        records.push_back(std::move(pRecord));
    }
    // A record is released only once PushBack reports success; until then its unique_ptr still
    // deletes it.
    for (std::unique_ptr<COrderInformation>& pRecord : records)
        if (out.PushBack(pRecord.get()))
            pRecord.release();
    return true;
}

bool CBattleOrderFile::Format(const COrderInfoList& list, std::string& out)
{
    out = HEADING;
    int32_t nRecord = 0;
    for (const COrderInformation* pRecord : list)
    {
        ++nRecord;
        if (const char* szField = pRecord->FindBadField())
        {
            LOG_Message(200, "CBattleOrderFile - record %d cannot be written: %s\n", nRecord, szField);
            out.clear();
            return false;
        }
        AppendRecord(*pRecord, out);
    }
    // The heading counts toward the size, as it does when Parse applies the same limit.
    if (out.size() > MAX_FILE_BYTES)
    {
        LOG_Message(200, "CBattleOrderFile - %d records make a file larger than %zu bytes\n", nRecord, MAX_FILE_BYTES);
        out.clear();
        return false;
    }
    return true;
}

bool CBattleOrderFile::Read(const char* szPath, COrderInfoList& out)
{
    // The stream reads a file by the size it has on disk: a pipe or a device, which has none, would
    // read as an empty file and the battle would run without its orders.
    std::error_code ec;
    const std::filesystem::path resolved = szPath ? std::string(FILE_GetPath(szPath)) : std::string();
    // A missing file passes this test and is reported by the failed Open below.
    if (szPath && std::filesystem::exists(resolved, ec) && !std::filesystem::is_regular_file(resolved, ec))
    {
        LOG_Message(200, "CBattleOrderFile - the order file %s is not a plain file (a pipe or a device?)\n", szPath);
        return false;
    }
    CFileStream stream;
    if (!szPath || !stream.Open(szPath, "rb"))
    {
        LOG_Message(200, "CBattleOrderFile - cannot open the order file %s\n", szPath ? szPath : "(none)");
        return false;
    }
    const DWORD nSize = stream.GetSize();
    // Tested before the buffer is allocated, so the reported size cannot demand more than the
    // limit.
    if (nSize > MAX_FILE_BYTES)
    {
        LOG_Message(200, "CBattleOrderFile - the order file %s is larger than %zu bytes\n", szPath, MAX_FILE_BYTES);
        return false;
    }
    std::string text(nSize, '\0');
    // The size is the low 32 bits only: a byte past it means a file far too large.
    char cPast = 0;
    // An empty file skips the first read and succeeds with no records. A file of 4 GiB and 10
    // bytes reports 10 and passes the limit, but the eleventh byte can be read and gives it away.
    if ((nSize > 0 && !stream.Read(text.data(), nSize)) || stream.Read(&cPast, 1))
    {
        LOG_Message(200, "CBattleOrderFile - cannot read the order file %s whole\n", szPath);
        return false;
    }
    if (!Parse(text, out))
    {
        LOG_Message(200, "CBattleOrderFile - the order file %s is refused\n", szPath);
        return false;
    }
    return true;
}

bool CBattleOrderFile::Write(const char* szPath, const COrderInfoList& list)
{
    std::string text;
    // A refused list returns here, before the existing file is touched. The size limit in Format
    // also keeps the cast to DWORD below from losing anything.
    if (!Format(list, text))
        return false;
    // Through a temporary name: a failed write leaves the old orders whole.
    if (!szPath || !STREAM_WriteFileSafely(szPath, [&text](CFileStream& stream)
                                           { return stream.Write(text.data(), static_cast<DWORD>(text.size())); }))
    {
        LOG_Message(200, "CBattleOrderFile - cannot write the order file %s\n", szPath ? szPath : "(none)");
        return false;
    }
    return true;
}
