-- Staff pay: the cheques, the commission, prize and supply rates, and the
-- field staff, workshop and franchiser pay tables with the workshop's parts
-- vouchers.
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
    TotalAmount {AMOUNT}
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
