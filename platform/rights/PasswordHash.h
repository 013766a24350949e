#pragma once

#include <QString>

namespace rights {

// Logins are kept as salted, stretched hashes (PBKDF2 with HMAC-SHA-256),
// never as the password itself. The stored text carries its own method,
// iteration count and salt: "pbkdf2-sha256$<iterations>$<salt>$<hash>".
QString hashPassword(const QString& password);
bool verifyPassword(const QString& password, const QString& stored);

} // namespace rights
