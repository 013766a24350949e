-- Engine and chassis numbers are codes, compared without regard to letter
-- case: the numbers of a received unit and of an account's line take the
-- code type, so the unit's key and index refuse te1001 beside TE1001 and an
-- account is found by its engine number however it is typed. Each table is
-- made again (under the views that read the units). Units stored twice in
-- different letter cases stop the upgrade: which of them is the real one is
-- for the user to decide, not the upgrade. An account's lines keep their
-- order; the server numbers them afresh.
CREATE TABLE InsCustomerBodyBeforeCodes AS
    SELECT serialno, InsCustomerID, ProductID, EngineNo, ChasisNo, VehicleNo, Colour, Price, Qty,
           Amount
    FROM InsCustomerBody;
DROP TABLE InsCustomerBody;
CREATE TABLE InsCustomerBody (
    serialno {IDENTITY},
    InsCustomerID {CODE} NOT NULL,
    ProductID {CODE},
    EngineNo {CODE} NOT NULL DEFAULT '',
    ChasisNo {CODE},
    VehicleNo VARCHAR(11),
    Colour VARCHAR(10),
    Price {AMOUNT},
    Qty {AMOUNT},
    Amount {AMOUNT}
);
INSERT INTO InsCustomerBody (InsCustomerID, ProductID, EngineNo, ChasisNo, VehicleNo, Colour,
                             Price, Qty, Amount)
    SELECT InsCustomerID, ProductID, EngineNo, ChasisNo, VehicleNo, Colour, Price, Qty, Amount
    FROM InsCustomerBodyBeforeCodes ORDER BY serialno;
DROP TABLE InsCustomerBodyBeforeCodes;
CREATE INDEX ix_inscustomerbody_account ON InsCustomerBody (InsCustomerID);
CREATE INDEX ix_inscustomerbody_engine ON InsCustomerBody (EngineNo);
CREATE INDEX ix_inscustomerbody_chasis ON InsCustomerBody (ChasisNo);

DROP VIEW VuCurrentStock;
DROP VIEW VuProductStock;
CREATE TABLE StockInDetailBodyBeforeCodes AS
    SELECT StockID, ProductID, EngineNo, ChasisNo FROM StockInDetailBody;
DROP TABLE StockInDetailBody;
CREATE TABLE StockInDetailBody (
    StockID INTEGER NOT NULL,
    ProductID {CODE} NOT NULL,
    EngineNo {CODE} NOT NULL DEFAULT '',
    ChasisNo {CODE} NOT NULL DEFAULT '',
    PRIMARY KEY (StockID, ProductID, EngineNo, ChasisNo)
);
INSERT INTO StockInDetailBody (StockID, ProductID, EngineNo, ChasisNo)
    SELECT StockID, ProductID, EngineNo, ChasisNo FROM StockInDetailBodyBeforeCodes;
DROP TABLE StockInDetailBodyBeforeCodes;
CREATE UNIQUE INDEX ux_stockindetailbody_unit ON StockInDetailBody (ProductID, EngineNo, ChasisNo);
CREATE VIEW VuCurrentStock AS
SELECT p.ProductID AS ProductID, p.ProductName AS ProductName, m.BranchCode AS BranchCode,
       SUM(m.Qty) AS Stock
FROM (
    SELECT b.ProductID AS ProductID, h.BranchCode AS BranchCode, COALESCE(b.Qty, 0) AS Qty
    FROM StockInBody b JOIN StockInHeader h ON h.StockID = b.StockID
    UNION ALL
    SELECT b.ProductID, h.BranchCode, -COALESCE(b.Qty, 0)
    FROM StockOutBody b JOIN StockOutHeader h ON h.StockID = b.StockID
    UNION ALL
    SELECT b.ProductID, h.BranchCode,
           COALESCE(b.ReturnNewProducts, 0) - COALESCE(b.OutNewProducts, 0)
    FROM GatePassBody b JOIN GatePassHeader h ON h.GatePassID = b.GatePassID
    UNION ALL
    SELECT b.ProductID, s.BranchCode, 1
    FROM StockInDetailBody b
    JOIN StockInDetailHeader h ON h.StockID = b.StockID
    JOIN Staff s ON s.StaffID = h.ReceivingCode
) m
JOIN Products p ON p.ProductID = m.ProductID
GROUP BY p.ProductID, p.ProductName, m.BranchCode;

-- Stock of each product that has moved, over all branches: the movements of
-- VuCurrentStock summed per product. The sums are taken product by product,
-- through the movement tables' product indexes, so that a list in product
-- order yields its first rows at once instead of after grouping every
-- movement; the same movements decide whether the product is listed.
CREATE VIEW VuProductStock AS
SELECT p.ProductID AS ProductID, p.ProductName AS ProductName,
       (SELECT SUM(u.Qty)
        FROM (
            SELECT COALESCE(b.Qty, 0) AS Qty
            FROM StockInBody b JOIN StockInHeader h ON h.StockID = b.StockID
            WHERE b.ProductID = p.ProductID
            UNION ALL
            SELECT -COALESCE(b.Qty, 0)
            FROM StockOutBody b JOIN StockOutHeader h ON h.StockID = b.StockID
            WHERE b.ProductID = p.ProductID
            UNION ALL
            SELECT COALESCE(b.ReturnNewProducts, 0) - COALESCE(b.OutNewProducts, 0)
            FROM GatePassBody b JOIN GatePassHeader h ON h.GatePassID = b.GatePassID
            WHERE b.ProductID = p.ProductID
            UNION ALL
            SELECT 1
            FROM StockInDetailBody b
            JOIN StockInDetailHeader h ON h.StockID = b.StockID
            JOIN Staff s ON s.StaffID = h.ReceivingCode
            WHERE b.ProductID = p.ProductID
        ) u) AS Stock
FROM Products p
WHERE EXISTS (
    SELECT 1
    FROM StockInBody b JOIN StockInHeader h ON h.StockID = b.StockID
    WHERE b.ProductID = p.ProductID
    UNION ALL
    SELECT 1
    FROM StockOutBody b JOIN StockOutHeader h ON h.StockID = b.StockID
    WHERE b.ProductID = p.ProductID
    UNION ALL
    SELECT 1
    FROM GatePassBody b JOIN GatePassHeader h ON h.GatePassID = b.GatePassID
    WHERE b.ProductID = p.ProductID
    UNION ALL
    SELECT 1
    FROM StockInDetailBody b
    JOIN StockInDetailHeader h ON h.StockID = b.StockID
    JOIN Staff s ON s.StaffID = h.ReceivingCode
    WHERE b.ProductID = p.ProductID
);
