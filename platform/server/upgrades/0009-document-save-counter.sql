-- Every document header counts its saves: a window saves a document only
-- while the count is as it loaded it, so a save that changed only lines
-- still shows to a window opened before it. Documents saved so far start
-- at 0.
ALTER TABLE InsCustomerHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
-- The conversion's copy keeps the header's columns.
ALTER TABLE Tempinscustomerheader ADD COLUMN SaveCount INTEGER;
ALTER TABLE Salaries ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE WorkShopSalaryHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE FrenchiserSalaryHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE WorkShopPartsHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE GatePassHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE StockInHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE StockOutHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE StockInDetailHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE RecoveryHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE ConcessionHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE ReturnHeader ADD COLUMN SaveCount INTEGER NOT NULL DEFAULT 0;
