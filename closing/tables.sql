-- The retail inventory and accounts database that a year-end closing works
-- on, one database per financial year. Its documents are written by the
-- retail program; the closing reads them, writes the new year's opening
-- stock and balances, keeps sale and purchase history and deletes the
-- closed period. Only the tables and columns the closing uses are here.
--
-- Document dates are stamps (TIMESTAMP): the retail program may store a time
-- of day, and a stamp after midnight of the closing day is after it.

-- Products, their purchase prices, and the work table of last prices.
CREATE TABLE products (
    ProductID {CODE} NOT NULL PRIMARY KEY,
    ProductName VARCHAR(100),
    purprice {AMOUNT}
);
CREATE TABLE TempPurchase (
    productid {CODE},
    price {AMOUNT}
);

-- The opening stock documents of the year, and the closing stock on its way
-- to them.
CREATE TABLE OpeningInvoiceHeader (
    OpeningID INTEGER NOT NULL PRIMARY KEY,
    OpeningDate TIMESTAMP,
    StoreID INTEGER,
    TotalAmount {AMOUNT},
    Description VARCHAR(100),
    UserNo INTEGER,
    ServerEntry TIMESTAMP,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE OpeningStock (
    SerialNo {IDENTITY},
    OpeningID INTEGER,
    ProductID {CODE},
    StoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER,
    QtyLoose {AMOUNT},
    PurPrice {AMOUNT},
    Amount {AMOUNT},
    PackingID INTEGER,
    QtyPack {AMOUNT},
    Multiplier {AMOUNT},
    BatchNo VARCHAR(50),
    ExpiryDate DATE,
    OpeningDate TIMESTAMP,
    DiscPC {AMOUNT},
    DiscPer {AMOUNT},
    DiscVal {AMOUNT}
);
CREATE INDEX OpeningStockHeader ON OpeningStock (OpeningID);
CREATE TABLE TempOpeningStock (
    ProductID {CODE},
    StoreID INTEGER,
    OrganizationID INTEGER,
    QtyLoose {AMOUNT},
    PurPrice {AMOUNT},
    Amount {AMOUNT},
    PackingID INTEGER,
    QtyPack {AMOUNT},
    Multiplier {AMOUNT},
    BatchNo VARCHAR(50),
    ExpiryDate DATE,
    SessionID INTEGER,
    OpeningID INTEGER,
    OpeningDate TIMESTAMP,
    DiscPC {AMOUNT},
    DiscPer {AMOUNT},
    DiscVal {AMOUNT}
);

-- Accounts: the chart, the organisations' opening balances, and the work
-- table of balances at a date.
CREATE TABLE Chartofaccounts (
    AccountNo {CODE} NOT NULL PRIMARY KEY,
    AccountName VARCHAR(100),
    isdetailed SMALLINT
);
CREATE TABLE OrganizationChartOfAccounts (
    OrganizationID INTEGER,
    AccountNo {CODE},
    OpeningDebit {AMOUNT},
    OpeningCredit {AMOUNT},
    Narration VARCHAR(200),
    UserNo INTEGER,
    PLFlag SMALLINT,
    BalFlag SMALLINT
);
CREATE TABLE AccountsBalances (
    OrganizationID INTEGER,
    accountno {CODE},
    Bal {AMOUNT},
    BalType VARCHAR(2)
);

-- Sales.
CREATE TABLE SaleHeader (
    SID INTEGER NOT NULL PRIMARY KEY,
    BillID INTEGER,
    BillDate TIMESTAMP,
    CustomerID {CODE},
    TotalAmount {AMOUNT},
    BillDisc {AMOUNT},
    CashReceived {AMOUNT},
    UserNo INTEGER,
    StoreID INTEGER,
    BankCard {AMOUNT},
    Credit {AMOUNT},
    Cash {AMOUNT},
    BankMachineID INTEGER,
    InvoiceNo VARCHAR(50),
    CustomerName VARCHAR(100),
    BillDiscPer {AMOUNT},
    Commision {AMOUNT},
    EmpComm {AMOUNT},
    EmpID INTEGER,
    isReplace SMALLINT,
    isPosted SMALLINT,
    MemberID VARCHAR(50),
    BillTime VARCHAR(20),
    Tag VARCHAR(50),
    ManualBillNo VARCHAR(50),
    Remarks VARCHAR(200),
    OrganizationID INTEGER,
    BillNO VARCHAR(50),
    BILTYNO VARCHAR(50),
    DESCRIPTION VARCHAR(200),
    PAIDAMOUNT {AMOUNT},
    EntryDate TIMESTAMP,
    PreviousAmount {AMOUNT},
    OtherCharges {AMOUNT},
    SaleManID INTEGER,
    TotalExpense {AMOUNT},
    OrderID INTEGER,
    OrderDate TIMESTAMP,
    Freight {AMOUNT},
    IsCustomerFreight SMALLINT,
    VehicleNo VARCHAR(50),
    ServiceCharges {AMOUNT},
    ServiceChargesPer {AMOUNT},
    STax {AMOUNT},
    STaxPer {AMOUNT},
    TableID INTEGER,
    ServerEntry TIMESTAMP,
    InvType INTEGER,
    DeliveryDate TIMESTAMP,
    DeliveryTime VARCHAR(20),
    isPrinted SMALLINT,
    RemarksUrdu VARCHAR(200),
    isTransfer SMALLINT,
    PromiseDate TIMESTAMP,
    SyllabusID INTEGER,
    Modified_On TIMESTAMP,
    SessionID INTEGER,
    ExpiryInvoice SMALLINT,
    AdvTaxVal {AMOUNT},
    AdvTaxPer {AMOUNT},
    ExtraTaxVal {AMOUNT},
    ExtraTaxPer {AMOUNT},
    CNIC VARCHAR(20),
    MobileNo VARCHAR(20),
    SumDiscAmount {AMOUNT},
    DispatchDate TIMESTAMP,
    Terms VARCHAR(200)
);
CREATE INDEX SaleHeaderBill ON SaleHeader (BillID, BillDate);
CREATE TABLE SaleBody (
    SerialNo {IDENTITY},
    BillID INTEGER,
    BillDate TIMESTAMP,
    ProductID {CODE},
    Qty {AMOUNT},
    Price {AMOUNT},
    DiscPC {AMOUNT},
    Amount {AMOUNT},
    Code VARCHAR(50),
    DiscPer {AMOUNT},
    DiscVal {AMOUNT},
    Cost {AMOUNT},
    isProduct SMALLINT,
    PackingID INTEGER,
    QtyPack {AMOUNT},
    Multiplier {AMOUNT},
    Bonus {AMOUNT},
    Offer {AMOUNT},
    SaleTaxPer {AMOUNT},
    SaleTaxVal {AMOUNT},
    TokenVal {AMOUNT},
    RetailPrice {AMOUNT},
    IsWSSaleTax SMALLINT,
    IsRetailSaleTax SMALLINT,
    IsWSDiscb4ST SMALLINT,
    SC {AMOUNT},
    EmpComm {AMOUNT},
    BatchNo VARCHAR(50),
    StoreID INTEGER,
    EmpID INTEGER,
    ColourID INTEGER,
    SizeID INTEGER,
    GrossQty {AMOUNT},
    GrossUnit VARCHAR(20),
    HeaderStoreID INTEGER,
    Modified_On TIMESTAMP,
    isDiscB4TradeOffer SMALLINT,
    isDiscB4ExtraScheme SMALLINT,
    isDiscB4SaleTax SMALLINT,
    TradeOffer1 {AMOUNT},
    TradeOffer2 {AMOUNT},
    ExtraSchemePer {AMOUNT},
    TradeValue {AMOUNT},
    ExtraSchemeValue {AMOUNT},
    SID INTEGER,
    DiscAmount {AMOUNT},
    isLastPrice SMALLINT
);
CREATE INDEX SaleBodyBill ON SaleBody (BillID, BillDate);
CREATE INDEX SaleBodyHeader ON SaleBody (SID);
CREATE TABLE SaleUnionUsed (
    SerialNo {IDENTITY},
    BillID INTEGER,
    BillDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE SaleReturnHeader (
    SID INTEGER NOT NULL PRIMARY KEY,
    ReturnID INTEGER,
    ReturnDate TIMESTAMP,
    CustomerID {CODE},
    StoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER,
    TotalAmount {AMOUNT}
);
CREATE INDEX SaleReturnHeaderReturn ON SaleReturnHeader (ReturnID, ReturnDate);
CREATE TABLE SaleReturnBody (
    SerialNo {IDENTITY},
    SID INTEGER,
    ReturnID INTEGER,
    ReturnDate TIMESTAMP,
    ProductID {CODE},
    Qty {AMOUNT},
    QtyPack {AMOUNT},
    Multiplier {AMOUNT},
    Bonus {AMOUNT},
    Price {AMOUNT},
    DiscPC {AMOUNT},
    DiscVal {AMOUNT}
);
CREATE TABLE SaleReturnUnionUsed (
    SerialNo {IDENTITY},
    ReturnID INTEGER,
    ReturnDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE ReplacementHeader (
    ReplaceID INTEGER NOT NULL PRIMARY KEY,
    ReplaceDate TIMESTAMP,
    CustomerID {CODE}
);

-- Purchases.
CREATE TABLE PurchaseHeader (
    PurID INTEGER NOT NULL PRIMARY KEY,
    PurchaseDate TIMESTAMP,
    VendorID {CODE},
    BillNo VARCHAR(50),
    BiltyNo VARCHAR(50),
    TotalAmount {AMOUNT},
    BillDisc {AMOUNT},
    PaidAmount {AMOUNT},
    UserNo INTEGER,
    Description VARCHAR(200),
    StoreID INTEGER,
    EntryDate TIMESTAMP,
    PreviousAmount {AMOUNT},
    BillDiscPer {AMOUNT},
    OtherCharges {AMOUNT},
    Tag VARCHAR(50),
    OrganizationID INTEGER,
    TotalExpense {AMOUNT},
    OrderID INTEGER,
    OrderDate TIMESTAMP,
    Freight {AMOUNT},
    IsVenderFreight SMALLINT,
    VehicleNo VARCHAR(50),
    ServerEntry TIMESTAMP,
    IsExpense SMALLINT,
    IsOurFreight SMALLINT,
    PromiseDate TIMESTAMP,
    Remarks VARCHAR(200),
    SessionID INTEGER,
    AdvTaxVal {AMOUNT},
    AdvTaxPer {AMOUNT},
    ExtraTaxVal {AMOUNT},
    ExtraTaxPer {AMOUNT},
    SumDiscAmount {AMOUNT}
);
CREATE TABLE PurchaseBody (
    SerialNo {IDENTITY},
    PurID INTEGER,
    PurchaseDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT},
    Price {AMOUNT},
    DiscPC {AMOUNT},
    Amount {AMOUNT},
    Code VARCHAR(50),
    DiscPer {AMOUNT},
    DiscVal {AMOUNT},
    PackingID INTEGER,
    QtyPack {AMOUNT},
    Multiplier {AMOUNT},
    Bonus {AMOUNT},
    Offer {AMOUNT},
    SaleTaxPer {AMOUNT},
    SaleTaxVal {AMOUNT},
    RetailPrice {AMOUNT},
    IsWSSaleTax SMALLINT,
    IsRetailSaleTax SMALLINT,
    IsWSDiscb4ST SMALLINT,
    BatchNo VARCHAR(50),
    ExpiryDate DATE,
    ColourID INTEGER,
    SizeID INTEGER,
    GrossQty {AMOUNT},
    GrossUnit VARCHAR(20),
    SC {AMOUNT},
    TradeOffer1 {AMOUNT},
    TradeOffer2 {AMOUNT},
    ExtraSchemePer {AMOUNT},
    TradeValue {AMOUNT},
    ExtraSchemeValue {AMOUNT},
    isDiscB4TradeOffer SMALLINT,
    isDiscB4ExtraScheme SMALLINT,
    isDiscB4SaleTax SMALLINT,
    DiscAmount {AMOUNT},
    Cost {AMOUNT}
);
CREATE INDEX PurchaseBodyHeader ON PurchaseBody (PurID, PurchaseDate);
CREATE TABLE PurchaseReturnHeader (
    ReturnID INTEGER NOT NULL PRIMARY KEY,
    ReturnDate TIMESTAMP,
    VendorID {CODE},
    StoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER,
    TotalAmount {AMOUNT}
);
CREATE TABLE PurchaseReturnBody (
    SerialNo {IDENTITY},
    ReturnID INTEGER,
    ReturnDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT},
    QtyPack {AMOUNT},
    Multiplier {AMOUNT},
    Bonus {AMOUNT},
    Price {AMOUNT},
    DiscPC {AMOUNT},
    DiscVal {AMOUNT}
);
CREATE INDEX PurchaseReturnBodyHeader ON PurchaseReturnBody (ReturnID, ReturnDate);

-- Stock documents.
CREATE TABLE StockAdjustmentHeader (
    AdjustmentID INTEGER NOT NULL PRIMARY KEY,
    AdjustmentDate TIMESTAMP,
    StoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE StockAdjustmentBody (
    SerialNo {IDENTITY},
    AdjustmentID INTEGER,
    ProductID {CODE},
    OQtyLoose {AMOUNT},
    OQtyPack {AMOUNT},
    UQtyLoose {AMOUNT},
    UQtyPack {AMOUNT},
    Multiplier {AMOUNT}
);
CREATE TABLE StockTransferHeader (
    TransferID INTEGER NOT NULL PRIMARY KEY,
    TransferDate TIMESTAMP,
    FromStoreID INTEGER,
    ToStoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE StockTransferBody (
    SerialNo {IDENTITY},
    TransferID INTEGER,
    TransferDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT},
    QtyPack {AMOUNT},
    Multiplier {AMOUNT}
);
CREATE TABLE StockWastageHeader (
    WastageID INTEGER NOT NULL PRIMARY KEY,
    WastageDate TIMESTAMP,
    StoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE StockWastageBody (
    SerialNo {IDENTITY},
    WastageID INTEGER,
    WastageDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT},
    QtyPack {AMOUNT},
    Multiplier {AMOUNT}
);
CREATE TABLE LiftInvoiceHeader (
    LiftID INTEGER NOT NULL PRIMARY KEY,
    LiftDate TIMESTAMP,
    StoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE LiftInvoiceBody (
    SerialNo {IDENTITY},
    LiftID INTEGER,
    LiftDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT},
    QtyPack {AMOUNT},
    Multiplier {AMOUNT}
);
CREATE TABLE ProductionInHeader (
    PINID INTEGER NOT NULL PRIMARY KEY,
    PINDate TIMESTAMP,
    FromStoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE ProductionInBody (
    SerialNo {IDENTITY},
    PINID INTEGER,
    ProductID {CODE},
    QtyLoose {AMOUNT},
    QtyPack {AMOUNT},
    Multiplier {AMOUNT}
);
CREATE TABLE ProductionOutHeader (
    POutID INTEGER NOT NULL PRIMARY KEY,
    POutDate TIMESTAMP,
    ToStoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE ProductionOutBody (
    SerialNo {IDENTITY},
    POutID INTEGER,
    ProductID {CODE},
    QtyLoose {AMOUNT},
    QtyPack {AMOUNT},
    Multiplier {AMOUNT}
);
CREATE TABLE ManufacturedProductsHeader (
    ManufacturedID INTEGER NOT NULL PRIMARY KEY,
    ManufacturedDate TIMESTAMP,
    StoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE ManufacturedProductsBody (
    SerialNo {IDENTITY},
    ManufacturedID INTEGER,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE ManufacturedProductsUsed (
    SerialNo {IDENTITY},
    ManufacturedID INTEGER,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE ManufacturedReturnHeader (
    ReturnID INTEGER NOT NULL PRIMARY KEY,
    ReturnDate TIMESTAMP,
    StoreID INTEGER,
    OrganizationID INTEGER,
    SessionID INTEGER
);
CREATE TABLE ManufacturedReturnBody (
    SerialNo {IDENTITY},
    ReturnID INTEGER,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE ManufacturedReturnUsed (
    SerialNo {IDENTITY},
    ReturnID INTEGER,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE ExpiryHeader (
    ExpiryID INTEGER NOT NULL PRIMARY KEY,
    ExpiryDate TIMESTAMP,
    StoreID INTEGER
);
CREATE TABLE ExpiryBody (
    SerialNo {IDENTITY},
    ExpiryID INTEGER,
    ExpiryDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE ExpiryClaimsHeader (
    ClaimID INTEGER NOT NULL PRIMARY KEY,
    ClaimDate TIMESTAMP,
    VendorID {CODE}
);
CREATE TABLE ExpiryClaimsBody (
    SerialNo {IDENTITY},
    ClaimID INTEGER,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);

-- Vouchers. A debit voucher pays out of its header's cash or bank account
-- to the accounts of its lines, a credit voucher receives from them into
-- it, an advance voucher pays an advance as a debit voucher pays; a journal
-- voucher's lines carry their own debit and credit.
CREATE TABLE JournalVouchers (
    VoucherNo INTEGER NOT NULL PRIMARY KEY,
    VoucherDate TIMESTAMP,
    OrganizationID INTEGER,
    Description VARCHAR(200)
);
CREATE TABLE JournalVouchersBody (
    SerialNo {IDENTITY},
    VoucherNo INTEGER,
    AccountNo {CODE},
    Debit {AMOUNT},
    Credit {AMOUNT},
    Narration VARCHAR(200)
);
CREATE TABLE DebitVouchers (
    VoucherNo INTEGER NOT NULL PRIMARY KEY,
    VoucherDate TIMESTAMP,
    OrganizationID INTEGER,
    AccountNo {CODE},
    Description VARCHAR(200)
);
CREATE TABLE DebitVouchersBody (
    SerialNo {IDENTITY},
    VoucherNo INTEGER,
    AccountNo {CODE},
    Amount {AMOUNT},
    Narration VARCHAR(200)
);
CREATE TABLE CreditVouchers (
    VoucherNo INTEGER NOT NULL PRIMARY KEY,
    VoucherDate TIMESTAMP,
    OrganizationID INTEGER,
    AccountNo {CODE},
    Description VARCHAR(200)
);
CREATE TABLE CreditVouchersBody (
    SerialNo {IDENTITY},
    VoucherNo INTEGER,
    AccountNo {CODE},
    Amount {AMOUNT},
    Narration VARCHAR(200)
);
CREATE TABLE AdvanceVouchers (
    VoucherNo INTEGER NOT NULL PRIMARY KEY,
    VoucherDate TIMESTAMP,
    OrganizationID INTEGER,
    AccountNo {CODE},
    Description VARCHAR(200)
);
CREATE TABLE AdvanceVouchersBody (
    SerialNo {IDENTITY},
    VoucherNo INTEGER,
    AccountNo {CODE},
    Amount {AMOUNT},
    Narration VARCHAR(200)
);
CREATE TABLE PettyCashHeader (
    ID INTEGER NOT NULL PRIMARY KEY,
    EntryDate TIMESTAMP,
    OrganizationID INTEGER
);
CREATE TABLE PettyCashBody (
    SerialNo {IDENTITY},
    ID INTEGER,
    AccountNo {CODE},
    Amount {AMOUNT}
);
CREATE TABLE RecoveryHeader (
    RecoveryID INTEGER NOT NULL PRIMARY KEY,
    RecoveryDate TIMESTAMP,
    OrganizationID INTEGER
);
CREATE TABLE RecoveryCustomer (
    SerialNo {IDENTITY},
    RecoveryID INTEGER,
    CustomerID {CODE},
    Amount {AMOUNT}
);
CREATE TABLE salaries (
    SalaryID INTEGER NOT NULL PRIMARY KEY,
    EntryDate TIMESTAMP,
    VoucherDate TIMESTAMP,
    EmpID INTEGER,
    Amount {AMOUNT}
);

-- Bank documents.
CREATE TABLE BankChequeIssueHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    VoucherDate TIMESTAMP,
    AccountNo {CODE}
);
CREATE TABLE BankChequeIssueBody (
    SerialNo {IDENTITY},
    VoucherID INTEGER,
    AccountNo {CODE},
    Amount {AMOUNT}
);
CREATE TABLE BankCashDepositHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    VoucherDate TIMESTAMP,
    AccountNo {CODE}
);
CREATE TABLE BankCashDepositBody (
    SerialNo {IDENTITY},
    VoucherID INTEGER,
    AccountNo {CODE},
    Amount {AMOUNT}
);
CREATE TABLE BankChequeDepositHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    VoucherDate TIMESTAMP,
    AccountNo {CODE}
);
CREATE TABLE BankChequeDepositBody (
    SerialNo {IDENTITY},
    VoucherID INTEGER,
    AccountNo {CODE},
    Amount {AMOUNT}
);
CREATE TABLE BankChequeReceiveHeader (
    VoucherID INTEGER NOT NULL PRIMARY KEY,
    VoucherDate TIMESTAMP,
    AccountNo {CODE}
);
CREATE TABLE BankChequeReceiveBody (
    SerialNo {IDENTITY},
    VoucherID INTEGER,
    AccountNo {CODE},
    Amount {AMOUNT}
);

-- Users' and the administrator's day closings.
CREATE TABLE UserClosingHeader (
    ID INTEGER NOT NULL PRIMARY KEY,
    EntryDate TIMESTAMP,
    UserNo INTEGER
);
CREATE TABLE UserClosingBody (
    SerialNo {IDENTITY},
    ID INTEGER,
    Particular VARCHAR(100),
    Amount {AMOUNT}
);
CREATE TABLE AdminClosing (
    ID INTEGER NOT NULL PRIMARY KEY,
    EntryDate TIMESTAMP,
    Amount {AMOUNT}
);

-- The bin of deleted documents and the activity log.
CREATE TABLE Bin_SaleReturnHeader (
    ReturnID INTEGER,
    ReturnDate TIMESTAMP,
    CustomerID {CODE}
);
CREATE TABLE Bin_SaleReturnBody (
    ReturnID INTEGER,
    ReturnDate TIMESTAMP,
    ProductID {CODE},
    Qty {AMOUNT}
);
CREATE TABLE Bin_SaleHeader (
    BillID INTEGER,
    BillDate TIMESTAMP,
    CustomerID {CODE}
);
CREATE TABLE Bin_SaleBody (
    BillID INTEGER,
    BillDate TIMESTAMP,
    ProductID {CODE},
    Qty {AMOUNT}
);
CREATE TABLE Bin_PurchaseReturnHeader (
    ReturnID INTEGER,
    ReturnDate TIMESTAMP,
    VendorID {CODE}
);
CREATE TABLE Bin_PurchaseReturnBody (
    ReturnID INTEGER,
    ReturnDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE Bin_PurchaseHeader (
    PurID INTEGER,
    PurchaseDate TIMESTAMP,
    VendorID {CODE}
);
CREATE TABLE Bin_PurchaseBody (
    PurID INTEGER,
    PurchaseDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT}
);
CREATE TABLE activitylog (
    LogID {IDENTITY},
    EntryDate TIMESTAMP,
    UserNo INTEGER,
    Activity VARCHAR(200)
);

-- The latest sales and purchases of each party and product, kept across
-- closings. Each column has the type of the source column of its name.
CREATE TABLE SaleHeaderHistory (
    SHHID {IDENTITY},
    BillID INTEGER,
    BillDate TIMESTAMP,
    CustomerID {CODE},
    TotalAmount {AMOUNT},
    BillDisc {AMOUNT},
    CashReceived {AMOUNT},
    UserNo INTEGER,
    StoreID INTEGER,
    BankCard {AMOUNT},
    Credit {AMOUNT},
    Cash {AMOUNT},
    BankMachineID INTEGER,
    InvoiceNo VARCHAR(50),
    CustomerName VARCHAR(100),
    BillDiscPer {AMOUNT},
    Commision {AMOUNT},
    EmpComm {AMOUNT},
    EmpID INTEGER,
    isReplace SMALLINT,
    isPosted SMALLINT,
    MemberID VARCHAR(50),
    BillTime VARCHAR(20),
    Tag VARCHAR(50),
    ManualBillNo VARCHAR(50),
    Remarks VARCHAR(200),
    OrganizationID INTEGER,
    BillNO VARCHAR(50),
    BILTYNO VARCHAR(50),
    DESCRIPTION VARCHAR(200),
    PAIDAMOUNT {AMOUNT},
    EntryDate TIMESTAMP,
    PreviousAmount {AMOUNT},
    OtherCharges {AMOUNT},
    SaleManID INTEGER,
    TotalExpense {AMOUNT},
    OrderID INTEGER,
    OrderDate TIMESTAMP,
    Freight {AMOUNT},
    IsCustomerFreight SMALLINT,
    VehicleNo VARCHAR(50),
    ServiceCharges {AMOUNT},
    ServiceChargesPer {AMOUNT},
    STax {AMOUNT},
    STaxPer {AMOUNT},
    TableID INTEGER,
    ServerEntry TIMESTAMP,
    InvType INTEGER,
    DeliveryDate TIMESTAMP,
    DeliveryTime VARCHAR(20),
    isPrinted SMALLINT,
    RemarksUrdu VARCHAR(200),
    isTransfer SMALLINT,
    PromiseDate TIMESTAMP,
    SyllabusID INTEGER,
    Modified_On TIMESTAMP,
    SessionID INTEGER,
    ExpiryInvoice SMALLINT,
    SID INTEGER,
    AdvTaxVal {AMOUNT},
    AdvTaxPer {AMOUNT},
    ExtraTaxVal {AMOUNT},
    ExtraTaxPer {AMOUNT},
    CNIC VARCHAR(20),
    MobileNo VARCHAR(20),
    SumDiscAmount {AMOUNT},
    DispatchDate TIMESTAMP,
    Terms VARCHAR(200)
);
CREATE TABLE SalebodyHistory (
    SerialNo INTEGER,
    BillID INTEGER,
    BillDate TIMESTAMP,
    ProductID {CODE},
    Qty {AMOUNT},
    Price {AMOUNT},
    DiscPC {AMOUNT},
    Amount {AMOUNT},
    Code VARCHAR(50),
    DiscPer {AMOUNT},
    DiscVal {AMOUNT},
    Cost {AMOUNT},
    isProduct SMALLINT,
    PackingID INTEGER,
    QtyPack {AMOUNT},
    Multiplier {AMOUNT},
    Bonus {AMOUNT},
    Offer {AMOUNT},
    SaleTaxPer {AMOUNT},
    SaleTaxVal {AMOUNT},
    TokenVal {AMOUNT},
    RetailPrice {AMOUNT},
    IsWSSaleTax SMALLINT,
    IsRetailSaleTax SMALLINT,
    IsWSDiscb4ST SMALLINT,
    SC {AMOUNT},
    EmpComm {AMOUNT},
    BatchNo VARCHAR(50),
    StoreID INTEGER,
    EmpID INTEGER,
    ColourID INTEGER,
    SizeID INTEGER,
    GrossQty {AMOUNT},
    GrossUnit VARCHAR(20),
    HeaderStoreID INTEGER,
    Modified_On TIMESTAMP,
    isDiscB4TradeOffer SMALLINT,
    isDiscB4ExtraScheme SMALLINT,
    isDiscB4SaleTax SMALLINT,
    TradeOffer1 {AMOUNT},
    TradeOffer2 {AMOUNT},
    ExtraSchemePer {AMOUNT},
    TradeValue {AMOUNT},
    ExtraSchemeValue {AMOUNT},
    SID INTEGER,
    DiscAmount {AMOUNT},
    isLastPrice SMALLINT
);
CREATE TABLE PurchaseHeaderHistory (
    PHHID {IDENTITY},
    PurID INTEGER,
    PurchaseDate TIMESTAMP,
    VendorID {CODE},
    BillNo VARCHAR(50),
    BiltyNo VARCHAR(50),
    TotalAmount {AMOUNT},
    BillDisc {AMOUNT},
    PaidAmount {AMOUNT},
    UserNo INTEGER,
    Description VARCHAR(200),
    StoreID INTEGER,
    EntryDate TIMESTAMP,
    PreviousAmount {AMOUNT},
    BillDiscPer {AMOUNT},
    OtherCharges {AMOUNT},
    Tag VARCHAR(50),
    OrganizationID INTEGER,
    TotalExpense {AMOUNT},
    OrderID INTEGER,
    OrderDate TIMESTAMP,
    Freight {AMOUNT},
    IsVenderFreight SMALLINT,
    VehicleNo VARCHAR(50),
    ServerEntry TIMESTAMP,
    IsExpense SMALLINT,
    IsOurFreight SMALLINT,
    PromiseDate TIMESTAMP,
    Remarks VARCHAR(200),
    SessionID INTEGER,
    AdvTaxVal {AMOUNT},
    AdvTaxPer {AMOUNT},
    ExtraTaxVal {AMOUNT},
    ExtraTaxPer {AMOUNT},
    SumDiscAmount {AMOUNT}
);
CREATE TABLE purchasebodyHistory (
    SerialNo INTEGER,
    PurID INTEGER,
    PurchaseDate TIMESTAMP,
    ProductID {CODE},
    QtyLoose {AMOUNT},
    Price {AMOUNT},
    DiscPC {AMOUNT},
    Amount {AMOUNT},
    Code VARCHAR(50),
    DiscPer {AMOUNT},
    DiscVal {AMOUNT},
    PackingID INTEGER,
    QtyPack {AMOUNT},
    Multiplier {AMOUNT},
    Bonus {AMOUNT},
    Offer {AMOUNT},
    SaleTaxPer {AMOUNT},
    SaleTaxVal {AMOUNT},
    RetailPrice {AMOUNT},
    IsWSSaleTax SMALLINT,
    IsRetailSaleTax SMALLINT,
    IsWSDiscb4ST SMALLINT,
    BatchNo VARCHAR(50),
    ExpiryDate DATE,
    ColourID INTEGER,
    SizeID INTEGER,
    GrossQty {AMOUNT},
    GrossUnit VARCHAR(20),
    SC {AMOUNT},
    TradeOffer1 {AMOUNT},
    TradeOffer2 {AMOUNT},
    ExtraSchemePer {AMOUNT},
    TradeValue {AMOUNT},
    ExtraSchemeValue {AMOUNT},
    isDiscB4TradeOffer SMALLINT,
    isDiscB4ExtraScheme SMALLINT,
    isDiscB4SaleTax SMALLINT,
    DiscAmount {AMOUNT},
    Cost {AMOUNT}
);
