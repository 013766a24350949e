-- Logins and menu rights of the users of the system. Passwords are kept only
-- as salted hashes (see PasswordHash.h).
CREATE TABLE Logins (
    UserNo INTEGER NOT NULL PRIMARY KEY,
    UserName {CODE} NOT NULL UNIQUE,
    PasswordHash TEXT NOT NULL,
    BranchCode {CODE} NOT NULL DEFAULT '0',
    AllRights INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE MenuRights (
    UserNo INTEGER NOT NULL REFERENCES Logins (UserNo) ON DELETE CASCADE,
    MenuKey {CODE} NOT NULL,
    CanModify INTEGER NOT NULL DEFAULT 0,
    CanDelete INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (UserNo, MenuKey)
);
