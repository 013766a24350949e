#pragma once

#include <QString>

namespace rights {

// Logins are kept as salted, stretched hashes (PBKDF2 with HMAC-SHA-256),
// never as the password itself. The stored text carries its own method,
// iteration count and salt: "pbkdf2-sha256$<iterations>$<salt>$<hash>", so a
// hash made with an older, smaller count still verifies.
inline constexpr int DefaultIterations = 600000;

QString hashPassword(const QString& password, int iterations = DefaultIterations);
// Compares in constant time; false for a stored text that is no such hash.
bool verifyPassword(const QString& password, const QString& stored);
// The iteration count of a stored hash; 0 when the text is no such hash.
int iterationsOf(const QString& stored);

} // namespace rights
