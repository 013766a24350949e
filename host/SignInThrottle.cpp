#include "host/SignInThrottle.h"

#include <algorithm>

namespace host {

SignInThrottle::SignInThrottle(Wait wait)
    : m_wait(std::move(wait)) {}

std::chrono::milliseconds SignInThrottle::delay() const {
    const int beyond = m_failures - FreeAttempts;
    if (beyond < 0)
        return std::chrono::milliseconds(0);
    // Capped before shifting, so a long run of failures cannot overflow.
    const std::chrono::milliseconds doubled = std::chrono::seconds(1LL << std::min(beyond, 5));
    return std::min<std::chrono::milliseconds>(doubled, LongestWait);
}

void SignInThrottle::beforeAttempt() {
    const std::chrono::milliseconds wait = delay();
    if (wait.count() > 0 && m_wait)
        m_wait(wait);
}

} // namespace host
