// The order file of the battle runner and the golden battles: order records as text, one a line,
//     step army division type x y facing formation [target-army target-division action-type]
// in decimal, separated by blanks or tabs; the facing is a real number of degrees. Division -1 gives
// the order to the whole army (the order's army-order flag is set exactly then). The three last
// fields come together or not at all (then -1, -1 and no action type). A '#' starts a comment that
// runs to the end of the line; blank lines are skipped.
//
// The file is outside input: every field is checked (army 0-3, division -1..24, step 0 or more,
// coordinates within plus or minus 100000, facing 0-360, target army -1..3, target division
// -1..24), as are the line length and the file size; a bad line fails the read with its number in
// the log. The writer refuses what the reader would refuse, so that what it writes reads back into
// the same records and writes the same bytes again.
#pragma once

#include "units/OrderInformation.h"

#include <cstdint>
#include <string>
#include <string_view>

class CBattleOrderFile
{
public:
    static constexpr size_t MAX_FILE_BYTES = 4 * 1024 * 1024;
    static constexpr size_t MAX_LINE_CHARS = 1024;
    static constexpr int32_t MAX_ARMY_INDEX = COrderInformation::MAX_ARMY_INDEX;
    static constexpr int32_t MAX_DIVISION_NUMBER = COrderInformation::MAX_DIVISION_NUMBER;
    static constexpr float MAX_FACING = COrderInformation::MAX_FACING;

    // Appends the records of the text, in the order of its lines, to the list. False on the first
    // line that does not read (its number in the log); the list then holds what it held before.
    static bool Parse(std::string_view text, COrderInfoList& out);
    // A heading comment, then one line per record in the list's order. False, and an empty text,
    // when a record holds no order or a value the reader would refuse.
    static bool Format(const COrderInfoList& list, std::string& out);

    // The same on a file; a file that cannot be opened, is not a plain file (a pipe or a device) or
    // is larger than MAX_FILE_BYTES fails.
    static bool Read(const char* szPath, COrderInfoList& out);
    // False when Format refuses the list or the file cannot be written whole.
    static bool Write(const char* szPath, const COrderInfoList& list);
};
