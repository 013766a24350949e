-- Recovery, concession and return vouchers.
-- Portable text: {CODE} codes compared without regard to case, {AMOUNT}
-- amounts and quantities, {IDENTITY} a key numbered by the server. Remarks
-- are Urdu glyph text, compared exactly.

CREATE TABLE RecoveryHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    EntryDate TIMESTAMP,
    isPosted SMALLINT NOT NULL DEFAULT 0,
    VoucherDate DATE,
    AreaCode {CODE},
    AMStaffID {CODE},
    SAMStaffID {CODE},
    StaffID {CODE},
    UserNo SMALLINT,
    SaveCount INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_recoveryheader_date ON RecoveryHeader (VoucherDate, VoucherID);

CREATE TABLE RecoveryBody (
    serialno {IDENTITY},
    VoucherID INTEGER NOT NULL,
    VoucherDate DATE,
    InsCustomerID {CODE},
    CardNo {CODE},
    ReceiptNo INTEGER,
    Amount {AMOUNT}
);
CREATE INDEX ix_recoverybody_voucher ON RecoveryBody (VoucherID, ReceiptNo);
CREATE INDEX ix_recoverybody_account ON RecoveryBody (InsCustomerID);

CREATE TABLE ConcessionHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    VoucherDate DATE,
    AreaCode {CODE},
    SaveCount INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_concessionheader_date ON ConcessionHeader (VoucherDate, VoucherID);

-- One line per account in a voucher.
CREATE TABLE ConcessionBody (
    VoucherID INTEGER NOT NULL,
    VoucherDate DATE,
    InsCustomerID {CODE} NOT NULL,
    CardNo {CODE},
    Remarks VARCHAR(200),
    Amount {AMOUNT},
    PRIMARY KEY (VoucherID, InsCustomerID)
);
CREATE INDEX ix_concessionbody_account ON ConcessionBody (InsCustomerID);

CREATE TABLE ReturnHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    VoucherDate DATE,
    AreaCode {CODE},
    SaveCount INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_returnheader_date ON ReturnHeader (VoucherDate, VoucherID);

CREATE TABLE ReturnBody (
    VoucherID INTEGER NOT NULL,
    VoucherDate DATE,
    InsCustomerID {CODE} NOT NULL,
    CardNo {CODE},
    Remarks VARCHAR(200),
    TotalRecovery {AMOUNT},
    TotalAmount {AMOUNT},
    Amount {AMOUNT},
    PRIMARY KEY (VoucherID, InsCustomerID)
);
CREATE INDEX ix_returnbody_account ON ReturnBody (InsCustomerID);

-- A product code is text, as the products' key is.
CREATE TABLE ReturnProducts (
    VoucherID INTEGER NOT NULL,
    InsCustomerID {CODE} NOT NULL,
    ProductID {CODE} NOT NULL,
    Qty {AMOUNT},
    PRIMARY KEY (VoucherID, InsCustomerID, ProductID)
);
