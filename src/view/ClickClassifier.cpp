#include "view/ClickClassifier.h"

#include <cstdlib>
#include "view/Namespace.h"

namespace pelagora::view {

bool CClickClassifier::IsSecondPress(uint32_t timestampMs, int x, int y)
{
    const bool second = m_havePrevious && timestampMs - m_lastTime <= static_cast<uint32_t>(m_ms) &&
                        std::abs(x - m_lastX) <= m_dx && std::abs(y - m_lastY) <= m_dy;
    // A third quick press starts afresh, as a plain press.
    m_havePrevious = !second;
    m_lastTime = timestampMs;
    m_lastX = x;
    m_lastY = y;
    return second;
}

}  // namespace pelagora::view
