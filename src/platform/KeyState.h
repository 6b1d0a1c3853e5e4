// The up/down state of keys and mouse buttons by virtual-key code. The event translator records
// what it sees; tests replace the source to hold keys down without any window.
#pragma once

#include "platform/WinWindow.h"

// 0x8000 set while the key is down, 0 otherwise.
SHORT PLAT_GetAsyncKeyState(int nVirtKey);
// The same answer: keys are recorded as their messages are made, so both views agree here.
SHORT PLAT_GetKeyState(int nVirtKey);

// Where the answers come from; null puts back the keys recorded by the event translator.
using KeyStateSource = bool (*)(int nVirtKey);
void PLAT_SetKeyStateSource(KeyStateSource pSource);

// Records a key as down or up (the event translator calls it for every key and button it turns
// into a message); codes outside 0..255 are ignored.
void PLAT_RecordKeyState(int nVirtKey, bool bDown);
// Forgets every recorded key (a window that loses the focus gets no key-up messages).
void PLAT_ClearKeyStates();
