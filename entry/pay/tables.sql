-- Staff pay: field staff salaries, the mechanics' and the franchisers' pay.
-- Portable text: {CODE} codes compared without regard to case, {AMOUNT}
-- amounts. One pay per staff member and month; the month is its first day.

CREATE TABLE Salaries (
    StaffID {CODE} NOT NULL,
    SalaryMonth DATE NOT NULL,
    BasicSalary {AMOUNT},
    SaleComm {AMOUNT},
    SalePrize {AMOUNT},
    OrderComm {AMOUNT},
    OrderPrize {AMOUNT},
    RecComm {AMOUNT},
    RecPrize {AMOUNT},
    SupplyComm {AMOUNT},
    GPFund {AMOUNT},
    KFFund {AMOUNT},
    RecLoan {AMOUNT},
    Other {AMOUNT},
    Advance {AMOUNT},
    Less {AMOUNT},
    SaveCount INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (StaffID, SalaryMonth)
);
CREATE INDEX ix_salaries_month ON Salaries (SalaryMonth);

CREATE TABLE WorkShopSalaryHeader (
    StaffID {CODE} NOT NULL,
    SalaryMonth DATE NOT NULL,
    BasicSalary {AMOUNT},
    GPFund {AMOUNT},
    KFFund {AMOUNT},
    Recloan {AMOUNT},
    Other {AMOUNT},
    Less {AMOUNT},
    Advance {AMOUNT},
    SaveCount INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (StaffID, SalaryMonth)
);
CREATE INDEX ix_workshopsalaryheader_month ON WorkShopSalaryHeader (SalaryMonth);

CREATE TABLE WorkShopSalaryBody (
    StaffID {CODE} NOT NULL,
    SalaryMonth DATE NOT NULL,
    PartID INTEGER NOT NULL,
    Amount {AMOUNT}
);
CREATE INDEX ix_workshopsalarybody_pay ON WorkShopSalaryBody (StaffID, SalaryMonth);

CREATE TABLE FrenchiserSalaryHeader (
    StaffID {CODE} NOT NULL,
    SalaryMonth DATE NOT NULL,
    BasicSalary {AMOUNT},
    GPFund {AMOUNT},
    KFFund {AMOUNT},
    Recloan {AMOUNT},
    Other {AMOUNT},
    Less {AMOUNT},
    Advance {AMOUNT},
    SaveCount INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (StaffID, SalaryMonth)
);
CREATE INDEX ix_frenchisersalaryheader_month ON FrenchiserSalaryHeader (SalaryMonth);

CREATE TABLE FrenchiserSalaryBody (
    StaffID {CODE} NOT NULL,
    SalaryMonth DATE NOT NULL,
    ProductID {CODE},
    Type VARCHAR(20),
    Commision {AMOUNT},
    Qty {AMOUNT},
    Amount {AMOUNT}
);
CREATE INDEX ix_frenchisersalarybody_pay ON FrenchiserSalaryBody (StaffID, SalaryMonth);

-- The workshop's parts vouchers: one mechanic, one date, the parts fitted,
-- at most one line per part. The mechanics' pay sums the line amounts per
-- part over a month.
CREATE TABLE WorkShopPartsHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    VoucherDate DATE,
    StaffID {CODE},
    TotalAmount {AMOUNT},
    SaveCount INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_workshopparts_staff ON WorkShopPartsHeader (StaffID, VoucherDate);
CREATE INDEX ix_workshopparts_date ON WorkShopPartsHeader (VoucherDate);

CREATE TABLE WorkShopPartsBody (
    VoucherID INTEGER NOT NULL,
    PartID INTEGER NOT NULL,
    Rate {AMOUNT},
    Qty {AMOUNT},
    Amount {AMOUNT},
    PRIMARY KEY (VoucherID, PartID)
);
