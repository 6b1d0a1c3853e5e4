#include "divisions/AfbtInfo.h"

// Stand-ins until the after-battle record lands.
CAfbtInfo::CAfbtInfo() {}
CAfbtInfo::~CAfbtInfo() = default;
void CAfbtInfo::SetEqualTo(CAfbtInfo&) {}
void CAfbtInfo::ReleaseMovedRecords() {}
