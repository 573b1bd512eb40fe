/*
 * Keeps held key codes in one shared set: SetDown adds or removes a code, IsDown looks it up,
 * Clear empties it.
 */
#include "platform/KeyStateTable.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

std::set<int>& CKeyStateTable::Keys()
{
    // Made on first call, so static initialization order cannot leave it unbuilt.
    static std::set<int> keys;
    return keys;
}

void CKeyStateTable::SetDown(int keyCode, bool down)
{
    if (down) Keys().insert(keyCode);
    else Keys().erase(keyCode);
}

bool CKeyStateTable::IsDown(int keyCode) { return Keys().count(keyCode) != 0; }

void CKeyStateTable::Clear() { Keys().clear(); }

}  // namespace pelagora::platform
