-- The cash handed in per day, area and staff member, read by the monthly
-- area cash report.
CREATE TABLE AreaCash (
    CashDate DATE,
    AreaCode {CODE},
    StaffID {CODE},
    Amount {AMOUNT}
);
CREATE INDEX ix_areacash_date ON AreaCash (CashDate, AreaCode);
