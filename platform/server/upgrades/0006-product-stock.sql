-- The whole stock of each product, its movements summed once.
CREATE VIEW VuProductStock AS
SELECT p.ProductID AS ProductID, p.ProductName AS ProductName, m.Stock AS Stock
FROM (
    SELECT u.ProductID AS ProductID, SUM(u.Qty) AS Stock
    FROM (
        SELECT b.ProductID AS ProductID, COALESCE(b.Qty, 0) AS Qty
        FROM StockInBody b JOIN StockInHeader h ON h.StockID = b.StockID
        UNION ALL
        SELECT b.ProductID, -COALESCE(b.Qty, 0)
        FROM StockOutBody b JOIN StockOutHeader h ON h.StockID = b.StockID
        UNION ALL
        SELECT b.ProductID, COALESCE(b.ReturnNewProducts, 0) - COALESCE(b.OutNewProducts, 0)
        FROM GatePassBody b JOIN GatePassHeader h ON h.GatePassID = b.GatePassID
        UNION ALL
        SELECT b.ProductID, 1
        FROM StockInDetailBody b
        JOIN StockInDetailHeader h ON h.StockID = b.StockID
        JOIN Staff s ON s.StaffID = h.ReceivingCode
    ) u
    GROUP BY u.ProductID
) m
JOIN Products p ON p.ProductID = m.ProductID;
