-- The partners' shares and the work table of their monthly profit.
CREATE TABLE Partnerships (
    AccountNo {CODE} NOT NULL,
    AreaCode {CODE} NOT NULL,
    Per {AMOUNT}
);
CREATE INDEX ix_partnerships_area ON Partnerships (AreaCode, AccountNo);
CREATE TABLE PartnershipProfit (
    Per {AMOUNT},
    MonthDate DATE,
    AreaCode {CODE},
    Income {AMOUNT},
    Less {AMOUNT},
    Expense {AMOUNT},
    AccountNo {CODE}
);
