// The text key of the advice an adviser gives when nothing particular is to be said.
#pragma once

inline constexpr const char* GENERIC = "LOCALTEXT_STD_TALK_A_GENERIC";
