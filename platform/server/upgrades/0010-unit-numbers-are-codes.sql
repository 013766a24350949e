-- Engine and chassis numbers are codes, compared without regard to letter
-- case: a unit's numbers take the code type, so its key and the unit index
-- refuse te1001 beside TE1001. The table is made again under the views that
-- read it. Units stored twice in different letter cases stop the upgrade:
-- which of them is the real one is for the user to decide, not the upgrade.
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
