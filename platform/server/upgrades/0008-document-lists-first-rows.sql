-- The document searches yield their first rows at once: each runs down its
-- date index in the list's own order (the date, then the number) and sums
-- each document's lines through their key, and the recovery lines come in
-- voucher and receipt order out of their voucher index.
DROP INDEX ix_gatepassheader_date;
CREATE INDEX ix_gatepassheader_date ON GatePassHeader (GatePassDate, GatePassID);
DROP INDEX ix_recoveryheader_date;
CREATE INDEX ix_recoveryheader_date ON RecoveryHeader (VoucherDate, VoucherID);
DROP INDEX ix_recoverybody_voucher;
CREATE INDEX ix_recoverybody_voucher ON RecoveryBody (VoucherID, ReceiptNo);
DROP INDEX ix_concessionheader_date;
CREATE INDEX ix_concessionheader_date ON ConcessionHeader (VoucherDate, VoucherID);
DROP INDEX ix_returnheader_date;
CREATE INDEX ix_returnheader_date ON ReturnHeader (VoucherDate, VoucherID);
