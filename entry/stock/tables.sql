-- Gate passes, stock in and out, stock in by unit.
-- Portable text: {CODE} codes compared without regard to case, {AMOUNT}
-- amounts and quantities, [Name] reserved words. Descriptions are Urdu
-- glyph text, compared exactly.

CREATE TABLE GatePassHeader (
    GatePassID INTEGER NOT NULL PRIMARY KEY,
    EntryDate TIMESTAMP,
    isPosted SMALLINT NOT NULL DEFAULT 0,
    GatePassDate DATE,
    DriverCode {CODE},
    ReceivingCode {CODE},
    AreaCode {CODE},
    BranchCode INTEGER,
    Supply SMALLINT NOT NULL DEFAULT 0,
    Sale SMALLINT NOT NULL DEFAULT 0,
    [Order] SMALLINT NOT NULL DEFAULT 0,
    UserNo SMALLINT,
    SaveCount INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_gatepassheader_date ON GatePassHeader (GatePassDate, GatePassID);
CREATE INDEX ix_gatepassheader_driver ON GatePassHeader (DriverCode);

CREATE TABLE GatePassBody (
    GatePassID INTEGER NOT NULL,
    ProductID {CODE} NOT NULL,
    OutNewProducts {AMOUNT},
    ReturnOldProducts {AMOUNT},
    ReturnNewProducts {AMOUNT},
    PRIMARY KEY (GatePassID, ProductID)
);
CREATE INDEX ix_gatepassbody_product
    ON GatePassBody (ProductID, GatePassID, OutNewProducts, ReturnNewProducts);

-- An account number is text, as the accounts' key is.
CREATE TABLE StockInHeader (
    StockID INTEGER NOT NULL PRIMARY KEY,
    [Date] DATE,
    BranchCode INTEGER NOT NULL,
    AccountNo {CODE},
    Description VARCHAR(100),
    SaveCount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE StockInBody (
    StockID INTEGER NOT NULL,
    ProductID {CODE} NOT NULL,
    Qty {AMOUNT},
    Price {AMOUNT},
    Amount {AMOUNT},
    PRIMARY KEY (StockID, ProductID)
);
-- The product's stock is summed out of its product index alone.
CREATE INDEX ix_stockinbody_product ON StockInBody (ProductID, StockID, Qty);

CREATE TABLE StockOutHeader (
    StockID INTEGER NOT NULL PRIMARY KEY,
    [Date] DATE,
    BranchCode INTEGER NOT NULL,
    AccountNo {CODE},
    Description VARCHAR(100),
    SaveCount INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE StockOutBody (
    StockID INTEGER NOT NULL,
    ProductID {CODE} NOT NULL,
    Qty {AMOUNT},
    Price {AMOUNT},
    Amount {AMOUNT},
    PRIMARY KEY (StockID, ProductID)
);
CREATE INDEX ix_stockoutbody_product ON StockOutBody (ProductID, StockID, Qty);

CREATE TABLE StockInDetailHeader (
    StockID INTEGER NOT NULL PRIMARY KEY,
    [Date] DATE,
    ReceivingCode {CODE},
    Description VARCHAR(100),
    SaveCount INTEGER NOT NULL DEFAULT 0
);

-- A unit is its product, engine and chassis number; empty numbers are
-- stored as empty text. No unit stands in two documents, nor twice in one.
-- Engine and chassis numbers are codes: te1001 is the unit TE1001.
CREATE TABLE StockInDetailBody (
    StockID INTEGER NOT NULL,
    ProductID {CODE} NOT NULL,
    EngineNo {CODE} NOT NULL DEFAULT '',
    ChasisNo {CODE} NOT NULL DEFAULT '',
    PRIMARY KEY (StockID, ProductID, EngineNo, ChasisNo)
);
CREATE UNIQUE INDEX ux_stockindetailbody_unit ON StockInDetailBody (ProductID, EngineNo, ChasisNo);
