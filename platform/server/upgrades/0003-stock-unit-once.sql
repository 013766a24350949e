-- A unit (product, engine and chassis number) is received once: the index
-- that found it becomes one that refuses a second.
DROP INDEX ix_stockindetailbody_unit;
CREATE UNIQUE INDEX ux_stockindetailbody_unit ON StockInDetailBody (ProductID, EngineNo, ChasisNo);
