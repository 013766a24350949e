-- Installment accounts and area conversions.
-- Portable text: {CODE} codes compared without regard to case, {AMOUNT}
-- amounts and quantities, {IDENTITY} a key numbered by the server, [Name]
-- reserved words. Urdu columns are plain text, compared exactly.

CREATE TABLE InsCustomerHeader (
    InsCustomerID {CODE} NOT NULL PRIMARY KEY,
    EntryDate TIMESTAMP,
    isPosted SMALLINT NOT NULL DEFAULT 0,
    [Order] SMALLINT NOT NULL DEFAULT 0,
    Sale SMALLINT NOT NULL DEFAULT 0,
    Old SMALLINT NOT NULL DEFAULT 0,
    SmallVehicle SMALLINT NOT NULL DEFAULT 0,
    LargeVehicle SMALLINT NOT NULL DEFAULT 0,
    CardNo {CODE},
    AutoCard INTEGER,
    Name VARCHAR(100),
    FName VARCHAR(100),
    [Cast] VARCHAR(100),
    DOB DATE,
    AreaCode {CODE},
    -- A sector's key is a number, so the account's sector is one too.
    SectorID INTEGER,
    FStaffID {CODE},
    ReceivingCode {CODE},
    AMStaffID {CODE},
    SAMStaffID {CODE},
    CMStaffID {CODE},
    DriverID {CODE},
    NICNew VARCHAR(15),
    TAddress VARCHAR(200),
    PAddress VARCHAR(200),
    City VARCHAR(50),
    JobAddress VARCHAR(200),
    PreviousAccount {CODE},
    PhoneHouse VARCHAR(50),
    PhoneJob VARCHAR(50),
    Mobile VARCHAR(50),
    GName VARCHAR(100),
    GFName VARCHAR(100),
    GCast VARCHAR(100),
    GDOB DATE,
    GNICNew VARCHAR(15),
    GPhoneNo VARCHAR(50),
    GPAddress VARCHAR(200),
    GCity VARCHAR(50),
    GJobAddress VARCHAR(200),
    SaleDate DATE,
    PromiseDate SMALLINT,
    MonthlyInstallment {AMOUNT},
    TotalAmount {AMOUNT},
    UserNo SMALLINT,
    Product VARCHAR(500),
    ChangeDate DATE,
    NICOld VARCHAR(50),
    SaveCount INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_inscustomerheader_area ON InsCustomerHeader (AreaCode, AutoCard);
-- The account list runs down the cards and takes the dates from the index.
CREATE INDEX ix_inscustomerheader_card ON InsCustomerHeader (CardNo, SaleDate);
CREATE INDEX ix_inscustomerheader_franchiser ON InsCustomerHeader (FStaffID, SaleDate);

CREATE TABLE InsCustomerBody (
    serialno {IDENTITY},
    InsCustomerID {CODE} NOT NULL,
    ProductID {CODE},
    -- Engine and chassis numbers are codes: te1001 finds TE1001.
    EngineNo {CODE} NOT NULL DEFAULT '',
    ChasisNo {CODE},
    VehicleNo VARCHAR(11),
    Colour VARCHAR(10),
    Price {AMOUNT},
    Qty {AMOUNT},
    Amount {AMOUNT}
);
CREATE INDEX ix_inscustomerbody_account ON InsCustomerBody (InsCustomerID);
CREATE INDEX ix_inscustomerbody_engine ON InsCustomerBody (EngineNo);
CREATE INDEX ix_inscustomerbody_chasis ON InsCustomerBody (ChasisNo);

-- Filled outside the system; removing an account deletes its rows.
CREATE TABLE TempProduct (
    InsCustomerID {CODE},
    ProductID {CODE}
);
CREATE INDEX ix_tempproduct_account ON TempProduct (InsCustomerID);

-- An account is converted once: the old number is the key.
CREATE TABLE ConvertArea (
    FromInsCustomerID {CODE} NOT NULL PRIMARY KEY,
    FromAmount {AMOUNT},
    TotalAmount {AMOUNT},
    ToInsCustomerID {CODE},
    ToAmount {AMOUNT},
    ToDate DATE
);
CREATE INDEX ix_convertarea_to ON ConvertArea (ToInsCustomerID);

CREATE TABLE PreviousBalances (
    InsCustomerID {CODE} NOT NULL,
    PreviousDate DATE,
    Amount {AMOUNT},
    Previous {AMOUNT},
    ConvertAccount SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ix_previousbalances_account ON PreviousBalances (InsCustomerID);

-- Work tables of the conversion: whole rows move between them and the
-- account tables, so the header copy has the header's columns in order.
CREATE TABLE Tempinscustomerheader (
    InsCustomerID {CODE},
    EntryDate TIMESTAMP,
    isPosted SMALLINT,
    [Order] SMALLINT,
    Sale SMALLINT,
    Old SMALLINT,
    SmallVehicle SMALLINT,
    LargeVehicle SMALLINT,
    CardNo {CODE},
    AutoCard INTEGER,
    Name VARCHAR(100),
    FName VARCHAR(100),
    [Cast] VARCHAR(100),
    DOB DATE,
    AreaCode {CODE},
    SectorID INTEGER,
    FStaffID {CODE},
    ReceivingCode {CODE},
    AMStaffID {CODE},
    SAMStaffID {CODE},
    CMStaffID {CODE},
    DriverID {CODE},
    NICNew VARCHAR(15),
    TAddress VARCHAR(200),
    PAddress VARCHAR(200),
    City VARCHAR(50),
    JobAddress VARCHAR(200),
    PreviousAccount {CODE},
    PhoneHouse VARCHAR(50),
    PhoneJob VARCHAR(50),
    Mobile VARCHAR(50),
    GName VARCHAR(100),
    GFName VARCHAR(100),
    GCast VARCHAR(100),
    GDOB DATE,
    GNICNew VARCHAR(15),
    GPhoneNo VARCHAR(50),
    GPAddress VARCHAR(200),
    GCity VARCHAR(50),
    GJobAddress VARCHAR(200),
    SaleDate DATE,
    PromiseDate SMALLINT,
    MonthlyInstallment {AMOUNT},
    TotalAmount {AMOUNT},
    UserNo SMALLINT,
    Product VARCHAR(500),
    ChangeDate DATE,
    NICOld VARCHAR(50),
    SaveCount INTEGER
);

CREATE TABLE TempinscustomerBody (
    serialno INTEGER,
    inscustomerid {CODE},
    Productid {CODE},
    Qty {AMOUNT},
    Price {AMOUNT},
    Amount {AMOUNT},
    Colour VARCHAR(10),
    EngineNo VARCHAR(15),
    ChasisNo VARCHAR(15),
    VehicleNo VARCHAR(11)
);
