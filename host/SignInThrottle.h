#pragma once

#include <chrono>
#include <functional>

namespace host {

// Slows down guessing at the sign-in: the first few failed attempts cost
// nothing, each one after them waits twice as long as the one before (1, 2,
// 4 ... seconds, never more than 30) before its password is checked. The
// waiting is handed to a function, so that tests need not sleep.
class SignInThrottle {
public:
    using Wait = std::function<void(std::chrono::milliseconds)>;
    static constexpr int FreeAttempts = 5;
    static constexpr std::chrono::seconds LongestWait{30};

    explicit SignInThrottle(Wait wait);

    // The wait before the next attempt, after the failures so far.
    std::chrono::milliseconds delay() const;
    // Waits that long; call before checking an attempt.
    void beforeAttempt();
    void failed() { ++m_failures; }
    void succeeded() { m_failures = 0; }

private:
    Wait m_wait;
    int m_failures = 0;
};

} // namespace host
