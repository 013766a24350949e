-- The franchiser pay finds a franchiser's accounts of a month.
CREATE INDEX ix_inscustomerheader_franchiser ON InsCustomerHeader (FStaffID, SaleDate);
