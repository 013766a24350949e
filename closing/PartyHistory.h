#pragma once

#include <QString>
#include <QStringList>

namespace closing {

// The latest sales of each customer and product, or purchases of each vendor
// and product, kept in the history tables across closings: for every group
// (organisation, party, product) of the documents up to the closing date,
// the three latest lines of the product with their documents.
//
// A group's lines are those of its party's documents holding the product,
// in its organisation (a group without organisation: in every one), the
// latest first by document date, then number, then line, so that each
// group's three are one choice, the same for its documents and its lines. A
// document holding the product on two lines counts twice, and a document
// chosen for several groups is kept once (its first copy).
//
// The history is built beside the kept one, in work tables of the
// connection, and takes its place in one transaction only once it is whole:
// a build that fails leaves the kept history as it was.
//
// Its statements, in order: prepare(); fillGroups() and pick(), each with
// the closing day's first moment; for each group number from 1 to
// groupCount(): copyDocuments() and copyLines() with the number; then
// dropRepeated(); then replace() in one transaction.
class PartyHistory {
public:
    enum class Party { Customer, Vendor };

    explicit PartyHistory(Party party);

    QString started() const;
    QString completed() const;
    // What the user is told when the build failed.
    QString failed(const QString& description) const;
    // Why there is nothing to build: no documents up to the closing date
    // (the closing has deleted them already), and the kept history stays.
    QString nothingToKeep() const;

    // The work tables made, where the connection does not have them yet,
    // and emptied.
    QStringList prepare() const;
    // The groups, numbered from 1.
    QString fillGroups() const;
    QString groupCount() const;
    // Each group's three latest lines.
    QString pick() const;
    QString copyDocuments() const;
    QString copyLines() const;
    QString dropRepeated() const;
    // The kept history emptied, lines first, and refilled from the build.
    QStringList replace() const;

private:
    Party m_party;
};

} // namespace closing
