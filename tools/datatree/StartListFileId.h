// The file id of the campaign start list, which the campaign builder writes and the person-name
// texts read.
#pragma once

inline constexpr int FILEID_START_LIST = 3738;
