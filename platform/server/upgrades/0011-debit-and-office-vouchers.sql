-- The debit and office vouchers the daily field and office reports and the
-- staff reports read, and the groups they are charged to.
CREATE TABLE DebitVouchers (
    voucherno INTEGER NOT NULL PRIMARY KEY,
    voucherdate DATE,
    groupid {CODE},
    staffid {CODE}
);
CREATE INDEX ix_debitvouchers_group ON DebitVouchers (groupid, voucherdate);

CREATE TABLE DebitVouchersBody (
    serialno {IDENTITY},
    voucherno INTEGER NOT NULL,
    accountno {CODE},
    narration VARCHAR(100),
    amount {AMOUNT}
);
CREATE INDEX ix_debitvouchersbody_voucher ON DebitVouchersBody (voucherno);

-- An office voucher pays its lines' accounts from a branch; a line may be
-- booked to a group ("8" a staff advance, "9" fund paid out, otherwise an
-- area), or to none.
CREATE TABLE OfficeVouchers (
    voucherno INTEGER NOT NULL PRIMARY KEY,
    voucherdate DATE,
    BranchCode INTEGER
);
CREATE INDEX ix_officevouchers_date ON OfficeVouchers (voucherdate);

CREATE TABLE OfficeVouchersBody (
    serialno {IDENTITY},
    voucherno INTEGER NOT NULL,
    accountno {CODE},
    GroupID {CODE},
    narration VARCHAR(100),
    amount {AMOUNT}
);
CREATE INDEX ix_officevouchersbody_voucher ON OfficeVouchersBody (voucherno);
CREATE INDEX ix_officevouchersbody_group ON OfficeVouchersBody (GroupID);

-- The groups vouchers are charged to: the areas, under their names.
CREATE VIEW VuGroups AS
SELECT AreaCode AS groupid, AreaName AS groupname FROM Areas;
