-- The search lists yield their first rows at once: each runs down an index
-- in its own order and looks up the rest row by row, so none groups or sorts
-- a whole table first.
DROP INDEX ix_inscustomerheader_card;
CREATE INDEX ix_inscustomerheader_card ON InsCustomerHeader (CardNo, SaleDate);
CREATE INDEX ix_partnershipprofitheader_month ON PartnershipProfitHeader ([Month], VoucherID);
DROP INDEX ix_stockinbody_product;
CREATE INDEX ix_stockinbody_product ON StockInBody (ProductID, StockID, Qty);
DROP INDEX ix_stockoutbody_product;
CREATE INDEX ix_stockoutbody_product ON StockOutBody (ProductID, StockID, Qty);
CREATE INDEX ix_gatepassbody_product
    ON GatePassBody (ProductID, GatePassID, OutNewProducts, ReturnNewProducts);
DROP VIEW VuProductStock;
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
