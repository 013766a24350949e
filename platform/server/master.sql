-- Master tables: kept up outside this system, read by its windows.
-- Portable text: {CODE} codes compared without regard to case, {AMOUNT}
-- amounts, [Name] reserved words. Urdu names are plain text, compared
-- exactly.

CREATE TABLE Branches (
    BranchCode INTEGER NOT NULL PRIMARY KEY,
    BranchName VARCHAR(100)
);

CREATE TABLE Areas (
    AreaCode {CODE} NOT NULL PRIMARY KEY,
    AreaName VARCHAR(100),
    AMStaffID {CODE},
    SAMStaffID {CODE},
    BranchCode INTEGER
);
CREATE INDEX ix_areas_branch ON Areas (BranchCode);

CREATE TABLE Staff (
    StaffID {CODE} NOT NULL PRIMARY KEY,
    Name VARCHAR(100),
    FName VARCHAR(100),
    Address VARCHAR(200),
    Designation VARCHAR(50),
    BranchCode INTEGER,
    FieldWorker SMALLINT NOT NULL DEFAULT 0,
    Machenic SMALLINT NOT NULL DEFAULT 0,
    Frenchiser SMALLINT NOT NULL DEFAULT 0,
    BasicSalary {AMOUNT},
    GPFund {AMOUNT},
    KFFund {AMOUNT},
    -- The advance the staff member repays out of each pay.
    Advance {AMOUNT}
);
CREATE INDEX ix_staff_branch ON Staff (BranchCode);

CREATE TABLE Products (
    ProductID {CODE} NOT NULL PRIMARY KEY,
    ProductName VARCHAR(100),
    InstallmentRate {AMOUNT},
    PurchaseRate {AMOUNT},
    GroupID INTEGER
);

CREATE TABLE Sectors (
    SectorID INTEGER NOT NULL PRIMARY KEY,
    SectorName VARCHAR(100)
);

CREATE TABLE Parts (
    PartID INTEGER NOT NULL PRIMARY KEY,
    PartName VARCHAR(100),
    PartRate {AMOUNT}
);

CREATE TABLE Parties (
    PartyCode {CODE} NOT NULL PRIMARY KEY,
    PartyName VARCHAR(100)
);

CREATE TABLE Accounts (
    AccountNo {CODE} NOT NULL PRIMARY KEY,
    AccountName VARCHAR(100)
);

CREATE TABLE PartnershipProfitHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    AreaCode {CODE},
    [Month] DATE
);
-- The list of a month range, in month and voucher order.
CREATE INDEX ix_partnershipprofitheader_month ON PartnershipProfitHeader ([Month], VoucherID);

CREATE TABLE PartnershipProfitBody (
    VoucherID INTEGER NOT NULL,
    Income {AMOUNT},
    Less {AMOUNT},
    Expense {AMOUNT}
);
CREATE INDEX ix_partnershipprofitbody_voucher ON PartnershipProfitBody (VoucherID);

-- A partner's share in the partnership of an area: Per percent of its
-- profit. An account counts as a partner's while it holds a row here.
CREATE TABLE Partnerships (
    AccountNo {CODE} NOT NULL,
    AreaCode {CODE} NOT NULL,
    Per {AMOUNT}
);
CREATE INDEX ix_partnerships_area ON Partnerships (AreaCode, AccountNo);

-- The shared work table of the partners' monthly profit, for tools that
-- inspect it. ProdProfit fills a temporary table of the same name on the
-- connection that calls it.
CREATE TABLE PartnershipProfit (
    Per {AMOUNT},
    MonthDate DATE,
    AreaCode {CODE},
    Income {AMOUNT},
    Less {AMOUNT},
    Expense {AMOUNT},
    AccountNo {CODE}
);

-- One row per user who has a date window; a null FromDate means none. The
-- user's number is the key: a user has one window, never two to choose from.
CREATE TABLE Users (
    UserNo SMALLINT NOT NULL PRIMARY KEY,
    FromDate DATE,
    ToDate DATE
);

-- The shared work table, for tools that inspect it. The balances procedure
-- fills a temporary table of the same name on the connection that calls it.
CREATE TABLE InstallmentBalances (
    InsCustomerID {CODE},
    Balance {AMOUNT}
);

-- The cash each staff member handed in for an area on a day, filled outside
-- the system; several rows of one day, area and staff member add up.
CREATE TABLE AreaCash (
    CashDate DATE,
    AreaCode {CODE},
    StaffID {CODE},
    Amount {AMOUNT}
);
CREATE INDEX ix_areacash_date ON AreaCash (CashDate, AreaCode);

-- Cheques paid to staff: the advances that pay takes back.
CREATE TABLE cheque (
    staffid {CODE},
    ChequeDate DATE,
    amount {AMOUNT},
    BranchCode INTEGER
);
CREATE INDEX ix_cheque_staff ON cheque (staffid, ChequeDate);

-- Commission per unit by role. A product may have several rows: the one
-- entered first (lowest serialno) counts.
CREATE TABLE SaleCommission (
    serialno {IDENTITY},
    ProductID {CODE},
    Driver {AMOUNT},
    AreaManager {AMOUNT},
    SAreaManager {AMOUNT},
    Frenchiser {AMOUNT}
);
CREATE INDEX ix_salecommission_product ON SaleCommission (ProductID);

CREATE TABLE OrderCommission (
    serialno {IDENTITY},
    ProductID {CODE},
    DriverSmall {AMOUNT},
    DriverLarge {AMOUNT},
    AreaManager {AMOUNT},
    SAreaManager {AMOUNT},
    CheckingManager {AMOUNT},
    Frenchiser {AMOUNT}
);
CREATE INDEX ix_ordercommission_product ON OrderCommission (ProductID);

-- Prize of a quantity band (Less to More, both included) of a product group.
CREATE TABLE SalePrize (
    GroupID INTEGER,
    Less {AMOUNT},
    More {AMOUNT},
    Driver {AMOUNT}
);

CREATE TABLE OrderPrize (
    GroupID INTEGER,
    Less {AMOUNT},
    More {AMOUNT},
    Driver {AMOUNT},
    AreaManager {AMOUNT},
    SAreaManager {AMOUNT}
);

-- Commission in percent of the amount collected, and prize amounts, for a
-- band of an area's recovery percentage.
CREATE TABLE RecoveryCommission (
    Less {AMOUNT},
    More {AMOUNT},
    AreaManager {AMOUNT},
    SAreaManager {AMOUNT}
);

CREATE TABLE RecoveryPrize (
    Less {AMOUNT},
    More {AMOUNT},
    AreaManager {AMOUNT},
    SAreaManager {AMOUNT}
);

-- Supply commission per item sent out on a supply gate pass; the first row
-- counts.
CREATE TABLE RecoveryCommissionHeader (
    serialno {IDENTITY},
    PerItem {AMOUNT}
);
