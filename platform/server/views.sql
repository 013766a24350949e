-- Views that the windows read as the server defined them.

CREATE VIEW vuAccounts AS
SELECT AccountNo, AccountName FROM Accounts;

-- Stock of each product in each branch that has moved it: received less
-- issued, less new goods sent out on gate passes plus new goods brought
-- back. A unit received by engine and chassis number counts as one received
-- in the branch of the staff member who received it.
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
