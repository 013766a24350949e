-- Staff carry the advance paid and not yet recovered.
ALTER TABLE Staff ADD COLUMN Advance {AMOUNT};

-- A user has one date window: the user's number becomes the key. A user who
-- had two rows keeps the window both allowed (the later start, the earlier
-- end), so nobody gains days by the upgrade.
ALTER TABLE Users RENAME TO UsersBeforeKey;
CREATE TABLE Users (
    UserNo SMALLINT NOT NULL PRIMARY KEY,
    FromDate DATE,
    ToDate DATE
);
INSERT INTO Users (UserNo, FromDate, ToDate)
    SELECT UserNo, MAX(FromDate), MIN(ToDate) FROM UsersBeforeKey GROUP BY UserNo;
DROP TABLE UsersBeforeKey;
